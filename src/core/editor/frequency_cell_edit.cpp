/*
 * Applies the outcome of enterFrequency on a copy of the channel's row. A written row goes back
 * through setRow, a deleted entry empties the channel through clearNo, and an out-of-band entry
 * leaves the table as it was and tells the user.
 */
#include "core/editor/frequency_cell_edit.h"

#include "core/editor/channel_table.h"

namespace mzc {

FrequencyEditResult endFrequencyEdit(ChannelTable& table, int channel, int column, const QString& text,
                                     BandLimits limits, Prompter& prompter) {
    Q_ASSERT(column == ChannelTable::RxFrequencyColumn || column == ChannelTable::TxFrequencyColumn);
    // A copy, so an unchanged or out-of-band entry never touches the table.
    ChannelRow row = table.row(channel);
    const FrequencyEditResult result =
        enterFrequency(row, column == ChannelTable::RxFrequencyColumn, text, limits);
    switch (result) {
    case FrequencyEditResult::Written:
        table.setRow(channel, row);
        break;
    case FrequencyEditResult::Deleted:
        table.clearNo(channel);
        break;
    case FrequencyEditResult::OutOfBand:
        tellOutOfBand(prompter, limits);
        break;
    case FrequencyEditResult::Unchanged:
        break;
    }
    return result;
}

} // namespace mzc
