// The test-frequency dialog: editing its grid with the mouse and keyboard, the
// band test and the raster at the end of an edit, and OK and Cancel.
#include "core/i18n/ui_language.h"
#include "common/dialog_fixture.h"
#include "common/gestures.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/dialogs/test_frequency_dialog.h"

#include <QClipboard>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

namespace mzc {

using test::DialogFixture;

// Drives the test-frequency dialog through a fresh fixture for every test slot, so no slot sees
// the edits, prompts or stored record of another.
class TestFrequencyDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogFixture> f;
    // The dialog's table, found by object name in init; it belongs to the dialog inside the
    // fixture and is only valid between init and cleanup.
    QTableWidget* grid = nullptr;

    // Reads the item's text directly, so the cell must already hold an item; the checks below read
    // empty cells this way too, expecting an empty text rather than a missing item.
    QString cell(int row, int column) const { return grid->item(row, column)->text(); }

private slots:
    // Runs before each test slot: builds the fixture, opens the dialog, finds its grid and
    // activates the window so that mouse clicks and key clicks reach it. A failing QVERIFY here
    // fails that slot before it starts.
    void init() {
        f = std::make_unique<DialogFixture>();
        f->dialogs.openTestFrequencies();
        grid = f->dialogs.testFrequencies()->findChild<QTableWidget*>(QStringLiteral("mfgrid1"));
        QVERIFY(grid);
        QVERIFY(test::activate(*f->dialogs.testFrequencies()));
    }
    // Destroying the fixture closes the dialog and drops the state, so the next slot starts from
    // an empty record.
    void cleanup() { f.reset(); }

    // Column 0 holds the row numbers 01 to 16, column 1 the receive frequency and column 2 the
    // transmit frequency; the header and title are checked in the language the tests set back to
    // at their end.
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

    // Each typed receive value is moved onto a channel raster and shown with five decimals:
    // 435.007 becomes 435.00625 and 435.12345 becomes 435.12000, while 435.0125 and 435.005 are
    // kept and only padded.
    void receiveEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("435.12345") << QStringLiteral("435.12345") << QStringLiteral("435.12000");
        QTest::newRow("435.007") << QStringLiteral("435.007") << QStringLiteral("435.00625");
        QTest::newRow("435.0125") << QStringLiteral("435.0125") << QStringLiteral("435.01250");
        QTest::newRow("435.005") << QStringLiteral("435.005") << QStringLiteral("435.00500");
    }
    // Row 4 starts empty, so the committed receive value is also copied into the transmit cell,
    // and both cells show the same result.
    void receiveEntry() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        test::editCell(*grid, 4, 1, typed);
        QCOMPARE(cell(4, 1), shown);
        QCOMPARE(cell(4, 2), shown);
    }

    // A value outside the chosen band is refused with the channel grid's
    // message, once the edit has closed; a text that is not a number (only
    // digits and points, as the editor takes nothing else) changes nothing.
    // Either way the row keeps what it showed.
    void refusedEntries_data() {
        // The language is cast to UiLanguage, with 0 for Simplified, 1 for English and 2 for
        // Traditional. The band is written to the function settings' model before the edit: 0
        // gives the 400-500 MHz band and 5 gives 136-174 MHz.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("message");
        // The band message is shared by every Simplified row on the 400-500 MHz band.
        const QString beyondZh = QStringLiteral("超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率");
        QTest::newRow("520, receive") << 0 << 0 << 1 << QStringLiteral("520") << false << beyondZh;
        QTest::newRow("9999.99999, transmit")
            << 0 << 0 << 2 << QStringLiteral("9999.99999") << false << beyondZh;
        // 500 is refused because the band's upper limit is exclusive, as the message itself says.
        QTest::newRow("500, English")
            << 1 << 0 << 1 << QStringLiteral("500") << false
            << QStringLiteral("The frequency is outside the band 400-500 MHz. Enter a frequency of at least "
                              "400 MHz and below 500 MHz.");
        QTest::newRow("435 in 136-174, Traditional")
            << 2 << 5 << 1 << QStringLiteral("435") << false
            << QStringLiteral("超出頻段範圍 136-174MHz（含 136MHz，不含 174MHz），請更正頻率");
        QTest::newRow("pasted 520") << 0 << 0 << 2 << QStringLiteral("520") << true << beyondZh;
        // An empty message means no prompt may appear at all.
        QTest::newRow("typed abc") << 0 << 0 << 1 << QStringLiteral("abc") << false << QString();
        QTest::newRow("pasted abc") << 0 << 0 << 1 << QStringLiteral("abc") << true << QString();
        // "4.3.5" consists only of digits and points, so the editor takes it whole, yet it is
        // still not a number.
        QTest::newRow("pasted 4.3.5") << 0 << 0 << 2 << QStringLiteral("4.3.5") << true << QString();
        QTest::newRow("pasted 4.3.5MHz") << 0 << 0 << 1 << QStringLiteral("4.3.5MHz") << true << QString();
    }
    // Sets the band first, then fills row 6 with a pair inside that band: 150/151 for the 136-174
    // MHz band, otherwise 435/440. Only after that does it switch language and open the cell under
    // test, so the setup edits themselves never raise a prompt.
    void refusedEntries() {
        QFETCH(int, language);
        QFETCH(int, band);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, message);
        f->state.functionSettings.model = band;
        // These are the padded forms the cells show after a commit; the final checks compare
        // against exactly these texts.
        const QString rx = band == 5 ? QStringLiteral("150.00000") : QStringLiteral("435.00000");
        const QString tx = band == 5 ? QStringLiteral("151.00000") : QStringLiteral("440.00000");
        test::editCell(*grid, 6, 1, rx);
        test::editCell(*grid, 6, 2, tx);
        setUiLanguage(static_cast<UiLanguage>(language));
        test::clickCell(*grid, 6, column);
        QLineEdit* editor = test::cellEditor(*grid);
        QVERIFY(editor);
        // The editor opens with its text selected: typing replaces it.
        if (pasted) {
            QGuiApplication::clipboard()->setText(typed);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(editor, typed);
        }
        // The later check compares the reopened editor against this captured text, not against the
        // typed or pasted input.
        const QString entered = editor->text(); // at most what the editor takes
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY is needed because the message only comes once the edit has closed. An empty
        // expected list proves that a refused non-number raises no prompt.
        QTRY_COMPARE(f->prompter.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // With no message the edit simply ends and the cell keeps its earlier value.
        if (message.isEmpty()) {
            QTRY_VERIFY(!test::cellEditor(*grid));
        } else {
            // The refused text is back in the cell's editor, to be corrected.
            QTRY_VERIFY(test::cellEditor(*grid));
            QCOMPARE(test::cellEditor(*grid)->text(), entered);
            // Besides reopening the editor, the refusal leaves the current index on the same cell.
            QCOMPARE(grid->currentIndex(), grid->model()->index(6, column));
            QTest::keyClick(test::cellEditor(*grid), Qt::Key_Escape);
            QTRY_VERIFY(!test::cellEditor(*grid));
        }
        QCOMPARE(cell(6, 1), rx);
        QCOMPARE(cell(6, 2), tx);
        // The language is set by a free function, apart from the fixture, so it is put back before
        // the test ends; otherwise the next slot would start in another language.
        setUiLanguage(Language::Simplified);
        if (!message.isEmpty()) {
            // The refusal is a plain message with an empty title.
            QCOMPARE(f->prompter.shown[0].type, MessageType::Plain);
            QCOMPARE(f->prompter.shown[0].title, QString());
        }
        // Pressing OK stores the row unchanged, which shows that the refused text never reached
        // the record.
        test::press(f->dialogs.testFrequencies(), "Command1");
        QCOMPARE(f->state.testFrequencies.pairs[6], (TestFrequencyPair{rx, tx}));
    }

    // The editor takes digits and the point, typed or pasted, up to "ddd.ddddd".
    // It names every other character and takes the rest; an entry that would
    // make the text longer is refused whole (never cut) and the limit is said.
    void editorRefusals_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed"); // typed before, key by key
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // Nine characters fill "ddd.ddddd" exactly. The tenth key is refused, and the message
        // counts the 10 characters the text would have had.
        QTest::newRow("tenth character typed")
            << 0 << QStringLiteral("435.123456") << QString() << QStringLiteral("435.12345")
            << QStringLiteral("此栏最多 9 个字符（ddd.ddddd），加上这次输入将有 10 "
                              "个，因此未输入。");
        // Both "x" and "E" are refused as they are typed; lastRefusal keeps only the latest
        // message, so it names "E" alone, and "435" remains.
        QTest::newRow("letters typed, English")
            << 1 << QStringLiteral("43x5E") << QString() << QStringLiteral("435")
            << QStringLiteral("The character \"E\" is not allowed here; allowed: "
                              "0–9 and the decimal point.");
        // From the pasted text only the digits and the point are kept; every refused character is
        // named once and in order, including the space.
        QTest::newRow("unit pasted, English")
            << 1 << QString() << QStringLiteral("435.125 MHz") << QStringLiteral("435.125")
            << QStringLiteral("The characters \" \", \"M\", \"H\", \"z\" are not "
                              "allowed here; allowed: 0–9 and the decimal point.");
        // "43" plus the nine pasted characters would make 11, so the whole paste is refused and
        // the text stays "43".
        QTest::newRow("too long pasted, Traditional")
            << 2 << QStringLiteral("43") << QStringLiteral("5.1250000") << QStringLiteral("43")
            << QStringLiteral("此欄最多 9 個字符（ddd.ddddd），加上這次輸入將有 11 個，因此未輸入。");
    }
    // The refusals are checked inside row 3's receive editor before any commit. The language is
    // set back before the comparisons, which shows that the refusal text keeps the language in
    // force when the refusal happened. The tooltip shows the same text, and the editor stays open.
    void editorRefusals() {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        setUiLanguage(static_cast<UiLanguage>(language));
        test::clickCell(*grid, 3, 1);
        auto* editor = qobject_cast<FilteredLineEdit*>(test::cellEditor(*grid));
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
        setUiLanguage(Language::Simplified);
        QCOMPARE(editor->text(), shown);
        QCOMPARE(editor->lastRefusal(), message);
        QTRY_COMPARE(QToolTip::text(), message);
        QCOMPARE(test::cellEditor(*grid), editor);
    }

    // The band is the one chosen for the channel table, read when an edit ends.
    void bandFollowsTheChoice() {
        // The fixture's default band is 400-500 MHz, so 150 is refused.
        test::clickCell(*grid, 0, 1);
        QTest::keyClicks(test::cellEditor(*grid), QStringLiteral("150"));
        QTest::keyClick(test::cellEditor(*grid), Qt::Key_Return);
        QTRY_COMPARE(f->prompter.texts(), QStringList{QStringLiteral("超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率")});
        // The refused value is never committed, so row 0 stays empty while its editor waits.
        QCOMPARE(cell(0, 1), QString());
        QTRY_VERIFY(test::cellEditor(*grid));
        QTest::keyClick(test::cellEditor(*grid), Qt::Key_Escape);
        QTRY_VERIFY(!test::cellEditor(*grid));
        // The band is changed without reopening the dialog; the next commit reads it.
        f->state.functionSettings.model = 5;
        test::editCell(*grid, 0, 1, QStringLiteral("150"));
        QCOMPARE(cell(0, 1), QStringLiteral("150.00000"));
        // The count is still one, so accepting 150 in the 136-174 MHz band raised no new prompt.
        QCOMPARE(f->prompter.shown.size(), 1);
    }

    // OK pressed on an edit outside the band: the message comes, the dialog stays
    // open and the record keeps its values.
    void okOnARefusedEditStaysOpen() {
        QWidget* dialog = f->dialogs.testFrequencies();
        test::clickCell(*grid, 3, 1);
        QTest::keyClicks(test::cellEditor(*grid), QStringLiteral("520"));
        // OK is pressed while the editor still holds 520. The edit is ended first, and its refusal
        // stops both the store and the close.
        test::press(dialog, "Command1");
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE(f->prompter.texts(), QStringList{QStringLiteral("超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率")});
        QCOMPARE(cell(3, 1), QString());
        // The record still equals a default TestFrequencies, so nothing at all was stored.
        QCOMPARE(f->state.testFrequencies, TestFrequencies{});
        // The refused text waits in its editor; corrected, OK stores it and closes.
        QTRY_VERIFY(test::cellEditor(*grid));
        QCOMPARE(test::cellEditor(*grid)->text(), QStringLiteral("520"));
        // Three backspaces remove the three characters of "520" before the correction is typed.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(test::cellEditor(*grid), Qt::Key_Backspace);
        }
        QTest::keyClicks(test::cellEditor(*grid), QStringLiteral("450"));
        test::press(dialog, "Command1");
        QTRY_VERIFY(!dialog->isVisible());
        // The corrected value is stored in its padded form.
        QCOMPARE(f->state.testFrequencies.pairs[3].rxFrequency, QStringLiteral("450.00000"));
    }

    // The transmit text 440.01 is moved onto the raster of the receive entry. 435.0125 lies on the
    // 6.25 kHz raster, giving 440.00625; 435.005 lies on the 5 kHz raster, so 440.01 stays and
    // becomes 440.01000.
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
        // The transmit cell is edited after the receive cell, so it replaces the value copied from
        // the receive cell.
        test::editCell(*grid, 0, 2, QStringLiteral("440.01"));
        QCOMPARE(cell(0, 2), transmit);
    }

    void emptyingCells() {
        // 435.0125 lies on the 6.25 kHz raster, on which 440.0125 is kept exactly.
        test::editCell(*grid, 2, 1, QStringLiteral("435.0125"));
        test::editCell(*grid, 2, 2, QStringLiteral("440.0125"));
        QCOMPARE(cell(2, 2), QStringLiteral("440.01250"));
        // An emptied transmit cell takes the receive text again.
        test::editCell(*grid, 2, 2, QString());
        QCOMPARE(cell(2, 2), QStringLiteral("435.01250"));
        // A new receive frequency overwrites the transmit frequency.
        test::editCell(*grid, 2, 2, QStringLiteral("440.0125"));
        // The transmit cell held 440.01250, yet the new receive value replaces it.
        test::editCell(*grid, 2, 1, QStringLiteral("436"));
        QCOMPARE(cell(2, 2), QStringLiteral("436.00000"));
        // An emptied receive cell empties the row.
        test::editCell(*grid, 2, 1, QString());
        QCOMPARE(cell(2, 1), QString());
        QCOMPARE(cell(2, 2), QString());
    }

    // Row 7 has no receive frequency, so a click on its transmit cell opens no editor and keys
    // typed into the grid change nothing. The row-number column never opens an editor.
    void transmitWithoutReceiveDoesNotEdit() {
        test::clickCell(*grid, 7, 2);
        QVERIFY(!test::cellEditor(*grid));
        QTest::keyClicks(grid, QStringLiteral("440"));
        QCOMPARE(cell(7, 2), QString());
        test::clickCell(*grid, 7, 0);
        QVERIFY(!test::cellEditor(*grid));
    }

    // A single click is enough to open the cell's editor.
    void enteringACellStartsItsEdit() {
        test::clickCell(*grid, 3, 1);
        QVERIFY(test::cellEditor(*grid));
        // Moving on with the arrow keys ends that edit and starts the next.
        QTest::keyClicks(test::cellEditor(*grid), QStringLiteral("435.12345"));
        QTest::keyClick(test::cellEditor(*grid), Qt::Key_Tab);
        // Tab commits the edit with the raster applied, e.g. 435.12345 becomes 435.12000.
        QCOMPARE(cell(3, 1), QStringLiteral("435.12000"));
        QLineEdit* next = test::cellEditor(*grid);
        QVERIFY(next);
        QCOMPARE(grid->currentColumn(), 2);
        // The editor opened next starts with the transmit value just copied from the receive cell.
        QCOMPARE(next->text(), QStringLiteral("435.12000"));
    }

    void escapeCancelsTheEdit() {
        // Gives row 1 a committed value, so that Escape has something to fall back to.
        test::editCell(*grid, 1, 1, QStringLiteral("435"));
        test::clickCell(*grid, 1, 1);
        QLineEdit* editor = test::cellEditor(*grid);
        QVERIFY(editor);
        // The editor opens with its text selected, so "999" replaces the whole value.
        QTest::keyClicks(editor, QStringLiteral("999"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(cell(1, 1), QStringLiteral("435.00000"));
    }

    // The close box is exercised through QWidget::close, which returns true when the dialog
    // accepts closing.
    void okStoresCancelDiscards_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK") << QStringLiteral("Command1") << true;
        QTest::newRow("Cancel") << QStringLiteral("Command2") << false;
        // Both Cancel and the close box leave the last pair at its default.
        QTest::newRow("close box") << QString() << false;
    }
    void okStoresCancelDiscards() {
        QFETCH(QString, button);
        QFETCH(bool, stored);
        QWidget* dialog = f->dialogs.testFrequencies();
        // Row 15 is the last row; the edit is committed before the dialog closes.
        test::editCell(*grid, 15, 1, QStringLiteral("435.12345"));
        if (button.isEmpty()) {
            QVERIFY(dialog->close());
        } else {
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        }
        QVERIFY(!dialog->isVisible());
        const TestFrequencyPair expected =
            stored ? TestFrequencyPair{QStringLiteral("435.12000"), QStringLiteral("435.12000")} : TestFrequencyPair{};
        QCOMPARE(f->state.testFrequencies.pairs[15], expected);
        // The next opening shows the record.
        f->dialogs.openTestFrequencies();
        QCOMPARE(cell(15, 1), expected.rxFrequency);
    }

    void okWhileEditingKeepsTheEdit() {
        test::clickCell(*grid, 5, 1);
        QTest::keyClicks(test::cellEditor(*grid), QStringLiteral("435.007"));
        // OK is clicked while the editor is still open. The edit is committed first, with the
        // raster applied, and copied into transmit before the store.
        QTest::mouseClick(f->dialogs.testFrequencies()->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QCOMPARE(f->state.testFrequencies.pairs[5].rxFrequency, QStringLiteral("435.00625"));
        QCOMPARE(f->state.testFrequencies.pairs[5].txFrequency, QStringLiteral("435.00625"));
    }
};

} // namespace mzc

QTEST_MAIN(mzc::TestFrequencyDialogTest)
#include "test_test_frequency_dialog.moc"
