// Cancel and Write and verify as a user meets them in the main window: the
// Cancel button and Escape at several moments of a read, a write and a write
// and verify, where Escape belongs to someone else, and the verdict of a
// write and verify against the virtual radio on a pseudo-terminal.
#include "common/link_test_support.h"
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/records/band_list.h"
#include "core/i18n/ui_language.h"
#include "core/link/link_protocol.h"
#include "link_texts/link_texts.h"
#include "gui/app/session_result_text.h"
#include "core/link/write_verify.h"
#include "core/image/image_codec.h"
#include "core/project/backup_store.h"
#include "core/project/project_file.h"
#include "core/editor/edit_history.h"
#include "gui/app/about_box.h"
#include "gui/app/transfer_controller.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton* cancelButton(MainWindow& w) {
    return w.findChild<QPushButton*>(u"cmdCancelTransfer"_s);
}

// A window whose port is a line the test drives: the radio's answers wait
// until the test pumps them, so a gesture lands at an exact moment.
struct ScriptedWindow {
    WindowFixture f;
    ScriptedLine* line = nullptr;

    MainWindow& start() {
        f.portOpener = [this](const PortName&) {
            PortOpenResult opened;
            auto scripted = std::make_unique<ScriptedLine>();
            line = scripted.get();
            opened.transport = std::move(scripted);
            return opened;
        };
        // English, the virtual radio's name (answered by the scripted line).
        f.writeParameters(QByteArray("\0\0\1sim", 6));
        return f.start();
    }
};

enum class Run { Read, Write, Verify };
enum class Gesture { Button, Escape };

void begin(MainWindow& w, Run run) {
    switch (run) {
    case Run::Read:
        command(w, "mnureadFre")->trigger();
        break;
    case Run::Write:
        command(w, "mnuwriteFre")->trigger();
        break;
    case Run::Verify:
        command(w, "mnuWriteVerify")->trigger();
        break;
    }
}

void press(MainWindow& w, Gesture gesture) {
    if (gesture == Gesture::Button) {
        QPushButton* button = cancelButton(w);
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &w, Qt::Key_Escape);
    }
}

} // namespace

class TestWindowTransfers : public QObject {
    Q_OBJECT

private slots:
    // The expected texts of the data tables are English, as the windows are.
    void initTestCase() { setUiLanguage(Language::English); }
    void init() { setUiLanguage(Language::English); }
    void cancelAtMoments_data();
    void cancelAtMoments();
    void escapeBelongsToWhoHasTheKey_data();
    void escapeBelongsToWhoHasTheKey();
    void commandsStayOffUntilTheCheckEnds();
    void portLostWhileReadingBack();
    void writeAndVerifyVerdict_data();
    void writeAndVerifyVerdict();
    void differencesShownAreBounded_data();
    void differencesShownAreBounded();
    void resultStaysWithItsTime_data();
    void resultStaysWithItsTime();
    void replacementsAreOneUndoStep_data();
    void replacementsAreOneUndoStep();
};

void TestWindowTransfers::cancelAtMoments_data() {
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("answers");      // radio answers delivered before the gesture
    QTest::addColumn<bool>("readingBack"); // a write and verify: the write ends first, then the read-back
    QTest::addColumn<int>("gesture");
    QTest::addColumn<QString>("status");

    const QString nothingChanged = LinkTexts::transferCancelled();
    const QString partial = LinkTexts::writeCancelledPartially();
    const QString notVerified = LinkTexts::verifyCancelled();
    QTest::newRow("read, waiting for the identification")
        << int(Run::Read) << 1 << false << int(Gesture::Button) << nothingChanged;
    QTest::newRow("read, blocks read")
        << int(Run::Read) << 12 << false << int(Gesture::Escape) << nothingChanged;
    QTest::newRow("write, before the first block")
        << int(Run::Write) << 2 << false << int(Gesture::Escape) << nothingChanged;
    QTest::newRow("write, blocks written")
        << int(Run::Write) << 8 << false << int(Gesture::Button) << partial;
    QTest::newRow("write and verify, writing")
        << int(Run::Verify) << 8 << false << int(Gesture::Escape) << partial;
    QTest::newRow("write and verify, reading back")
        << int(Run::Verify) << 6 << true << int(Gesture::Button) << notVerified;
}

void TestWindowTransfers::cancelAtMoments() {
    QFETCH(int, run);
    QFETCH(int, answers);
    QFETCH(bool, readingBack);
    QFETCH(int, gesture);
    QFETCH(QString, status);

    ScriptedWindow s;
    MainWindow& w = s.start();
    QVERIFY(s.line);
    // The radio holds something else than the table: a decoded read would show.
    s.line->radio.setMemory(patternMemory(5));
    const StateSnapshot before = w.editingState().snapshot();
    const int steps = w.history().stack().count();
    QVERIFY(!cancelButton(w)->isVisible());

    begin(w, Run(run));
    QVERIFY(cancelButton(w)->isVisible());
    if (readingBack) {
        s.line->pump(); // the whole write and the wake-up
        QTRY_VERIFY(!w.transfers().writeVerify().readSession().inactive());
    }
    QCOMPARE(s.line->pumpEvents(answers), answers);
    QVERIFY(w.transfers().running());
    press(w, Gesture(gesture));

    // Ended at once: the radio got the end byte, nothing more is sent.
    QCOMPARE(s.line->lastWrite(), QByteArray("E"));
    QCOMPARE(s.line->radio.frameLog().constLast().letter, 'E');
    s.line->pump();
    QCOMPARE(s.line->lastWrite(), QByteArray("E"));
    QCOMPARE(statusLine(w)->text(), status);
    QVERIFY(statusLine(w)->isVisible());
    QVERIFY(!w.transfers().running());
    QVERIFY(!cancelButton(w)->isVisible());
    QVERIFY(!w.findChild<QProgressBar*>(u"ProgressBar1"_s)->isVisible());
    // The table is untouched and no step was added.
    QVERIFY(w.editingState().snapshot() == before);
    QCOMPARE(w.history().stack().count(), steps);
    QVERIFY(!w.hasUnsavedChanges());
    QVERIFY(s.f.prompter.shown.isEmpty());
    // The commands are back at once (after a finished write, when its ending has passed).
    if (readingBack) {
        QTRY_VERIFY(command(w, "mnureadFre")->isEnabled());
    }
    QVERIFY(command(w, "mnureadFre")->isEnabled());
    QVERIFY(command(w, "mnuWriteVerify")->isEnabled());
    QVERIFY(menu(w, "mnupro")->menuAction()->isEnabled());
}

// The cable is pulled during the read-back of a write and verify: the window
// says that the write itself finished, and that the radio was not verified.
void TestWindowTransfers::portLostWhileReadingBack() {
    ScriptedWindow s;
    MainWindow& w = s.start();
    QVERIFY(s.line);
    begin(w, Run::Verify);
    s.line->pump(); // the whole write and the wake-up
    QTRY_VERIFY(!w.transfers().writeVerify().readSession().inactive());
    QCOMPARE(s.line->pumpEvents(6), 6);
    s.line->loseDevice();

    const QString message = LinkTexts::verifyDeviceLost(s.line->portName());
    QTRY_VERIFY(!w.transfers().running());
    QCOMPARE(s.f.prompter.texts(), QStringList{message});
    QCOMPARE(s.f.prompter.shown[0].type, MessageType::Critical);
    QCOMPARE(statusLine(w)->text(), message);
    QVERIFY(message.startsWith(u"The write finished: the radio holds the whole new image."_s));
}

void TestWindowTransfers::escapeBelongsToWhoHasTheKey_data() {
    QTest::addColumn<int>("holder"); // 0 the window, 1 an open cell editor, 2 the about box
    QTest::addColumn<bool>("cancels");
    QTest::newRow("the window") << 0 << true;
    QTest::newRow("an open cell editor") << 1 << false;
    QTest::newRow("a dialog") << 2 << false;
}

void TestWindowTransfers::escapeBelongsToWhoHasTheKey() {
    QFETCH(int, holder);
    QFETCH(bool, cancels);

    ScriptedWindow s;
    MainWindow& w = s.start();
    s.line->radio.setMemory(patternMemory(1));
    begin(w, Run::Read);
    s.line->pumpEvents(6);

    const StateSnapshot before = w.editingState().snapshot();
    QWidget* keyHolder = nullptr;
    if (holder == 1) {
        ChannelGrid* grid = w.grid();
        clickCell(grid, 3, 1);
        keyHolder = QApplication::focusWidget();
        QVERIFY(keyHolder && keyHolder != grid && grid->isAncestorOf(keyHolder));
    } else if (holder == 2) {
        command(w, "mnuabout")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(w.aboutBox()));
        w.aboutBox()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w.aboutBox());
        keyHolder = w.aboutBox()->focusWidget() ? w.aboutBox()->focusWidget() : w.aboutBox();
    } else {
        keyHolder = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    }
    const QPointer<QWidget> heldBy = keyHolder;
    QTest::keyClick(keyHolder, Qt::Key_Escape);

    QCOMPARE(w.session().inactive(), cancels);
    if (holder == 1) {
        // The editor took the key and closed.
        QTRY_VERIFY(!heldBy || !heldBy->isVisible());
    }
    if (holder == 2) {
        QVERIFY(!w.aboutBox()->isVisible());
    }
    if (!cancels) {
        // The read goes on to its end and is decoded.
        s.line->pump();
        QCOMPARE(statusLine(w)->text(), LinkTexts::readSuccess());
        QVERIFY(!(w.editingState().snapshot() == before));
    }
}

void TestWindowTransfers::commandsStayOffUntilTheCheckEnds() {
    // Between the write and the read-back the write's ending gives the commands
    // back; a write and verify keeps them off until its verdict.
    ScriptedWindow s;
    MainWindow& w = s.start();
    w.transfers().setManualTimers(true);
    begin(w, Run::Verify);
    s.line->pump();
    QTRY_VERIFY(!w.transfers().writeVerify().readSession().inactive());
    for (int tick = 0; tick < TransferController::blinkTickLimit + 1; ++tick) {
        w.transfers().onBlinkTick();
    }
    QVERIFY(w.transfers().verifying());
    QVERIFY(!command(w, "mnureadFre")->isEnabled());
    QVERIFY(!command(w, "mnuWriteVerify")->isEnabled());
    QVERIFY(cancelButton(w)->isVisible());
    s.line->pump();
    QTRY_VERIFY(!w.transfers().running());
    QVERIFY(command(w, "mnureadFre")->isEnabled());
    QVERIFY(command(w, "mnuWriteVerify")->isEnabled());
    QCOMPARE(statusLine(w)->text(), LinkTexts::writeVerified());
}

void TestWindowTransfers::writeAndVerifyVerdict_data() {
    QTest::addColumn<QStringList>("radioFaults");
    QTest::addColumn<int>("boxType");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("difference"); // the start of the line that names it; empty: none

    QTest::newRow("verified") << QStringList{} << MessageType::Information << LinkTexts::writeVerified()
                              << QString();
    QTest::newRow("the radio changes a byte")
        << QStringList{u"--corrupt-byte"_s, u"0010"_s} << MessageType::Warning << LinkTexts::verifyMismatch(1)
        << u"channel 1 rx frequency: sent \"435.12500\", the radio holds "_s;
}

void TestWindowTransfers::writeAndVerifyVerdict() {
    QFETCH(QStringList, radioFaults);
    QFETCH(int, boxType);
    QFETCH(QString, firstLine);
    QFETCH(QString, difference);

    SimProcess sim(radioFaults);
    QVERIFY(sim.start());
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\1", 3) + sim.device.toUtf8());
    MainWindow& w = f.start();
    QVERIFY(w.ports().isOpen());
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    const StateSnapshot before = w.editingState().snapshot();
    const int steps = w.history().stack().count();

    command(w, "mnuWriteVerify")->trigger();
    QVERIFY(!command(w, "mnuwriteFre")->isEnabled());
    QVERIFY(!command(w, "mnuWriteVerify")->isEnabled());
    QVERIFY(cancelButton(w)->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!f.prompter.shown.isEmpty(), 20000);

    QCOMPARE(f.prompter.shown.size(), 1);
    QCOMPARE(f.prompter.shown[0].type, boxType);
    const QStringList lines = f.prompter.shown[0].text.split(u'\n');
    QCOMPARE(lines.constFirst(), firstLine);
    QCOMPARE(statusLine(w)->text(), firstLine);
    if (difference.isEmpty()) {
        QCOMPARE(lines.size(), 1);
    } else {
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].startsWith(difference), qPrintable(lines[1]));
    }
    // The read-back moved the window's progress bar (one step for the
    // identification and one per block read; a write ends at the maximum), not its table.
    QCOMPARE(w.findChild<QProgressBar*>(u"ProgressBar1"_s)->value(),
             (1 + VirtualRadio::memorySize / LinkProtocol::readBlockSize) * LinkSession::readProgressStep);
    QVERIFY(w.editingState().snapshot() == before);
    QCOMPARE(w.history().stack().count(), steps);
    QVERIFY(!cancelButton(w)->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(command(w, "mnuWriteVerify")->isEnabled(), 10000);
    QVERIFY(sim.stop());
    const QStringList frames = sim.frames();
    QCOMPARE(frames.count(u"R 0010 40"_s), 1);
    QCOMPARE(frames.constLast(), u"end"_s);
}

void TestWindowTransfers::differencesShownAreBounded_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("last");
    QTest::newRow("none") << 0 << 3 << QString();
    QTest::newRow("fewer than shown") << 2 << 3 << u"line 2"_s;
    QTest::newRow("exactly shown") << 3 << 3 << u"line 3"_s;
    QTest::newRow("one more") << 4 << 3 << u"… and 1 more"_s;
    QTest::newRow("many more") << 40 << 3 << u"… and 37 more"_s;
}

void TestWindowTransfers::differencesShownAreBounded() {
    QFETCH(int, lines);
    QFETCH(int, shown);
    QFETCH(QString, last);
    QStringList all;
    for (int i = 1; i <= lines; ++i) {
        all << u"line %1"_s.arg(i);
    }
    const QStringList bounded = boundedLines(all, shown);
    QCOMPARE(bounded.size(), std::min(lines, shown + 1));
    QCOMPARE(bounded.isEmpty() ? QString() : bounded.constLast(), last);
    QCOMPARE(bounded.first(std::min(lines, shown)), all.first(std::min(lines, shown)));
}

// How a transfer of resultStaysWithItsTime ends.
enum class Ending { Complete, CancelButton, CablePulled, NoAnswer, OtherBandDeclined };

void TestWindowTransfers::resultStaysWithItsTime_data() {
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("result");
    QTest::newRow("read") << int(Run::Read) << int(Ending::Complete) << LinkTexts::readSuccess();
    QTest::newRow("write") << int(Run::Write) << int(Ending::Complete) << LinkTexts::writeSuccess();
    QTest::newRow("write and verify")
        << int(Run::Verify) << int(Ending::Complete) << LinkTexts::writeVerified();
    QTest::newRow("read cancelled") << int(Run::Read) << int(Ending::CancelButton)
                                    << LinkTexts::transferCancelled();
    QTest::newRow("write, cable pulled")
        << int(Run::Write) << int(Ending::CablePulled) << LinkTexts::deviceLost(u"scripted"_s);
    QTest::newRow("read, no answer") << int(Run::Read) << int(Ending::NoAnswer)
                                     << LinkTexts::communicationError();
    QTest::newRow("write to another band, declined")
        << int(Run::Write) << int(Ending::OtherBandDeclined) << bandRefusedResult();
}

void TestWindowTransfers::resultStaysWithItsTime() {
    // The result blinks while the session ends, then stays with the local time
    // it came until the next transfer, whatever the user does meanwhile.
    QFETCH(int, run);
    QFETCH(int, ending);
    QFETCH(QString, result);
    ScriptedWindow s;
    MainWindow& w = s.start();
    QVERIFY(s.line);
    w.transfers().setManualTimers(true);
    QLabel* time = w.findChild<QLabel*>(u"statusTime"_s);
    QVERIFY(time);
    const QTime before = QTime::currentTime();

    if (Ending(ending) == Ending::NoAnswer) {
        s.line->radioAnswers = false;
    }
    if (Ending(ending) == Ending::OtherBandDeclined) {
        s.line->radio.setBandCode(bandList[1].code);
        s.f.prompter.answers = {ButtonId::No};
    }
    begin(w, Run(run));
    switch (Ending(ending)) {
    case Ending::Complete:
    case Ending::OtherBandDeclined:
        s.line->pump();
        // The band question opens once the received bytes have been handled.
        QTRY_VERIFY(!w.session().running());
        if (Run(run) == Run::Verify) {
            QTRY_VERIFY(!w.transfers().writeVerify().readSession().inactive());
            s.line->pump();
            QTRY_VERIFY(!w.transfers().running());
        }
        break;
    case Ending::CancelButton:
        s.line->pumpEvents(3);
        press(w, Gesture::Button);
        break;
    case Ending::CablePulled:
        s.line->pumpEvents(4);
        s.line->loseDevice();
        break;
    case Ending::NoAnswer:
        for (int tick = 0; tick < LinkSession::timeoutTickLimit; ++tick) {
            w.session().onTimeoutTick();
        }
        break;
    }
    for (int tick = 0; tick < TransferController::blinkTickLimit + 1; ++tick) {
        w.transfers().onBlinkTick();
    }
    QVERIFY(!w.transfers().busy());
    QVERIFY(!w.transfers().running());
    const QStringList minutes{before.toString(u"HH:mm"_s), QTime::currentTime().toString(u"HH:mm"_s)};
    QCOMPARE(statusLine(w)->text(), result);
    QVERIFY(statusLine(w)->isVisible());
    QVERIFY(time->isVisible());
    QVERIFY2(minutes.contains(time->text()), qPrintable(time->text()));

    // Later ticks, the commands coming back and an edit leave it there.
    for (int tick = 0; tick < 3 * TransferController::blinkTickLimit; ++tick) {
        w.transfers().onBlinkTick();
        w.session().onTimeoutTick();
    }
    enterFrequency(w.grid(), 5, 1, u"446.1"_s);
    QCOMPARE(statusLine(w)->text(), result);
    QVERIFY(statusLine(w)->isVisible());
    QVERIFY(time->isVisible());

    // The next transfer takes the line over.
    s.line->radioAnswers = true;
    s.line->open = true;                   // the cable is back
    s.f.prompter.answers = {ButtonId::No}; // do not save first
    command(w, "mnureadFre")->trigger();
    QVERIFY(w.transfers().busy());
    QCOMPARE(statusLine(w)->text(), LinkTexts::communicating());
    QVERIFY(!time->isVisible());
}

// A read, an open, an import and an opened backup replace the editing state as
// one ordinary undo step: undo brings back the state before, edits included;
// a read, an open and a backup clear the calibration lock, an import keeps it.
void TestWindowTransfers::replacementsAreOneUndoStep_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("lockKept");
    QTest::newRow("read") << u"read"_s << false;
    QTest::newRow("open") << u"open"_s << false;
    QTest::newRow("import") << u"import"_s << true;
    QTest::newRow("backup") << u"backup"_s << false;
}

void TestWindowTransfers::replacementsAreOneUndoStep() {
    QFETCH(QString, how);
    QFETCH(bool, lockKept);
    ScriptedWindow s;
    MainWindow& w = s.start();
    QVERIFY(s.line);
    enterFrequency(w.grid(), 5, 1, u"446.1"_s);
    const StateSnapshot before = w.editingState().snapshot();
    const int steps = w.history().stack().count();
    QVERIFY(steps > 0);
    w.editingState().setCalibrationUnlocked(true);
    // What replaces the state: the pattern's values in band 0.
    StateSnapshot values = decodeImage(patternImage(6));
    fitFrequenciesToBand(values);
    values.functionSettings.model = 0;
    values.functionSettings.confirmedModelIndex = 0;
    const CodeplugImage image = encodeImage(values);
    s.f.prompter.answers = {ButtonId::No}; // do not save the edit first
    if (how == u"read"_s) {
        s.line->radio.setMemory(image.toByteArray() + QByteArray(1024 - CodeplugImage::size, '\xFF'));
        command(w, "mnureadFre")->trigger();
        s.line->pump();
        QTRY_VERIFY(!w.session().running());
    } else if (how == u"open"_s) {
        const QString path = s.f.path(u"replacement.DAT"_s);
        QVERIFY(!ProjectFile::write(path, image));
        QVERIFY(w.openFile(path));
    } else if (how == u"import"_s) {
        const QString path = s.f.path(u"replacement.csv"_s);
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Name,Frequency,Duplex,Offset\r\n1,,460.125000,,0.000000\r\n");
        csv.close();
        QVERIFY(w.openFile(path));
    } else {
        const BackupStore::SaveResult kept = BackupStore(s.f.backupFolder()).save(image, 0);
        QVERIFY(kept.error.isEmpty());
        QVERIFY(w.openBackup(kept.path));
    }
    QVERIFY(w.editingState().snapshot() != before);
    if (how != u"import"_s) {
        QCOMPARE(w.editingState().snapshot(), values);
    }
    QCOMPARE(w.history().stack().count(), steps + 1);
    QCOMPARE(w.editingState().calibrationUnlocked(), lockKept);
    // What a read, an open or a backup brings counts as saved; an import is a change.
    QCOMPARE(w.hasUnsavedChanges(), how == u"import"_s);
    command(w, "mnuUndo")->trigger();
    QCOMPARE(w.editingState().snapshot(), before);
    QCOMPARE(w.history().stack().index(), steps);
}

QTEST_MAIN(TestWindowTransfers)
#include "test_window_transfers.moc"
