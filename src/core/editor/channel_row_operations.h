#pragma once

namespace mzc {

class EditingState;

// Whole-channel operations of the Edit menu. Channels are 1..16. The scan
// priority's preferred channel follows its channel when channels shift or swap.

// Empties the channel (its cells and option positions), as deleting its RX
// frequency does.
void emptyChannel(EditingState& state, int channel);

// Shifts the channels from `channel` on down by one, leaving `channel` empty.
// Refused (false, nothing changes) when channel 16 is in use: it would be lost.
bool insertChannel(EditingState& state, int channel);

// Removes `channel`: the channels after it shift up by one, channel 16 becomes
// empty.
void deleteChannel(EditingState& state, int channel);

// Swaps `channel` with its neighbour above (offset -1) or below (+1). Returns
// the channel it went to; nothing changes at either end of the table.
int moveChannel(EditingState& state, int channel, int offset);

} // namespace mzc
