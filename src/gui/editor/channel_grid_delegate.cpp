/*
 * Adjusts each grid cell's style before it is painted: the selection gets a colour its selected
 * text reads on, whether the grid has focus or not. Then, unless the model gives the cell a
 * background, even channels get the tint and the channel column of odd channels gets the button
 * colour.
 */
#include "gui/editor/channel_grid_delegate.h"

#include "core/editor/channel_table.h"
#include "gui/editor/readable_colors.h"

#include <QPalette>

namespace mzc {

void ChannelGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor selection = readableHighlight(option->palette);
    // Both colour groups are set, so the selection keeps the same shade when the grid loses focus.
    option->palette.setColor(QPalette::Active, QPalette::Highlight, selection);
    option->palette.setColor(QPalette::Inactive, QPalette::Highlight, selection);
    if (index.data(Qt::BackgroundRole).isValid()) {
        // A cell the table marks (a frequency outside the band) keeps its own colour.
        return;
    }
    // Rows count from 0 and channels from 1, so row 1 is channel 2 and gets the tint.
    const int channel = index.row() + 1;
    if (channel % 2 == 0) {
        option->backgroundBrush = evenRowColor(option->palette);
    } else if (index.column() == ChannelTable::ChannelColumn) {
        option->backgroundBrush = option->palette.button();
    }
}

} // namespace mzc
