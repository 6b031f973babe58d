/*
 * Decides which editor a grid cell opens and where Tab leads. editorForColumn maps columns to
 * editors, tabStep walks the cells with wrap-around, and GridEditing::click opens an editor once
 * per arm. An unprogrammed channel takes only its receive frequency, so both paths move to that
 * cell.
 */
#include "core/editor/grid_editing.h"

#include "core/editor/channel_table.h"

#include <algorithm>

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

namespace {

constexpr int firstEditableColumn = ChannelTable::RxFrequencyColumn;
constexpr int lastEditableColumn = ChannelTable::ColumnCount - 1;

// The cell an editor opens on when channel/column is clicked (the click rule).
CellEdit cellOpenedAt(const ChannelTable& table, int channel, int column) {
    if (!table.row(channel).isProgrammed()) {
        column = ChannelTable::RxFrequencyColumn;
    }
    return CellEdit{channel, column, *editorForColumn(column)};
}

// Maps a neighbouring channel onto 1..16: 0 gives 16, and 17 gives 1.
int wrappedChannel(int channel) {
    return (channel + ChannelTable::channelCount - 1) % ChannelTable::channelCount + 1;
}

} // namespace

CellEdit tabStep(const ChannelTable& table, int channel, int column, bool forward) {
    channel = wrappedChannel(channel);
    // Out-of-range columns are pulled into 1..8 first, so a step from column 0 acts as a step from
    // column 1.
    column = std::clamp(column, firstEditableColumn, lastEditableColumn);
    const bool rowIsOneCell = !table.row(channel).isProgrammed();
    if (forward) {
        // For example, forward from channel 16, column 8 lands on channel 1, column 1.
        if (column == lastEditableColumn || rowIsOneCell) {
            return cellOpenedAt(table, wrappedChannel(channel + 1), firstEditableColumn);
        }
        return cellOpenedAt(table, channel, column + 1);
    }
    // Backward from column 1 goes to the previous channel's last column; cellOpenedAt turns that
    // into column 1 when that channel is unused.
    if (column == firstEditableColumn) {
        return cellOpenedAt(table, wrappedChannel(channel - 1), lastEditableColumn);
    }
    return cellOpenedAt(table, channel, column - 1);
}

std::optional<CellEdit> GridEditing::click(const ChannelTable& table, int channel, int column) {
    // The arm is used up even by a click that opens nothing.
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
    // These record the cell actually opened, after any move to the receive frequency.
    editRow_ = channel;
    editColumn_ = column;
    return CellEdit{channel, column, *editorForColumn(column)};
}

} // namespace mzc
