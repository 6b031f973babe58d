// The programming log as the window keeps it: every read, write and write and
// verify against a virtual radio on a pseudo-terminal is one record; a radio
// read again is recognised in the status line; a log that cannot be opened is
// told once while the radio work goes on; File → Programming log… lists,
// filters, exports and programs a unit again; the log's place is chosen and
// tested in its own dialog.
#include "common/log_records.h"
#include "common/file_bytes.h"
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/bench/log_csv.h"
#include "core/bench/log_detail.h"
#include "core/bench/log_setting.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/log/programming_log.h"
#include "core/project/csv_text.h"
#include "core/project/project_file.h"
#include "core/bench/known_radio.h"
#include "gui/app/window_log.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/dialogs/log_database_dialog.h"
#include "gui/dialogs/log_entry_texts.h"
#include "gui/dialogs/programming_log_dialog.h"
#include "link_texts/link_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

// Registers LogEntry with Qt's meta-type system so cellTexts_data can hold whole records in a data
// column and cellTexts can take them back with QFETCH.
Q_DECLARE_METATYPE(mzc::LogEntry)

namespace {

// Chooses which menu item runTransfer triggers; the data tables store it as an int and cast it
// back with Run(run).
enum class Run { Read, Write, Verify };

// Writes a plain file at path, replacing any file already there; the tests use it to put a file
// where a folder is needed. A failed open is recorded as a test failure, but QVERIFY returns only
// from this helper.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A window on the virtual radio's pseudo-terminal; English.
MainWindow& startOnDevice(WindowFixture& f, const QString& device) {
    // The third byte chooses the language (0 Simplified, 1 English, as the other window tests use
    // it) and the bytes after it name the port remembered from the last run, so the window starts
    // on the virtual radio.
    f.writeParameters(QByteArray("\0\0\1", 3) + device.toUtf8());
    return f.start();
}

// Runs a transfer from its menu item and waits until the commands are back.
void runTransfer(MainWindow& w, Run run) {
    // Read maps to mnureadFre, Write to mnuwriteFre, and anything else (Verify) to mnuWriteVerify.
    const char* item = run == Run::Read ? "mnureadFre" : run == Run::Write ? "mnuwriteFre" : "mnuWriteVerify";
    command(w, item)->trigger();
    // The commands go disabled at once when a transfer starts; without this check, the wait below
    // could succeed before the transfer had begun.
    QVERIFY(!w.sessionCommandsEnabled());
    // Twenty seconds leaves room for a silent radio to run into its time-out before the failure is
    // recorded.
    QTRY_VERIFY_WITH_TIMEOUT(w.sessionCommandsEnabled(), 20000);
}

// Builds a hand-made write record with fixed values (program version "test", port /dev/ttyUSB0,
// job J1 unless given) that the filter and export tests look for. verified is true only for a
// success; any other outcome leaves it empty.
LogEntry record(const QString& unit, const QString& customer, LogOutcome outcome, const QDateTime& at,
                const QString& idCode = {}, const QString& job = u"J1"_s) {
    LogEntry entry;
    entry.at = at;
    entry.programVersion = u"test"_s;
    entry.action = LogAction::Write;
    entry.port = u"/dev/ttyUSB0"_s;
    entry.unitValues.unit = unit;
    entry.unitValues.idCode = idCode;
    entry.customer = customer;
    entry.job = job;
    entry.outcome = outcome;
    entry.verified = outcome == LogOutcome::Success ? std::optional<bool>(true) : std::nullopt;
    return entry;
}

// A log of hand-made records: three customers' units over three days.
// The first record (unit 01 of Acme) names projectFile, when given, as the
// file it was programmed from.
void fillLog(const QString& path, const QString& projectFile = {}) {
    // open yields either the log or something else; the test stops unless it holds the log.
    auto opened = ProgrammingLog::open(LogDatabase::sqlite(path));
    QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
    auto& log = *std::get<std::unique_ptr<ProgrammingLog>>(opened);
    // Day 1 is 1 Dec 2026 at 09:00 local time, kept in UTC. The records fall at 09:00 and 09:01
    // that day, then one and two days later, so the list shows =SUM(A1), 03, 02, 01 from newest to
    // oldest. The formula-like unit and the comma in "Gamma, Ltd" exist for the CSV export test.
    const QDateTime day1 = QDate(2026, 12, 1).startOfDay().addSecs(9 * 3600).toUTC();
    QList<LogEntry> entries{
        record(u"01"_s, u"Acme"_s, LogOutcome::Success, day1, u"101"_s),
        record(u"02"_s, u"Acme"_s, LogOutcome::Failed, day1.addSecs(60), u"102"_s),
        record(u"03"_s, u"Beta"_s, LogOutcome::Success, day1.addDays(1), u"103"_s, u"Spring-2027"_s),
        record(u"=SUM(A1)"_s, u"Gamma, Ltd"_s, LogOutcome::Cancelled, day1.addDays(2), u"104"_s),
    };
    // Only unit 01 of Acme names a project file; when none is given, the field stays empty.
    entries.first().projectFile = projectFile;
    // appendAll's result is tested as false on success, as append's is elsewhere.
    QVERIFY(!log.appendAll(entries));
}

// Only warns when the dialog is hidden, because QVERIFY cannot be used in a function that returns
// a value; the caller's later checks fail instead.
ProgrammingLogDialog* openLogDialog(MainWindow& w) {
    command(w, "mnuProgrammingLog")->trigger();
    ProgrammingLogDialog* dialog = w.programmingLogDialog();
    if (!dialog->isVisible()) {
        qWarning("the log dialog is not shown");
    }
    return dialog;
}

// Reads the Unit column of each top-level row in the order shown, which the tests expect to be
// newest first.
QStringList unitsListed(ProgrammingLogDialog* dialog) {
    QStringList units;
    auto* list = dialog->findChild<QTreeWidget*>(u"lstLog"_s);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        units << list->topLevelItem(row)->text(static_cast<int>(LogColumn::Unit));
    }
    return units;
}

} // namespace

class TestWindowLog : public QObject {
    Q_OBJECT

private slots:
    // Both hooks set English, so every test function starts with English texts whatever language
    // an earlier test or a window's parameters left behind.
    void initTestCase() { setUiLanguage(Language::English); }
    void init() { setUiLanguage(Language::English); }
    void eachTransferIsOneRecord_data();
    void eachTransferIsOneRecord();
    void fleetWriteIsOneRecordPerRadio();
    void unitProgrammedAgainIsRecognisedWhenRead();
    void unknownRadioAddsNothing();
    void logThatCannotOpenIsToldOnce();
    void recordsNameTheCable();
    void dialogFilters_data();
    void dialogFilters();
    void dialogFollowsNewRecords();
    void cellTexts_data();
    void cellTexts();
    void exportWritesTheRecordsShown();
    void databaseDialogTestsAndKeeps_data();
    void databaseDialogTestsAndKeeps();
};

// The verified column encodes the optional flag as -1 (no value), 0 (false) or 1 (true), so rows
// can give it as a plain int; withDetail says whether the record must carry failure words and a
// code.
void TestWindowLog::eachTransferIsOneRecord_data() {
    QTest::addColumn<int>("run");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("verified"); // -1 none, 0 no, 1 yes
    QTest::addColumn<bool>("withDetail");

    QTest::newRow("read") << int(Run::Read) << QStringList{} << int(LogAction::Read)
                          << int(LogOutcome::Success) << -1 << false;
    QTest::newRow("write") << int(Run::Write) << QStringList{} << int(LogAction::Write)
                           << int(LogOutcome::Success) << -1 << false;
    // A write and verify is kept with the action Write; only its verified flag sets it apart from
    // a plain write.
    QTest::newRow("write and verify") << int(Run::Verify) << QStringList{} << int(LogAction::Write)
                                      << int(LogOutcome::Success) << 1 << false;
    // The simulator changes one byte in what it sends back (offset given as "0010"), so the
    // comparison after the write fails and the record is Failed with verified false.
    QTest::newRow("write and verify, a byte changed")
        << int(Run::Verify) << QStringList{u"--corrupt-byte"_s, u"0010"_s} << int(LogAction::Write)
        << int(LogOutcome::Failed) << 0 << true;
    QTest::newRow("read of a silent radio") << int(Run::Read) << QStringList{u"--silent"_s}
                                            << int(LogAction::Read) << int(LogOutcome::Failed) << -1 << true;
}

void TestWindowLog::eachTransferIsOneRecord() {
    QFETCH(int, run);
    QFETCH(QStringList, faults);
    QFETCH(int, action);
    QFETCH(int, outcome);
    QFETCH(int, verified);
    QFETCH(bool, withDetail);

    // The simulator starts first so its pseudo-terminal exists when the window opens the
    // remembered port.
    SimProcess sim(faults);
    QVERIFY(sim.start());
    WindowFixture f;
    MainWindow& w = startOnDevice(f, sim.device);
    QVERIFY(w.ports().isOpen());
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    // A saved project: its file name goes into the record.
    const QString project = f.path(u"fleet.DAT"_s);
    f.dialogs.saveAnswers = {project};
    command(w, "mnuSaveAs")->trigger();
    QVERIFY(QFile::exists(project));

    runTransfer(w, Run(run));
    const QList<LogEntry> records = recordsIn(f.logPath());
    QCOMPARE(records.size(), 1);
    const LogEntry& kept = records.front();
    QCOMPARE(int(kept.action), action);
    QCOMPARE(int(kept.outcome), outcome);
    // Turns the stored optional into the same -1/0/1 code the data row uses.
    QCOMPARE(kept.verified.has_value() ? int(*kept.verified) : -1, verified);
    QCOMPARE(kept.port, sim.device);
    QCOMPARE(kept.detail.isEmpty(), !withDetail);
    // A failure is kept as its code too, worded in the language it is read in.
    QCOMPARE(kept.detailCode.isEmpty(), !withDetail);
    // A record with no detail code gives no worded detail; a failure gives words in the current
    // (English) language.
    QCOMPARE(LinkTexts::logDetailText(kept).isEmpty(), !withDetail);
    const bool read = Run(run) == Run::Read;
    // The whole path of the saved file the window held.
    QCOMPARE(kept.projectFile, QFileInfo(project).absoluteFilePath());
    // A write is kept with the image sent, a failed read with none.
    if (!read) {
        // The expected hash is SHA-256 over the image encoded from the editor's current snapshot,
        // which is what the write sent.
        const CodeplugImage sent = encodeImage(w.editingState().snapshot());
        QCOMPARE(kept.imageSha256, QCryptographicHash::hash(sent.toByteArray(), QCryptographicHash::Sha256));
    } else {
        // A successful read keeps a hash of what it read; a failed read keeps none.
        QCOMPARE(kept.imageSha256.isEmpty(), outcome != int(LogOutcome::Success));
    }
}

void TestWindowLog::fleetWriteIsOneRecordPerRadio() {
    // The second radio corrupts a byte on read-back, so of the two writes, one verifies and one
    // does not.
    SimProcess first({});
    SimProcess second({u"--corrupt-byte"_s, u"0010"_s});
    QVERIFY(first.start());
    QVERIFY(second.start());
    WindowFixture f;
    // Only the language is given, with no remembered port; the fleet dialog gets its ports from
    // addPort below.
    f.writeParameters(QByteArray("\0\0\1", 3));
    MainWindow& w = f.start();
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    command(w, "mnuWriteFleet")->trigger();
    FleetWriteDialog* dialog = w.fleetWriteDialog();
    for (const QString& device : {first.device, second.device}) {
        dialog->addPort(device);
    }
    dialog->findChild<QRadioButton*>(u"optTickedPorts"_s)->setChecked(true);
    // Turning on the check makes each write be read back, which gives the true and false verified
    // values checked below.
    dialog->findChild<QCheckBox*>(u"chkVerify"_s)->setChecked(true);
    // The spy is made before writeRadios so that a signal sent during the call is not missed; the
    // wait allows up to thirty seconds for both radios.
    QSignalSpy finished(dialog, &FleetWriteDialog::writesFinished);
    dialog->writeRadios();
    QVERIFY(finished.wait(30000));
    dialog->close();

    QList<LogEntry> records = recordsIn(f.logPath());
    QCOMPARE(records.size(), 2);
    // The first radio's record first.
    std::stable_partition(records.begin(), records.end(),
                          [&](const LogEntry& entry) { return entry.port == first.device; });
    QCOMPARE(records[0].port, first.device);
    QCOMPARE(records[0].outcome, LogOutcome::Success);
    QCOMPARE(records[0].verified, std::optional<bool>(true));
    QCOMPARE(records[1].port, second.device);
    QCOMPARE(records[1].outcome, LogOutcome::Failed);
    QCOMPARE(records[1].verified, std::optional<bool>(false));
    QVERIFY(!records[1].detail.isEmpty());
    for (const LogEntry& entry : std::as_const(records)) {
        QCOMPARE(entry.action, LogAction::Write);
    }
}

void TestWindowLog::unitProgrammedAgainIsRecognisedWhenRead() {
    SimProcess sim({});
    QVERIFY(sim.start());
    WindowFixture f;
    MainWindow& w = startOnDevice(f, sim.device);
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    // The record names the saved project it was programmed from.
    const QString project = f.path(u"fleet.DAT"_s);
    f.dialogs.saveAnswers = {project};
    command(w, "mnuSaveAs")->trigger();
    // The log is filled after the save so unit 01's record can name the saved file's absolute
    // path, as the window would when it programs from that file.
    fillLog(f.logPath(), QFileInfo(project).absoluteFilePath());

    // The record of unit 01 of Acme (ID code 101), programmed again from the log.
    ProgrammingLogDialog* dialog = openLogDialog(w);
    auto* list = dialog->findChild<QTreeWidget*>(u"lstLog"_s);
    // Newest first puts unit 01, the oldest record, in the last row, which is then made current.
    QCOMPARE(unitsListed(dialog).constLast(), u"01"_s);
    list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
    auto* again = dialog->findChild<QPushButton*>(u"cmdProgramAgain"_s);
    QVERIFY(again->isEnabled());
    QTest::mouseClick(again, Qt::LeftButton);
    // Programming again runs a transfer; the wait ends when the window gives its commands back.
    QTRY_VERIFY_WITH_TIMEOUT(w.sessionCommandsEnabled(), 20000);
    // The editor keeps its own plan.
    QCOMPARE(w.editingState().optionalFunctions.idCode, OptionalFunctions{}.idCode);

    // refresh reloads the list, so entries().front() is the record just made, which carries over
    // the unit, ID code, customer and job of the chosen record.
    dialog->refresh();
    const LogEntry newest = dialog->entries().front();
    QCOMPARE(newest.unitValues.unit, u"01"_s);
    QCOMPARE(newest.unitValues.idCode, u"101"_s);
    QCOMPARE(newest.customer, u"Acme"_s);
    QCOMPARE(newest.job, u"J1"_s);
    QCOMPARE(newest.verified, std::optional<bool>(true));
    dialog->close();

    // Read back (the typed channel is not kept): the radio carries the unit's
    // ID code, and the line says which unit it is.
    f.prompter.answers = {ButtonId::No};
    runTransfer(w, Run::Read);
    QCOMPARE(w.editingState().optionalFunctions.idCode, u"101"_s);
    QCOMPARE(statusLine(w)->text(), LinkTexts::readSuccess());
    auto* note = w.findChild<QLabel*>(u"statusNote"_s);
    QVERIFY(note && note->isVisible());
    // The note's date is today because the newest record of unit 01 is the program-again write
    // made moments ago.
    QCOMPARE(note->text(), u"Unit 01 · customer Acme · job J1 · last programmed "_s +
                               QDate::currentDate().toString(Qt::ISODate));
    // The read's record names the unit the radio was recognised as.
    const LogEntry read = recordsIn(f.logPath()).front();
    QCOMPARE(read.action, LogAction::Read);
    QCOMPARE(read.unitValues.idCode, u"101"_s);
    QCOMPARE(read.unitValues.unit, u"01"_s);
}

// Every record names the cable behind the port as the port menu knows it: a
// virtual radio announced in a watched folder, as a USB cable shows under
// /dev/serial/by-id.
void TestWindowLog::recordsNameTheCable() {
    // The watched folder is a temporary directory; the simulator puts a link named after serial
    // CABLE42 into it, and the record keeps both the serial and that link's path.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SimProcess sim({u"--announce"_s, folder.path(), u"--serial"_s, u"CABLE42"_s});
    QVERIFY(sim.start());
    WindowFixture f;
    f.watchFolders = {folder.path()};
    MainWindow& w = startOnDevice(f, sim.device);
    QVERIFY(w.ports().isOpen());
    runTransfer(w, Run::Read);
    const QList<LogEntry> records = recordsIn(f.logPath());
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.front().cableSerial, u"CABLE42"_s);
    QCOMPARE(records.front().cableStablePath,
             QDir(folder.path()).filePath(u"usb-MZC216_Virtual_Radio_CABLE42-if00-port0"_s));
}

void TestWindowLog::unknownRadioAddsNothing() {
    SimProcess sim({});
    QVERIFY(sim.start());
    WindowFixture f;
    MainWindow& w = startOnDevice(f, sim.device);
    // The log knows other radios, and a radio written with an empty identity:
    // a blank radio is not taken for it.
    fillLog(f.logPath());
    {
        auto opened = ProgrammingLog::open(LogDatabase::sqlite(f.logPath()));
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        // record leaves the ID code empty, so this entry has the same blank identity a fresh
        // virtual radio reads as.
        LogEntry blank = record(u"BLANK"_s, u"Acme"_s, LogOutcome::Success, QDateTime::currentDateTimeUtc());
        QVERIFY(!std::get<std::unique_ptr<ProgrammingLog>>(opened)->append(blank));
    }
    runTransfer(w, Run::Read);
    // A blank radio is matched to no unit: the editor's ID code stays empty and the unit note
    // stays hidden.
    QVERIFY(w.editingState().optionalFunctions.idCode.isEmpty());
    QCOMPARE(statusLine(w)->text(), LinkTexts::readSuccess());
    QVERIFY(!w.findChild<QLabel*>(u"statusNote"_s)->isVisible());
}

void TestWindowLog::logThatCannotOpenIsToldOnce() {
    WindowFixture f;
    // A log file inside something that is a file, not a folder.
    writeFile(f.path(u"not-a-folder"_s), "x");
    QDir().mkpath(f.path(u"config"_s));
    QVERIFY(!writeLogSetting(f.path(u"not-a-folder/log.sqlite"_s), f.logSettingPath()));
    // The window starts on the port named "sim"; both transfers run, and each would need the log.
    f.writeParameters(QByteArray("\0\0\1sim", 6));
    MainWindow& w = f.start();
    runTransfer(w, Run::Read);
    runTransfer(w, Run::Write);
    QCOMPARE(statusLine(w)->text().isEmpty(), false);
    QStringList told;
    // Only messages that mention the programming log are counted; there must be exactly one,
    // although two transfers ran.
    for (const QString& text : f.prompter.texts()) {
        if (text.contains(u"Programming log"_s, Qt::CaseInsensitive)) {
            told << text;
        }
    }
    QCOMPARE(told.size(), 1);
    // The message names the menu path where the log's place can be changed.
    QVERIFY(told.front().contains(u"Program → Programming log database…"_s));
    // The radio work went on: the write's result is the line.
    QCOMPARE(statusLine(w)->text().contains(LinkTexts::writeSuccess()), true);
}

void TestWindowLog::dialogFilters_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("until");
    // The result combo's index: 0 lists every result, 1 successes, 2 failures, as the rows that
    // use 1 and 2 show.
    QTest::addColumn<int>("result"); // the result list's position, 0 every result
    QTest::addColumn<QStringList>("units");

    const QDate none;
    QTest::newRow("everything, newest first") << QString() << QString() << QString() << none << none << 0
                                              << QStringList{u"=SUM(A1)"_s, u"03"_s, u"02"_s, u"01"_s};
    QTest::newRow("a customer, any case")
        << u"acme"_s << QString() << QString() << none << none << 0 << QStringList{u"02"_s, u"01"_s};
    QTest::newRow("a unit") << QString() << u"03"_s << QString() << none << none << 0 << QStringList{u"03"_s};
    QTest::newRow("failed only") << QString() << QString() << QString() << none << none << 2 << QStringList{u"02"_s};
    // From and until are both 2 Dec 2026, and the record made that day is still listed, so both
    // ends count.
    QTest::newRow("one day, both ends included")
        << QString() << QString() << QString() << QDate(2026, 12, 2) << QDate(2026, 12, 2) << 0
        << QStringList{u"03"_s};
    QTest::newRow("from a day on") << QString() << QString() << QString() << QDate(2026, 12, 2) << none << 0
                                   << QStringList{u"=SUM(A1)"_s, u"03"_s};
    QTest::newRow("until a day") << QString() << QString() << QString() << none << QDate(2026, 12, 1) << 0
                                 << QStringList{u"02"_s, u"01"_s};
    QTest::newRow("customer and success")
        << u"Acme"_s << QString() << QString() << none << none << 1 << QStringList{u"01"_s};
    // What is typed is found within the values.
    QTest::newRow("part of a customer") << u"CM"_s << QString() << QString() << none << none << 0
                                        << QStringList{u"02"_s, u"01"_s};
    QTest::newRow("part of a unit") << QString() << u"3"_s << QString() << none << none << 0
                                    << QStringList{u"03"_s};
    QTest::newRow("a job, in part and any case")
        << QString() << QString() << u"spring"_s << none << none << 0 << QStringList{u"03"_s};
    QTest::newRow("a job no record has") << QString() << QString() << u"J2"_s << none << none << 0
                                         << QStringList{};
    // A percent sign matches nothing, so it is searched for as a character and not taken as a
    // wildcard.
    QTest::newRow("a percent sign is a character")
        << u"%"_s << QString() << QString() << none << none << 0 << QStringList{};
}

void TestWindowLog::dialogFilters() {
    QFETCH(QString, customer);
    QFETCH(QString, unit);
    QFETCH(QString, job);
    QFETCH(QDate, from);
    QFETCH(QDate, until);
    QFETCH(int, result);
    QFETCH(QStringList, units);

    WindowFixture f;
    MainWindow& w = f.start();
    fillLog(f.logPath());
    ProgrammingLogDialog* dialog = openLogDialog(w);
    // Typed and chosen as a user does.
    dialog->findChild<QLineEdit*>(u"txtCustomer"_s)->setFocus();
    // keyClicks with an empty string types nothing, so a field a row leaves empty stays
    // unfiltered.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCustomer"_s), customer);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtUnit"_s), unit);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtJob"_s), job);
    if (from.isValid()) {
        dialog->findChild<QCheckBox*>(u"chkFrom"_s)->setChecked(true);
        dialog->findChild<QDateEdit*>(u"dtpFrom"_s)->setDate(from);
    }
    if (until.isValid()) {
        dialog->findChild<QCheckBox*>(u"chkUntil"_s)->setChecked(true);
        dialog->findChild<QDateEdit*>(u"dtpUntil"_s)->setDate(until);
    }
    // The result is chosen last; the list shown then must equal the row's units in order.
    dialog->findChild<QComboBox*>(u"cboResult"_s)->setCurrentIndex(result);
    QCOMPARE(unitsListed(dialog), units);
}

// A record kept while the log is shown (here as a bench keeps its records,
// straight into the window's log) is listed at once; the chosen record stays chosen.
void TestWindowLog::dialogFollowsNewRecords() {
    WindowFixture f;
    MainWindow& w = f.start();
    fillLog(f.logPath());
    ProgrammingLogDialog* dialog = openLogDialog(w);
    auto* list = dialog->findChild<QTreeWidget*>(u"lstLog"_s);
    QCOMPARE(unitsListed(dialog).size(), 4);
    // Row 2 holds unit 02 (=SUM(A1), 03, 02, 01 from the top).
    list->setCurrentItem(list->topLevelItem(2)); // unit 02
    LogEntry added = record(u"05"_s, u"Acme"_s, LogOutcome::Success, QDateTime::currentDateTimeUtc());
    // The record goes straight into the window's own log object, not through a transfer or the
    // dialog.
    ProgrammingLog* log = w.programmingLog().log();
    QVERIFY(log);
    QVERIFY(!log->append(added));
    // QTRY waits because the dialog takes up the new record through the event loop and not within
    // append.
    QTRY_COMPARE(unitsListed(dialog), (QStringList{u"05"_s, u"=SUM(A1)"_s, u"03"_s, u"02"_s, u"01"_s}));
    QCOMPARE(list->currentItem()->text(int(LogColumn::Unit)), u"02"_s);
    // A record the filter leaves out changes nothing shown.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCustomer"_s), u"acme"_s);
    LogEntry other = record(u"06"_s, u"Beta"_s, LogOutcome::Success, QDateTime::currentDateTimeUtc());
    QVERIFY(!log->append(other));
    // Letting pending events run first means a refresh that wrongly listed Beta's record would
    // show up before the comparison.
    QTest::qWait(0);
    QTRY_COMPARE(unitsListed(dialog), (QStringList{u"05"_s, u"02"_s, u"01"_s}));
    QCOMPARE(list->currentItem()->text(int(LogColumn::Unit)), u"02"_s);
}

void TestWindowLog::cellTexts_data() {
    QTest::addColumn<LogEntry>("entry");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // Every entry has ID code 107 but no unit, so the Unit column shows whether the ID code is
    // ever used in place of a unit.
    const auto entry = [](LogAction action, std::optional<bool> verified) {
        LogEntry e;
        e.action = action;
        e.verified = verified;
        e.unitValues.idCode = u"107"_s;
        return e;
    };
    const int verifiedColumn = int(LogColumn::Verified);
    QTest::newRow("read back and agreed") << entry(LogAction::Write, true) << verifiedColumn << u"Yes"_s;
    QTest::newRow("read back and differed") << entry(LogAction::Write, false) << verifiedColumn << u"No"_s;
    QTest::newRow("a write not compared") << entry(LogAction::Write, std::nullopt) << verifiedColumn
                                          << u"—"_s;
    QTest::newRow("a bench radio not compared")
        << entry(LogAction::Bench, std::nullopt) << verifiedColumn << u"—"_s;
    QTest::newRow("a read") << entry(LogAction::Read, std::nullopt) << verifiedColumn << QString();
    QTest::newRow("no unit: not the ID code") << entry(LogAction::Read, std::nullopt) << int(LogColumn::Unit)
                                              << QString();
    LogEntry recognised = entry(LogAction::Read, std::nullopt);
    recognised.unitValues.unit = u"07"_s;
    QTest::newRow("a recognised unit") << recognised << int(LogColumn::Unit) << u"07"_s;
    // A detail kept as a code is worded in the language of the window; one kept
    // before codes shows its words.
    LogEntry coded = entry(LogAction::Write, std::nullopt);
    SessionFailure lost;
    lost.kind = SessionFailure::Kind::DeviceLost;
    lost.command = SessionCommand::Write;
    lost.port = u"/dev/ttyUSB0"_s;
    // The stored words differ from what the code says; the cell must show the code's wording.
    coded.detail = u"通信中断"_s;
    coded.detailCode = logDetailCode(lost);
    // (The words are those of the window's language when the test runs: see cellTexts.)
    QTest::newRow("a coded detail") << coded << int(LogColumn::Detail) << u"DEVICE LOST"_s;
    LogEntry old = entry(LogAction::Write, std::nullopt);
    old.detail = u"校验失败：旧的说明"_s;
    QTest::newRow("words from before codes") << old << int(LogColumn::Detail) << u"校验失败：旧的说明"_s;
    LogEntry unknown = old;
    // A code of a version this program does not know falls back to the words kept with the record.
    unknown.detailCode = u"{\"v\":9,\"key\":\"from-a-newer-program\"}"_s;
    QTest::newRow("a code of a newer program") << unknown << int(LogColumn::Detail) << u"校验失败：旧的说明"_s;
}

void TestWindowLog::cellTexts() {
    QFETCH(LogEntry, entry);
    QFETCH(int, column);
    QFETCH(QString, text);
    if (text == u"DEVICE LOST"_s) {
        text = LinkTexts::deviceLost(u"/dev/ttyUSB0"_s);
        // The Chinese words stored with the record are not shown; the code is worded in the
        // current language.
        QVERIFY(text.contains(u"went away"_s)); // English, whatever language the record was kept in
    }
    QCOMPARE(logCellText(entry, LogColumn(column)), text);
}

void TestWindowLog::exportWritesTheRecordsShown() {
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\1", 3));
    MainWindow& w = f.start();
    fillLog(f.logPath());
    ProgrammingLogDialog* dialog = openLogDialog(w);
    // The customer filter ignores case, so "gamma, ltd" leaves only the =SUM(A1) record.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCustomer"_s), u"gamma, ltd"_s);
    QCOMPARE(unitsListed(dialog).size(), 1);
    const QString path = f.path(u"log.csv"_s);
    f.dialogs.saveAnswers = {path};
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdExport"_s), Qt::LeftButton);
    const QByteArray bytes = readAll(path);
    // The CSV `mzc216-cli log --csv` writes: every field of the record shown.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    const CsvReadResult csv = readCsv(QString::fromUtf8(bytes.mid(3)), {10, 64});
    // Two CSV records: the header and the one record shown.
    QCOMPARE(csv.records.size(), std::size_t(2));
    const QStringList header = csv.records.at(0).fields;
    QCOMPARE(header, logCsvHeader());
    const QStringList fields = csv.records.at(1).fields;
    QCOMPARE(fields.size(), header.size());
    // Fields are looked up by header name, so the test does not depend on the column order.
    const auto field = [&](const char* name) { return fields.at(header.indexOf(QLatin1String(name))); };
    QCOMPARE(field("Time (UTC)"),
             QDate(2026, 12, 3).startOfDay().addSecs(9 * 3600).toUTC().toString(Qt::ISODateWithMs));
    QVERIFY(field("Time (UTC)").endsWith(u'Z'));
    QCOMPARE(field("Action"), u"write"_s);
    QCOMPARE(field("Outcome"), u"cancelled"_s);
    // Cancelled is not a success, so record left verified empty, and the field is empty.
    QCOMPARE(field("Verified"), QString());
    // A unit that looks like a formula stays text; a comma is quoted.
    QCOMPARE(field("Unit"), u"'=SUM(A1)"_s);
    QCOMPARE(field("ID code"), u"104"_s);
    QCOMPARE(field("Customer"), u"Gamma, Ltd"_s);
    QCOMPARE(field("Job"), u"J1"_s);
    QCOMPARE(field("Port"), u"/dev/ttyUSB0"_s);
    QCOMPARE(field("Program version"), u"test"_s);
    QCOMPARE(field("Record"), QString::number(dialog->entries().front().id));
}

void TestWindowLog::databaseDialogTestsAndKeeps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tested"); // Test pressed before OK
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("kept");

    // FILE is replaced by a path in the fixture's folder; an empty text keeps the default log and
    // is stored as empty.
    QTest::newRow("an SQLite file") << u"FILE"_s << true << true << true;
    QTest::newRow("a file in a file, after its Test failed") << u"FILE/inside.sqlite"_s << true << false << false;
    QTest::newRow("a file in a file, without a Test") << u"FILE/inside.sqlite"_s << false << false << false;
    QTest::newRow("an address of no known kind") << u"mysql://host/db"_s << true << false << false;
    QTest::newRow("empty: the default log") << QString() << true << true << true;
}

void TestWindowLog::databaseDialogTestsAndKeeps() {
    QFETCH(QString, text);
    QFETCH(bool, tested);
    QFETCH(bool, opens);
    QFETCH(bool, kept);

    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\1", 3)); // English
    MainWindow& w = f.start();
    // A plain file named plain makes any path inside it impossible to create.
    writeFile(f.path(u"plain"_s), "x");
    // FILE/ is replaced first; the other order would turn FILE/inside.sqlite into
    // chosen.sqlite/inside.sqlite instead of a path inside the plain file.
    text.replace(u"FILE/"_s, f.path(u"plain/"_s));
    text.replace(u"FILE"_s, f.path(u"chosen.sqlite"_s));
    const QString before = f.path(u"before.sqlite"_s);
    // The setting in force before the dialog opens, which the dialog must show and keep when it
    // refuses.
    QVERIFY(!writeLogSetting(before, f.logSettingPath()));
    command(w, "mnuLogDatabase")->trigger();
    LogDatabaseDialog* dialog = w.logDatabaseDialog();
    QVERIFY(dialog->isVisible());
    auto* edit = dialog->findChild<QLineEdit*>(u"txtLogDatabase"_s);
    QCOMPARE(edit->text(), before);
    edit->clear();
    QTest::keyClicks(edit, text);
    if (tested) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdTest"_s), Qt::LeftButton);
        // Test shows exactly one message: information when the log opens, a warning when it does
        // not.
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.front().type, opens ? MessageType::Information : MessageType::Warning);
    }
    // Counts the messages before OK, so a refusal must add exactly one more.
    const qsizetype told = f.prompter.shown.size();
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    // OK closes the dialog only when the new place is kept; otherwise the dialog stays open and
    // the old setting stays.
    QCOMPARE(dialog->isVisible(), !kept);
    QCOMPARE(readLogSetting(f.logSettingPath()), kept ? text : before);
    if (kept) {
        return;
    }
    // Refused with the reason and the way out: correct and test, or cancel.
    QCOMPARE(f.prompter.shown.size(), told + 1);
    const QString refusal = f.prompter.texts().constLast();
    QCOMPARE(f.prompter.shown.constLast().type, MessageType::Warning);
    // The refusal names the old place and the Cancel way out.
    QVERIFY2(refusal.contains(u"Cancel"_s) && refusal.contains(before), qPrintable(refusal));
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdCancel"_s), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // Cancel closes the dialog and leaves the earlier setting in force.
    QCOMPARE(readLogSetting(f.logSettingPath()), before);
}

QTEST_MAIN(TestWindowLog)
#include "test_window_log.moc"
