// The test-frequency dialog: editing its grid with the mouse and keyboard, the
// raster at the end of an edit, and OK and Cancel.
#include "dialog_fixture.h"
#include "gestures.h"
#include "gui/dialogs/test_frequency_dialog.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace mzc {

using test::DialogFixture;

// Drives the test-frequency dialog only through mouse and keyboard events. init opens and
// activates the dialog so key presses reach the grid, and each test starts from a new fixture.
class TestFrequencyDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogFixture> f;
    // The dialog's table "mfgrid1", found again in each init. Column 0 holds the row number,
    // column 1 the receive frequency and column 2 the transmit frequency.
    QTableWidget* grid = nullptr;

    // Reads the text of an existing item; the row and column are counted from 0.
    QString cell(int row, int column) const { return grid->item(row, column)->text(); }

private slots:
    void init() {
        f = std::make_unique<DialogFixture>();
        f->dialogs.openTestFrequencies();
        grid = f->dialogs.testFrequencies()->findChild<QTableWidget*>(QStringLiteral("mfgrid1"));
        QVERIFY(grid);
        QVERIFY(test::activate(*f->dialogs.testFrequencies()));
    }
    void cleanup() { f.reset(); }

    // The last check compares the bottom of row 15's transmit cell with the viewport height, to
    // show that all 16 rows fit without scrolling.
    void layout() {
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(cell(0, 0), QStringLiteral("01"));
        QCOMPARE(cell(15, 0), QStringLiteral("16"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("接收频率"));
        // Every row shows without scrolling.
        QVERIFY(grid->visualItemRect(grid->item(15, 2)).bottom() <= grid->viewport()->height());
        QCOMPARE(f->dialogs.testFrequencies()->windowTitle(), QStringLiteral("测试频率"));
    }

    // Typed receive values are shown with five decimals on a channel raster. For example,
    // 435.12345 becomes 435.12000 and 435.007 becomes 435.00625, while 435.0125 and 435.005 are
    // kept. Text that is not a number becomes 0.00000.
    void receiveEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("435.12345") << QStringLiteral("435.12345") << QStringLiteral("435.12000");
        QTest::newRow("435.007") << QStringLiteral("435.007") << QStringLiteral("435.00625");
        QTest::newRow("435.0125") << QStringLiteral("435.0125") << QStringLiteral("435.01250");
        QTest::newRow("435.005") << QStringLiteral("435.005") << QStringLiteral("435.00500");
        QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("0.00000");
    }
    void receiveEntry() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // A receive edit also fills the transmit cell of the same row with the shown receive text.
        test::editCell(*grid, 4, 1, typed);
        QCOMPARE(cell(4, 1), shown);
        QCOMPARE(cell(4, 2), shown);
    }

    // The transmit value lands on the raster of the receive value. With 435.0125 received, 440.01
    // becomes 440.00625; with 435.005 received, 440.01 stays as 440.01000.
    void transmitFollowsTheReceiveRaster_data() {
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("transmit");
        QTest::newRow("6.25 kHz") << QStringLiteral("435.0125") << QStringLiteral("440.00625");
        QTest::newRow("5 kHz") << QStringLiteral("435.005") << QStringLiteral("440.01000");
    }
    void transmitFollowsTheReceiveRaster() {
        QFETCH(QString, receive);
        QFETCH(QString, transmit);
        test::editCell(*grid, 0, 1, receive);
        test::editCell(*grid, 0, 2, QStringLiteral("440.01"));
        QCOMPARE(cell(0, 2), transmit);
    }

    // The test runs in order on one row: an emptied transmit cell copies the receive text back, a
    // new receive value replaces the transmit value, and an emptied receive cell clears both
    // cells.
    void emptyingCells() {
        test::editCell(*grid, 2, 1, QStringLiteral("435.0125"));
        test::editCell(*grid, 2, 2, QStringLiteral("440.0125"));
        QCOMPARE(cell(2, 2), QStringLiteral("440.01250"));
        // An emptied transmit cell takes the receive text again.
        test::editCell(*grid, 2, 2, QString());
        QCOMPARE(cell(2, 2), QStringLiteral("435.01250"));
        // A new receive frequency overwrites the transmit frequency.
        test::editCell(*grid, 2, 2, QStringLiteral("440.0125"));
        test::editCell(*grid, 2, 1, QStringLiteral("436"));
        QCOMPARE(cell(2, 2), QStringLiteral("436.00000"));
        // An emptied receive cell empties the row.
        test::editCell(*grid, 2, 1, QString());
        QCOMPARE(cell(2, 1), QString());
        QCOMPARE(cell(2, 2), QString());
    }

    // In a row with no receive frequency, the transmit cell opens no editor and ignores typing.
    // The row-number column never opens one.
    void transmitWithoutReceiveDoesNotEdit() {
        test::clickCell(*grid, 7, 2);
        QVERIFY(!test::cellEditor(*grid));
        QTest::keyClicks(grid, QStringLiteral("440"));
        QCOMPARE(cell(7, 2), QString());
        test::clickCell(*grid, 7, 0);
        QVERIFY(!test::cellEditor(*grid));
    }

    // Tab commits the receive edit, so 435.12345 is shown as 435.12000. It then opens the transmit
    // cell's editor already holding that value.
    void enteringACellStartsItsEdit() {
        test::clickCell(*grid, 3, 1);
        QVERIFY(test::cellEditor(*grid));
        // Moving on with the arrow keys ends that edit and starts the next.
        QTest::keyClicks(test::cellEditor(*grid), QStringLiteral("435.12345"));
        QTest::keyClick(test::cellEditor(*grid), Qt::Key_Tab);
        QCOMPARE(cell(3, 1), QStringLiteral("435.12000"));
        QLineEdit* next = test::cellEditor(*grid);
        QVERIFY(next);
        QCOMPARE(grid->currentColumn(), 2);
        QCOMPARE(next->text(), QStringLiteral("435.12000"));
    }

    // The first edit commits 435.00000. The second edit appends "999", and Escape then drops it,
    // leaving the committed text.
    void escapeCancelsTheEdit() {
        test::editCell(*grid, 1, 1, QStringLiteral("435"));
        test::clickCell(*grid, 1, 1);
        QLineEdit* editor = test::cellEditor(*grid);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("999"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(cell(1, 1), QStringLiteral("435.00000"));
    }

    // An empty button name means closing the window instead of clicking a button. Cancel and close
    // leave the default, empty TestFrequencyPair.
    void okStoresCancelDiscards_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK") << QStringLiteral("Command1") << true;
        QTest::newRow("Cancel") << QStringLiteral("Command2") << false;
        QTest::newRow("close box") << QString() << false;
    }
    void okStoresCancelDiscards() {
        QFETCH(QString, button);
        QFETCH(bool, stored);
        QWidget* dialog = f->dialogs.testFrequencies();
        test::editCell(*grid, 15, 1, QStringLiteral("435.12345"));
        if (button.isEmpty()) {
            QVERIFY(dialog->close());
        } else {
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        }
        QVERIFY(!dialog->isVisible());
        const TestFrequencyPair expected =
            stored ? TestFrequencyPair{QStringLiteral("435.12000"), QStringLiteral("435.12000")} : TestFrequencyPair{};
        // Row 15, shown as channel "16", is stored at index 15 of the pairs.
        QCOMPARE(f->state.testFrequencies.pairs[15], expected);
        // The next opening shows the record.
        f->dialogs.openTestFrequencies();
        QCOMPARE(cell(15, 1), expected.rxFrequency);
    }

    // OK is clicked while the cell editor is still open. The typed 435.007 is still committed and
    // rounded to 435.00625, and the transmit value follows before the pair is stored.
    void okWhileEditingKeepsTheEdit() {
        test::clickCell(*grid, 5, 1);
        QTest::keyClicks(test::cellEditor(*grid), QStringLiteral("435.007"));
        QTest::mouseClick(f->dialogs.testFrequencies()->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QCOMPARE(f->state.testFrequencies.pairs[5].rxFrequency, QStringLiteral("435.00625"));
        QCOMPARE(f->state.testFrequencies.pairs[5].txFrequency, QStringLiteral("435.00625"));
    }
};

} // namespace mzc

// QTEST_MAIN creates the application and runs each private slot, with init before it and cleanup
// after.
QTEST_MAIN(mzc::TestFrequencyDialogTest)
#include "test_frequency_dialog_test.moc"
