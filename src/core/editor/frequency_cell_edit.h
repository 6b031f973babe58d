#pragma once

#include "core/records/frequency_entry.h"

namespace mzc {

class ChannelTable;
class Prompter;

// Ends the edit of a frequency cell (column 1 or 3 of channel 1..16) with the
// editor's text, checking it against the band limits and telling the user
// through the prompter when it lies outside them.
FrequencyEditResult endFrequencyEdit(ChannelTable& table, int channel, int column, const QString& text,
                                     BandLimits limits, Prompter& prompter);

} // namespace mzc
