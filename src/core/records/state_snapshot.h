#pragma once

#include "core/records/channel_row.h"
#include "core/records/setting_records.h"

#include <array>

namespace mzc {

// The sixteen channel rows as values, channel n at index n - 1.
using ChannelRows = std::array<ChannelRow, channelCount>;

// Channel 1..16 of rows.
inline const ChannelRow& channelRow(const ChannelRows& rows, int channel) {
    return rows[static_cast<std::size_t>(channel - 1)];
}

// Everything the user edits, as values: the channel rows and the setting records.
// An undo step holds one before and one after. The calibration lock is not part
// of it: it is a session's permission, not content.
struct StateSnapshot : SettingRecords {
    ChannelRows channels{};

    friend bool operator==(const StateSnapshot&, const StateSnapshot&) = default;
};

} // namespace mzc
