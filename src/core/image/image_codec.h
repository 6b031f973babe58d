#pragma once

#include "core/image/codeplug_image.h"

#include <QByteArrayView>
#include <QStringView>

namespace mzc {

class EditingState;

// Builds the complete image from the editing state; changes nothing.
//
// Choices where the image layout leaves the encoding open (every other byte is
// fixed by the layout):
// - An option position of a channel in use that is neither 0 nor 1 shows an empty
//   cell (ChannelTable::cellText), so it is stored as an empty cell: 1 for power,
//   forbid and bandwidth, 0 for scan. A channel not in use stores its option cells as
//   empty whatever its positions are.
// - A list position outside 0..255 keeps its low byte (the layout never shifts); a
//   band outside the list is stored as FF, which decoding does not take.
// - Text fields: see GbkText::encode (GBK, never split, '?' for a character GBK
//   cannot hold). Frequencies of another form than "ddd.ddddd": see
//   encodeFrequencyBytes. Scan delays: scanDelayValue (the box value of ScanDelay).
CodeplugImage encodeImage(const EditingState& state);

// Overwrites the editing state from an image, field by field, each with its own
// range check (a value out of range leaves its field as it was). Takes raw image
// bytes of any length: a read from the radio hands over 1024 bytes, of which only
// those before ImageLayout::decodedEnd are looked at; a shorter buffer stops at the
// first field or block of fields (the field table's DecodeBlock) that lies beyond
// its end (a channel record counts as one field). Clears the calibration lock
// first, sets the band by confirmedModelIndex and then model, replaces the channel
// rows with one ChannelTable::setRows call and calls notifyRecordsChanged at the end.
//
// Choices where the image layout leaves decoding open:
// - preferredChannel: a stored byte below the list size is the list position; every
//   other byte leaves the setting unchanged.
// - firstDigitDelay: a stored byte off the grid of the list leaves the setting unchanged.
// - A stored scan delay of 0 leaves an empty delay box empty (an empty box stands for
//   0 and is stored so); any other stored value up to ScanDelay::maximum becomes its
//   decimal text.
// - Signalling words and odd frequency digits: see decodeToneWord and
//   decodeFrequencyBytes; text fields: see GbkText::decode.
void decodeImage(QByteArrayView image, EditingState& state);
// The same without notifyRecordsChanged, for a caller that changes more of the
// state before it announces the whole change once (the end of a read).
void decodeImageWithoutNotice(QByteArrayView image, EditingState& state);
// The same for a whole image.
void decodeImage(const CodeplugImage& image, EditingState& state);

// The value of a scan delay box as the image stores it: the number the
// text starts with (after blanks and tabs: an optional sign, digits with at most one
// point), rounded to the nearest whole number with halves to the even neighbour, 0
// when the text does not start with a number, and clamped to -32768..32767 when it
// does not fit a signed 16-bit number. The same reading as ScanDelay::value.
qint16 scanDelayValue(QStringView text);

} // namespace mzc
