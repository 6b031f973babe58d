// The dealer's bench in the window, against virtual radios on pseudo-terminals
// through the real serial port code: Programming → Bench… programs a job's
// units radio after radio (each radio's memory carries its own unit), a failed
// radio keeps its unit, the unit list lives beside the project; Update
// channels… keeps a radio's own values; Compare with radio changes nothing.
#include "common/log_records.h"
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/bench/bench_job.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/log/programming_log.h"
#include "core/project/backup_store.h"
#include "core/project/project_file.h"
#include "core/project/unit_list.h"
#include "gui/dialogs/bench_dialog.h"
#include "gui/app/transfer_controller.h"
#include "gui/app/window_log.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/dialogs/compare_radio_dialog.h"
#include "gui/dialogs/radio_update_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <memory>
#include <vector>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A window on a port of its own (English) with one channel, saved as fleet.DAT.
MainWindow& startWithProject(WindowFixture& f, const QString& port = u"COM1"_s) {
    // Written before start() so the window opens on this port: three fixed leading bytes, then the
    // port name as UTF-8.
    f.writeParameters(QByteArray("\0\0\1", 3) + port.toUtf8());
    MainWindow& w = f.start();
    // Row 1, column 1 of the grid is channel 0 of the snapshot, which is why later tests compare
    // channels[0] against the editor.
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    // The answer is queued before Save As is triggered, so the fixture's save dialog returns
    // fleet.DAT in the fixture's folder without blocking.
    f.dialogs.saveAnswers = {f.path(u"fleet.DAT"_s)};
    // The project needs a file before the bench will open, and the unit list fleet.job.csv is kept
    // next to this file.
    command(w, "mnuSaveAs")->trigger();
    return w;
}

BenchDialog* openBench(MainWindow& w) {
    // Callers check isVisible() themselves, because a refused save question leaves the dialog
    // hidden.
    command(w, "mnuBench")->trigger();
    return w.benchDialog();
}

void addPort(BenchDialog* dialog, const QString& device) {
    auto* name = dialog->findChild<QLineEdit*>(u"txtPortName"_s);
    // Focus first so the typed keys land in the port name field and not in another widget.
    name->setFocus();
    QTest::keyClicks(name, device);
    // The port added last becomes the chosen port; see the chosen-port case in
    // benchProgramsEachUnit.
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdAddPort"_s), Qt::LeftButton);
}

// Two units numbered from ID code 101, "UNIT 01" and "UNIT 02", made in the dialog.
void numberTwoUnits(BenchDialog* dialog) {
    // The count must be set before cmdMakeUnits, which numbers that many units from the start
    // value.
    dialog->findChild<QSpinBox*>(u"spnCount"_s)->setValue(2);
    // When units already exist, making units asks whether to replace them, so callers queue an
    // answer first where that applies.
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdMakeUnits"_s), Qt::LeftButton);
}

// Enter in the dialog, as at the bench; waits until the radios are done.
void pressEnterAndWait(BenchDialog* dialog) {
    // The spy is made before the key press, so a radiosFinished sent while the click is still
    // being handled is not lost.
    QSignalSpy finished(dialog, &BenchDialog::radiosFinished);
    // Return on cmdWrite stands for the Enter key at the bench; it writes the next unit to the
    // chosen or ticked ports.
    QTest::keyClick(dialog->findChild<QPushButton*>(u"cmdWrite"_s), Qt::Key_Return);
    // A timeout fails the test but returns only from this helper, so the calling test keeps
    // running with the dialog in whatever state it reached.
    QVERIFY(finished.wait(30000));
}

} // namespace

class TestWindowBench : public QObject {
    Q_OBJECT

private slots:
    // Every compared text in the tests is English, so the language is set once for the run and
    // again before each test.
    void initTestCase() { setUiLanguage(Language::English); }
    void init() { setUiLanguage(Language::English); }
    void benchProgramsEachUnit_data();
    void benchProgramsEachUnit();
    void failedRadioKeepsItsUnit();
    void unitListBesideTheProject();
    void updateKeepsTheRadiosOwnValues();
    void compareChangesNothing_data();
    void compareChangesNothing();
    void listShowsTheUnitsToBeWritten_data();
    void listShowsTheUnitsToBeWritten();
    void jobProgressIsTheLog();
    void roundGoesOnPastAFailingRadio();
    void unsavedChangesAreSavedFirst_data();
    void unsavedChangesAreSavedFirst();
    void programAgainWritesTheRecordsFile();
};

// Two ways of writing the same two units; the checks after writing are the same for both rows.
void TestWindowBench::benchProgramsEachUnit_data() {
    QTest::addColumn<bool>("ticked");
    QTest::newRow("each ticked port in turn, one Enter") << true;
    QTest::newRow("the chosen port, one Enter each") << false;
}

void TestWindowBench::benchProgramsEachUnit() {
    QFETCH(bool, ticked);
    QTemporaryDir dumps;
    // Each simulated radio writes its memory to its own dump file, radio0.DAT and radio1.DAT,
    // which is read once the radio is stopped.
    std::vector<std::unique_ptr<SimProcess>> radios;
    for (int i = 0; i < 2; ++i) {
        radios.push_back(
            std::make_unique<SimProcess>(QStringList{u"--dump"_s, dumps.filePath(u"radio%1.DAT"_s.arg(i))}));
        QVERIFY(radios.back()->start());
    }
    WindowFixture f;
    MainWindow& w = startWithProject(f);
    BenchDialog* dialog = openBench(w);
    QVERIFY(dialog->isVisible());
    // The customer typed here must appear in every log record written by this job.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCustomer"_s), u"Acme"_s);
    numberTwoUnits(dialog);
    QCOMPARE(dialog->units().size(), 2);
    // nextUnit() is an index into units(): 0 is the first unit, and -1 means every unit is
    // programmed.
    QCOMPARE(dialog->nextUnit(), 0);
    QCOMPARE(dialog->findChild<QLabel*>(u"lblNextUnit"_s)->text(), u"Next: unit 01 (ID 101)"_s);
    addPort(dialog, radios[0]->device);
    addPort(dialog, radios[1]->device);
    if (ticked) {
        // With ticked ports one Enter writes to each added port in turn, one unit per radio.
        dialog->findChild<QRadioButton*>(u"optTickedPorts"_s)->setChecked(true);
        pressEnterAndWait(dialog);
    } else {
        // The port added last is chosen; the first radio goes on the second port.
        pressEnterAndWait(dialog);
        auto* chosen = dialog->findChild<QComboBox*>(u"cboPort"_s);
        // The combo box item's data is the device path, so findData picks the first radio's port
        // for the second Enter.
        chosen->setCurrentIndex(chosen->findData(radios[0]->device));
        pressEnterAndWait(dialog);
    }
    // Only the start of the state is checked, because text may follow "Programmed".
    QVERIFY(dialog->unitState(0).startsWith(u"Programmed"_s));
    QVERIFY(dialog->unitState(1).startsWith(u"Programmed"_s));
    QCOMPARE(dialog->nextUnit(), -1);
    QCOMPARE(dialog->findChild<QLabel*>(u"lblNextUnit"_s)->text(), u"Every unit is programmed"_s);
    dialog->close();

    // Each radio carries its own unit; the plan is in both.
    QStringList held;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(radios[i]->stop());
        // stop() comes first because the dump file is only read after the simulated radio has
        // ended.
        const auto file = ProjectFile::read(dumps.filePath(u"radio%1.DAT"_s.arg(i)));
        QCOMPARE(file.error, ProjectFile::ReadError::None);
        const StateSnapshot values = decodeImage(file.image);
        // ID code and first information line together name the unit that the radio received.
        held << values.optionalFunctions.idCode + u' ' + values.embeddedInfo.infoLine1;
        // Unit values differ per radio, but the channels are the editor's plan in both.
        QCOMPARE(values.channels[0].rxFrequency, w.editingState().snapshot().channels[0].rxFrequency);
    }
    // In the chosen-port row the first unit goes to radio1, so the pairs are sorted to make both
    // rows give the same list.
    held.sort();
    QCOMPARE(held, (QStringList{u"101 UNIT 01"_s, u"102 UNIT 02"_s}));
    // The editor keeps its plan; the job's units are kept beside it; one record per radio.
    QCOMPARE(w.editingState().optionalFunctions.idCode, OptionalFunctions{}.idCode);
    QVERIFY(QFile::exists(f.path(u"fleet.job.csv"_s)));
    const QList<LogEntry> records = recordsIn(f.logPath());
    // Exactly two records: one per programmed radio and none for the job as a whole.
    QCOMPARE(records.size(), 2);
    for (const LogEntry& entry : records) {
        QCOMPARE(entry.action, LogAction::Bench);
        QCOMPARE(entry.outcome, LogOutcome::Success);
        // verified is optional; true here means the write was read back and matched.
        QCOMPARE(entry.verified, std::optional<bool>(true));
        QCOMPARE(entry.customer, u"Acme"_s);
    }
}

void TestWindowBench::failedRadioKeepsItsUnit() {
    // The silent radio does not answer, so writing to it ends in Failed.
    SimProcess silent({u"--silent"_s});
    SimProcess good({});
    QVERIFY(silent.start());
    QVERIFY(good.start());
    WindowFixture f;
    MainWindow& w = startWithProject(f);
    BenchDialog* dialog = openBench(w);
    numberTwoUnits(dialog);
    addPort(dialog, silent.device);
    pressEnterAndWait(dialog);
    // A failed radio does not use up its unit: unit 0 is still next.
    QCOMPARE(dialog->unitState(0), u"Failed"_s);
    QCOMPARE(dialog->nextUnit(), 0);
    // One result line per radio tried, naming the port so the failing radio can be found.
    QCOMPARE(dialog->resultLines().size(), 1);
    QVERIFY(dialog->resultLines().front().contains(silent.device));

    // The next radio gets the unit the failed one kept.
    addPort(dialog, good.device);
    pressEnterAndWait(dialog);
    QVERIFY(dialog->unitState(0).startsWith(u"Programmed"_s));
    QCOMPARE(dialog->nextUnit(), 1);
    // Skip keeps unit 02, the only one left, and says so; Repeat goes back to unit 01.
    f.prompter.shown.clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdSkip"_s), Qt::LeftButton);
    // Skipping past the last waiting unit leaves it as next and shows a message that names it.
    QCOMPARE(dialog->nextUnit(), 1);
    QCOMPARE(f.prompter.shown.size(), 1);
    QVERIFY(f.prompter.texts().front().contains(u"02"_s));
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdRepeat"_s), Qt::LeftButton);
    // Repeat goes back to the unit just programmed, 0, so a second radio can get it again.
    QCOMPARE(dialog->nextUnit(), 0);
    // A unit chosen in the list is the next one.
    auto* list = dialog->findChild<QTreeWidget*>(u"lstUnits"_s);
    list->setCurrentItem(list->topLevelItem(1));
    // Choosing a row makes its unit next, whatever its state.
    QCOMPARE(dialog->nextUnit(), 1);
    dialog->close();
}

void TestWindowBench::unitListBesideTheProject() {
    WindowFixture f;
    QList<UnitValues> units{{u"A1"_s, u"301"_s, {}, {}, u"ALPHA"_s, {}}, {u"B2"_s, u"302"_s, {}, {}, {}, {}}};
    // The fixture folder is made by hand because the window, which would use it, has not started
    // yet.
    QDir().mkpath(f.path(QString()));
    {
        // The scope closes the file, so its bytes are on disk before the window reads them.
        QFile list(f.path(u"fleet.job.csv"_s));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(writeUnitList(units));
    }
    MainWindow& w = startWithProject(f);
    BenchDialog* dialog = openBench(w);
    // What writeUnitList wrote is read back unchanged, so the list is found beside fleet.DAT when
    // the bench opens.
    QCOMPARE(dialog->units(), units);
    QCOMPARE(dialog->jobListPath(), f.path(u"fleet.job.csv"_s));
    auto* list = dialog->findChild<QTreeWidget*>(u"lstUnits"_s);
    QCOMPARE(list->topLevelItem(0)->text(0), u"A1"_s);
    // Column 3 shows the unit's state; a unit not yet written is Waiting.
    QCOMPARE(list->topLevelItem(0)->text(3), u"Waiting"_s);
    // A list loaded from elsewhere becomes the job's list.
    const QString other = f.path(u"other.csv"_s);
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Unit,ID code\r\nC3,303\r\nbad,12X\r\n");
    }
    f.dialogs.openAnswers = {other};
    f.prompter.shown.clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdLoadUnits"_s), Qt::LeftButton);
    // Only the valid row C3 is kept from the loaded file.
    QCOMPARE(dialog->units().size(), 1);
    QCOMPARE(dialog->units().front().unit, u"C3"_s);
    // The refused row was told, with its line; then the replacement was asked.
    QCOMPARE(f.prompter.shown.size(), 2);
    QVERIFY(f.prompter.texts().front().contains(u"3"_s));
    // The replace question defaults to its second button, No, so pressing Enter does not replace a
    // list by accident.
    QCOMPARE(f.prompter.shown.back().type, MessageType::YesNoQuestion + MessageType::SecondButtonDefault);
    QFile kept(f.path(u"fleet.job.csv"_s));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The job's list file now holds the loaded units, so the loaded list replaced it on disk and
    // not only in the dialog.
    QCOMPARE(readUnitList(kept.readAll()).units, dialog->units());
    // A project without a file is saved first (or the bench does not open).
    dialog->close();
    // No answers whatever question New asks, leaving a project without a file.
    f.prompter.answers = {ButtonId::No};
    command(w, "mnuNew")->trigger();
    f.prompter.shown.clear();
    // Cancel refuses the save question that the bench asks for an unnamed project.
    f.prompter.answers = {ButtonId::Cancel};
    command(w, "mnuBench")->trigger();
    // The same dialog object as before stays hidden, because the bench did not open.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.prompter.shown.size(), 1);
    QCOMPARE(f.prompter.shown.front().type, MessageType::SaveCancelQuestion);
}

void TestWindowBench::updateKeepsTheRadiosOwnValues() {
    // A radio in service: its own ID code and first information line, and a channel.
    QTemporaryDir files;
    StateSnapshot inService;
    // ID code, first information line and channel 1 belong to the radio in service and are set
    // apart from the editor's plan.
    inService.optionalFunctions.idCode = u"555"_s;
    inService.embeddedInfo.infoLine1 = u"RADIO A"_s;
    inService.channels[1].rxFrequency = u"440.00000"_s;
    inService.channels[1].txFrequency = u"440.00000"_s;
    const QString loaded = files.filePath(u"in-service.DAT"_s);
    // write() returns an error value, so false here means the file was written.
    QVERIFY(!ProjectFile::write(loaded, encodeImage(inService)));
    const QString dump = files.filePath(u"after.DAT"_s);
    // The simulated radio starts with the in-service image and dumps what it holds when stopped.
    SimProcess sim({u"--load"_s, loaded, u"--dump"_s, dump});
    QVERIFY(sim.start());

    WindowFixture f;
    // Update channels uses the window's own port, so that port is the simulator's device.
    MainWindow& w = startWithProject(f, sim.device);
    QVERIFY(w.ports().isOpen());
    // The editor's ID code 999 differs from the radio's 555, so the check below shows which one
    // survived.
    w.editingState().optionalFunctions.idCode = u"999"_s;
    command(w, "mnuUpdateChannels")->trigger();
    RadioUpdateDialog* dialog = w.radioUpdateDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->keptFieldNames().contains(u"ID code"_s));
    // Eight fields are kept from the radio, and ID code is one of them.
    QCOMPARE(dialog->keptFieldNames().size(), 8);
    QSignalSpy finished(dialog, &RadioUpdateDialog::updateFinished);
    QTest::keyClick(dialog->findChild<QPushButton*>(u"cmdUpdate"_s), Qt::Key_Return);
    QVERIFY(finished.wait(30000));
    // The signal's first argument is the success flag.
    QCOMPARE(finished.front().front().toBool(), true);
    QVERIFY(dialog->resultText().contains(u"verified"_s, Qt::CaseInsensitive));
    dialog->close();
    QVERIFY(sim.stop());

    const StateSnapshot after = decodeImage(ProjectFile::read(dump).image);
    QCOMPARE(after.optionalFunctions.idCode, u"555"_s);
    QCOMPARE(after.embeddedInfo.infoLine1, u"RADIO A"_s);
    // The plan's channels replaced the radio's.
    QCOMPARE(after.channels[0].rxFrequency, w.editingState().snapshot().channels[0].rxFrequency);
    QCOMPARE(after.channels[1].rxFrequency, QString());
    // What the radio held was kept as a backup first; the update is one record.
    const QList<BackupEntry> backups = BackupStore(f.backupFolder()).list();
    // The backup is made before writing, so it holds the old ID code 555.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(decodeImage(ProjectFile::read(backups.front().path).image).optionalFunctions.idCode, u"555"_s);
    const QList<LogEntry> records = recordsIn(f.logPath());
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.front().action, LogAction::Update);
    // The record carries the radio's own unit values, not the editor's 999.
    QCOMPARE(records.front().unitValues.idCode, u"555"_s);
}

void TestWindowBench::compareChangesNothing_data() {
    QTest::addColumn<bool>("same");
    QTest::newRow("the radio holds the editor's plan") << true;
    QTest::newRow("the radio holds another channel") << false;
}

void TestWindowBench::compareChangesNothing() {
    QFETCH(bool, same);
    // The radio holds a project the window opens; the editor may then change a channel.
    StateSnapshot radio;
    // The frequency is stored with five decimals, the form the window uses for what the grid shows
    // as 435.125.
    radio.channels[0].rxFrequency = u"435.12500"_s;
    radio.channels[0].txFrequency = u"435.12500"_s;
    QTemporaryDir files;
    const QString loaded = files.filePath(u"radio.DAT"_s);
    QVERIFY(!ProjectFile::write(loaded, encodeImage(radio)));
    SimProcess sim({u"--load"_s, loaded});
    QVERIFY(sim.start());
    WindowFixture f;
    // The port is set by hand instead of through startWithProject, because the project comes from
    // radio.DAT and not from a new save.
    f.writeParameters(QByteArray("\0\0\1", 3) + sim.device.toUtf8());
    MainWindow& w = f.start();
    QVERIFY(w.ports().isOpen());
    QVERIFY(w.openFile(loaded));
    if (!same) {
        // Entering 436 changes only channel 0's receive frequency, which gives exactly one
        // difference.
        enterFrequency(w.grid(), 1, 1, u"436"_s);
    }

    // Plan, undo depth and the unsaved flag are taken before the compare, so any change made by
    // the compare would show below.
    const StateSnapshot before = w.editingState().snapshot();
    const int undoSteps = w.history().stack().count();
    const bool unsaved = w.hasUnsavedChanges();
    command(w, "mnuCompareRadio")->trigger();
    CompareRadioDialog* dialog = w.compareRadioDialog();
    QSignalSpy compared(dialog, &CompareRadioDialog::compared);
    QVERIFY(compared.wait(30000));
    if (same) {
        QVERIFY(dialog->differences().isEmpty());
        QCOMPARE(dialog->summary(), u"No differences: the radio holds what the editor holds."_s);
    } else {
        QCOMPARE(dialog->differences().size(), 1);
        // A difference is named by its field path in the snapshot.
        QCOMPARE(dialog->differences().front().path, u"channels[0].rxFrequency"_s);
        QCOMPARE(dialog->findChild<QTreeWidget*>(u"lstDifferences"_s)->topLevelItemCount(), 1);
    }
    dialog->close();
    // Comparing reads the radio only: the plan, the undo stack and the unsaved flag are all as
    // they were.
    QCOMPARE(w.editingState().snapshot(), before);
    QCOMPARE(w.history().stack().count(), undoSteps);
    QCOMPARE(w.hasUnsavedChanges(), unsaved);
}

void TestWindowBench::listShowsTheUnitsToBeWritten_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced: every row drawn again, the old list kept") << true;
    QTest::newRow("not replaced: list and file as they were") << false;
}

void TestWindowBench::listShowsTheUnitsToBeWritten() {
    QFETCH(bool, replace);
    WindowFixture f;
    MainWindow& w = startWithProject(f);
    BenchDialog* dialog = openBench(w);
    numberTwoUnits(dialog);
    // Each shown row is unit, ID code and first information line joined by "|".
    QCOMPARE(dialog->shownRows(), (QStringList{u"01|101|UNIT 01"_s, u"02|102|UNIT 02"_s}));
    // The numbered list's bytes are kept to check that the file is left alone, or backed up,
    // later.
    const QByteArray numbered = readAll(f.path(u"fleet.job.csv"_s));
    // A list of the same length with other units.
    const QString other = f.path(u"customer.csv"_s);
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Same length as the numbered list, with a quoted field whose comma belongs to the value
        // "SMITH, J.".
        file.write("Unit,ID code,Info line 1\r\nD1,700,\"SMITH, J.\"\r\nD2,901,REORDERED\r\n");
    }
    f.dialogs.openAnswers = {other};
    // The answer to the question whether to replace the job's list.
    f.prompter.answers = {replace ? ButtonId::Yes : ButtonId::No};
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdLoadUnits"_s), Qt::LeftButton);
    // The replace question names the list file it would overwrite.
    QVERIFY(f.prompter.texts().constLast().contains(u"fleet.job.csv"_s));
    if (!replace) {
        QCOMPARE(dialog->shownRows(), (QStringList{u"01|101|UNIT 01"_s, u"02|102|UNIT 02"_s}));
        // Declining leaves the file byte for byte as it was.
        QCOMPARE(readAll(f.path(u"fleet.job.csv"_s)), numbered);
        return;
    }
    QCOMPARE(dialog->shownRows(), (QStringList{u"D1|700|SMITH, J."_s, u"D2|901|REORDERED"_s}));
    // Replacing keeps the old list's exact bytes in a backup file.
    QCOMPARE(readAll(dialog->replacedListBackup()), numbered);
    // A row chooses the unit it shows.
    auto* list = dialog->findChild<QTreeWidget*>(u"lstUnits"_s);
    list->setCurrentItem(list->topLevelItem(1));
    // nextUnit() indexes units(), so row 1 gives D2 with ID 901.
    QCOMPARE(dialog->units().at(dialog->nextUnit()).idCode, u"901"_s);
    QCOMPARE(dialog->findChild<QLabel*>(u"lblNextUnit"_s)->text(), u"Next: unit D2 (ID 901)"_s);
    // Numbering again over it: the same rows redrawn as the new units.
    f.prompter.answers = {ButtonId::Yes};
    numberTwoUnits(dialog);
    QCOMPARE(dialog->shownRows(), (QStringList{u"01|101|UNIT 01"_s, u"02|102|UNIT 02"_s}));
}

void TestWindowBench::jobProgressIsTheLog() {
    QTemporaryDir dumps;
    const QString dump = dumps.filePath(u"radio.DAT"_s);
    SimProcess radio({u"--dump"_s, dump});
    QVERIFY(radio.start());
    WindowFixture f;
    MainWindow& w = startWithProject(f);
    BenchDialog* dialog = openBench(w);
    auto* customer = dialog->findChild<QLineEdit*>(u"txtCustomer"_s);
    QTest::keyClicks(customer, u"Acme"_s);
    numberTwoUnits(dialog);
    addPort(dialog, radio.device);
    // One radio is programmed with unit 01 before the dialog is closed.
    pressEnterAndWait(dialog);
    QVERIFY(dialog->unitState(0).startsWith(u"Programmed"_s));
    dialog->close();

    // Closed and opened again, and after a restart: unit 01 is programmed, 02 is next.
    for (const bool restart : {false, true}) {
        if (restart) {
            // The old window is destroyed before start() makes a new one, which then opens the
            // saved project.
            f.window.reset();
            MainWindow& again = f.start();
            QVERIFY(again.openFile(f.path(u"fleet.DAT"_s)));
        }
        dialog = openBench(*f.window);
        QCOMPARE(dialog->findChild<QLineEdit*>(u"txtCustomer"_s)->text(), u"Acme"_s);
        QVERIFY2(dialog->unitState(0).startsWith(u"Programmed"_s), qPrintable(dialog->unitState(0)));
        QCOMPARE(dialog->unitState(1), u"Waiting"_s);
        // The programmed unit is passed over, so unit 02 is next.
        QCOMPARE(dialog->nextUnit(), 1);
        dialog->close();
    }

    // Choosing the programmed unit asks before its ID code goes to a second
    // radio, No by default; No writes nothing.
    dialog = openBench(*f.window);
    addPort(dialog, radio.device);
    auto* list = dialog->findChild<QTreeWidget*>(u"lstUnits"_s);
    // Choosing the already programmed unit makes it next, which leads to the question below.
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(dialog->nextUnit(), 0);
    f.prompter.shown.clear();
    f.prompter.answers = {ButtonId::No};
    // Return is pressed without pressEnterAndWait, because No means no write starts and no finish
    // signal would come.
    QTest::keyClick(dialog->findChild<QPushButton*>(u"cmdWrite"_s), Qt::Key_Return);
    QCOMPARE(f.prompter.shown.size(), 1);
    QCOMPARE(f.prompter.shown.front().type, MessageType::YesNoQuestion + MessageType::SecondButtonDefault);
    // The question names the ID code 101 that would end up in two radios.
    QVERIFY(f.prompter.texts().front().contains(u"101"_s));
    // Still one record, so No wrote nothing.
    QCOMPARE(recordsIn(f.logPath()).size(), 1);

    // Unit 02, then every unit is done and the dialog says so.
    list->setCurrentItem(list->topLevelItem(1));
    pressEnterAndWait(dialog);
    // Both units are now programmed, so no unit is next.
    QCOMPARE(dialog->nextUnit(), -1);
    QCOMPARE(dialog->findChild<QLabel*>(u"lblNextUnit"_s)->text(), u"Every unit is programmed"_s);
    f.prompter.shown.clear();
    // Enter with nothing left shows one message and writes nothing; the record count stays 2.
    QTest::keyClick(dialog->findChild<QPushButton*>(u"cmdWrite"_s), Qt::Key_Return);
    QCOMPARE(f.prompter.shown.size(), 1);
    QCOMPARE(recordsIn(f.logPath()).size(), 2);
    dialog->close();
    QVERIFY(radio.stop());
    // The same simulated radio last received unit 02.
    QCOMPARE(decodeImage(ProjectFile::read(dump).image).optionalFunctions.idCode, u"102"_s);
}

void TestWindowBench::roundGoesOnPastAFailingRadio() {
    SimProcess silent({u"--silent"_s});
    SimProcess good({});
    QVERIFY(silent.start());
    QVERIFY(good.start());
    WindowFixture f;
    MainWindow& w = startWithProject(f);
    BenchDialog* dialog = openBench(w);
    numberTwoUnits(dialog);
    addPort(dialog, silent.device);
    addPort(dialog, good.device);
    // Ticked ports, silent port first, so the round meets the failure before reaching the good
    // radio.
    dialog->findChild<QRadioButton*>(u"optTickedPorts"_s)->setChecked(true);
    pressEnterAndWait(dialog);
    // The silent radio failed and kept unit 01; the next port's radio got it.
    QVERIFY(dialog->unitState(0).startsWith(u"Programmed"_s));
    QCOMPARE(dialog->nextUnit(), 1);
    const QStringList lines = dialog->resultLines();
    QStringList roundLines;
    // Only the lines reporting this round are kept, one per port in the order written.
    for (const QString& line : lines) {
        if (line.contains(u"This round"_s)) {
            roundLines << line;
        }
    }
    QCOMPARE(roundLines.size(), 2);
    QVERIFY2(roundLines[0].contains(silent.device) && roundLines[0].contains(u"failed"_s, Qt::CaseInsensitive),
             qPrintable(roundLines[0]));
    QVERIFY2(roundLines[1].contains(good.device) && roundLines[1].contains(u"verified"_s), qPrintable(roundLines[1]));
    dialog->close();
}

void TestWindowBench::unsavedChangesAreSavedFirst_data() {
    QTest::addColumn<QString>("commandName");
    QTest::addColumn<bool>("save");
    // Three commands, each with Cancel and with Save: six rows.
    for (const char* name : {"mnuBench", "mnuUpdateChannels", "mnuWriteFleet"}) {
        QTest::addRow("%s, Cancel", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, Save", name) << QString::fromLatin1(name) << true;
    }
}

void TestWindowBench::unsavedChangesAreSavedFirst() {
    QFETCH(QString, commandName);
    QFETCH(bool, save);
    WindowFixture f;
    // Any port name is enough here: only the save question and the tool's opening are checked.
    MainWindow& w = startWithProject(f, u"sim"_s);
    // Entering a second channel leaves the saved project with unsaved changes.
    enterFrequency(w.grid(), 2, 1, u"462.5625"_s);
    QVERIFY(w.hasUnsavedChanges());
    f.prompter.shown.clear();
    f.prompter.answers = {save ? ButtonId::Save : ButtonId::Cancel};
    w.commands().action(commandName)->trigger();
    QVERIFY(!f.prompter.shown.isEmpty());
    QCOMPARE(f.prompter.shown.front().type, MessageType::SaveCancelQuestion);
    // The save question names the project file.
    QVERIFY(f.prompter.texts().front().contains(u"fleet.DAT"_s));
    // The tool widget is chosen by the command name.
    QWidget* tool = commandName == u"mnuBench"_s          ? static_cast<QWidget*>(w.benchDialog())
                    : commandName == u"mnuUpdateChannels"_s ? static_cast<QWidget*>(w.radioUpdateDialog())
                                                           : static_cast<QWidget*>(w.fleetWriteDialog());
    // The tool opens only after Save; Cancel leaves it closed.
    QCOMPARE(tool->isVisible(), save);
    QCOMPARE(w.hasUnsavedChanges(), !save);
    const StateSnapshot onDisk = decodeImage(ProjectFile::read(f.path(u"fleet.DAT"_s)).image);
    // Channel 1 is on disk only if Save was answered.
    QCOMPARE(onDisk.channels[1].rxFrequency.isEmpty(), !save);
    tool->close();
}

void TestWindowBench::programAgainWritesTheRecordsFile() {
    QTemporaryDir dumps;
    const QString first = dumps.filePath(u"first.DAT"_s);
    const QString replacement = dumps.filePath(u"replacement.DAT"_s);
    SimProcess firstRadio({u"--dump"_s, first});
    SimProcess replacementRadio({u"--dump"_s, replacement});
    QVERIFY(firstRadio.start());
    QVERIFY(replacementRadio.start());
    WindowFixture f;
    // The window's own port holds the radio that replaces the first one.
    MainWindow& w = startWithProject(f, replacementRadio.device);
    BenchDialog* dialog = openBench(w);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCustomer"_s), u"Acme"_s);
    numberTwoUnits(dialog);
    addPort(dialog, firstRadio.device);
    // The first radio, on the added port, gets unit 01.
    pressEnterAndWait(dialog);
    dialog->close();
    QVERIFY(firstRadio.stop());
    const QList<LogEntry> benched = recordsIn(f.logPath());
    QCOMPARE(benched.size(), 1);
    const LogEntry unitRecord = benched.front();
    // The record stores the project's absolute path, which programming again reads later.
    QCOMPARE(unitRecord.projectFile, QFileInfo(f.path(u"fleet.DAT"_s)).absoluteFilePath());

    // Something else in the window, not saved: programming the unit again asks
    // to save, names the port and the unit, and writes the record's file.
    w.activateWindow();
    // Waits until the window is active before typing into its grid.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    enterFrequency(w.grid(), 2, 1, u"462.5625"_s);
    QVERIFY(w.hasUnsavedChanges());
    f.prompter.shown.clear();
    // Two answers in order: Save for the save question, Yes for the question before writing.
    f.prompter.answers = {ButtonId::Save, ButtonId::Yes};
    // The spy is made before the call so that a record added by the write is caught.
    QSignalSpy recorded(&w.programmingLog(), &WindowLog::recordAdded);
    // True means the write was started, not that it ended well.
    QVERIFY(w.programUnitAgain(unitRecord));
    QVERIFY(recorded.wait(30000));
    // The save question, the one question before writing, then the write's result.
    QVERIFY2(f.prompter.shown.size() == 3, qPrintable(f.prompter.texts().join(u"\n---\n"_s)));
    QVERIFY(f.prompter.texts().at(2).contains(u"verified"_s));
    const QString question = f.prompter.texts().at(1);
    QVERIFY2(question.contains(replacementRadio.device) && question.contains(u"01"_s) &&
                 question.contains(u"fleet.DAT"_s),
             qPrintable(question));
    // The saved file changed since the unit was programmed: said.
    QVERIFY2(question.contains(u"changed"_s), qPrintable(question));
    // Waits until the transfer is over before stopping the radio, so the dump holds the finished
    // write.
    QTRY_VERIFY(!w.transfers().busy());
    QVERIFY(replacementRadio.stop());
    const StateSnapshot sent = decodeImage(ProjectFile::read(replacement).image);
    QCOMPARE(sent.optionalFunctions.idCode, u"101"_s);
    QCOMPARE(sent.embeddedInfo.infoLine1, u"UNIT 01"_s);
    // The saved edit 462.5625 reached the radio, stored with five decimals as 462.56250.
    QCOMPARE(sent.channels[1].rxFrequency, u"462.56250"_s);
    const LogEntry again = recordsIn(f.logPath()).front();
    QCOMPARE(again.customer, u"Acme"_s);
    QCOMPARE(again.job, u"fleet"_s);
    QCOMPARE(again.unitValues.unit, u"01"_s);
    // Programming again keeps the original record's project path.
    QCOMPARE(again.projectFile, unitRecord.projectFile);
    QCOMPARE(again.outcome, LogOutcome::Success);

    // The file gone: said, nothing written.
    QVERIFY(QFile::remove(f.path(u"fleet.DAT"_s)));
    f.prompter.shown.clear();
    // With the file gone, false is returned after one message naming fleet.DAT, and nothing is
    // written.
    QVERIFY(!w.programUnitAgain(unitRecord));
    QCOMPARE(f.prompter.shown.size(), 1);
    QVERIFY(f.prompter.texts().front().contains(u"fleet.DAT"_s));
}

// QTEST_MAIN makes the application object and runs the private slots; the moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestWindowBench)
#include "test_window_bench.moc"
