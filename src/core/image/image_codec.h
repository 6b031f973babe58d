#pragma once

#include "core/image/codeplug_image.h"

#include <QByteArrayView>
#include <QStringView>

namespace mzc {

class EditingState;

// Builds the complete image from the editing state; changes nothing.
CodeplugImage encodeImage(const EditingState& state);

// Overwrites the editing state from an image, field by field, each with its own
// range check (a value out of range leaves its field as it was). Takes raw image
// bytes of any length: a read from the radio hands over 1024 bytes, of which only
// the first 816 are looked at; a shorter buffer stops at the first field that lies
// beyond its end. Clears the calibration lock first and tells the views afterwards.
void decodeImage(QByteArrayView image, EditingState& state);
// The same for a whole image.
void decodeImage(const CodeplugImage& image, EditingState& state);

// The value of a scan delay box (Part 5.1) as the image stores it: the number the
// text starts with (after blanks and tabs: an optional sign, digits with at most one
// point), rounded to the nearest whole number with halves to the even neighbour, 0
// when the text does not start with a number, and clamped to -32768..32767 when it
// does not fit a signed 16-bit number. The same reading as ScanDelay::value.
qint16 scanDelayValue(QStringView text);

} // namespace mzc
