#pragma once

#include "core/records/record_fields.h"

namespace mzc {

// The list of functions a programmable side key can take (both keys take the same list).
namespace KeyFunctions {
inline constexpr int count = recordField("pf1").count;
static_assert(recordField("pf2").count == count);
inline constexpr int off = 1; // "OFF": shown for any value outside the list

// The list position that shows a stored key value.
constexpr int listPosition(int value) { return value >= 0 && value < count ? value : off; }
} // namespace KeyFunctions

} // namespace mzc
