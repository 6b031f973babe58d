/*
 * Reorders whole channels by copying the 16 rows out of the table, shifting or swapping them in
 * the copy and writing them back with one setRows. The scan priority's preferred channel is held
 * as a 0-based list position. Each operation therefore compares it as a channel number (position +
 * 1) and moves it with the row it names.
 */
#include "core/editor/channel_row_operations.h"

#include "core/editor/editing_state.h"

namespace mzc {

namespace {

constexpr int lastChannel = ChannelTable::channelCount;

// The preferred channel (list position n is channel n + 1) follows a row that
// moved from `from` to `to`.
void followPreferredChannel(EditingState& state, int from, int to) {
    if (state.optionalFunctions.preferredChannel + 1 == from) {
        state.optionalFunctions.preferredChannel = to - 1;
    }
}

bool validChannel(int channel) {
    return channel >= 1 && channel <= lastChannel;
}

} // namespace

void emptyChannel(EditingState& state, int channel) {
    if (validChannel(channel)) {
        state.channels.clearNo(channel);
    }
}

bool insertChannel(EditingState& state, int channel) {
    if (!validChannel(channel) || state.channels.row(lastChannel).isProgrammed()) {
        return false;
    }
    auto rows = state.channels.rows();
    const int preferred = state.optionalFunctions.preferredChannel + 1;
    // Copies from the bottom up, so each row is moved before it is overwritten: inserting at 3
    // moves 15 to 16 and so on down to 3 to 4, then empties 3.
    for (int c = lastChannel; c > channel; --c) {
        rows[static_cast<std::size_t>(c - 1)] = rows[static_cast<std::size_t>(c - 2)];
    }
    rows[static_cast<std::size_t>(channel - 1)] = ChannelRow{};
    // A preferred channel at 16 does not move, since it would leave the table; channel 16 is empty
    // here.
    if (preferred >= channel && preferred < lastChannel) {
        followPreferredChannel(state, preferred, preferred + 1);
    }
    state.channels.setRows(rows);
    return true;
}

void deleteChannel(EditingState& state, int channel) {
    if (!validChannel(channel)) {
        return;
    }
    auto rows = state.channels.rows();
    const int preferred = state.optionalFunctions.preferredChannel + 1;
    for (int c = channel; c < lastChannel; ++c) {
        rows[static_cast<std::size_t>(c - 1)] = rows[static_cast<std::size_t>(c)];
    }
    rows[static_cast<std::size_t>(lastChannel - 1)] = ChannelRow{};
    // Deleting 4 with preferred 7 moves it to 6; with preferred 4 it stays at 4, which now holds
    // the former channel 5.
    if (preferred > channel) {
        followPreferredChannel(state, preferred, preferred - 1);
    }
    state.channels.setRows(rows);
    // The deleted channel's place may now be empty under a fixed priority.
    if (preferred == channel) {
        emit state.channels.channelsEmptied();
    }
}

int moveChannel(EditingState& state, int channel, int offset) {
    const int target = channel + offset;
    if (!validChannel(channel) || !validChannel(target)) {
        return channel;
    }
    auto rows = state.channels.rows();
    std::swap(rows[static_cast<std::size_t>(channel - 1)], rows[static_cast<std::size_t>(target - 1)]);
    const int preferred = state.optionalFunctions.preferredChannel + 1;
    // Moving 5 by -1 swaps 5 and 4, so a preferred 5 becomes 4 and a preferred 4 becomes 5.
    if (preferred == channel) {
        followPreferredChannel(state, channel, target);
    } else if (preferred == target) {
        followPreferredChannel(state, target, channel);
    }
    state.channels.setRows(rows);
    return target;
}

} // namespace mzc
