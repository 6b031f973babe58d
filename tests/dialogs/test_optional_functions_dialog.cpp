// The optional functions dialog with real gestures: the scan priority rules,
// the code boxes and the auto-dial grid with what they take and refuse, the scan
// delay boxes and their range at OK, the knock, OK and Cancel, and that every
// group is on screen.
#include "common/dialog_fixture.h"
#include "common/gestures.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/i18n/language_controller.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/dialogs/power_calibration_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

namespace mzc {

using test::DialogFixture;

namespace {

// Drives the optional functions dialog through a DialogFixture that owns the program state, the
// dialogs, the calibration lock and a prompter that records each message it is asked to show.
// Every slot gets a fresh fixture from init, and cleanup destroys it, so channels, stored options
// and recorded prompts never carry from one slot to the next. A slot usually seeds f->state, opens
// the dialog, acts on controls found by object name with real clicks, keys and pastes, then
// presses OK (Command1) or Cancel (Command2). It then compares the stored OptionalFunctions, the
// widgets or the prompter's texts. Each slot with a _data twin runs once per row and fetches its
// columns by name.
const QString m1 = QStringLiteral("当设定为‘固定’时信道不可为空，请重设！");
// m1 is the prompt the fixed-priority slots expect when no channel is programmed at all; m2 is the
// one they expect when the chosen channel is empty while another channel is programmed.
const QString m2 = QStringLiteral("不可选择空信道，请重新选择！");

} // namespace

// Qt Test runs each private slot as a test, wrapped by init and cleanup, and runs every _data slot
// first to build the rows for the slot of the same name.
class OptionalFunctionsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogFixture> f;
    // Belongs to the fixture's dialogs; init takes it again after each new fixture is built, so it
    // never points into a destroyed fixture.
    OptionalFunctionsDialog* dialog = nullptr;

    // Finds a control by object name under the dialog. qFatal stops the whole run, so a renamed
    // control fails at once instead of handing a null pointer to a gesture.
    template <typename T = QWidget>
    T* control(const char* name) const {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QComboBox* list(const char* name) const { return control<QComboBox>(name); }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
    // The auto-dial grid: column 0 holds the memory number and column 1 its text, in eight rows.
    QTableWidget* grid() const { return control<QTableWidget>("mfgrid1"); }

    // Marks each listed channel as programmed by giving it the same receive and transmit
    // frequency. The dialog's rules treat only these channels as usable, and it shows channel 3 as
    // "03" in Combo12.
    void program(const QList<int>& channels) {
        for (const int channel : channels) {
            ChannelRow row;
            row.rxFrequency = QStringLiteral("435.00000");
            row.txFrequency = row.rxFrequency;
            f->state.channels.setRow(channel, row);
        }
    }
    // A failed QVERIFY here returns only from this helper, so the calling slot carries on and the
    // failure is still recorded.
    void openDialog() {
        f->dialogs.openOptionalFunctions();
        QVERIFY(test::activate(*dialog));
    }
    // Clicks the named push button with the left mouse button; Command1 is OK and Command2 is
    // Cancel.
    void press(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

private slots:
    // The dialog is built with the fixture but starts hidden, so slots such as lists can read its
    // combo boxes without opening it.
    void init() {
        f = std::make_unique<DialogFixture>();
        dialog = f->dialogs.optionalFunctions();
        QVERIFY(!dialog->isVisible());
    }
    void cleanup() { f.reset(); }

    // Positions are combo indexes, not texts. Combo12 index 1 reads "02" because the
    // preferred-channel list starts its labels at 01.
    void startUpValues() {
        openDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("可选功能"));
        const std::pair<const char*, int> positions[] = {
            {"Combo6", 1},  {"Combo7", 1},  {"Combo8", 1},  {"Combo9", 1},  {"Combo4", 1},  {"Combo10", 1},
            {"Combo11", 0}, {"Combo12", 1}, {"Combo13", 1}, {"Combo14", 1}, {"Combo15", 1}, {"Combo0", 0},
            {"Combo16", 1}, {"Combo18", 0}, {"Combo17", 1}, {"Combo19", 1}, {"Combo20", 1}, {"Combo22", 0},
            {"Combo21", 0}};
        for (const auto& [name, position] : positions) {
            QVERIFY2(list(name)->currentIndex() == position, name);
        }
        QCOMPARE(list("Combo12")->currentText(), QStringLiteral("02"));
        QCOMPARE(list("Combo13")->currentText(), QStringLiteral("0.50 秒"));
        // Check3 and Check4 start checked. cancelAndCloseBoxDiscard relies on Check3 being checked
        // when it toggles it and then expects it checked again on reopening.
        QVERIFY(control<QCheckBox>("Check3")->isChecked());
        QVERIFY(control<QCheckBox>("Check4")->isChecked());
        // An empty delay is stored as 0 and shown so.
        QCOMPARE(box("Text5")->text(), QStringLiteral("0"));
        QCOMPARE(box("Text3")->text(), QStringLiteral("1"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("2"));
        // The ID code starts empty, and fullCodeBoxSelectionAndBackspace expects it still empty
        // after Enter.
        QCOMPARE(box("Text1")->text(), QString());
        // With no stored memories, each row's number and its memory text are both row + 1, so row
        // 0 reads "1" and "1".
        for (int row = 0; row < 8; ++row) {
            QCOMPARE(grid()->item(row, 0)->text(), QString::number(row + 1));
            QCOMPARE(grid()->item(row, 1)->text(), QString::number(row + 1));
        }
    }

    void lists() {
        // The list runs from 0.50 s to 5.00 s in 0.05 s steps after one empty entry. Index 2 is
        // 0.50 + 0.05 = 0.55, and index 91 is 0.50 + 90 × 0.05 = 5.00, which gives 92 entries.
        QCOMPARE(list("Combo13")->count(), 92);
        QCOMPARE(list("Combo13")->itemText(0), QStringLiteral("空"));
        QCOMPARE(list("Combo13")->itemText(2), QStringLiteral("0.55 秒"));
        QCOMPARE(list("Combo14")->itemText(91), QStringLiteral("5.00 秒"));
        QCOMPARE(list("Combo18")->count(), 19);
        QCOMPARE(list("Combo18")->itemText(18), QStringLiteral("1000 毫秒"));
        QCOMPARE(list("Combo19")->count(), 17);
        QCOMPARE(list("Combo19")->itemText(16), QStringLiteral("16 秒"));
        QCOMPARE(list("Combo21")->count(), 16);
        QCOMPARE(list("Combo7")->itemText(10), QStringLiteral("10"));
        // Index 15 reads "16", so each preferred-channel entry shows its index plus one with two
        // digits.
        QCOMPARE(list("Combo12")->itemText(15), QStringLiteral("16"));
        QCOMPARE(list("Combo22")->itemText(6), QStringLiteral("D"));
    }

    // Every group lies inside the dialog, and the dialog fits a small screen.
    void everyGroupOnScreen() {
        openDialog();
        // The dialog's own rectangle, starting at its origin, is what each mapped widget must fit
        // inside.
        const QRect inside = dialog->rect();
        for (const char* name : {"Frame1", "Frame2", "Frame3", "mfgrid1", "Text3", "Text4", "Text1", "Label12",
                                 "Label13", "Label1", "Combo4", "Combo10", "Command1", "Command2"}) {
            QWidget* widget = control(name);
            QVERIFY2(widget->isVisible(), name);
            // mapTo gives the widget's origin in dialog coordinates, so widgets nested inside
            // frames are checked against the dialog and not against their parent.
            const QRect at(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
            QVERIFY2(inside.contains(at), name);
        }
        QVERIFY(dialog->width() <= 1280);
        QVERIFY(dialog->height() <= 720);
        // All eight memories show without scrolling.
        QVERIFY(grid()->visualItemRect(grid()->item(7, 1)).bottom() <= grid()->viewport()->height());
    }

    // With nothing programmed, the list shows m1 under its title and puts Combo11 back to index 0.
    // Combo12 keeps the channel already picked.
    void fixedWithoutProgrammedChannel() {
        openDialog();
        test::chooseItem(*list("Combo12"), 5);
        test::chooseItem(*list("Combo11"), 1);
        QCOMPARE(f->prompter.texts(), QStringList{m1});
        QCOMPARE(f->prompter.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(list("Combo11")->currentIndex(), 0);
        QCOMPARE(list("Combo12")->currentIndex(), 5);
    }

    // Index 1 of Combo11 is Fixed. Once it is set, the list shows 03, a programmed channel. Index
    // 4 reads "05", which is empty, so m2 is shown with no title and the list returns to "03".
    // This happens even when "07" was the last choice, so the refusal does not restore the
    // previous selection. At OK the stored preferred channel is index 2, the position of "03".
    void fixedAndPreferredChannel() {
        program({3, 7});
        openDialog();
        test::chooseItem(*list("Combo12"), 6);
        test::chooseItem(*list("Combo11"), 1);
        QCOMPARE(list("Combo12")->currentText(), QStringLiteral("03"));
        QCOMPARE(dialog->fixedChannel(), 3);
        test::chooseItem(*list("Combo12"), 4);
        QCOMPARE(list("Combo12")->currentText(), QStringLiteral("03"));
        test::chooseItem(*list("Combo12"), 6);
        QCOMPARE(list("Combo12")->currentText(), QStringLiteral("07"));
        test::chooseItem(*list("Combo12"), 4);
        QCOMPARE(list("Combo12")->currentText(), QStringLiteral("03"));
        QCOMPARE(f->prompter.texts(), (QStringList{m2, m2}));
        QCOMPARE(f->prompter.shown[0].title, QString());
        press("Command1");
        QCOMPARE(f->state.optionalFunctions.priority, 1);
        QCOMPARE(f->state.optionalFunctions.preferredChannel, 2);
    }

    void emptyChannelWithoutFixed_data() {
        QTest::addColumn<int>("priority");
        QTest::newRow("No") << 0;
        QTest::newRow("Selected") << 2;
    }
    // Priority 0 and 2 both accept an empty channel: index 9, shown as "10", stays without any
    // prompt, so only Fixed checks the channel.
    void emptyChannelWithoutFixed() {
        QFETCH(int, priority);
        program({3});
        openDialog();
        test::chooseItem(*list("Combo11"), priority);
        test::chooseItem(*list("Combo12"), 9);
        QCOMPARE(list("Combo12")->currentIndex(), 9);
        QVERIFY(f->prompter.shown.isEmpty());
    }

    // The rules also run when the dialog fills from stored values. Stored index 5 ("06") is empty,
    // gives m2 and moves to "04". Stored index 8 ("09") is programmed and stays. With nothing
    // programmed, stored index 11 ("12") keeps its text, but m1 drops the priority to 0.
    void fillRunsTheRules_data() {
        QTest::addColumn<QList<int>>("programmed");
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("fixed on an empty channel") << QList<int>{4, 9} << 1 << QStringLiteral("04") << QStringList{m2};
        QTest::newRow("fixed on a programmed channel") << QList<int>{4, 9} << 1 << QStringLiteral("09")
                                                       << QStringList{};
        QTest::newRow("fixed without programmed channels") << QList<int>{} << 0 << QStringLiteral("12")
                                                           << QStringList{m1};
    }
    void fillRunsTheRules() {
        QFETCH(QList<int>, programmed);
        QFETCH(int, priority);
        QFETCH(QString, preferred);
        QFETCH(QStringList, messages);
        program(programmed);
        f->state.optionalFunctions.priority = 1;
        // Index 8 shows "09" and index 11 shows "12". Each of these matches the preferred column
        // of its row unless m2 is expected.
        f->state.optionalFunctions.preferredChannel = programmed.isEmpty() ? 11 : 8;
        if (messages.contains(m2)) {
            // Index 5 ("06") is not among the programmed 4 and 9, which is what makes m2 appear.
            f->state.optionalFunctions.preferredChannel = 5;
        }
        openDialog();
        QCOMPARE(list("Combo11")->currentIndex(), priority);
        QCOMPARE(list("Combo12")->currentText(), preferred);
        QCOMPARE(f->prompter.texts(), messages);
    }

    // Text3 is the launch start code (at most 16 characters), Text4 the launch end code and Text1
    // the ID code (at most 10). Lower-case letters are upper-cased, and characters outside 0–9,
    // A–D, * and # are dropped.
    void codeBoxes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case") << QByteArray("Text3") << QStringLiteral("abcd") << QStringLiteral("ABCD");
        QTest::newRow("not DTMF") << QByteArray("Text4") << QStringLiteral("e1f*g#h") << QStringLiteral("1*#");
        QTest::newRow("eleventh ID character") << QByteArray("Text1") << QStringLiteral("0123456789A")
                                               << QStringLiteral("0123456789");
        QTest::newRow("seventeenth launch character")
            << QByteArray("Text3") << QStringLiteral("0123456789ABCD*#1") << QStringLiteral("0123456789ABCD*#");
    }
    void codeBoxes() {
        QFETCH(QByteArray, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        openDialog();
        test::retype(*box(name.constData()), typed);
        QCOMPARE(box(name.constData())->text(), shown);
        press("Command1");
        const OptionalFunctions& r = f->state.optionalFunctions;
        // Maps the row's box name to the OptionalFunctions field that OK writes for it.
        QCOMPARE(name == "Text3" ? r.launchStartCode : name == "Text4" ? r.launchEndCode : r.idCode, shown);
    }

    void fullCodeBoxSelectionAndBackspace() {
        openDialog();
        QLineEdit* id = box("Text1");
        test::retype(*id, QStringLiteral("0123456789"));
        // Selects the three characters "234" starting at position 2. Typing into a full box still
        // replaces a selection: "d" becomes "D", which leaves 8 characters.
        id->setSelection(2, 3);
        QTest::keyClicks(id, QStringLiteral("d"));
        QCOMPARE(id->text(), QStringLiteral("01D56789"));
        test::retype(*id, QStringLiteral("0123456789"));
        // With the cursor at the end, Backspace removes the last character, taking 10 characters
        // down to 9.
        QTest::keyClick(id, Qt::Key_Backspace);
        QCOMPARE(id->text(), QStringLiteral("012345678"));
        // Enter is discarded: nothing is typed and the dialog stays open.
        QTest::keyClick(id, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        // The ID code is stored only by OK, which this slot never presses.
        QCOMPARE(f->state.optionalFunctions.idCode, QString());
    }

    void pasteIntoACodeBoxIsFiltered() {
        openDialog();
        QLineEdit* start = box("Text3");
        test::retype(*start, QString());
        // The paste loses "-" and "x" and upper-cases "ab". That leaves 6 + 10 = 16 characters,
        // exactly the launch box's limit, so the rest is kept.
        QGuiApplication::clipboard()->setText(QStringLiteral("12ab-x*#0123456789"));
        QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(start->text(), QStringLiteral("12AB*#0123456789"));
        QCOMPARE(qobject_cast<FilteredLineEdit*>(start)->lastRefusal(),
                 QStringLiteral("此栏不能输入“-”、“x”；只能输入 0–9、A–D、* 和 #。"));
    }

    void contextMenuPasteIsFiltered() {
        openDialog();
        auto* idBox = qobject_cast<FilteredLineEdit*>(box("Text1"));
        QVERIFY(idBox);
        test::retype(*idBox, QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("3x4y5#67"));
        // The menu is created on demand and owned by the unique_ptr, so it is deleted when the
        // slot ends.
        const std::unique_ptr<QMenu> menu(idBox->createContextMenu());
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Keeps the last action whose text contains "Paste", so the search depends on the
            // menu's English action texts.
            paste = action->text().contains(QLatin1String("Paste")) ? action : paste;
        }
        QVERIFY(paste);
        paste->trigger();
        // "x" and "y" are dropped and "345#67" goes in after "12", giving 8 characters, within the
        // ID limit of 10.
        QCOMPARE(idBox->text(), QStringLiteral("12345#67"));
        QCOMPARE(idBox->lastRefusal(), QStringLiteral("此栏不能输入“x”、“y”；只能输入 0–9、A–D、* 和 #。"));
    }

    void autoDialMemories() {
        openDialog();
        // Lower case is upper-cased and "e" is dropped, so "a1e#*d" becomes "A1#*D" with no
        // prompt.
        test::editCell(*grid(), 2, 1, QStringLiteral("a1e#*d"));
        QCOMPARE(grid()->item(2, 1)->text(), QStringLiteral("A1#*D"));
        QVERIFY(f->prompter.shown.isEmpty());
        // A memory takes the 16 characters the radio keeps and says so.
        test::clickCell(*grid(), 4, 1);
        auto* editor = qobject_cast<FilteredLineEdit*>(test::cellEditor(*grid()));
        QVERIFY(editor);
        // Removes row 4's default "5" so that the typed keys start from an empty editor.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, QStringLiteral("0123456789ABCD*#123"));
        // Only the first 16 keys go in. Each later key would make 17 characters, which is why the
        // refusal names 17.
        QCOMPARE(editor->text(), QStringLiteral("0123456789ABCD*#"));
        QCOMPARE(editor->lastRefusal(),
                 QStringLiteral("此栏最多 16 位，加上这次输入将有 17 位，因此未输入。"));
        // The refusal also shows as a tooltip, which may appear late, so QTRY polls for it.
        QTRY_COMPARE(QToolTip::text(), editor->lastRefusal());
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!test::cellEditor(*grid()));
        QCOMPARE(grid()->item(4, 1)->text(), QStringLiteral("0123456789ABCD*#"));
        // Pasted text too: a paste that does not fit is refused whole, never cut,
        // and the editor keeps its text for correction.
        test::clickCell(*grid(), 6, 1);
        editor = qobject_cast<FilteredLineEdit*>(test::cellEditor(*grid()));
        QVERIFY(editor);
        // Selects the default "7" so a paste that fits would replace it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral("98765432109876543210"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // 20 digits cannot fit in 16 even with the selection replaced, so nothing goes in and the
        // "7" stays.
        QCOMPARE(editor->text(), QStringLiteral("7"));
        QCOMPARE(editor->lastRefusal(),
                 QStringLiteral("此栏最多 16 位，加上这次输入将有 20 位，因此未输入。"));
        // A paste with letters names each one that was not taken.
        QGuiApplication::clipboard()->setText(QStringLiteral("9876x5432E10987654"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Two letters are dropped from 18 characters, leaving 16 that fit in place of the "7".
        QCOMPARE(editor->text(), QStringLiteral("9876543210987654"));
        QCOMPARE(editor->lastRefusal(), QStringLiteral("此栏不能输入“x”、“E”；只能输入 0–9、A–D、* 和 #。"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!test::cellEditor(*grid()));
        QCOMPARE(grid()->item(6, 1)->text(), QStringLiteral("9876543210987654"));
        // Nothing too long is left for the warning.
        QTest::qWait(0);
        QVERIFY(f->prompter.shown.isEmpty());
        // The number column does not edit.
        test::clickCell(*grid(), 1, 0);
        QVERIFY(!test::cellEditor(*grid()));
        press("Command1");
        QCOMPARE(f->state.optionalFunctions.autoDialMemory[2], QStringLiteral("A1#*D"));
        QCOMPARE(f->state.optionalFunctions.autoDialMemory[4], QStringLiteral("0123456789ABCD*#"));
        QCOMPARE(f->state.optionalFunctions.autoDialMemory[6], QStringLiteral("9876543210987654"));
    }

    // The code boxes refuse, typed or pasted, what is not DTMF, naming each
    // character; the rest of a paste goes in when it fits, and a paste that does
    // not fit is refused whole with the box's limit.
    void codeBoxRefusals_data() {
        // Languages are given as integers cast to UiLanguage: 0 is Simplified, 1 English and 2
        // Traditional, as the expected messages show.
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // One emoji is a single character built from two UTF-16 units, and the refusal names it
        // whole.
        const QString emoji = QStringLiteral("\U0001F600");
        QTest::newRow("emoji, Chinese")
            << 0 << QByteArray("Text3") << QStringLiteral("12%1#").arg(emoji) << QStringLiteral("12#")
            << QStringLiteral("此栏不能输入“%1”；只能输入 0–9、A–D、* 和 #。").arg(emoji);
        QTest::newRow("emoji, English")
            << 1 << QByteArray("Text1") << emoji + QStringLiteral("5") << QStringLiteral("5")
            << QStringLiteral("The character \"%1\" is not allowed here; allowed: 0–9, A–D, *, #.")
                   .arg(emoji);
        QTest::newRow("not DTMF, English")
            << 1 << QByteArray("Text4") << QStringLiteral("1e2") << QStringLiteral("12")
            << QStringLiteral("The character \"e\" is not allowed here; allowed: "
                              "0–9, A–D, *, #.");
        QTest::newRow("x and E, English")
            << 1 << QByteArray("Text4") << QStringLiteral("1x2E3") << QStringLiteral("123")
            << QStringLiteral("The characters \"x\", \"E\" are not allowed here; "
                              "allowed: 0–9, A–D, *, #.");
        // 13 characters cannot fit the ID box's 10, so the whole paste is refused and the box
        // stays empty.
        QTest::newRow("too long, Traditional")
            << 2 << QByteArray("Text1") << QStringLiteral("0123456789012") << QString()
            << QStringLiteral("此欄最多 10 位，加上這次輸入將有 13 位，因此未輸入。");
    }
    void codeBoxRefusals() {
        QFETCH(int, language);
        QFETCH(QByteArray, name);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        setUiLanguage(static_cast<UiLanguage>(language));
        openDialog();
        auto* codeBox = qobject_cast<FilteredLineEdit*>(box(name.constData()));
        QVERIFY(codeBox);
        test::retype(*codeBox, QString());
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(codeBox, Qt::Key_V, Qt::ControlModifier);
        // The language goes back before any check, so a failing QCOMPARE, which returns from the
        // slot, cannot skip the restore.
        setUiLanguage(Language::Simplified);
        QCOMPARE(codeBox->text(), shown);
        QCOMPARE(codeBox->lastRefusal(), message);
        QTRY_COMPARE(QToolTip::text(), message);
    }

    void scanDelays() {
        openDialog();
        auto* receive = box("Text5");
        // VScroll1 is the spin control for the receive delay, and its up and down buttons are
        // found by object name.
        auto* control5 = dialog->findChild<QWidget*>(QStringLiteral("VScroll1"));
        QVERIFY(control5);
        auto* up = control5->findChild<QToolButton*>(QStringLiteral("up"));
        auto* down = control5->findChild<QToolButton*>(QStringLiteral("down"));
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(receive->text(), QStringLiteral("1"));
        // The leading zero is parsed away: 0299 counts as 299, one Up gives 300, and at 300 the up
        // button is disabled and Up changes nothing.
        test::retype(*receive, QStringLiteral("0299"));
        QTest::keyClick(receive, Qt::Key_Up);
        QCOMPARE(receive->text(), QStringLiteral("300"));
        QVERIFY(!up->isEnabled());
        QTest::keyClick(receive, Qt::Key_Up);
        QCOMPARE(receive->text(), QStringLiteral("300"));
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(receive->text(), QStringLiteral("299"));
        test::retype(*box("Text6"), QStringLiteral("abc"));
        press("Command1");
        QCOMPARE(f->state.optionalFunctions.scanReceiveDelayTime, QStringLiteral("299"));
        QCOMPARE(f->state.optionalFunctions.scanLaunchDelayTime, QStringLiteral("abc"));
    }

    // A stored 0 (an empty delay) shows as 0; OK on an untouched box keeps the
    // delay's text as it was, so the file keeps what it held.
    void scanDelayShowsZero_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QStringLiteral("0");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("seconds") << QStringLiteral("45") << QStringLiteral("45");
    }
    // An empty stored delay shows as "0", but OK without touching the box writes back the stored
    // text unchanged, whether that is empty, "0" or "45".
    void scanDelayShowsZero() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        f->state.optionalFunctions.scanReceiveDelayTime = stored;
        f->state.optionalFunctions.scanLaunchDelayTime = stored;
        openDialog();
        QCOMPARE(box("Text5")->text(), shown);
        QCOMPARE(box("Text6")->text(), shown);
        test::chooseItem(*list("Combo8"), 4);
        press("Command1");
        QVERIFY(!dialog->isVisible());
        // The vox delay is stored as Combo8's index, so index 4 stores 4.
        QCOMPARE(f->state.optionalFunctions.voxDelayTime, 4);
        QCOMPARE(f->state.optionalFunctions.scanReceiveDelayTime, stored);
        QCOMPARE(f->state.optionalFunctions.scanLaunchDelayTime, stored);
        // A typed value replaces it; emptying the box stores the empty delay.
        openDialog();
        test::retype(*box("Text5"), QStringLiteral("12"));
        test::retype(*box("Text6"), QString());
        press("Command1");
        QCOMPARE(f->state.optionalFunctions.scanReceiveDelayTime, QStringLiteral("12"));
        QCOMPARE(f->state.optionalFunctions.scanLaunchDelayTime, QString());
    }

    // OK refuses a delay outside 0..300 with a message that names the box and
    // the range; the dialog stays open on that box and stores nothing.
    void scanDelayRangeAtOk_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: OK stores
        const QString receiveZh =
            QStringLiteral("扫描接收恢复延时时间(秒)：只能是 0 到 300 秒。请改正后再按“确定”。");
        QTest::newRow("301") << 0 << QByteArray("Text5") << QStringLiteral("301") << receiveZh;
        QTest::newRow("-1") << 0 << QByteArray("Text5") << QStringLiteral("-1") << receiveZh;
        // 300.6 is rounded to 301 before the 0..300 check, so it is refused like 301.
        QTest::newRow("300.6 counts as 301") << 0 << QByteArray("Text5") << QStringLiteral("300.6") << receiveZh;
        QTest::newRow("launch, English")
            << 1 << QByteArray("Text6") << QStringLiteral("1000")
            << QStringLiteral("Resume after transmitting (s): only 0 to 300 seconds can be stored. Correct "
                              "it, then press OK.");
        QTest::newRow("launch, Traditional")
            << 2 << QByteArray("Text6") << QStringLiteral("99999")
            << QStringLiteral("掃描發射恢復延時時間(秒)：只能是 0 到 300 秒。請改正後再按“確定”。");
        QTest::newRow("300") << 0 << QByteArray("Text5") << QStringLiteral("300") << QString();
        QTest::newRow("0") << 1 << QByteArray("Text6") << QStringLiteral("0") << QString();
        QTest::newRow("empty") << 0 << QByteArray("Text6") << QString() << QString();
    }
    void scanDelayRangeAtOk() {
        QFETCH(int, language);
        QFETCH(QByteArray, name);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // A LanguageController over every window of the fixture applies the row's language as at
        // start-up, so the OK message comes out in that language.
        LanguageController languages(f->state.channels);
        for (QWidget* window : f->dialogs.windows()) {
            languages.addWindow(window);
        }
        languages.applyAtStartUp(static_cast<UiLanguage>(language));
        f->state.optionalFunctions.scanReceiveDelayTime = QStringLiteral("5");
        f->state.optionalFunctions.scanLaunchDelayTime = QStringLiteral("6");
        openDialog();
        QLineEdit* delay = box(name.constData());
        test::retype(*delay, typed);
        test::chooseItem(*list("Combo8"), 4);
        press("Command1");
        setUiLanguage(Language::Simplified);
        const OptionalFunctions& stored = f->state.optionalFunctions;
        if (message.isEmpty()) {
            QVERIFY(!dialog->isVisible());
            QVERIFY(f->prompter.shown.isEmpty());
            QCOMPARE(name == "Text5" ? stored.scanReceiveDelayTime : stored.scanLaunchDelayTime, typed);
            QCOMPARE(stored.voxDelayTime, 4);
            return;
        }
        QCOMPARE(f->prompter.texts(), QStringList{message});
        QCOMPARE(f->prompter.shown[0].type, MessageType::Plain);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), delay);
        // The whole bad text is selected in the focused box, so the keys typed later replace it
        // instead of adding to it.
        QCOMPARE(delay->selectedText(), typed);
        // Except for the two seeded delays, stored options still equal a default
        // OptionalFunctions. This shows the refused OK also left out the vox delay chosen in
        // Combo8.
        OptionalFunctions unchanged;
        unchanged.scanReceiveDelayTime = QStringLiteral("5");
        unchanged.scanLaunchDelayTime = QStringLiteral("6");
        QCOMPARE(stored, unchanged);
        // Corrected, OK stores everything.
        QTest::keyClicks(delay, QStringLiteral("300"));
        press("Command1");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(name == "Text5" ? stored.scanReceiveDelayTime : stored.scanLaunchDelayTime, QStringLiteral("300"));
        QCOMPARE(stored.voxDelayTime, 4);
    }

    void cancelAndCloseBoxDiscard_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    // Cancel and the close box both discard edits to a combo, a check box, a code box and a grid
    // cell. Reopening fills the widgets again from the unchanged state.
    void cancelAndCloseBoxDiscard() {
        QFETCH(bool, closeBox);
        openDialog();
        const OptionalFunctions before = f->state.optionalFunctions;
        test::chooseItem(*list("Combo8"), 5);
        test::clickCheckBox(*control<QCheckBox>("Check3"));
        QVERIFY(!control<QCheckBox>("Check3")->isChecked());
        test::retype(*box("Text1"), QStringLiteral("99"));
        test::editCell(*grid(), 0, 1, QStringLiteral("555"));
        if (closeBox) {
            QVERIFY(dialog->close());
        } else {
            press("Command2");
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f->state.optionalFunctions, before);
        openDialog();
        QCOMPARE(list("Combo8")->currentIndex(), 1);
        QVERIFY(control<QCheckBox>("Check3")->isChecked());
        QCOMPARE(box("Text1")->text(), QString());
        QCOMPARE(grid()->item(0, 1)->text(), QStringLiteral("1"));
    }

    // Opening the dialog again while it is visible does not refill it from state, so the edit in
    // Combo8 survives.
    void openWhileVisibleKeepsEdits() {
        openDialog();
        test::chooseItem(*list("Combo8"), 4);
        f->dialogs.openOptionalFunctions();
        QCOMPARE(list("Combo8")->currentIndex(), 4);
    }

    void knockOpensTheCalibrationLock() {
        // The lock reads time from this injected clock, so the slot moves time forward by hand in
        // seconds.
        double now = 1000;
        f->lock.setClock([&now] { return now; });
        openDialog();
        const QList<QLabel*> labels = dialog->knockLabels();
        QCOMPARE(labels.size(), 3);
        QStringList names;
        for (QLabel* label : labels) {
            names << label->objectName();
            QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Frame2"));
        }
        QCOMPARE(names, (QStringList{QStringLiteral("Label14"), QStringLiteral("Label16"),
                                     QStringLiteral("Label18")}));
        // Clicks at 1000, 1002 and 1002 leave the lock closed. The fourth click, 2.5 s later at
        // 1004.5, opens it, which shows the relock button and enables the power calibration
        // slider.
        QTest::mouseClick(labels[2], Qt::LeftButton);
        now += 2;
        QTest::mouseClick(labels[2], Qt::LeftButton);
        QTest::mouseClick(labels[0], Qt::LeftButton);
        QVERIFY(!f->lock.isOpen());
        now += 2.5;
        QTest::mouseClick(labels[1], Qt::LeftButton);
        QVERIFY(f->lock.isOpen());
        QVERIFY(f->lock.relockButtonVisible());
        QVERIFY(f->dialogs.powerCalibration()->findChild<QSlider*>(QStringLiteral("Slider1"))->isEnabled());
        // The clicks change nothing else.
        QVERIFY(f->prompter.shown.isEmpty());
        QCOMPARE(list("Combo11")->currentIndex(), 0);
    }

    void slowKnockDoesNotOpen() {
        double now = 50;
        f->lock.setClock([&now] { return now; });
        openDialog();
        const QList<QLabel*> labels = dialog->knockLabels();
        QTest::mouseClick(labels[0], Qt::LeftButton);
        QTest::mouseClick(labels[1], Qt::LeftButton);
        // After a 5.5 s gap the third click does not open the lock. The lock then reports a knock
        // pending on label 2 and none on label 0.
        now += 5.5;
        QTest::mouseClick(labels[2], Qt::LeftButton);
        QVERIFY(!f->lock.isOpen());
        QVERIFY(f->lock.knockPending(2));
        QVERIFY(!f->lock.knockPending(0));
    }
};

} // namespace mzc

// Creates the application, runs every slot and exits with the result. The moc include below is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(mzc::OptionalFunctionsDialogTest)
#include "test_optional_functions_dialog.moc"
