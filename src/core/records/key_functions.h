#pragma once

namespace mzc {

// The list of functions a programmable side key can take (positions 0..11).
namespace KeyFunctions {
inline constexpr int count = 12;
inline constexpr int off = 1; // "OFF": shown for any value outside the list

// The list position that shows a stored key value.
constexpr int listPosition(int value) { return value >= 0 && value < count ? value : off; }
} // namespace KeyFunctions

} // namespace mzc
