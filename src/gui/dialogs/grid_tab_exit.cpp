/*
 * Makes Ctrl+Tab and Ctrl+Shift+Tab move the focus out of an item view whose own Tab moves between
 * cells. letControlTabLeave installs a filter owned by the grid. The filter recognises the keys
 * with isControlTab and hands them to leaveGrid, which replays each one as a plain Tab or
 * Shift+Tab while the grid's tab navigation is briefly off.
 */
#include "gui/dialogs/grid_tab_exit.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace mzc {

namespace {

class ControlTabFilter : public QObject {
public:
    // Parenting the filter to the grid makes Qt delete the filter along with the grid, so nothing
    // else has to own it.
    explicit ControlTabFilter(QAbstractItemView& grid)
        : QObject(&grid)
        , grid_(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &grid_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        bool forward = true;
        // Any key press other than a Ctrl-modified Tab goes on to the grid untouched.
        if (!isControlTab(*static_cast<QKeyEvent*>(event), &forward)) {
            return false;
        }
        leaveGrid(grid_, forward);
        return true;
    }

private:
    QAbstractItemView& grid_;
};

} // namespace

bool isControlTab(const QKeyEvent& key, bool* forward) {
    // Ctrl+Shift+Tab usually arrives as Key_Backtab, so both key codes are taken as Tab.
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (!tab || !(key.modifiers() & Qt::ControlModifier)) {
        return false;
    }
    *forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    // Example: Ctrl+Tab gives forward true; Ctrl+Shift+Tab, as Backtab or as Tab with Shift, gives
    // false.
    return true;
}

void leaveGrid(QAbstractItemView& grid, bool forward) {
    // Tab without Ctrl, sent while the grid lets Tab move the focus on.
    const bool cellKeys = grid.tabKeyNavigation();
    grid.setTabKeyNavigation(false);
    QKeyEvent plain(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    // The replayed event passes through the filter again, but it carries no Ctrl, so the filter
    // does not catch it a second time.
    QCoreApplication::sendEvent(&grid, &plain);
    // The cell navigation is restored, so plain Tab keeps moving between cells afterwards.
    grid.setTabKeyNavigation(cellKeys);
}

void letControlTabLeave(QAbstractItemView& grid) {
    grid.installEventFilter(new ControlTabFilter(grid));
}

} // namespace mzc
