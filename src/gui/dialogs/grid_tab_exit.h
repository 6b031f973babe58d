#pragma once

class QAbstractItemView;
class QKeyEvent;

namespace mzc {

// In a dialog grid Tab and Shift+Tab move from cell to cell; Ctrl+Tab and
// Ctrl+Shift+Tab leave the grid for the next or previous control, as they leave
// the channel grid, so the keyboard alone reaches the controls after it.
void letControlTabLeave(QAbstractItemView& grid);

// Moves the focus from the grid to the next (or previous) control of its window.
void leaveGrid(QAbstractItemView& grid, bool forward);

// Whether a key is Ctrl+Tab or Ctrl+Shift+Tab; forward tells which.
bool isControlTab(const QKeyEvent& key, bool* forward);

} // namespace mzc
