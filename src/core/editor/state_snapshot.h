#pragma once

#include "core/editor/channel_table.h"
#include "core/editor/setting_records.h"

#include <array>

namespace mzc {

// Everything the user edits, as values: the channel rows and the setting records.
// An undo step holds one before and one after. The calibration lock is not part
// of it: it is a session's permission, not content.
struct StateSnapshot : SettingRecords {
    std::array<ChannelRow, ChannelTable::channelCount> channels{};

    friend bool operator==(const StateSnapshot&, const StateSnapshot&) = default;
};

} // namespace mzc
