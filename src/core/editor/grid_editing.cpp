#include "core/editor/grid_editing.h"

#include "core/editor/channel_table.h"

namespace mzc {

std::optional<CellEditor> editorForColumn(int column) {
    switch (column) {
    case ChannelTable::RxFrequencyColumn:
    case ChannelTable::TxFrequencyColumn:
        return CellEditor::Frequency;
    case ChannelTable::RxQtDqtColumn:
    case ChannelTable::TxQtDqtColumn:
        return CellEditor::Tone;
    default:
        break;
    }
    if (ChannelTable::isOptionColumn(column)) {
        return CellEditor::Option;
    }
    return std::nullopt;
}

std::optional<CellEdit> GridEditing::click(const ChannelTable& table, int channel, int column) {
    if (!editArmed_) {
        return std::nullopt;
    }
    editArmed_ = false;
    if (channel < 1 || channel > ChannelTable::channelCount || !editorForColumn(column)) {
        return std::nullopt;
    }
    if (!table.row(channel).isProgrammed()) {
        column = ChannelTable::RxFrequencyColumn;
    }
    editRow_ = channel;
    editColumn_ = column;
    return CellEdit{channel, column, *editorForColumn(column)};
}

} // namespace mzc
