#pragma once

// What a user does to the dialogs, as real input events on real widgets.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace mzc::test {

// Shows a window and waits until it has the keyboard focus.
inline bool activate(QWidget& window) {
    window.activateWindow();
    window.raise();
    return QTest::qWaitForWindowActive(&window);
}

// Opens the list of a combo box and clicks an item with the mouse.
inline void chooseItem(QComboBox& list, int position) {
    QVERIFY(list.isVisible());
    QVERIFY(position >= 0 && position < list.count());
    list.showPopup();
    QAbstractItemView* view = list.view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(position, list.modelColumn());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // The popup takes the item on release; a press first makes it current.
    QTest::mouseMove(view->viewport(), at);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!view->isVisible());
}

// Clicks a cell of a grid.
inline void clickCell(QTableWidget& grid, int row, int column) {
    QTableWidgetItem* cell = grid.item(row, column);
    QVERIFY(cell);
    grid.scrollToItem(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(cell).center());
}

// The box editing a grid cell, if an edit is open.
inline QLineEdit* cellEditor(QTableWidget& grid) {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && editor->parentWidget() == grid.viewport() ? editor : nullptr;
}

// Clicks a cell, types into the edit that opens, and ends it with Enter.
inline void editCell(QTableWidget& grid, int row, int column, const QString& typed) {
    clickCell(grid, row, column);
    QLineEdit* editor = cellEditor(grid);
    QVERIFY2(editor, "no edit started");
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits an edit ended by Enter from its event queue.
    QTRY_VERIFY(!cellEditor(grid));
}

// Empties a box with the keyboard and types a text into it.
inline void retype(QLineEdit& box, const QString& typed) {
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, typed);
}

} // namespace mzc::test
