#pragma once

// What a user does to the dialogs, as real input events on real widgets.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace mzc::test {

// A named control of a window; a missing one ends the test run with its name.
template <typename T = QWidget>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    }
    return found;
}

// Clicks a named button of a window.
inline void press(QWidget* window, const char* button) {
    QTest::mouseClick(child<QAbstractButton>(window, button), Qt::LeftButton);
}

// Shows a window and waits until it has the keyboard focus.
inline bool activate(QWidget& window) {
    window.activateWindow();
    window.raise();
    return QTest::qWaitForWindowActive(&window);
}

// Opens the list of a combo box, walks to an item with the arrow keys and takes
// it with Enter.
inline void chooseItem(QComboBox& list, int position) {
    QVERIFY(list.isVisible());
    QVERIFY(position >= 0 && position < list.count());
    list.showPopup();
    QAbstractItemView* view = list.view();
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < position; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QCOMPARE(view->currentIndex().row(), position);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

// Clicks the box of a check box (the widget may be wider than its box and text).
inline void clickCheckBox(QCheckBox& check) {
    QStyleOptionButton option;
    option.initFrom(&check);
    const QRect box = check.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &check);
    QTest::mouseClick(&check, Qt::LeftButton, {}, box.center());
}

// Clicks a cell of a grid (a click into a window also makes it the active one).
inline void clickCell(QTableWidget& grid, int row, int column) {
    QTableWidgetItem* cell = grid.item(row, column);
    QVERIFY(cell);
    if (!grid.window()->isActiveWindow()) {
        QVERIFY(activate(*grid.window()));
    }
    grid.scrollToItem(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(cell).center());
}

// The box editing a grid cell, if an edit is open (closed ones are hidden until deleted).
inline QLineEdit* cellEditor(QTableWidget& grid) {
    for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible()) {
            return editor;
        }
    }
    return nullptr;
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

// Types characters that have no key of their own on the test keyboard (Chinese).
inline void typeCharacters(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Empties a box with the keyboard and types a text into it.
inline void retype(QLineEdit& box, const QString& typed) {
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, typed);
}

} // namespace mzc::test
