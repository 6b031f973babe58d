/*
 * Sizes a table so that all of its columns and rows show without a horizontal scroll bar.
 * fitGridToContents() sets a common row height and stores the designed column widths on the grid
 * as a property. fitColumns() reads those widths back, both on the first call and whenever the
 * header data changes.
 */
#include "gui/dialogs/grid_sizing.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace mzc {

namespace {

constexpr char designedWidthsProperty[] = "designedColumnWidths";

void fitColumns(QTableWidget& grid) {
    const QList<int> designed = grid.property(designedWidthsProperty).value<QList<int>>();
    QHeaderView& header = *grid.horizontalHeader();
    // Public through the base class; the table view hides it.
    const QAbstractItemView& view = grid;
    int total = 0;
    for (int column = 0; column < grid.columnCount(); ++column) {
        // Each column takes the largest of its designed width (zero beyond the list), its header
        // hint and its content hint; for example 60, 80 and 50 give 80.
        const int width = std::max({column < designed.size() ? designed[column] : 0,
                                    header.sectionSizeHint(column), view.sizeHintForColumn(column)});
        grid.setColumnWidth(column, width);
        total += width;
    }
    int height = header.sizeHint().height();
    for (int row = 0; row < grid.rowCount(); ++row) {
        height += grid.rowHeight(row);
    }
    const int frame = 2 * grid.frameWidth();
    // The minimum size adds both frame edges, and the row header's width only when that header is
    // shown.
    grid.setMinimumSize(total + frame + (grid.verticalHeader()->isVisible() ? grid.verticalHeader()->width() : 0),
                        height + frame);
}

} // namespace

void fitGridToContents(QTableWidget& grid, const QList<int>& designedColumnWidths, int designedRowHeight) {
    grid.setProperty(designedWidthsProperty, QVariant::fromValue(designedColumnWidths));
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.horizontalHeader()->setStretchLastSection(true);
    // A row never falls below the font height plus 8; for example, a designed 20 with a 16-pixel
    // font gives 24.
    const int rowHeight = std::max(designedRowHeight, grid.fontMetrics().height() + 8);
    grid.verticalHeader()->setMinimumSectionSize(rowHeight);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < grid.rowCount(); ++row) {
        grid.setRowHeight(row, rowHeight);
    }
    fitColumns(grid);
    // A header caption can change after this call, for example a new language, so the widths are
    // refitted with the stored designed widths.
    QObject::connect(grid.model(), &QAbstractItemModel::headerDataChanged, &grid, [&grid] { fitColumns(grid); });
}

} // namespace mzc
