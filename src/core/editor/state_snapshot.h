#pragma once

#include "core/editor/channel_table.h"
#include "core/editor/function_settings.h"
#include "core/records/embedded_info.h"
#include "core/records/key_settings.h"
#include "core/records/optional_functions.h"
#include "core/records/power_calibration.h"
#include "core/records/test_frequencies.h"

#include <array>

namespace mzc {

// Everything the user edits, as values: the channel rows, the band and function
// settings and the five records. An undo step holds one before and one after.
// The calibration lock is not part of it: it is a session's permission, not
// content.
struct StateSnapshot {
    std::array<ChannelRow, ChannelTable::channelCount> channels{};
    FunctionSettings functionSettings;
    OptionalFunctions optionalFunctions;
    KeySettings keySettings;
    EmbeddedInfo embeddedInfo;
    TestFrequencies testFrequencies;
    PowerCalibration powerCalibration;

    friend bool operator==(const StateSnapshot&, const StateSnapshot&) = default;
};

} // namespace mzc
