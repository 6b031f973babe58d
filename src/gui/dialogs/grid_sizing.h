#pragma once

#include <QList>

class QTableWidget;

namespace mzc {

// Sizes a dialog grid so that every row and every column shows in full: each
// column takes its designed width or more where its header or cells need it
// (the last one also takes any room left), and the grid asks for the room of
// all its rows. It does so again whenever a
// header text changes (a language switch).
void fitGridToContents(QTableWidget& grid, const QList<int>& designedColumnWidths, int designedRowHeight);

} // namespace mzc
