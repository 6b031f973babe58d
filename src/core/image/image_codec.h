#pragma once

#include "core/image/codeplug_image.h"

#include <QByteArrayView>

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

} // namespace mzc
