#pragma once

namespace mzc {

class ChannelTable;

// Number of entries of each option list (power, busy lock, bandwidth, scan).
inline constexpr int optionListSize = 2;

// Writes the option chosen from the list of an option column (5..8) into a
// channel: the cell shows that entry from then on, in every language.
void chooseOption(ChannelTable& table, int channel, int column, int position);

} // namespace mzc
