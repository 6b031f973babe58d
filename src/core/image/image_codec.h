#pragma once

#include "core/records/state_snapshot.h"
#include "core/image/codeplug_image.h"

#include <QByteArrayView>
#include <QStringView>

namespace mzc {

// Builds the complete image from the edited values.
//
// Choices where the image layout leaves the encoding open (every other byte is
// fixed by the layout):
// - An option position of a channel in use that is neither 0 nor 1 shows an empty
//   cell (ChannelCells::cellText), so it is stored as an empty cell: 1 for power,
//   forbid and bandwidth, 0 for scan. A channel not in use stores its option cells as
//   empty whatever its positions are.
// - A list position outside 0..255 keeps its low byte (the layout never shifts); a
//   band outside the list is stored as FF, which decoding does not take.
// - Text fields: see GbkText::encode (GBK, never split, '?' for a character GBK
//   cannot hold). Frequencies of another form than "ddd.ddddd": see
//   encodeFrequencyBytes. Scan delays: scanDelayValue (the box value of ScanDelay).
CodeplugImage encodeImage(const StateSnapshot& values);

// The values an image holds, field by field over base, each with its own range
// check (a value out of range leaves base's value of its field). Takes raw image
// bytes of any length: a read from the radio hands over 1024 bytes, of which only
// those before ImageLayout::decodedEnd are looked at; a shorter buffer stops at the
// first field or block of fields (the field table's DecodeBlock) that lies beyond
// its end (a channel record counts as one field), and everything from there on
// keeps base's value. A channel's option positions start from base's; texts that
// decode to what base holds are base's own (shared).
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
StateSnapshot decodeImage(QByteArrayView image, StateSnapshot base = {});
// The same for a whole image.
StateSnapshot decodeImage(const CodeplugImage& image, StateSnapshot base = {});

// The value of a scan delay box as the image stores it: the number the
// text starts with (after blanks and tabs: an optional sign, digits with at most one
// point), rounded to the nearest whole number with halves to the even neighbour, 0
// when the text does not start with a number, and clamped to -32768..32767 when it
// does not fit a signed 16-bit number. The same reading as ScanDelay::value.
qint16 scanDelayValue(QStringView text);

} // namespace mzc
