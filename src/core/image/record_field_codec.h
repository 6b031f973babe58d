#pragma once

#include <QtGlobal>

namespace mzc {

struct SettingRecords;

// The setting fields of the image, by the field table (core/records/record_fields.h):
// how each value becomes its bytes and how bytes become a value again. The channel
// records and the fixed bytes are image_codec's.

// Writes every setting field at its place in the image.
void encodeRecordFields(const SettingRecords& records, quint8* image);

// Reads every setting field from image data of `size` bytes, each with its range
// check (a byte out of range leaves the field as it was). A field of a block is read
// only when the whole block lies in the data; a text or frequency of a list only
// when all its bytes do. Since the blocks and fields do not overlap, this is the
// same as stopping at the first one the data cuts.
void decodeRecordFields(const quint8* data, qsizetype size, SettingRecords& records);

// The byte the image stores for a band position: the band's code, FF for a position
// outside the band list (a code that decoding does not take).
quint8 bandCodeByte(int model);

} // namespace mzc
