// The channel grid driven by mouse clicks and key presses: which editor opens,
// what typing and choosing write into the table, and how edits end.
#include "common/channel_rows.h"
#include "common/sim_process.h"
#include "common/window_fixture.h"

#include "core/editor/channel_band_check.h"
#include "core/editor/editing_state.h"
#include "core/records/tone_entry.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/link/write_band_check.h"
#include "core/project/project_file.h"
#include "gui/app/band_frame.h"
#include "gui/app/port_menu.h"
#include "gui/editor/channel_grid_delegate.h"
#include "gui/editor/readable_colors.h"
#include "gui/editor/frequency_editor.h"
#include "gui/editor/option_editor.h"
#include "gui/editor/tone_editor.h"
#include "gui/i18n/language_controller.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

using namespace mzc;
using namespace mzc::test;

namespace {

// Reads the shown text of every column after column 0, the channel number, so a row can be
// compared with a comma list such as "446.00625,关闭,446.00625,关闭,低,载波,宽带,有". A free channel gives
// only empty strings, which the tests compare with QStringList(8), eight empty entries.
QStringList rowTexts(const ChannelTable& table, int channel) {
    QStringList cells;
    for (int column = 1; column < ChannelTable::ColumnCount; ++column) {
        cells << table.cellText(channel, column);
    }
    return cells;
}

// Wraps the edit in std::optional so QCOMPARE can set it against grid_->activeEdit(), which is
// optional too; when no edit is open, the comparison with any value made here fails.
std::optional<CellEdit> editOf(int channel, int column, CellEditor editor) {
    return CellEdit{channel, column, editor};
}

// Decodes the literal as UTF-8 so Chinese texts survive, then splits at every comma without
// trimming, so the expected lists are written with no spaces after the commas.
QStringList split(const char* commaSeparated) { return QString::fromUtf8(commaSeparated).split(QLatin1Char(',')); }

// Chooses a list entry in an open drop-down list with the mouse.
void clickListEntry(QComboBox* combo, int position) {
    // The list is the combo's own pop-up view, already asked to open by the caller; QTRY waits
    // until it is shown. scrollTo comes before visualRect so that an entry far down, such as
    // position 260 of the tone list, lies inside the viewport when its rectangle is taken.
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex entry = list->model()->index(position, 0);
    list->scrollTo(entry);
    // The pointer moves onto the visible part of the entry, then clicks it.
    const QPoint point(list->viewport()->width() / 2, list->visualRect(entry).center().y());
    // The pointer moves onto the entry before pressing, in the order a real mouse would.
    QTest::mouseMove(list->viewport(), point);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
}

// Whether the keyboard focus is on a widget or inside it (its open list included;
// the list is a window of its own, so the parent chain crosses windows).
bool focusInside(const QWidget* widget) {
    // Walks from the focus widget up through parentWidget. A pop-up list's chain still reaches its
    // combo, so focus in an open list counts as inside. When nothing has the focus, focusWidget is
    // null, the loop does not run and the answer is false.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == widget) {
            return true;
        }
    }
    return false;
}

// How an edit of a cell begins.
enum class Opening { Click, Enter, F2, Key };

// Writes a project file of band 400-500 MHz (position 0) whose channels 1..count
// hold receive frequency 520 MHz and transmit frequency 450 MHz (channel 1 99
// MHz, which the file keeps as 099.00000); channel 16 is inside the band.
void writeProjectOutsideBand(const QString& path, int count) {
    // A fresh state whose band stays at position 0, 400-500 MHz, so 520 MHz receive and 99 MHz
    // transmit both lie outside it.
    EditingState state;
    // With count 12, channels 1 to 12 are outside the band. Channel 16 is set after the loop and
    // overwrites any earlier row, so it is always the one channel inside the band.
    for (int channel = 1; channel <= count; ++channel) {
        ChannelRow row = usedRow(QStringLiteral("520.00000"));
        // Only channel 1 also has its transmit frequency outside the band, so the notice lists it
        // with both frequencies and the other channels with their receive frequency only.
        row.txFrequency = channel == 1 ? QStringLiteral("99.00000") : QStringLiteral("450.00000");
        state.channels.setRow(channel, row);
    }
    state.channels.setRow(16, usedRow(QStringLiteral("450.00000")));
    // A result that tests true means the write failed. QVERIFY then returns from this helper alone
    // and the calling test goes on, which is why callers check the window's reaction afterwards.
    QVERIFY(!ProjectFile::write(path, encodeImage(state.snapshot())));
}

} // namespace

// init builds a new fixture and window before each test function and cleanup deletes them
// afterwards, so every test starts with an empty table, the start-up band of 400-500 MHz and
// Simplified Chinese texts, which the expected messages are written in.
class TestChannelGrid : public QObject {
    Q_OBJECT

private:
    // Owned here and deleted in cleanup; window_, grid_ and table_ point into what it holds and
    // are only valid between init and cleanup.
    WindowFixture* fixture_ = nullptr;
    MainWindow* window_ = nullptr;
    ChannelGrid* grid_ = nullptr;
    ChannelTable* table_ = nullptr;

private slots:
    void init() {
        fixture_ = new WindowFixture;
        // start() creates the window, so the grid and the table can only be taken after it.
        window_ = &fixture_->start();
        grid_ = fixture_->grid();
        // Channel numbers are 1-based, while table_->index takes 0-based rows: channel 3 is
        // index(2, column).
        table_ = &window_->editingState().channels;
    }
    void cleanup() {
        // Closing the window with unsaved changes asks a question; answering No discards them so
        // the fixture can be deleted without any test having to save.
        fixture_->prompter.answers = {ButtonId::No}; // discard on close
        delete fixture_;
        fixture_ = nullptr;
    }

    // Every editable column 1 to 8 of a free channel.
    void freeChannelOpensReceiveEditor_data() {
        QTest::addColumn<int>("column");
        for (int column = 1; column <= 8; ++column) {
            QTest::addRow("column %d", column) << column;
        }
    }
    // Whichever column of free channel 3 is clicked, the receive frequency editor opens over cell
    // (2, 1) and takes the focus; editRow reports the channel number 3, not the model row 2.
    void freeChannelOpensReceiveEditor() {
        QFETCH(int, column);
        clickCell(grid_, 3, column);
        QVERIFY(grid_->frequencyEditor()->isVisible());
        QCOMPARE(grid_->frequencyEditor()->geometry(), grid_->visualRect(table_->index(2, 1)));
        QCOMPARE(grid_->currentIndex(), table_->index(2, 1));
        QCOMPARE(grid_->editing().editRow(), 3);
        QCOMPARE(grid_->editing().editColumn(), 1);
        QCOMPARE(QApplication::focusWidget(), grid_->frequencyEditor());
        QVERIFY(!grid_->toneEditor()->isVisible());
    }

    // The editors are told apart by their object names; every option column shares one name and
    // differs by its "index" property.
    void usedChannelOpensEditorOfCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("editor");
        QTest::newRow("rx frequency") << 1 << "Text1";
        QTest::newRow("rx tone") << 2 << "Combo8";
        QTest::newRow("tx frequency") << 3 << "Text1";
        QTest::newRow("tx tone") << 4 << "Combo8";
        QTest::newRow("power") << 5 << "Combo5";
        QTest::newRow("forbid") << 6 << "Combo5";
        QTest::newRow("bandwidth") << 7 << "Combo5";
        QTest::newRow("scan") << 8 << "Combo5";
    }
    // Only x and width are compared with the cell rectangle. The last check proves that opening an
    // editor on channel 2 writes nothing to its row.
    void usedChannelOpensEditorOfCell() {
        QFETCH(int, column);
        QFETCH(QString, editor);
        table_->setRow(2, usedRow(QStringLiteral("435.00000")));
        clickCell(grid_, 2, column);
        QWidget* open = grid_->activeEditor();
        QVERIFY(open);
        QCOMPARE(open->objectName(), editor);
        QVERIFY(open->isVisible());
        QCOMPARE(open->x(), grid_->visualRect(table_->index(1, column)).x());
        QCOMPARE(open->width(), grid_->visualRect(table_->index(1, column)).width());
        if (editor == QLatin1String("Combo5")) {
            QCOMPARE(open->property("index").toInt(), column);
        }
        if (auto* combo = qobject_cast<QComboBox*>(open)) {
            QTRY_VERIFY(combo->view()->isVisible()); // the list drops down at once
            QCOMPARE(combo->currentText(), table_->cellText(2, column));
        } else {
            QCOMPARE(grid_->frequencyEditor()->text(), QStringLiteral("435.00000"));
        }
        QCOMPARE(table_->row(2), usedRow(QStringLiteral("435.00000")));
    }

    // Column 0 holds the channel number and has no editor.
    void channelColumnOpensNothing() {
        clickCell(grid_, 4, 0);
        QVERIFY(!grid_->activeEditor());
    }

    // The right-button click moves the focus to the grid only. The left click that follows on the
    // same cell shows that nothing was left half-open.
    void rightButtonOnlyFocuses() {
        clickCell(grid_, 5, 1, Qt::RightButton);
        QVERIFY(!grid_->activeEditor());
        QCOMPARE(QApplication::focusWidget(), grid_);
        clickCell(grid_, 5, 1);
        QCOMPARE(grid_->activeEditor(), grid_->frequencyEditor());
    }

    // index(5, 5) is the power cell of channel 6. usedRow gives power entry 1, shown as 高, so the
    // opened list starts on that entry; opening it stores nothing.
    void enterOpensPowerListWithCurrentPower() {
        table_->setRow(6, usedRow(QStringLiteral("440.00000"))); // power High
        grid_->setFocus();
        grid_->setCurrentIndex(table_->index(5, 5));
        pressKey(Qt::Key_Return);
        OptionEditor* power = grid_->optionEditor(5);
        QCOMPARE(grid_->activeEditor(), power);
        QTRY_VERIFY(power->view()->isVisible());
        QCOMPARE(power->currentIndex(), 1);
        QCOMPARE(power->currentText(), QStringLiteral("高"));
        QCOMPARE(table_->row(6), usedRow(QStringLiteral("440.00000")));
    }

    // From (0, 1), Down then Right reach (1, 2): the arrows move the current cell and never open
    // an editor.
    void arrowKeysOpenNothing() {
        grid_->setFocus();
        grid_->setCurrentIndex(table_->index(0, 1));
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Right);
        QCOMPARE(grid_->currentIndex(), table_->index(1, 2));
        QVERIFY(!grid_->activeEditor());
    }

    // Typing into the receive frequency of free channel 7 with the band
    // selected at start-up (400-500 MHz) and pressing Enter.
    void typeReceiveFrequency_data() {
        // Each row types into channel 7, column 1. The expected values show the rules: "435.12345"
        // is stored as 435.12000, "4x3y5" keeps only its digits, "435.1234567" is cut after nine
        // characters to "435.12345", and 400 MHz is taken while 500 MHz is refused, so the band
        // includes its lower end and excludes its upper end.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cells"); // empty: the channel stays free
        QTest::addColumn<int>("messages");
        QTest::newRow("new channel gets defaults") << "446.00625" << "446.00625,关闭,446.00625,关闭,低,载波,宽带,有" << 0;
        QTest::newRow("snapped down") << "435.12345" << "435.12000,关闭,435.12000,关闭,低,载波,宽带,有" << 0;
        QTest::newRow("letters cannot be typed") << "4x3y5" << "435.00000,关闭,435.00000,关闭,低,载波,宽带,有" << 0;
        QTest::newRow("at most nine characters") << "435.1234567" << "435.12000,关闭,435.12000,关闭,低,载波,宽带,有" << 0;
        QTest::newRow("lower limit included") << "400" << "400.00000,关闭,400.00000,关闭,低,载波,宽带,有" << 0;
        QTest::newRow("upper limit refused") << "500" << "" << 1;
        QTest::newRow("below band refused") << "399.99999" << "" << 1;
        QTest::newRow("two points dropped") << "4.3.5" << "" << 0;
    }
    void typeReceiveFrequency() {
        QFETCH(QString, typed);
        QFETCH(QString, cells);
        QFETCH(int, messages);
        // Types the text into channel 7's receive frequency and ends the edit with Enter.
        enterFrequency(grid_, 7, 1, typed);
        QCOMPARE(fixture_->prompter.shown.size(), messages);
        // A refusal keeps the editor open with the focus in it; an accepted value, or one that
        // yields no channel, closes the editor and gives the focus back to the grid.
        if (messages) {
            // The message names the band; the typed text stays in the editor to be corrected.
            QCOMPARE(fixture_->prompter.shown.at(0).text, QStringLiteral("超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率"));
            QCOMPARE(grid_->activeEdit(), editOf(7, 1, CellEditor::Frequency));
            QCOMPARE(grid_->frequencyEditor()->text(), typed);
            QCOMPARE(QApplication::focusWidget(), grid_->frequencyEditor());
        } else {
            QVERIFY(!grid_->frequencyEditor()->isVisible());
            QCOMPARE(QApplication::focusWidget(), grid_);
        }
        if (cells.isEmpty()) {
            QVERIFY(!table_->row(7).isProgrammed());
        } else {
            QCOMPARE(rowTexts(*table_, 7), cells.split(QLatin1Char(',')));
        }
    }

    // Only txFrequency changes: "436.0137" is stored as 436.01250, and the receive frequency and
    // options of channel 2 stay as usedRow made them.
    void editingUsedChannelChangesOneCell() {
        table_->setRow(2, usedRow(QStringLiteral("435.00000")));
        enterFrequency(grid_, 2, 3, QStringLiteral("436.0137"));
        ChannelRow expected = usedRow(QStringLiteral("435.00000"));
        expected.txFrequency = QStringLiteral("436.01250");
        QCOMPARE(table_->row(2), expected);
    }

    // Clearing the receive frequency of a used channel empties the whole row, so all eight cells
    // show nothing.
    void emptyingReceiveDeletesChannel() {
        table_->setRow(2, usedRow(QStringLiteral("435.00000")));
        clickCell(grid_, 2, 1);
        pressKey(Qt::Key_Backspace); // the text is selected when the editor opens
        pressKey(Qt::Key_Return);
        QCOMPARE(table_->row(2), ChannelRow{});
        QCOMPARE(rowTexts(*table_, 2), QStringList(8));
    }

    // An empty transmit frequency is not written; unlike the receive frequency, it leaves the
    // channel as it was.
    void emptyingTransmitChangesNothing() {
        table_->setRow(2, usedRow(QStringLiteral("435.00000")));
        clickCell(grid_, 2, 3);
        pressKey(Qt::Key_Backspace);
        pressKey(Qt::Key_Return);
        QCOMPARE(table_->row(2), usedRow(QStringLiteral("435.00000")));
    }

    // The click on channel 9 first writes the typed "430.5" to channel 1, padded to five decimals.
    // Because channel 9 is free, the editor that opens is its receive frequency editor, whatever
    // column was clicked, and it is empty.
    void clickElsewhereEndsEditAndOpensNext() {
        clickCell(grid_, 1, 1);
        typeText(QStringLiteral("430.5"));
        clickCell(grid_, 9, 4); // free channel: its receive frequency opens
        QCOMPARE(table_->row(1).rxFrequency, QStringLiteral("430.50000"));
        QCOMPARE(grid_->activeEditor(), grid_->frequencyEditor());
        QCOMPARE(grid_->editing().editRow(), 9);
        QCOMPARE(grid_->frequencyEditor()->text(), QString());
    }

    // A refused frequency stays in its editor whichever way the edit ends by the
    // user's hand (Enter, a click on another cell); once corrected it is written.
    void refusedFrequencyStaysToBeCorrected_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("click on another cell") << true;
    }
    void refusedFrequencyStaysToBeCorrected() {
        QFETCH(bool, byClick);
        // 4355 MHz is outside 400-500 MHz, so the edit is refused in both cases.
        table_->setRow(4, usedRow(QStringLiteral("435.00000")));
        clickCell(grid_, 4, 1);
        typeText(QStringLiteral("4355"));
        if (byClick) {
            clickCell(grid_, 9, 1);
        } else {
            pressKey(Qt::Key_Return);
        }
        QCOMPARE(fixture_->prompter.texts(), QStringList{QStringLiteral("超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率")});
        QCOMPARE(table_->row(4).rxFrequency, QStringLiteral("435.00000"));
        QCOMPARE(grid_->activeEdit(), editOf(4, 1, CellEditor::Frequency));
        // The current cell stays on channel 4 even when channel 9 was clicked.
        QCOMPARE(grid_->currentIndex(), table_->index(3, 1));
        QCOMPARE(grid_->frequencyEditor()->text(), QStringLiteral("4355"));
        QVERIFY(!grid_->frequencyEditor()->hasSelectedText());
        // The cursor is at the end: Backspace removes the last digit typed.
        pressKey(Qt::Key_Backspace);
        typeText(QStringLiteral(".5"));
        pressKey(Qt::Key_Return);
        // "4355" minus its last digit plus ".5" makes "435.5", stored as 435.50000; there is no
        // second message, and the click on channel 9 did not program it.
        QCOMPARE(table_->row(4).rxFrequency, QStringLiteral("435.50000"));
        QVERIFY(!grid_->activeEdit());
        QCOMPARE(fixture_->prompter.shown.size(), 1);
        QVERIFY(!table_->row(9).isProgrammed());
    }

    // Escape throws away the typed "440"; the row keeps 435.00000 and the focus returns to the
    // grid.
    void escapeAbandonsEdit() {
        table_->setRow(2, usedRow(QStringLiteral("435.00000")));
        clickCell(grid_, 2, 1);
        typeText(QStringLiteral("440"));
        pressKey(Qt::Key_Escape);
        QVERIFY(!grid_->activeEditor());
        QCOMPARE(table_->row(2), usedRow(QStringLiteral("435.00000")));
        QCOMPARE(QApplication::focusWidget(), grid_);
    }

    void bandLimitsFollowBandChoice() {
        // The band change asks one question, which Ok answers; that single message is checked and
        // then cleared so the later prompter checks start from zero.
        fixture_->prompter.answers = {ButtonId::Ok};
        window_->bandFrame()->bandList()->setFocus();
        window_->bandFrame()->bandList()->showPopup();
        clickListEntry(window_->bandFrame()->bandList(), 5); // 136-174MHz, table cleared
        QCOMPARE(fixture_->prompter.shown.size(), 1);
        fixture_->prompter.shown.clear();
        enterFrequency(grid_, 1, 1, QStringLiteral("173.99999"));
        // The new band limits apply at once: 173.99999 is stored as 173.99500, while 174, the
        // excluded upper limit, is refused with a message naming 136-174MHz.
        QCOMPARE(table_->row(1).rxFrequency, QStringLiteral("173.99500"));
        enterFrequency(grid_, 2, 1, QStringLiteral("174"));
        QCOMPARE(fixture_->prompter.texts(), QStringList{QStringLiteral("超出频段范围 136-174MHz（含 136MHz，不含 174MHz），请更正频率")});
        QVERIFY(!table_->row(2).isProgrammed());
    }

    void typeTone_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the edit field before Enter
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("refused"); // said, and kept in the editor to be corrected
        // Each row types into the transmit tone of channel 4, which usedRow sets to 88.5. Typed
        // letters are shown in upper case, and codes are stored with three digits (D23N is stored
        // as D023N, D7I as D007I). D1000N is stored as D777N. Refused rows leave the cell at 88.5.
        // "x6a7,b" keeps only "67", stored as 67.0.
        QTest::newRow("d23n") << "d23n" << "D23N" << "D023N" << false;
        QTest::newRow("D7I") << "D7I" << "D7I" << "D007I" << false;
        QTest::newRow("D1000N above 777") << "D1000N" << "D1000N" << "D777N" << false;
        QTest::newRow("d8n not octal refused") << "d8n" << "D8N" << "88.5" << true;
        QTest::newRow("D999N not octal refused") << "D999N" << "D999N" << "88.5" << true;
        QTest::newRow("100") << "100" << "100" << "100.0" << false;
        QTest::newRow("254.2 refused") << "254.2" << "254.2" << "88.5" << true;
        QTest::newRow("D023 refused") << "D023" << "D023" << "88.5" << true;
        QTest::newRow("other letters cannot be typed") << "x6a7,b" << "67" << "67.0" << false;
    }
    void typeTone() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, cell);
        QFETCH(bool, refused);
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        // Column 4 is the transmit tone; clicking it opens the tone editor with its list already
        // down.
        clickCell(grid_, 4, 4);
        ToneEditor* tone = grid_->toneEditor();
        QCOMPARE(grid_->activeEditor(), tone);
        QTRY_VERIFY(tone->view()->isVisible());
        // The list is open: typing still goes into the edit field.
        typeText(typed);
        QCOMPARE(tone->lineEdit()->text(), shown);
        pressKey(Qt::Key_Return);
        QCOMPARE(table_->cellText(4, 4), cell);
        QCOMPARE(fixture_->prompter.shown.size(), refused ? 1 : 0);
        // A refused tone keeps the editor open with the focus inside it, possibly in its line
        // edit; an accepted one closes it and the grid has the focus.
        QCOMPARE(tone->isVisible(), refused);
        if (refused) {
            QCOMPARE(tone->lineEdit()->text(), shown);
            QVERIFY(focusInside(tone));
        } else {
            QCOMPARE(QApplication::focusWidget(), grid_);
        }
    }

    void toneFocusLossKeepsEmpty() {
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 4, 4);
        QTRY_VERIFY(grid_->toneEditor()->view()->isVisible());
        // One Backspace empties the field, so the whole text was selected when the editor opened.
        pressKey(Qt::Key_Backspace);
        QCOMPARE(grid_->toneEditor()->lineEdit()->text(), QString());
        clickCell(grid_, 1, 1); // focus leaves the editor
        // The focus left an empty field, and the cell keeps its earlier 88.5: an empty tone is not
        // stored this way.
        QCOMPARE(table_->cellText(4, 4), QStringLiteral("88.5"));
    }

    void chooseToneFromList_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("cell");
        // Language 0 is Simplified and 1 English, matching the comparison with Language::English
        // below. The position is the entry's place in the list; entry 0 is the off entry, whose
        // text follows the language.
        QTest::newRow("D754I") << 0 << 260 << "D754I";
        QTest::newRow("Off in Simplified") << 0 << 0 << "关闭";
        QTest::newRow("Off in English") << 1 << 0 << "Off";
        QTest::newRow("CTCSS") << 1 << 9 << "88.5";
    }
    void chooseToneFromList() {
        QFETCH(int, language);
        QFETCH(int, position);
        QFETCH(QString, cell);
        if (language == Language::English) {
            window_->languages().chooseEnglish();
        }
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 4, 4);
        clickListEntry(grid_->toneEditor(), position);
        QTRY_VERIFY(!grid_->toneEditor()->isVisible());
        QCOMPARE(table_->cellText(4, 4), cell);
        // Only the off entry at position 0 leaves the tone switched off.
        QCOMPARE(table_->row(4).txQtDqt.isOff(), position == 0);
        QCOMPARE(QApplication::focusWidget(), grid_);
    }

    void chooseToneWithKeys() {
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 4, 2);
        QTRY_VERIFY(grid_->toneEditor()->view()->isVisible());
        // End edits the text field, but Down still moves through the list, and Enter stores the
        // entry it lands on, 67.0, in the receive tone.
        pressKey(Qt::Key_End); // editing key: goes to the edit field
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QTRY_VERIFY(!grid_->toneEditor()->isVisible());
        QCOMPARE(table_->cellText(4, 2), QStringLiteral("67.0"));
    }

    void chooseOption() {
        table_->setRow(3, usedRow(QStringLiteral("450.00000")));
        ChannelRow row = table_->row(3);
        // Power is set to entry 0 first, so choosing entry 1 is a real change.
        row.setOption(ChannelOption::Power, 0);
        table_->setRow(3, row);
        clickCell(grid_, 3, 5);
        clickListEntry(grid_->optionEditor(5), 1);
        QTRY_VERIFY(!grid_->optionEditor(5)->isVisible());
        QCOMPARE(table_->cellText(3, 5), QStringLiteral("高"));
        QCOMPARE(table_->row(3).option(ChannelOption::Power), 1);
        window_->languages().chooseEnglish();
        // The table stores the entry number, so switching to English changes the shown text with
        // no new edit.
        QCOMPARE(table_->cellText(3, 5), QStringLiteral("High"));
    }

    void tabOutOfOptionEditorChangesNothing() {
        table_->setRow(3, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 3, 7);
        OptionEditor* bandwidth = grid_->optionEditor(7);
        QTRY_VERIFY(bandwidth->view()->isVisible());
        pressKey(Qt::Key_Up); // highlights Narrow in the open list
        // Escape here closes only the list; the editor stays open until Tab.
        pressKey(Qt::Key_Escape); // closes the list
        QTRY_VERIFY(!bandwidth->view()->isVisible());
        pressKey(Qt::Key_Tab);
        QTRY_VERIFY(!bandwidth->isVisible());
        // Tab left the editor without storing the highlighted Narrow, so the row is unchanged.
        QCOMPARE(table_->row(3), usedRow(QStringLiteral("450.00000")));
    }

    // A printable key on a selected cell that is not being edited opens that
    // cell's editor (the click rule applies) with the key typed through the
    // editor's own filter; the selection never jumps to another channel.
    void typingStartsEdit_data() {
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("editedColumn");
        QTest::addColumn<QString>("editorText");
        // A row per case. A key the filter refuses still opens the editor, which then shows the
        // cell's text as it was. A key on any column of a free channel opens its receive
        // frequency. A tone key is shown in upper case.
        QTest::newRow("rx of a channel in use") << true << 1 << "4" << 1 << "4";
        QTest::newRow("tx of a channel in use") << true << 3 << "44" << 3 << "44";
        QTest::newRow("a key the filter refuses") << true << 1 << "x" << 1 << "435.00000";
        QTest::newRow("free channel opens its rx") << false << 4 << "1" << 1 << "1";
        QTest::newRow("tone written in upper case") << true << 2 << "d" << 2 << "D";
    }
    void typingStartsEdit() {
        QFETCH(bool, inUse);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, editedColumn);
        QFETCH(QString, editorText);
        // Channel 1 starts with "0": a keyboard search for "0" or "1" would jump there.
        table_->setRow(1, usedRow(QStringLiteral("450.00000")));
        if (inUse) {
            table_->setRow(5, usedRow(QStringLiteral("435.00000")));
        }
        // Select the cell with the arrow keys: no edit open.
        clickCell(grid_, 5, 1);
        // Escape closes the editor the click opened and leaves the cell selected with the focus on
        // the grid.
        pressKey(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), grid_);
        // Starting from column 1, column minus one presses of Right reach the wanted column.
        for (int step = 1; step < column; ++step) {
            pressKey(Qt::Key_Right);
        }
        QCOMPARE(grid_->currentIndex(), table_->index(4, column));
        QVERIFY(!grid_->activeEdit());
        for (const QChar key : typed) {
            typeText(QString(key)); // each key goes where the focus is by then
        }
        QVERIFY(grid_->activeEdit());
        QCOMPARE(grid_->activeEdit()->channel, 5);
        QCOMPARE(grid_->activeEdit()->column, editedColumn);
        QCOMPARE(grid_->currentIndex(), table_->index(4, editedColumn));
        // The tone editor's text is read through currentText, the frequency editor's through text.
        if (editedColumn == ChannelTable::RxQtDqtColumn) {
            QCOMPARE(grid_->toneEditor()->currentText(), editorText);
        } else {
            QCOMPARE(grid_->frequencyEditor()->text(), editorText);
        }
    }

    // Tab ends the edit (writing it) and opens the next cell's editor; after a
    // frequency outside the band its editor stays open with the typed text.
    void tabEndsEditAndMovesOn() {
        table_->setRow(3, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 3, 1);
        // Tab writes 440.00000 and opens the next cell, the receive tone, with its list down; the
        // next Tab leaves the list and opens the transmit frequency.
        typeText(QStringLiteral("440"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(table_->row(3).rxFrequency, QStringLiteral("440.00000"));
        QCOMPARE(grid_->activeEdit(), editOf(3, 2, CellEditor::Tone));
        QTRY_VERIFY(grid_->toneEditor()->view()->isVisible());
        pressKey(Qt::Key_Tab); // from the open tone list
        QCOMPARE(grid_->activeEdit(), editOf(3, 3, CellEditor::Frequency));
        QVERIFY(!grid_->toneEditor()->isVisible());
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid_->activeEdit(), editOf(3, 2, CellEditor::Tone));
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid_->activeEdit(), editOf(3, 1, CellEditor::Frequency));
        // Ctrl+A selects the whole field so "999" replaces its text instead of being added to it.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("999"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(fixture_->prompter.texts(), QStringList{QStringLiteral("超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率")});
        QCOMPARE(grid_->activeEdit(), editOf(3, 1, CellEditor::Frequency));
        QCOMPARE(grid_->frequencyEditor()->text(), QStringLiteral("999"));
        // After the refusal, the current cell stays on channel 3's receive frequency and the row
        // keeps 440.00000.
        QCOMPARE(grid_->currentIndex(), table_->index(2, 1));
        QCOMPARE(table_->row(3).rxFrequency, QStringLiteral("440.00000"));
        // Escape abandons the refused edit so the next click starts with no edit open.
        pressKey(Qt::Key_Escape);
        // Typing into a new channel and Tab: the row gets its defaults, the tone opens.
        clickCell(grid_, 6, 1);
        typeText(QStringLiteral("446"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(table_->row(6).rxFrequency, QStringLiteral("446.00000"));
        QCOMPARE(grid_->activeEdit(), editOf(6, 2, CellEditor::Tone));
    }

    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid; an open edit is written first.
    void ctrlTabLeavesGrid_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Keys and modifiers are stored as int in the data, then turned back into a key and into
        // Qt::KeyboardModifiers when pressed.
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void ctrlTabLeavesGrid() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        clickCell(grid_, 2, 1);
        typeText(QStringLiteral("445"));
        pressKey(key, Qt::KeyboardModifiers(modifiers));
        // The typed 445 is written as the grid is left.
        QCOMPARE(table_->row(2).rxFrequency, QStringLiteral("445.00000"));
        QVERIFY(!grid_->activeEdit());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The focus is neither the grid nor any widget inside it, its editors included.
        QVERIFY(focus != grid_ && !grid_->isAncestorOf(focus));
    }

    // The signalling cell of channel 4 (TX 88.5) ends its edit the same way
    // however its editor was opened and whether its list is open: Escape
    // abandons the edit, Enter stores the typed text or the highlighted entry,
    // Tab and Shift+Tab store it and open the next or previous cell. The
    // history and the unsaved-changes mark change only when the cell does.
    void toneEditEndsAlike_data() {
        QTest::addColumn<int>("opening");
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<QString>("input"); // "": nothing; "typed"; "highlighted"
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("cell");
        // The rows cover every opening, list state, input and ending key. The "typed key" opening
        // has no row with nothing typed, so there are 96 minus 8, that is 88, rows.
        const std::array<std::pair<const char*, Opening>, 4> openings{{{"click", Opening::Click},
                                                                       {"Enter", Opening::Enter},
                                                                       {"F2", Opening::F2},
                                                                       {"typed key", Opening::Key}}};
        const std::array<std::pair<const char*, int>, 4> keys{{{"Escape", Qt::Key_Escape},
                                                               {"Enter", Qt::Key_Return},
                                                               {"Tab", Qt::Key_Tab},
                                                               {"Shift+Tab", Qt::Key_Backtab}}};
        for (const auto& [openingName, opening] : openings) {
            for (const bool listOpen : {true, false}) {
                for (const QString& input :
                     {QString(), QStringLiteral("typed"), QStringLiteral("highlighted")}) {
                    if (opening == Opening::Key && input.isEmpty()) {
                        continue; // the key that opens the editor is typed into it
                    }
                    for (const auto& [keyName, key] : keys) {
                        // Escape always leaves 88.5. Otherwise typed input stores D023N, and two
                        // Down presses store 94.8.
                        QString cell = QStringLiteral("88.5");
                        if (key != Qt::Key_Escape && input == QLatin1String("typed")) {
                            cell = QStringLiteral("D023N");
                        } else if (key != Qt::Key_Escape && input == QLatin1String("highlighted")) {
                            cell = QStringLiteral("94.8"); // two entries after 88.5
                        }
                        QTest::addRow("%s, list %s, %s, %s", openingName, listOpen ? "open" : "closed",
                                      input.isEmpty() ? "nothing" : qPrintable(input), keyName)
                            << int(opening) << listOpen << input << key << cell;
                    }
                }
            }
        }
    }
    void toneEditEndsAlike() {
        QFETCH(int, opening);
        QFETCH(bool, listOpen);
        QFETCH(QString, input);
        QFETCH(int, key);
        QFETCH(QString, cell);
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        // Save As with a ready answer writes the file, so the history is clean before the edit and
        // any step it adds can be counted.
        fixture_->dialogs.saveAnswers = {fixture_->path(QStringLiteral("saved.DAT"))};
        command(*window_, "mnuAssave")->trigger();
        QVERIFY(!window_->hasUnsavedChanges());
        QUndoStack& stack = window_->history().stack();
        const int steps = stack.count();
        ToneEditor* tone = grid_->toneEditor();

        // Model row 3 is channel 4.
        const QModelIndex toneCell = table_->index(3, ChannelTable::TxQtDqtColumn);
        switch (static_cast<Opening>(opening)) {
        case Opening::Click:
            clickCell(grid_, 4, ChannelTable::TxQtDqtColumn);
            break;
        case Opening::Enter:
        case Opening::F2:
            grid_->setFocus();
            grid_->setCurrentIndex(toneCell);
            pressKey(static_cast<Opening>(opening) == Opening::Enter ? Qt::Key_Return : Qt::Key_F2);
            break;
        case Opening::Key:
            grid_->setFocus();
            grid_->setCurrentIndex(toneCell);
            // The typed "d" opens the editor with "D" already in it, so the typed input below only
            // needs "23n".
            typeText(QStringLiteral("d"));
            break;
        }
        QCOMPARE(grid_->activeEdit(), editOf(4, ChannelTable::TxQtDqtColumn, CellEditor::Tone));
        QTRY_VERIFY(tone->view()->isVisible()); // every opening drops the list down
        if (!listOpen) {
            pressKey(Qt::Key_F4); // closes the list, the edit goes on
            QTRY_VERIFY(!tone->view()->isVisible());
            QVERIFY(focusInside(tone));
        }
        if (input == QLatin1String("typed")) {
            typeText(static_cast<Opening>(opening) == Opening::Key ? QStringLiteral("23n")
                                                                   : QStringLiteral("d23n"));
            QCOMPARE(tone->currentText(), QStringLiteral("D23N"));
        } else if (input == QLatin1String("highlighted")) {
            pressKey(Qt::Key_Down);
            pressKey(Qt::Key_Down);
        }
        QCOMPARE(tone->view()->isVisible(), listOpen);
        QCOMPARE(table_->cellText(4, ChannelTable::TxQtDqtColumn),
                 QStringLiteral("88.5")); // nothing stored yet

        // Shift+Tab is sent as Backtab with Shift, as a keyboard delivers it.
        pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_VERIFY(!tone->view()->isVisible());
        QCOMPARE(table_->cellText(4, ChannelTable::TxQtDqtColumn), cell);
        // The cell changed exactly when its text differs from 88.5. Only then is there one more
        // undo step, a history no longer clean, and unsaved changes.
        const bool changed = cell != QLatin1String("88.5");
        QCOMPARE(stack.count(), steps + (changed ? 1 : 0));
        QCOMPARE(stack.isClean(), !changed);
        QCOMPARE(window_->hasUnsavedChanges(), changed);
        QVERIFY(fixture_->prompter.shown.isEmpty());
        switch (key) {
        case Qt::Key_Tab:
            // Tab from the transmit tone opens the power cell, the next column, with the focus in
            // its option editor.
            QCOMPARE(grid_->activeEdit(), editOf(4, ChannelTable::PowerColumn, CellEditor::Option));
            QVERIFY(focusInside(grid_->optionEditor(ChannelTable::PowerColumn)));
            break;
        case Qt::Key_Backtab:
            QCOMPARE(grid_->activeEdit(), editOf(4, ChannelTable::TxFrequencyColumn, CellEditor::Frequency));
            QCOMPARE(QApplication::focusWidget(), grid_->frequencyEditor());
            break;
        // Escape and Enter close the edit, give the focus back to the grid and keep the tone cell
        // current.
        default:
            QVERIFY(!grid_->activeEdit());
            QVERIFY(!tone->isVisible());
            QCOMPARE(QApplication::focusWidget(), grid_);
            QCOMPARE(grid_->currentIndex(), toneCell);
            break;
        }
    }

    // The edit ends when the focus leaves the editor for another cell: what
    // the edit field holds is stored, and the clicked cell's editor opens.
    void toneFocusLossStores_data() {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<bool>("pressOnList"); // the open list has the mouse, as on X11
        QTest::newRow("list open") << true << false;
        QTest::newRow("list open, the press reaches the list") << true << true;
        QTest::newRow("list closed") << false << false;
    }
    void toneFocusLossStores() {
        QFETCH(bool, listOpen);
        QFETCH(bool, pressOnList);
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 4, ChannelTable::RxQtDqtColumn);
        ToneEditor* tone = grid_->toneEditor();
        QTRY_VERIFY(tone->view()->isVisible());
        if (!listOpen) {
            pressKey(Qt::Key_F4);
            QTRY_VERIFY(!tone->view()->isVisible());
        }
        // "d754i" is shown in upper case and is stored as D754I once the focus moves to channel 9.
        typeText(QStringLiteral("d754i"));
        if (pressOnList) {
            // The list closes at a press outside it; on a cell the press is that cell's click.
            QWidget* list = tone->view()->window();
            // Maps the centre of channel 9's receive cell from the grid viewport, through screen
            // coordinates, into the pop-up's own coordinates, so the press lands on the pop-up
            // where that cell lies under it.
            const QPoint cell = list->mapFromGlobal(grid_->viewport()->mapToGlobal(cellCenter(grid_, 9, 1)));
            QTest::mouseClick(list, Qt::LeftButton, {}, cell);
            // QTRY waits for the press to close the list and then open channel 9's editor.
            QTRY_VERIFY(grid_->activeEdit() == editOf(9, 1, CellEditor::Frequency));
        } else {
            clickCell(grid_, 9, 1);
        }
        QCOMPARE(table_->cellText(4, ChannelTable::RxQtDqtColumn), QStringLiteral("D754I"));
        QCOMPARE(grid_->activeEdit(), editOf(9, 1, CellEditor::Frequency));
        // The window's focus (the offscreen platform leaves no window active after a pop-up).
        QCOMPARE(window_->focusWidget(), grid_->frequencyEditor());
    }

    // Every editor of the grid keeps Tab and Shift+Tab in the grid, its list open or closed.
    void tabStaysInGrid_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<bool>("forward");
        // Every editable column. The two frequency columns have no list, so their list-open case
        // is skipped; each kept case is tried with Tab and with Shift+Tab.
        for (int column = ChannelTable::RxFrequencyColumn; column < ChannelTable::ColumnCount; ++column) {
            const bool hasList =
                column != ChannelTable::RxFrequencyColumn && column != ChannelTable::TxFrequencyColumn;
            for (const bool listOpen : {true, false}) {
                if (listOpen && !hasList) {
                    continue;
                }
                for (const bool forward : {true, false}) {
                    QTest::addRow("column %d, %s, %s", column,
                                  hasList ? (listOpen ? "list open" : "list closed") : "no list",
                                  forward ? "Tab" : "Shift+Tab")
                        << column << listOpen << forward;
                }
            }
        }
    }
    void tabStaysInGrid() {
        QFETCH(int, column);
        QFETCH(bool, listOpen);
        QFETCH(bool, forward);
        table_->setRow(5, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 5, column);
        // The cast is null for the frequency editor, which has no list to open or close.
        QComboBox* list = qobject_cast<QComboBox*>(grid_->activeEditor());
        if (list) {
            QTRY_VERIFY(list->view()->isVisible());
            if (!listOpen) {
                pressKey(Qt::Key_F4);
                QTRY_VERIFY(!list->view()->isVisible());
            }
        }
        pressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        // tabStep gives the edit expected next from the table, channel and column; the editor that
        // opened must match it and hold the focus.
        const CellEdit next = tabStep(*table_, 5, column, forward);
        QCOMPARE(grid_->activeEdit(), std::optional(next));
        QVERIFY(focusInside(grid_->activeEditor()));
        // Nothing was typed, so leaving the cell writes nothing.
        QCOMPARE(table_->row(5), usedRow(QStringLiteral("450.00000")));
        // The band list never had the focus: an arrow key now changes no band.
        QCOMPARE(window_->editingState().functionSettings.model, 0);
    }

    // An option list ends alike whether it is open: the arrow keys only move
    // the entry, Enter stores it, Escape abandons the edit.
    void optionEditEndsAlike_data() {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("cell");
        // Each row ends with Enter or Escape, with the list open or closed. Enter stores Low, 低;
        // Escape keeps High, 高.
        QTest::newRow("list open, Enter") << true << int(Qt::Key_Return) << "低";
        QTest::newRow("list open, Escape") << true << int(Qt::Key_Escape) << "高";
        QTest::newRow("list closed, Enter") << false << int(Qt::Key_Return) << "低";
        QTest::newRow("list closed, Escape") << false << int(Qt::Key_Escape) << "高";
    }
    void optionEditEndsAlike() {
        QFETCH(bool, listOpen);
        QFETCH(int, key);
        QFETCH(QString, cell);
        table_->setRow(3, usedRow(QStringLiteral("450.00000"))); // power High
        QUndoStack& stack = window_->history().stack();
        const int steps = stack.count();
        clickCell(grid_, 3, ChannelTable::PowerColumn);
        OptionEditor* power = grid_->optionEditor(ChannelTable::PowerColumn);
        QTRY_VERIFY(power->view()->isVisible());
        if (!listOpen) {
            pressKey(Qt::Key_F4);
            QTRY_VERIFY(!power->view()->isVisible());
        }
        pressKey(Qt::Key_Up); // Low, not yet stored
        QCOMPARE(table_->cellText(3, ChannelTable::PowerColumn), QStringLiteral("高"));
        QCOMPARE(stack.count(), steps);
        pressKey(key);
        QTRY_VERIFY(!power->isVisible());
        QCOMPARE(table_->cellText(3, ChannelTable::PowerColumn), cell);
        // Enter adds one undo step; Escape adds none.
        QCOMPARE(stack.count(), steps + (key == Qt::Key_Return ? 1 : 0));
        QVERIFY(!grid_->activeEdit());
        QCOMPARE(QApplication::focusWidget(), grid_);
    }

    // A refused tone or code is said, with the cause and the forms the cell
    // takes, and stays in its editor to be corrected whichever gesture ended
    // the edit; Escape then abandons it.
    void refusedToneStaysToBeCorrected_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // 0 stands for a click on channel 9's receive cell; any other value is the key pressed.
        QTest::addColumn<int>("gesture"); // Enter, Tab, or a click on another cell (0)
        QTest::addColumn<QString>("cause");
        const QString octal = QStringLiteral("DCS 代码只有八进制数字 0～7");
        QTest::newRow("D028N Enter") << "d028n"
                                     << "D028N" << int(Qt::Key_Return) << octal;
        QTest::newRow("D008N Tab") << "D008N"
                                   << "D008N" << int(Qt::Key_Tab) << octal;
        QTest::newRow("D23 click") << "d23"
                                   << "D23" << 0 << "DCS 代码后面要加 N 或 I";
        QTest::newRow("254.2 Enter") << "254.2"
                                     << "254.2" << int(Qt::Key_Return) << "CTCSS 亚音频在 67.0 到 254.1 之间";
        QTest::newRow("D Shift+Tab") << "d"
                                     << "D" << int(Qt::Key_Backtab) << "D 后面缺少代码数字";
        QTest::newRow("88.5N Enter") << "88.5n"
                                     << "88.5N" << int(Qt::Key_Return)
                                     << "它既不是 CTCSS 亚音频，也不是 DCS 代码";
    }
    void refusedToneStaysToBeCorrected() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, gesture);
        QFETCH(QString, cause);
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        QUndoStack& stack = window_->history().stack();
        const int steps = stack.count();
        ToneEditor* tone = grid_->toneEditor();
        clickCell(grid_, 4, ChannelTable::TxQtDqtColumn);
        QTRY_VERIFY(tone->view()->isVisible());
        typeText(typed);
        if (gesture == 0) {
            clickCell(grid_, 9, 1);
        } else {
            pressKey(gesture, gesture == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(fixture_->prompter.texts().size(), 1);
        const QString message = fixture_->prompter.shown.at(0).text;
        // The message starts with the shown text and its cause, then lists the forms a tone or
        // code can take.
        QVERIFY2(message.startsWith(QStringLiteral("亚音频“%1”无效：%2。").arg(shown, cause)),
                 qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("列表中的 CTCSS 亚音频")));
        QVERIFY(message.contains(QStringLiteral("N 或 I")));
        // The cell and the history are as they were; the typed text waits in the editor.
        QCOMPARE(table_->cellText(4, ChannelTable::TxQtDqtColumn), QStringLiteral("88.5"));
        QCOMPARE(stack.count(), steps);
        QCOMPARE(grid_->activeEdit(), editOf(4, ChannelTable::TxQtDqtColumn, CellEditor::Tone));
        QCOMPARE(grid_->currentIndex(), table_->index(3, ChannelTable::TxQtDqtColumn));
        QCOMPARE(tone->currentText(), shown);
        QVERIFY(!tone->view()->isVisible());
        QVERIFY(!tone->lineEdit()->hasSelectedText());
        // The list is closed, nothing is selected and the cursor stands after the last character,
        // so the user can go on typing.
        QCOMPARE(tone->lineEdit()->cursorPosition(), shown.size());
        QVERIFY(focusInside(tone));
        // Even with the click gesture, channel 9 is not programmed: the refusal stops the edit
        // there.
        QVERIFY(!table_->row(9).isProgrammed());
        // Enter again refuses again; Escape abandons.
        pressKey(Qt::Key_Return);
        // Enter again shows a second message with the same text still in the editor; Escape then
        // closes it without a third one.
        QCOMPARE(fixture_->prompter.shown.size(), 2);
        QCOMPARE(tone->currentText(), shown);
        pressKey(Qt::Key_Escape);
        QVERIFY(!grid_->activeEdit());
        QCOMPARE(QApplication::focusWidget(), grid_);
        QCOMPARE(table_->cellText(4, ChannelTable::TxQtDqtColumn), QStringLiteral("88.5"));
        QCOMPARE(stack.count(), steps);
        QCOMPARE(fixture_->prompter.shown.size(), 2);
    }

    void refusedToneCorrected() {
        table_->setRow(4, usedRow(QStringLiteral("450.00000")));
        clickCell(grid_, 4, ChannelTable::RxQtDqtColumn);
        typeText(QStringLiteral("d028n"));
        pressKey(Qt::Key_Return);
        QCOMPARE(fixture_->prompter.shown.size(), 1);
        // The cursor is after the text: three Backspaces leave "D0".
        for (int i = 0; i < 3; ++i) {
            pressKey(Qt::Key_Backspace);
        }
        // "D0" plus "23n" gives D023N, which is accepted with no new message.
        typeText(QStringLiteral("23n"));
        pressKey(Qt::Key_Return);
        QCOMPARE(table_->cellText(4, ChannelTable::RxQtDqtColumn), QStringLiteral("D023N"));
        QVERIFY(!grid_->activeEdit());
        QCOMPARE(fixture_->prompter.shown.size(), 1);
    }

    // Opening a project whose channels lie outside its band says which, and the
    // grid marks their frequency cells until they are corrected.
    void openedChannelsOutsideBandAreShown_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("listed");
        // Two rows: with two channels both are listed; with twelve, the notice lists ten and says
        // that there are two more.
        QTest::newRow("two channels")
            << 2 << "信道1（接收 520.00000，发射 099.00000）、信道2（接收 520.00000）。";
        QTest::newRow("twelve channels: ten listed") << 12 << "、信道10（接收 520.00000），另有 2 个信道。";
    }
    void openedChannelsOutsideBandAreShown() {
        QFETCH(int, count);
        QFETCH(QString, listed);
        const QString path = fixture_->path(QStringLiteral("outside.DAT"));
        writeProjectOutsideBand(path, count);
        // Opening the file shows a single warning, which starts with its path in native
        // separators.
        QVERIFY(window_->openFile(path));
        QCOMPARE(fixture_->prompter.shown.size(), 1);
        const QString notice = fixture_->prompter.shown.at(0).text;
        QVERIFY2(
            notice.startsWith(
                QStringLiteral(
                    "文件“%1”中，有信道的频率超出它的频段 400-500MHz（含 400MHz，不含 500MHz）：\n信道1（")
                    .arg(QDir::toNativeSeparators(path))),
            qPrintable(notice));
        QVERIFY2(notice.contains(listed), qPrintable(notice));
        // Channel 11 is not named, so no more than ten channels are listed.
        QVERIFY(!notice.contains(QStringLiteral("信道11")));
        QCOMPARE(fixture_->prompter.shown.at(0).type, MessageType::Warning);

        // The cells outside the band are painted in the marking colour, the others not.
        const QImage image = grid_->viewport()->grab().toImage();
        const auto painted = [&](int channel, int column) {
            const QRect cell = grid_->visualRect(table_->index(channel - 1, column));
            // The sample point is 3 pixels in from the cell's top-left corner, clear of its text
            // and grid lines.
            return image.pixelColor(cell.left() + 3, cell.top() + 3) == ChannelTable::outsideBandBackground();
        };
        QVERIFY(painted(1, ChannelTable::RxFrequencyColumn));
        QVERIFY(painted(1, ChannelTable::TxFrequencyColumn));
        // Channel 2 has only its receive cell marked, because its transmit 450 MHz is inside the
        // band; tone cells and the in-band channel 16 are never marked.
        QVERIFY(painted(2, ChannelTable::RxFrequencyColumn));
        QVERIFY(!painted(2, ChannelTable::TxFrequencyColumn));
        QVERIFY(!painted(1, ChannelTable::RxQtDqtColumn));
        QVERIFY(!painted(16, ChannelTable::RxFrequencyColumn));
        // The marked cell's tooltip names the frequency that is outside the band.
        QVERIFY(table_->index(0, 1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("520.00000")));

        // Corrected, a cell is no longer marked; the write refusal stays for the others.
        enterFrequency(grid_, 1, ChannelTable::RxFrequencyColumn, QStringLiteral("450"));
        // Once its receive frequency is 450, channel 1's receive cell has no background, but its
        // transmit cell is still marked, and the snapshot still has frequencies outside band 0.
        QVERIFY(!table_->index(0, ChannelTable::RxFrequencyColumn).data(Qt::BackgroundRole).isValid());
        QVERIFY(table_->index(0, ChannelTable::TxFrequencyColumn).data(Qt::BackgroundRole).isValid());
        QVERIFY(!frequenciesOutsideBand(window_->editingState().snapshot(), 0).isEmpty());
    }

    // A backup opened and a read from the radio take the same path: the notice
    // names what was opened (or the radio), and the cells are marked.
    void copyAndReadOutsideBandAreShown() {
        const QString path = fixture_->path(QStringLiteral("copy.DAT"));
        writeProjectOutsideBand(path, 3);
        // A backup gives the same notice as opening a file, starting with its path, and channel
        // 3's receive cell is marked.
        QVERIFY(window_->openBackup(path));
        QCOMPARE(fixture_->prompter.shown.size(), 1);
        QVERIFY2(fixture_->prompter.texts().at(0).startsWith(
                     QStringLiteral("文件“%1”中，").arg(QDir::toNativeSeparators(path))),
                 qPrintable(fixture_->prompter.texts().at(0)));
        QVERIFY(table_->index(2, ChannelTable::RxFrequencyColumn).data(Qt::BackgroundRole).isValid());

        fixture_->prompter.shown.clear();
        // Starts the simulated radio loaded from the same file; the name asker returns its device,
        // so the "other port" command opens that device.
        SimProcess sim({QStringLiteral("--load"), path});
        QVERIFY(sim.start());
        window_->portMenu().setNameAsker([&](const QString&) { return sim.device; });
        window_->portMenu().refreshPresentPorts();
        window_->portMenu().otherPortAction()->trigger();
        QVERIFY(window_->ports().isOpen());
        // New empties the table, so the cells the read marks can only come from the radio.
        command(*window_, "mnuNew")->trigger();
        QVERIFY(!table_->row(1).isProgrammed());
        fixture_->prompter.shown.clear();
        command(*window_, "mnureadFre")->trigger();
        // The read can take a while, hence the 15-second timeout for its notice.
        QTRY_COMPARE_WITH_TIMEOUT(fixture_->prompter.shown.size(), 1, 15000);
        QVERIFY2(fixture_->prompter.texts().at(0).startsWith(QStringLiteral(
                     "从对讲机读出的信道中，有频率超出频段 400-500MHz（含 400MHz，不含 500MHz）：\n"
                     "信道1（接收 520.00000，发射 099.00000）、信道2（接收 520.00000）、信道3（接收 "
                     "520.00000）。")),
                 qPrintable(fixture_->prompter.texts().at(0)));
        QVERIFY(table_->index(0, ChannelTable::TxFrequencyColumn).data(Qt::BackgroundRole).isValid());
        // Waiting for the read command to come back means the transfer has ended before cleanup
        // closes the window.
        QTRY_VERIFY_WITH_TIMEOUT(command(*window_, "mnureadFre")->isEnabled(), 15000);
    }

    void newThenFrequencyGetsDefaults() {
        ChannelRow row = usedRow(QStringLiteral("450.00000"));
        // Row 8 gets non-default options, which New must not pass on to the channel entered
        // afterwards.
        row.optionIndex = {1, 0, 0, 0};
        table_->setRow(8, row);
        fixture_->prompter.answers = {ButtonId::No}; // discard the unsaved row
        command(*window_, "mnuNew")->trigger();
        QCOMPARE(rowTexts(*table_, 8), QStringList(8));
        enterFrequency(grid_, 8, 1, QStringLiteral("460"));
        // The new channel gets the defaults again, 低 among them, not the options the row had
        // before New.
        QCOMPARE(rowTexts(*table_, 8), split("460.00000,关闭,460.00000,关闭,低,载波,宽带,有"));
    }

    void evenRowsTinted() {
        enterFrequency(grid_, 2, 1, QStringLiteral("450"));
        enterFrequency(grid_, 3, 1, QStringLiteral("451"));
        // English widens the columns, so the check covers a layout different from the one the
        // window started with.
        window_->languages().chooseEnglish();
        // The window grows to the wider English columns on the next turns of the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The last column ends inside the viewport, so every sampled cell is visible in the grab.
        QVERIFY(grid_->visualRect(table_->index(0, ChannelTable::ColumnCount - 1)).right() < grid_->viewport()->width());
        const QImage image = grid_->viewport()->grab().toImage();
        for (int channel = 1; channel <= 16; ++channel) {
            // The sampled columns are the channel number, the first editable column and the last;
            // each cell is tinted only when its channel number is even.
            for (const int column : {0, 1, 8}) {
                const QRect cell = grid_->visualRect(table_->index(channel - 1, column));
                // A point inside the cell, away from its text and grid lines.
                const QColor color = image.pixelColor(cell.left() + 3, cell.top() + 3);
                const bool tinted = color == evenRowColor(grid_->palette());
                QVERIFY2(tinted == (channel % 2 == 0), qPrintable(QStringLiteral("channel %1 column %2").arg(channel).arg(column)));
            }
        }
    }

    void lockedGridTakesNoClicks() {
        // The lock command toggles: the first trigger locks the grid and the second unlocks it.
        command(*window_, "mnulock")->trigger();
        clickCell(grid_, 1, 1);
        QVERIFY(!grid_->activeEditor());
        command(*window_, "mnulock")->trigger();
        clickCell(grid_, 1, 1);
        QCOMPARE(grid_->activeEditor(), grid_->frequencyEditor());
    }

    void commandEndsOpenEdit() {
        clickCell(grid_, 1, 1);
        typeText(QStringLiteral("445"));
        // Save through the menu while the editor is open: the typed value is saved.
        const QString file = fixture_->path(QStringLiteral("edit.DAT"));
        fixture_->dialogs.saveAnswers = {file};
        // Save As ends the open edit before saving, so 445.00000 is written and no unsaved changes
        // remain.
        command(*window_, "mnuAssave")->trigger();
        QCOMPARE(table_->row(1).rxFrequency, QStringLiteral("445.00000"));
        QVERIFY(!window_->hasUnsavedChanges());
    }
};

// QTEST_MAIN creates the application and runs each private slot, with init before it and cleanup
// after it.
QTEST_MAIN(TestChannelGrid)
#include "test_channel_grid.moc"
