/*
 * Stores a list choice in a channel through a copy of its row and setRow; a non-option column or a
 * position outside 0..1 is ignored.
 */
#include "core/editor/option_entry.h"

#include "core/editor/channel_table.h"

namespace mzc {

void chooseOption(ChannelTable& table, int channel, int column, int position) {
    if (!ChannelTable::isOptionColumn(column) || position < 0 || position >= optionListSize) {
        return;
    }
    ChannelRow row = table.row(channel);
    row.setOption(ChannelTable::optionForColumn(column), static_cast<qint16>(position));
    table.setRow(channel, row);
}

} // namespace mzc
