// The programming log as the window keeps it: every read, write and write and
// verify against a virtual radio on a pseudo-terminal is one record; a radio
// read again is recognised in the status line; a log that cannot be opened is
// told once while the radio work goes on; File → Programming log… lists,
// filters, exports and programs a unit again; the log's place is chosen and
// tested in its own dialog.
#include "common/file_bytes.h"
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/bench/log_setting.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/log/programming_log.h"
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

namespace {

enum class Run { Read, Write, Verify };

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A window on the virtual radio's pseudo-terminal; English.
MainWindow& startOnDevice(WindowFixture& f, const QString& device) {
    f.writeParameters(QByteArray("\0\0\1", 3) + device.toUtf8());
    return f.start();
}

// Runs a transfer from its menu item and waits until the commands are back.
void runTransfer(MainWindow& w, Run run) {
    const char* item = run == Run::Read ? "mnureadFre" : run == Run::Write ? "mnuwriteFre" : "mnuWriteVerify";
    command(w, item)->trigger();
    QVERIFY(!w.sessionCommandsEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(w.sessionCommandsEnabled(), 20000);
}

// The records of a log file, newest first.
QList<LogEntry> recordsIn(const QString& path) {
    auto opened = ProgrammingLog::open(LogDatabase::sqlite(path));
    if (!std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened)) {
        qWarning("the log did not open: %s", qPrintable(std::get<QString>(opened)));
        return {};
    }
    auto listed = std::get<std::unique_ptr<ProgrammingLog>>(opened)->list(LogFilter{});
    return std::holds_alternative<QList<LogEntry>>(listed) ? std::get<QList<LogEntry>>(listed)
                                                           : QList<LogEntry>{};
}

LogEntry record(const QString& unit, const QString& customer, LogOutcome outcome, const QDateTime& at,
                const QString& idCode = {}) {
    LogEntry entry;
    entry.at = at;
    entry.programVersion = u"test"_s;
    entry.action = LogAction::Write;
    entry.port = u"/dev/ttyUSB0"_s;
    entry.unitValues.unit = unit;
    entry.unitValues.idCode = idCode;
    entry.customer = customer;
    entry.job = u"J1"_s;
    entry.outcome = outcome;
    entry.verified = outcome == LogOutcome::Success ? std::optional<bool>(true) : std::nullopt;
    return entry;
}

// A log of hand-made records: three customers' units over three days.
void fillLog(const QString& path) {
    auto opened = ProgrammingLog::open(LogDatabase::sqlite(path));
    QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
    auto& log = *std::get<std::unique_ptr<ProgrammingLog>>(opened);
    const QDateTime day1 = QDate(2026, 12, 1).startOfDay().addSecs(9 * 3600).toUTC();
    QList<LogEntry> entries{
        record(u"01"_s, u"Acme"_s, LogOutcome::Success, day1, u"101"_s),
        record(u"02"_s, u"Acme"_s, LogOutcome::Failed, day1.addSecs(60), u"102"_s),
        record(u"03"_s, u"Beta"_s, LogOutcome::Success, day1.addDays(1), u"103"_s),
        record(u"=SUM(A1)"_s, u"Gamma, Ltd"_s, LogOutcome::Cancelled, day1.addDays(2), u"104"_s),
    };
    QVERIFY(!log.appendAll(entries));
}

ProgrammingLogDialog* openLogDialog(MainWindow& w) {
    command(w, "mnuProgrammingLog")->trigger();
    ProgrammingLogDialog* dialog = w.programmingLogDialog();
    if (!dialog->isVisible()) {
        qWarning("the log dialog is not shown");
    }
    return dialog;
}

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
    void initTestCase() { setUiLanguage(Language::English); }
    void init() { setUiLanguage(Language::English); }
    void eachTransferIsOneRecord_data();
    void eachTransferIsOneRecord();
    void fleetWriteIsOneRecordPerRadio();
    void unitProgrammedAgainIsRecognisedWhenRead();
    void unknownRadioAddsNothing();
    void logThatCannotOpenIsToldOnce();
    void dialogFilters_data();
    void dialogFilters();
    void exportWritesTheRecordsShown();
    void databaseDialogTestsAndKeeps_data();
    void databaseDialogTestsAndKeeps();
};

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
    QTest::newRow("write and verify") << int(Run::Verify) << QStringList{} << int(LogAction::Write)
                                      << int(LogOutcome::Success) << 1 << false;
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
    QCOMPARE(kept.verified.has_value() ? int(*kept.verified) : -1, verified);
    QCOMPARE(kept.port, sim.device);
    QCOMPARE(kept.detail.isEmpty(), !withDetail);
    const bool read = Run(run) == Run::Read;
    QCOMPARE(kept.projectFile, u"fleet.DAT"_s);
    // A write is kept with the image sent, a failed read with none.
    if (!read) {
        const CodeplugImage sent = encodeImage(w.editingState().snapshot());
        QCOMPARE(kept.imageSha256, QCryptographicHash::hash(sent.toByteArray(), QCryptographicHash::Sha256));
    } else {
        QCOMPARE(kept.imageSha256.isEmpty(), outcome != int(LogOutcome::Success));
    }
}

void TestWindowLog::fleetWriteIsOneRecordPerRadio() {
    SimProcess first({});
    SimProcess second({u"--corrupt-byte"_s, u"0010"_s});
    QVERIFY(first.start());
    QVERIFY(second.start());
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\1", 3));
    MainWindow& w = f.start();
    enterFrequency(w.grid(), 1, 1, u"435.125"_s);
    command(w, "mnuWriteFleet")->trigger();
    FleetWriteDialog* dialog = w.fleetWriteDialog();
    for (const QString& device : {first.device, second.device}) {
        dialog->addPort(device);
    }
    dialog->findChild<QRadioButton*>(u"optTickedPorts"_s)->setChecked(true);
    dialog->findChild<QCheckBox*>(u"chkVerify"_s)->setChecked(true);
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
    fillLog(f.logPath());

    // The record of unit 01 of Acme (ID code 101), programmed again from the log.
    ProgrammingLogDialog* dialog = openLogDialog(w);
    auto* list = dialog->findChild<QTreeWidget*>(u"lstLog"_s);
    QCOMPARE(unitsListed(dialog).constLast(), u"01"_s);
    list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
    auto* again = dialog->findChild<QPushButton*>(u"cmdProgramAgain"_s);
    QVERIFY(again->isEnabled());
    QTest::mouseClick(again, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.sessionCommandsEnabled(), 20000);
    // The editor keeps its own plan.
    QCOMPARE(w.editingState().optionalFunctions.idCode, OptionalFunctions{}.idCode);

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
    QCOMPARE(note->text(), u"Unit 01 · customer Acme · job J1 · last programmed "_s +
                               QDate::currentDate().toString(Qt::ISODate));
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
        LogEntry blank = record(u"BLANK"_s, u"Acme"_s, LogOutcome::Success, QDateTime::currentDateTimeUtc());
        QVERIFY(!std::get<std::unique_ptr<ProgrammingLog>>(opened)->append(blank));
    }
    runTransfer(w, Run::Read);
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
    f.writeParameters(QByteArray("\0\0\1sim", 6));
    MainWindow& w = f.start();
    runTransfer(w, Run::Read);
    runTransfer(w, Run::Write);
    QCOMPARE(statusLine(w)->text().isEmpty(), false);
    QStringList told;
    for (const QString& text : f.prompter.texts()) {
        if (text.contains(u"Programming log"_s, Qt::CaseInsensitive)) {
            told << text;
        }
    }
    QCOMPARE(told.size(), 1);
    QVERIFY(told.front().contains(u"Program → Programming log database…"_s));
    // The radio work went on: the write's result is the line.
    QCOMPARE(statusLine(w)->text().contains(LinkTexts::writeSuccess()), true);
}

void TestWindowLog::dialogFilters_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<int>("result"); // the result list's position, 0 every result
    QTest::addColumn<QStringList>("units");

    const QDate none;
    QTest::newRow("everything, newest first") << QString() << QString() << none << none << 0
                                              << QStringList{u"=SUM(A1)"_s, u"03"_s, u"02"_s, u"01"_s};
    QTest::newRow("a customer, any case")
        << u"acme"_s << QString() << none << none << 0 << QStringList{u"02"_s, u"01"_s};
    QTest::newRow("a unit") << QString() << u"03"_s << none << none << 0 << QStringList{u"03"_s};
    QTest::newRow("failed only") << QString() << QString() << none << none << 2 << QStringList{u"02"_s};
    QTest::newRow("one day, both ends included")
        << QString() << QString() << QDate(2026, 12, 2) << QDate(2026, 12, 2) << 0 << QStringList{u"03"_s};
    QTest::newRow("from a day on") << QString() << QString() << QDate(2026, 12, 2) << none << 0
                                   << QStringList{u"=SUM(A1)"_s, u"03"_s};
    QTest::newRow("until a day") << QString() << QString() << none << QDate(2026, 12, 1) << 0
                                 << QStringList{u"02"_s, u"01"_s};
    QTest::newRow("customer and success")
        << u"Acme"_s << QString() << none << none << 1 << QStringList{u"01"_s};
}

void TestWindowLog::dialogFilters() {
    QFETCH(QString, customer);
    QFETCH(QString, unit);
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
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCustomer"_s), customer);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtUnit"_s), unit);
    if (from.isValid()) {
        dialog->findChild<QCheckBox*>(u"chkFrom"_s)->setChecked(true);
        dialog->findChild<QDateEdit*>(u"dtpFrom"_s)->setDate(from);
    }
    if (until.isValid()) {
        dialog->findChild<QCheckBox*>(u"chkUntil"_s)->setChecked(true);
        dialog->findChild<QDateEdit*>(u"dtpUntil"_s)->setDate(until);
    }
    dialog->findChild<QComboBox*>(u"cboResult"_s)->setCurrentIndex(result);
    QCOMPARE(unitsListed(dialog), units);
}

void TestWindowLog::exportWritesTheRecordsShown() {
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0\1", 3));
    MainWindow& w = f.start();
    fillLog(f.logPath());
    ProgrammingLogDialog* dialog = openLogDialog(w);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCustomer"_s), u"gamma, ltd"_s);
    QCOMPARE(unitsListed(dialog).size(), 1);
    const QString path = f.path(u"log.csv"_s);
    f.dialogs.saveAnswers = {path};
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdExport"_s), Qt::LeftButton);
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 3); // header, one record, the last line's end
    QCOMPARE(lines[0], u"Time,Action,Unit,Customer,Job,Port,Result,Verified,Project file,Details"_s);
    const QString time = QDate(2026, 12, 3).startOfDay().addSecs(9 * 3600).toString(u"yyyy-MM-dd HH:mm:ss"_s);
    // A unit that looks like a formula stays text; a comma is quoted.
    QCOMPARE(lines[1], time + u",Write,'=SUM(A1),\"Gamma, Ltd\",J1,/dev/ttyUSB0,Cancelled,,,"_s);
    QCOMPARE(lines[2], QString());
}

void TestWindowLog::databaseDialogTestsAndKeeps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("kept");

    QTest::newRow("an SQLite file") << u"FILE"_s << true << true;
    QTest::newRow("a file in a file") << u"FILE/inside.sqlite"_s << false << true;
    QTest::newRow("an address of no known kind") << u"mysql://host/db"_s << false << false;
    QTest::newRow("empty: the default log") << QString() << true << true;
}

void TestWindowLog::databaseDialogTestsAndKeeps() {
    QFETCH(QString, text);
    QFETCH(bool, opens);
    QFETCH(bool, kept);

    WindowFixture f;
    MainWindow& w = f.start();
    writeFile(f.path(u"plain"_s), "x");
    text.replace(u"FILE/"_s, f.path(u"plain/"_s));
    text.replace(u"FILE"_s, f.path(u"chosen.sqlite"_s));
    const QString before = readLogSetting(f.logSettingPath());
    command(w, "mnuLogDatabase")->trigger();
    LogDatabaseDialog* dialog = w.logDatabaseDialog();
    QVERIFY(dialog->isVisible());
    auto* edit = dialog->findChild<QLineEdit*>(u"txtLogDatabase"_s);
    QCOMPARE(edit->text(), before);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdTest"_s), Qt::LeftButton);
    QCOMPARE(f.prompter.shown.size(), 1);
    QCOMPARE(f.prompter.shown.front().type, opens ? MessageType::Information : MessageType::Warning);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    QCOMPARE(dialog->isVisible(), !kept);
    QCOMPARE(readLogSetting(f.logSettingPath()), kept ? text : before);
}

QTEST_MAIN(TestWindowLog)
#include "test_window_log.moc"
