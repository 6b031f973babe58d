// Every field of every setting dialog, set through its widgets, saved in a
// project file, opened into a fresh editing state with fresh dialogs (and, through
// the main window's own Save and Open, into a fresh main window) and found again
// in the widgets.
#include "common/image_fixtures.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "common/dialog_fixture.h"
#include "common/window_fixture.h"
#include "common/gestures.h"
#include "gui/dialogs/access_code_dialog.h"
#include "gui/dialogs/embedded_info_dialog.h"
#include "gui/dialogs/key_settings_dialog.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/dialogs/power_calibration_dialog.h"
#include "gui/dialogs/test_frequency_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace mzc {

using test::DialogFixture;
using test::child;
using test::press;

// The editing state and the dialogs that show it, wherever they live.
struct DialogsUnderTest {
    // Both members are references, so a DialogsUnderTest lives only inside the call it is built
    // for. The two test slots build it inline, either from a DialogFixture or from a MainWindow's
    // own state and dialogs, so one pair of helpers serves both paths.
    EditingState& state;
    DialogSet& dialogs;
};

namespace {

// List choices of the optional functions, each away from its start-up value.
const std::pair<const char*, int> listChoices[] = {
    {"Combo6", 0},  {"Combo7", 10}, {"Combo8", 4},  {"Combo9", 0},  {"Combo4", 2},  {"Combo10", 0},
    {"Combo13", 0}, {"Combo14", 91}, {"Combo15", 3}, {"Combo0", 3},  {"Combo16", 3}, {"Combo18", 7},
    {"Combo17", 2}, {"Combo19", 16}, {"Combo20", 0}, {"Combo22", 4}, {"Combo21", 15}};

// One entry per row of the optional functions grid mfgrid1. setEveryField types each entry in
// lower case, and checkEveryField expects it back as written here, so letters must come back in
// upper case: "abcd" typed, "ABCD" read.
const QStringList memories{QStringLiteral("0123456789ABCD*#"), QStringLiteral("1020"), QStringLiteral("*"),
                           QStringLiteral("#99"), QStringLiteral("ABCD"), QStringLiteral("5550100"),
                           QStringLiteral("0"), QStringLiteral("76543210")};

// This is exactly 32 ASCII characters, the byte limit infoLineLimit shows for an information line,
// so the round trip carries a full line.
const QString line2 = QStringLiteral("0123456789 abcdefghij KLMNOPQRS!");

// Receive and transmit texts typed into test-frequency row r, and what they become.
QString typedReceive(int row) { return QStringLiteral("4%1.%2").arg(row + 30).arg(row * 1237 + 1); }
// Row 0 types 430.1 and 440.1, and row 15 types 445.18556 and 455.1, since 15 * 1237 + 1 = 18556.
// The stored values are nine characters long after the raster, which is why checkEveryField
// compares with the stored pairs and not with these texts.
QString typedTransmit(int row) { return QStringLiteral("4%1.1").arg(row + 40); }

} // namespace

// Both slots fill every field with setEveryField and read it back with checkEveryField: once
// through ProjectFile directly, once through the main window's menu commands.
class RoundTripTest : public QObject {
    Q_OBJECT

    void setEveryField(DialogsUnderTest f) {
        // Two programmed channels, so the priority can be Fixed.
        for (const int channel : {5, 9}) {
            ChannelRow row;
            row.rxFrequency = QStringLiteral("435.12500");
            row.txFrequency = row.rxFrequency;
            // The channels are written into the state before the optional functions dialog opens,
            // so they are already there when it is shown.
            f.state.channels.setRow(channel, row);
        }

        f.dialogs.openOptionalFunctions();
        QWidget* optional = f.dialogs.optionalFunctions();
        // A failed QVERIFY here returns only from setEveryField, not from the test slot, so the
        // callers check QTest::currentTestFailed() right after it.
        QVERIFY(test::activate(*optional));
        for (const auto& [name, position] : listChoices) {
            test::chooseItem(*child<QComboBox>(optional, name), position);
        }
        // These two lists are outside listChoices; checkEveryField reads Combo12 by its text, and
        // index 8 must show "09".
        test::chooseItem(*child<QComboBox>(optional, "Combo11"), 1);
        test::chooseItem(*child<QComboBox>(optional, "Combo12"), 8);
        // checkEveryField expects both boxes unchecked afterwards, so one click each clears a box
        // that starts checked.
        test::clickCheckBox(*child<QCheckBox>(optional, "Check3"));
        test::clickCheckBox(*child<QCheckBox>(optional, "Check4"));
        test::retype(*child<QLineEdit>(optional, "Text5"), QStringLiteral("45"));
        test::retype(*child<QLineEdit>(optional, "Text6"), QStringLiteral("299"));
        // The Up key raises the typed 299 by one; checkEveryField expects "300".
        QTest::keyClick(child<QLineEdit>(optional, "Text6"), Qt::Key_Up);
        auto* grid = child<QTableWidget>(optional, "mfgrid1");
        for (int row = 0; row < 8; ++row) {
            // Typed in lower case; the stored and shown text is upper case, see memories.
            test::editCell(*grid, row, 1, memories[row].toLower());
        }
        // Also typed in lower case, and expected back as "0123456789ABCD*#" and "*#D".
        test::retype(*child<QLineEdit>(optional, "Text3"), QStringLiteral("0123456789abcd*#"));
        test::retype(*child<QLineEdit>(optional, "Text4"), QStringLiteral("*#d"));
        test::retype(*child<QLineEdit>(optional, "Text1"), QStringLiteral("5551234"));
        // The knock on the scan frame opens the calibration.
        for (QLabel* label : f.dialogs.optionalFunctions()->knockLabels()) {
            QTest::mouseClick(label, Qt::LeftButton);
        }
        // Unlocking here is what lets the power calibration sliders below take keys;
        // lockedSlidersTakeNoInput shows that locked sliders ignore them.
        QVERIFY(f.state.calibrationUnlocked());
        // Command1 is OK, which stores the dialog's fields into the state; Cancel or the close box
        // would drop them.
        press(optional, "Command1");

        f.dialogs.openKeySettings();
        QWidget* keys = f.dialogs.keySettings();
        test::chooseItem(*child<QComboBox>(keys, "Combo1"), 3);
        test::chooseItem(*child<QComboBox>(keys, "Combo2"), 9);
        press(keys, "Command1");

        f.dialogs.openEmbeddedInfo();
        QWidget* info = f.dialogs.embeddedInfo();
        QVERIFY(test::activate(*info));
        test::retype(*child<QLineEdit>(info, "Text1"), QStringLiteral("MZ-C216 TEST LINE 1"));
        test::retype(*child<QLineEdit>(info, "Text2"), line2);
        press(info, "Command1");

        f.dialogs.openTestFrequencies();
        QWidget* test = f.dialogs.testFrequencies();
        QVERIFY(test::activate(*test));
        auto* pairs = child<QTableWidget>(test, "mfgrid1");
        for (int row = 0; row < 16; ++row) {
            test::editCell(*pairs, row, 1, typedReceive(row));
            test::editCell(*pairs, row, 2, typedTransmit(row));
        }
        press(test, "Command1");

        f.dialogs.openDebugCalibration();
        QWidget* power = f.dialogs.powerCalibration();
        QVERIFY(test::activate(*power));
        auto* high = child<QSlider>(power, "Slider1");
        high->setFocus();
        // Slider1 starts at 208 with a page step of 5: PageDown gives 203 and Left gives 202, the
        // value checkEveryField expects.
        QTest::keyClick(high, Qt::Key_PageDown);
        QTest::keyClick(high, Qt::Key_Left);
        auto* low = child<QSlider>(power, "Slider3");
        low->setFocus();
        // End moves Slider3 to its maximum, 255.
        QTest::keyClick(low, Qt::Key_End);
        press(power, "Command1");
    }

    // expectedPairs holds the test frequencies as stored after the raster, since the grid shows
    // stored values rather than the typed text.
    void checkEveryField(DialogsUnderTest f, const TestFrequencies& expectedPairs) {
        f.dialogs.openOptionalFunctions();
        QWidget* optional = f.dialogs.optionalFunctions();
        for (const auto& [name, position] : listChoices) {
            // QVERIFY2 with the object name makes a failure say which list is wrong.
            QVERIFY2(child<QComboBox>(optional, name)->currentIndex() == position, name);
        }
        QCOMPARE(child<QComboBox>(optional, "Combo11")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(optional, "Combo12")->currentText(), QStringLiteral("09"));
        QVERIFY(!child<QCheckBox>(optional, "Check3")->isChecked());
        QVERIFY(!child<QCheckBox>(optional, "Check4")->isChecked());
        QCOMPARE(child<QLineEdit>(optional, "Text5")->text(), QStringLiteral("45"));
        QCOMPARE(child<QLineEdit>(optional, "Text6")->text(), QStringLiteral("300"));
        auto* grid = child<QTableWidget>(optional, "mfgrid1");
        for (int row = 0; row < 8; ++row) {
            QCOMPARE(grid->item(row, 1)->text(), memories[row]);
        }
        QCOMPARE(child<QLineEdit>(optional, "Text3")->text(), QStringLiteral("0123456789ABCD*#"));
        QCOMPARE(child<QLineEdit>(optional, "Text4")->text(), QStringLiteral("*#D"));
        QCOMPARE(child<QLineEdit>(optional, "Text1")->text(), QStringLiteral("5551234"));

        f.dialogs.openKeySettings();
        QCOMPARE(child<QComboBox>(f.dialogs.keySettings(), "Combo1")->currentIndex(), 3);
        QCOMPARE(child<QComboBox>(f.dialogs.keySettings(), "Combo2")->currentIndex(), 9);

        f.dialogs.openEmbeddedInfo();
        QCOMPARE(child<QLineEdit>(f.dialogs.embeddedInfo(), "Text1")->text(), QStringLiteral("MZ-C216 TEST LINE 1"));
        QCOMPARE(child<QLineEdit>(f.dialogs.embeddedInfo(), "Text2")->text(), line2);

        f.dialogs.openTestFrequencies();
        auto* pairs = child<QTableWidget>(f.dialogs.testFrequencies(), "mfgrid1");
        for (int row = 0; row < 16; ++row) {
            // pairs is indexed with std::size_t, hence the casts from the int row.
            QCOMPARE(pairs->item(row, 1)->text(), expectedPairs.pairs[static_cast<std::size_t>(row)].rxFrequency);
            QCOMPARE(pairs->item(row, 2)->text(), expectedPairs.pairs[static_cast<std::size_t>(row)].txFrequency);
        }

        f.dialogs.openDebugCalibration();
        QWidget* power = f.dialogs.powerCalibration();
        QCOMPARE(child<QSlider>(power, "Slider1")->value(), 202);
        QCOMPARE(child<QLabel>(power, "Lblpower1")->text(), QStringLiteral("202"));
        QCOMPARE(child<QSlider>(power, "Slider3")->value(), 255);
        QCOMPARE(child<QLabel>(power, "Lblpower3")->text(), QStringLiteral("255"));
        // Opening a file closes the calibration lock.
        QVERIFY(!child<QSlider>(power, "Slider1")->isEnabled());
    }

private slots:
    // The first fixture is on the heap so it can be destroyed before the second one is built; the
    // second state then gets its values only from the file.
    void everyFieldThroughAProjectFile() {
        auto first = std::make_unique<DialogFixture>();
        setEveryField({first->state, first->dialogs});
        // Failed checks in setEveryField return only from that helper, so the test stops here
        // instead of saving a half-filled state.
        if (QTest::currentTestFailed()) {
            return;
        }
        // The raster moved every typed test frequency onto 5 or 6.25 kHz.
        const TestFrequencies stored = first->state.testFrequencies;
        for (int row = 0; row < 16; ++row) {
            const TestFrequencyPair& pair = stored.pairs[static_cast<std::size_t>(row)];
            // Across all 16 rows the raster keeps the first four characters, for row 0 "430." and
            // "440.", and gives nine characters.
            QVERIFY(pair.rxFrequency.startsWith(typedReceive(row).left(4)));
            QCOMPARE(pair.rxFrequency.size(), 9);
            QCOMPARE(pair.txFrequency.size(), 9);
            QVERIFY(pair.txFrequency.startsWith(typedTransmit(row).left(4)));
        }
        // Three of the list choices are checked in the state itself, not only through widget
        // positions, before anything is saved.
        QCOMPARE(first->state.optionalFunctions.preferredChannel, 8);
        QCOMPARE(first->state.optionalFunctions.cancelOperation, 0);
        QCOMPARE(first->state.optionalFunctions.receivedBannedVox, 0);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("every field.DAT"));
        // write returns std::nullopt when it succeeds; anything else fails the comparison.
        QCOMPARE(ProjectFile::write(path, encodeImage(first->state.snapshot())), std::nullopt);
        // Destroys the first fixture and its dialogs before the second is built.
        first.reset();

        DialogFixture second;
        const ProjectFile::ReadResult opened = ProjectFile::read(path);
        QCOMPARE(opened.error, ProjectFile::ReadError::None);
        // decodeInto loads the bytes read back into the fresh state, which the fresh dialogs then
        // show.
        mzc::test::decodeInto(opened.image, second.state);
        checkEveryField({second.state, second.dialogs}, stored);
        // The prompter recorded no message, so neither reading nor showing raised a warning.
        QVERIFY(second.prompter.shown.isEmpty());
    }

    void everyFieldThroughTheMainWindowsSaveAndOpen() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("window.DAT"));
        // Declared outside the block so the stored pairs outlive the first window.
        TestFrequencies stored;
        {
            test::WindowFixture first;
            MainWindow& w = first.start();
            // The window's own editing state and dialogs are filled, so Save writes what the main
            // window holds.
            setEveryField({w.editingState(), w.dialogs()});
            if (QTest::currentTestFailed()) {
                return;
            }
            stored = w.editingState().testFrequencies;
            // Queues path as the answer the fixture's dialogs give to the window's save question.
            first.dialogs.saveAnswers = {path};
            test::command(w, "mnuAssave")->trigger();
            // A successful save clears the unsaved-changes flag.
            QVERIFY(!w.hasUnsavedChanges());
            QVERIFY(first.prompter.shown.isEmpty());
        }
        // Built after the first window's block has ended, so the second window starts with no
        // state from it.
        test::WindowFixture second;
        MainWindow& w = second.start();
        // The same path is queued as the answer to the open question before mnuOpen is triggered.
        second.dialogs.openAnswers = {path};
        test::command(w, "mnuOpen")->trigger();
        checkEveryField({w.editingState(), w.dialogs()}, stored);
        QVERIFY(second.prompter.shown.isEmpty());
    }
};

} // namespace mzc

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(mzc::RoundTripTest)
#include "test_round_trip.moc"
