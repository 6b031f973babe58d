#pragma once

// Byte offsets of the image that belong to no setting field: the channel records,
// the scan bitmap and the fixed bytes. The setting fields' offsets are in the field
// table (core/records/record_fields.h). Image byte k lives at radio address k + 0x10.
namespace mzc::ImageLayout {

inline constexpr int channelRecords = 0; // one record of 16 bytes per channel, channel 1 first
inline constexpr int channelRecordSize = 16;

inline constexpr int constant00 = 291;            // always 00
inline constexpr int scanBitmap = 366;            // 366: channels 8..1, 367: channels 16..9
inline constexpr int firstModelIdentifier = 424;  // "KPL48"
inline constexpr int constantF8FF = 430;
inline constexpr int secondModelIdentifier = 816; // "KPLR480"
inline constexpr int modelCopy = 828;             // the band code again
inline constexpr int fixedCode = 832;             // "41736058"
inline constexpr int trailer = 840;               // eight 88 bytes

// decodeImage looks at nothing from here on.
inline constexpr int decodedEnd = secondModelIdentifier;

} // namespace mzc::ImageLayout
