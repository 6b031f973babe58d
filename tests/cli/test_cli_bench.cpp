// The dealer's commands of mzc216-cli, run as a program against virtual radios
// on pseudo-terminals: bench (a fleet radio after radio), log (the records it
// keeps), check (the plan check's exit status), diff against the radio on a
// port, and write --keep-radio-identity (an update that keeps the radio's own
// values), with a real SQLite log in a folder of the test.

#include "bench_core/unit_values_text.h"
#include "common/link_test_support.h"
#include "common/sim_process.h"
#include "core/image/image_codec.h"
#include "core/project/csv_text.h"
#include "core/project/project_file.h"
#include "core/project/unit_list.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <vector>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// exitCode stays -1 when the program did not start, did not end within the time allowed, or did
// not exit normally. out and err hold the non-empty lines of each stream.
struct CliRun {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

QStringList lines(const QByteArray& bytes) {
    // SkipEmptyParts drops the empty piece after the final newline, so the list sizes equal the
    // numbers of lines printed.
    return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
}

// The identity a radio's memory holds, from the sim's dump.
UnitValues heldIdentity(const QString& dump) {
    // Reads the dump as a project file, decodes its image and takes the unit's identity values
    // from it.
    return identityOf(decodeImage(ProjectFile::read(dump).image));
}

UnitValues unit(const QString& name, const QString& id, const QString& info1) {
    UnitValues values;
    values.unit = name;
    values.idCode = id;
    values.infoLine1 = info1;
    return values;
}

} // namespace

// The plan files are written once in initTestCase and shared by every test. Each test starts its
// own SimProcess radios, passes their device paths to the CLI with --port, and reads what a radio
// held from the dump it writes when it stops.
class TestCliBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void benchOverThreePorts();
    void failedRadioKeepsItsUnit();
    void secondBenchGivesNoIdentityTwice();
    void eachEnterGoesRoundThePorts();
    void cancelWhileWaitingForEnter();
    void unitListBesideTheProject();
    void benchRefuses_data();
    void benchRefuses();
    void logListing_data();
    void logListing();
    void logCsv();
    void checkExitStatus_data();
    void checkExitStatus();
    void diffWithTheRadio_data();
    void diffWithTheRadio();
    void updateKeepsTheRadiosIdentity();
    void updateWithoutBackupWritesNothing();
    void writeRefusesPlanErrors();
    void writeTellsWarningsAndGoesOn();
    void readAndWriteAreRecorded_data();
    void readAndWriteAreRecorded();

private:
    // dir_ lives as long as the test object, so files written by one test stay available to later
    // ones.
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Runs the CLI with the given standard input. An empty environment means environment_ is used.
    CliRun runCli(const QStringList& arguments, const QByteArray& input = {},
                  const QProcessEnvironment& environment = {});
    // Runs a bench of units 01..03 over three radios into the log logName.
    void benchIntoLog(const QString& logName);

    QTemporaryDir dir_;
    QProcessEnvironment environment_;
    // plan_ is compared with the channels the radios hold after a write.
    StateSnapshot plan_; // a clean plan
    QString planFile_;
    QString warningFile_; // a plan the check warns about
    QString radioFile_;   // a radio in service, with its own identity
    // Lets logListing and logCsv share one bench run into listed.sqlite. Whichever of them runs
    // first makes it.
    bool benchLogged_ = false;
};

CliRun TestCliBench::runCli(const QStringList& arguments, const QByteArray& input,
                            const QProcessEnvironment& environment) {
    QProcess cli;
    // An empty environment would otherwise be passed on as an empty environment. The fallback
    // keeps the test's XDG folders and time zone.
    cli.setProcessEnvironment(environment.isEmpty() ? environment_ : environment);
    cli.start(cliProgram(), arguments);
    CliRun run;
    // Ten seconds to start. A program that never starts gives exit code -1, so the caller's
    // comparisons fail.
    if (!cli.waitForStarted(10000)) {
        return run;
    }
    // Closing standard input after writing lets a CLI that reads lines, such as bench
    // --each-enter, see the end of input instead of waiting.
    cli.write(input);
    cli.closeWriteChannel();
    // A run longer than 60 seconds, or one that crashes, is killed and waited for. Its exit code
    // stays -1.
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit) {
        cli.kill();
        cli.waitForFinished();
        return run;
    }
    run.exitCode = cli.exitCode();
    run.out = lines(cli.readAllStandardOutput());
    run.err = lines(cli.readAllStandardError());
    return run;
}

void TestCliBench::initTestCase() {
    QVERIFY(QFileInfo::exists(simProgram()));
    QVERIFY(QFileInfo::exists(cliProgram()));
    QVERIFY(dir_.isValid());
    // The same pattern image run through fitFrequenciesToBand is the starting point for both plan
    // files.
    plan_ = decodeImage(patternImage(21));
    fitFrequenciesToBand(plan_);
    // warned is copied before makeCleanPlan, so it keeps whatever the check warns about. Model 0
    // is then set on both copies.
    StateSnapshot warned = plan_;
    warned.functionSettings.model = 0;
    makeCleanPlan(plan_);
    plan_.functionSettings.model = 0;
    // The round trip through the codec makes plan_ equal to what decoding the written file gives,
    // so later comparisons with radio dumps compare decoded values on both sides.
    plan_ = decodeImage(encodeImage(plan_));
    planFile_ = path(u"FLEET.DAT"_s);
    // std::nullopt means the write reported no error.
    QCOMPARE(ProjectFile::write(planFile_, encodeImage(plan_)), std::nullopt);
    warningFile_ = path(u"WARNED.DAT"_s);
    QCOMPARE(ProjectFile::write(warningFile_, encodeImage(warned)), std::nullopt);
    StateSnapshot radio = decodeImage(patternImage(22));
    fitFrequenciesToBand(radio);
    makeCleanPlan(radio);
    radio.functionSettings.model = 0;
    // The cast assigns only the SettingRecords part of radio from withUnit's result. That gives
    // the radio ID code 909 and info line "OWN RADIO", with an empty unit name, and leaves its
    // channels alone.
    static_cast<SettingRecords&>(radio) = withUnit(radio, unit({}, u"909"_s, u"OWN RADIO"_s));
    radioFile_ = path(u"radio.DAT"_s);
    QCOMPARE(ProjectFile::write(radioFile_, encodeImage(radio)), std::nullopt);
    // Backups and the default log go to folders of the test.
    environment_ = QProcessEnvironment::systemEnvironment();
    // These two folders hold the backups and the default log, so the tests leave nothing in the
    // user's real folders.
    environment_.insert(u"XDG_DATA_HOME"_s, path(u"data"_s));
    environment_.insert(u"XDG_CONFIG_HOME"_s, path(u"config"_s));
    // Log times then do not depend on the zone of the machine running the tests.
    environment_.insert(u"TZ"_s, u"UTC"_s);
}

void TestCliBench::benchIntoLog(const QString& logName) {
    std::vector<std::unique_ptr<SimProcess>> sims;
    QStringList arguments{u"bench"_s,   planFile_,     u"--number"_s, u"3"_s,        u"--first-id"_s,
                          u"201"_s,     u"--info1"_s,  u"CAR {n}"_s,  u"--verify"_s, u"--customer"_s,
                          u"Harbour"_s, u"--log-db"_s, path(logName)};
    QStringList dumps;
    for (int i = 0; i < 3; ++i) {
        dumps << path(u"%1-radio-%2.DAT"_s.arg(logName).arg(i));
        // Each sim dumps its memory to its own file when it stops. Ports are given in order, so
        // radio i gets unit i + 1.
        sims.push_back(std::make_unique<SimProcess>(QStringList{u"--dump"_s, dumps.constLast()}));
        QVERIFY(sims.back()->start());
        arguments << u"--port"_s << sims.back()->device;
    }
    const CliRun run = runCli(arguments);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err.join(u'\n')));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, (QStringList{u"01  %1: verified"_s.arg(sims[0]->device),
                                   u"02  %1: verified"_s.arg(sims[1]->device),
                                   u"03  %1: verified"_s.arg(sims[2]->device)}));
    for (int i = 0; i < 3; ++i) {
        // The dump exists only after the sim has stopped, so it is read after stop.
        QVERIFY(sims[i]->stop());
        const UnitValues held = heldIdentity(dumps[i]);
        // Unit 01 on radio 0 gets 201, unit 02 gets 202, and so on.
        QCOMPARE(held.idCode, QString::number(201 + i));
        QCOMPARE(held.infoLine1, u"CAR %1"_s.arg(i + 1));
        QCOMPARE(decodeImage(ProjectFile::read(dumps[i]).image).channels, plan_.channels);
    }
}

void TestCliBench::benchOverThreePorts() {
    benchIntoLog(u"three.sqlite"_s);
}

void TestCliBench::failedRadioKeepsItsUnit() {
    const QString units = path(u"units.csv"_s);
    QFile file(units);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three units with their own ID codes and info lines, written in the format that --units
    // reads.
    file.write(writeUnitList({unit(u"A"_s, u"301"_s, u"ALPHA"_s), unit(u"B"_s, u"302"_s, u"BRAVO"_s),
                              unit(u"C"_s, u"303"_s, u"CHARLIE"_s)}));
    file.close();
    const QString firstDump = path(u"kept-first.DAT"_s);
    const QString lastDump = path(u"kept-last.DAT"_s);
    SimProcess first({u"--dump"_s, firstDump});
    // The silent radio never answers, so writing to it fails.
    SimProcess silent({u"--silent"_s});
    SimProcess last({u"--dump"_s, lastDump});
    QVERIFY(first.start() && silent.start() && last.start());
    const CliRun run =
        runCli({u"bench"_s, planFile_, u"--units"_s, units, u"--port"_s, first.device, u"--port"_s,
                silent.device, u"--port"_s, last.device, u"--log-db"_s, path(u"kept.sqlite"_s)});
    // Exit status 1 when a radio failed but the bench went on.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out.size(), 4);
    QCOMPARE(run.out.at(0), u"A  %1: ok"_s.arg(first.device));
    QVERIFY2(run.out.at(1).startsWith(u"B  %1: The radio did not answer."_s.arg(silent.device)),
             qPrintable(run.out.at(1)));
    // The unit the silent radio did not get goes to the next one.
    QCOMPARE(run.out.at(2), u"B  %1: ok"_s.arg(last.device));
    // Three radios, of which two took units A and B, so C is left over.
    QCOMPARE(run.out.at(3), u"units left: C"_s);
    QVERIFY(first.stop() && last.stop());
    QCOMPARE(heldIdentity(firstDump).idCode, u"301"_s);
    QCOMPARE(heldIdentity(firstDump).infoLine1, u"ALPHA"_s);
    QCOMPARE(heldIdentity(lastDump).idCode, u"302"_s);
    QCOMPARE(heldIdentity(lastDump).infoLine1, u"BRAVO"_s);

    const CliRun log = runCli({u"log"_s, u"--log-db"_s, path(u"kept.sqlite"_s)});
    QCOMPARE(log.exitCode, 0);
    // The log holds three records: A ok, B failed, B ok. Listed newest first, the failed one is
    // the second line.
    QCOMPARE(log.out.size(), 3);
    QVERIFY2(log.out.at(1).contains(u"  bench  failed  "_s) && log.out.at(1).contains(u"unit B"_s),
             qPrintable(log.out.at(1)));
}

// The job's progress is its log: a second bench of the same job and customer
// skips the units the log holds, each said, unless --again names them.
void TestCliBench::secondBenchGivesNoIdentityTwice() {
    const QString log = path(u"again.sqlite"_s);
    // Without --first-id the ID codes start at 101, as the final check shows. The same --customer
    // and --log-db make every call the same job in the same log.
    const auto bench = [&](const QStringList& ports, const QStringList& extra) {
        QStringList arguments{u"bench"_s,    planFile_,   u"--number"_s, u"3"_s, u"--customer"_s,
                              u"Harbour"_s, u"--log-db"_s, log};
        for (const QString& port : ports) {
            arguments << u"--port"_s << port;
        }
        return runCli(arguments + extra);
    };
    std::vector<std::unique_ptr<SimProcess>> sims;
    QStringList dumps;
    for (int i = 0; i < 5; ++i) {
        dumps << path(u"again-radio-%1.DAT"_s.arg(i));
        sims.push_back(std::make_unique<SimProcess>(QStringList{u"--dump"_s, dumps.constLast()}));
        QVERIFY(sims.back()->start());
    }
    // Two radios take units 01 and 02, leaving 03.
    const CliRun first = bench({sims[0]->device, sims[1]->device}, {});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.out.constLast(), u"units left: 03"_s);

    // Two more radios: units 01 and 02 are skipped, the first radio gets 03, the second nothing.
    const CliRun second = bench({sims[2]->device, sims[3]->device}, {});
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.out.size(), 3);
    // A skipped unit is reported with what the log says was programmed, here ID code 101.
    QVERIFY2(second.out.at(0).startsWith(u"01  skipped: programmed "_s) && second.out.at(0).contains(u"ID code 101"_s),
             qPrintable(second.out.at(0)));
    QVERIFY2(second.out.at(1).startsWith(u"02  skipped: programmed "_s), qPrintable(second.out.at(1)));
    QCOMPARE(second.out.at(2), u"03  %1: ok"_s.arg(sims[2]->device));

    // Every unit done: nothing is written; --again gives unit 02 to one more radio.
    const CliRun third = bench({sims[3]->device}, {});
    QCOMPARE(third.exitCode, 0);
    QVERIFY2(third.out.constLast().contains(u"nothing was written"_s), qPrintable(third.out.join(u'\n')));
    const CliRun again = bench({sims[4]->device}, {u"--again"_s, u"02"_s});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out.constLast(), u"02  %1: ok"_s.arg(sims[4]->device));
    // --again naming a unit the job does not have is refused with status 2.
    const CliRun unknown = bench({sims[4]->device}, {u"--again"_s, u"09"_s});
    QCOMPARE(unknown.exitCode, 2);

    QStringList held;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(sims[i]->stop());
        // The fourth radio was never spoken to.
        held << (sims[i]->frames().count(u"wake-up"_s) == 0 ? u"-"_s : heldIdentity(dumps[i]).idCode);
    }
    // Radios 0 and 1 got 101 and 102 in the first run, radio 2 got 103 in the second, radio 4 got
    // 102 through --again, and radio 3 got nothing.
    QCOMPARE(held, (QStringList{u"101"_s, u"102"_s, u"103"_s, u"-"_s, u"102"_s}));
}

void TestCliBench::eachEnterGoesRoundThePorts() {
    const QString dumpA = path(u"enter-a.DAT"_s);
    const QString dumpB = path(u"enter-b.DAT"_s);
    SimProcess a({u"--dump"_s, dumpA});
    SimProcess b({u"--dump"_s, dumpB});
    QVERIFY(a.start() && b.start());
    // Three lines: three radios, round the two ports; then the input ends.
    const CliRun run =
        runCli({u"bench"_s, planFile_, u"--number"_s, u"4"_s, u"--port"_s, a.device, u"--port"_s, b.device,
                u"--each-enter"_s, u"--log-db"_s, path(u"enter.sqlite"_s)},
               "\n\n\n");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, (QStringList{u"01  %1: ok"_s.arg(a.device), u"02  %1: ok"_s.arg(b.device),
                                   u"03  %1: ok"_s.arg(a.device), u"units left: 04"_s}));
    // Each radio was asked for before it was written, and once more before the input ended.
    QCOMPARE(run.err.size(), 4);
    QVERIFY2(run.err.at(0).contains(u"unit 01"_s) && run.err.at(0).contains(a.device),
             qPrintable(run.err.at(0)));
    QVERIFY(a.stop() && b.stop());
    // Radio a was written twice, with units 01 and 03, so the later write, ID 103, is what it
    // holds.
    QCOMPARE(heldIdentity(dumpA).idCode, u"103"_s);
    QCOMPARE(heldIdentity(dumpB).idCode, u"102"_s);
}

// Ctrl+C while the tool waits for Enter ends the bench at once; no radio is touched.
void TestCliBench::cancelWhileWaitingForEnter() {
    SimProcess sim({});
    QVERIFY(sim.start());
    QProcess cli;
    cli.setProcessEnvironment(environment_);
    cli.start(cliProgram(), {u"bench"_s, planFile_, u"--number"_s, u"2"_s, u"--port"_s, sim.device,
                             u"--each-enter"_s, u"--log-db"_s, path(u"cancelled.sqlite"_s)});
    QVERIFY(cli.waitForStarted(10000));
    // Prompts go to standard error, so waitForReadyRead waits on that channel.
    cli.setReadChannel(QProcess::StandardError);
    QByteArray err;
    // Reads until the prompt appears, or until ten seconds pass without output.
    while (!err.contains("press Enter") && cli.waitForReadyRead(10000)) {
        err += cli.readAllStandardError();
    }
    QVERIFY2(err.contains("press Enter"), err.constData());
    QCOMPARE(::kill(static_cast<pid_t>(cli.processId()), SIGINT), 0);
    // The standard input stays open: only the signal can end the wait.
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    // Exit status 1, with both units reported as left.
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(lines(cli.readAllStandardOutput()), QStringList{u"units left: 01, 02"_s});
    // "cancelled" may have been read with the prompt or may come after it, so both parts are
    // searched.
    QVERIFY(QString::fromUtf8(err + cli.readAllStandardError()).contains(u"cancelled"_s));
    QVERIFY(sim.stop());
    // The sim received no frame at all.
    QVERIFY(sim.frames().isEmpty());
}

void TestCliBench::unitListBesideTheProject() {
    QTemporaryDir project;
    QVERIFY(project.isValid());
    const QString file = project.filePath(u"SITE.DAT"_s);
    // The project is copied into a separate folder, so SITE.job.csv next to it is the only unit
    // list there.
    QVERIFY(QFile::copy(planFile_, file));
    QFile list(project.filePath(u"SITE.job.csv"_s));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(writeUnitList({unit(u"GATE"_s, u"777"_s, u"GATEHOUSE"_s)}));
    list.close();
    const QString dump = path(u"beside.DAT"_s);
    SimProcess sim({u"--dump"_s, dump});
    QVERIFY(sim.start());
    const CliRun run =
        runCli({u"bench"_s, file, u"--port"_s, sim.device, u"--log-db"_s, path(u"beside.sqlite"_s)});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringList{u"GATE  %1: ok"_s.arg(sim.device)});
    QVERIFY(sim.stop());
    QCOMPARE(heldIdentity(dump).infoLine1, u"GATEHOUSE"_s);
}

void TestCliBench::benchRefuses_data() {
    // Each token in braces is replaced by the file it names before the run.
    QTest::addColumn<QStringList>("arguments"); // {file} {warned} {rich} {sim} {badcsv}
    QTest::addColumn<QString>("cause");
    QTest::newRow("plan errors") << QStringList{u"{rich}"_s, u"--number"_s, u"2"_s}
                                 << u"the plan check found errors"_s;
    QTest::newRow("warnings without --yes")
        << QStringList{u"{warned}"_s, u"--number"_s, u"2"_s} << u"Give --yes to write anyway"_s;
    QTest::newRow("no units") << QStringList{u"{file}"_s} << u"no units: give --units"_s;
    QTest::newRow("units twice over")
        << QStringList{u"{file}"_s, u"--number"_s, u"2"_s, u"--units"_s, u"x.csv"_s}
        << u"--units and --number exclude each other"_s;
    QTest::newRow("unknown start") << QStringList{u"{file}"_s, u"--number"_s, u"2"_s, u"--start"_s, u"09"_s}
                                   << u"the job has no unit '09'"_s;
    QTest::newRow("refused row") << QStringList{u"{file}"_s, u"--units"_s, u"{badcsv}"_s} << u"Line 3: "_s;
    QTest::newRow("no number") << QStringList{u"{file}"_s, u"--number"_s, u"many"_s}
                               << u"--number: 'many' is not a number"_s;
}

// Refused before any radio is touched: exit 2, the cause on standard error.
void TestCliBench::benchRefuses() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, cause);
    QFile bad(path(u"bad.csv"_s));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // Rows end in CRLF. The ID code 1X1 of the second unit is refused.
    bad.write("Unit,ID code\r\nA,101\r\nB,1X1\r\n");
    bad.close();
    // The sim is started only to show that no frame reaches it.
    SimProcess sim({});
    QVERIFY(sim.start());
    arguments.replaceInStrings(u"{file}"_s, planFile_);
    arguments.replaceInStrings(u"{warned}"_s, warningFile_);
    // rich.DAT is the fixture the plan check finds errors in (see checkExitStatus).
    arguments.replaceInStrings(u"{rich}"_s, QStringLiteral(MZC_TEST_DATA "/rich.DAT"));
    arguments.replaceInStrings(u"{badcsv}"_s, bad.fileName());
    const CliRun run = runCli(QStringList{u"bench"_s} + arguments +
                              QStringList{u"--port"_s, sim.device, u"--log-db"_s, path(u"refused.sqlite"_s)});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.join(u'\n').contains(cause), qPrintable(run.err.join(u'\n')));
    QVERIFY(sim.stop());
    QVERIFY2(sim.frames().isEmpty(), qPrintable(sim.frames().join(u'\n')));
}

void TestCliBench::logListing_data() {
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<QStringList>("units"); // of the lines listed, newest first
    QTest::newRow("everything") << QStringList{} << QStringList{u"03"_s, u"02"_s, u"01"_s};
    // Lower-case "harbour" still matches the "Harbour" the bench was given.
    QTest::newRow("customer") << QStringList{u"--customer"_s, u"harbour"_s}
                              << QStringList{u"03"_s, u"02"_s, u"01"_s};
    QTest::newRow("another customer") << QStringList{u"--customer"_s, u"Airport"_s} << QStringList{};
    QTest::newRow("unit") << QStringList{u"--unit"_s, u"02"_s} << QStringList{u"02"_s};
    QTest::newRow("since long ago") << QStringList{u"--since"_s, u"2000-01-01"_s}
                                    << QStringList{u"03"_s, u"02"_s, u"01"_s};
    // A date after every record lists nothing.
    QTest::newRow("since a day to come") << QStringList{u"--since"_s, u"2999-01-01"_s} << QStringList{};
    // --limit 1 keeps the newest record, unit 03.
    QTest::newRow("newest only") << QStringList{u"--limit"_s, u"1"_s} << QStringList{u"03"_s};
}

void TestCliBench::logListing() {
    QFETCH(QStringList, filter);
    QFETCH(QStringList, units);
    if (!benchLogged_) {
        benchIntoLog(u"listed.sqlite"_s);
        benchLogged_ = true;
    }
    const CliRun run = runCli(QStringList{u"log"_s, u"--log-db"_s, path(u"listed.sqlite"_s)} + filter);
    QCOMPARE(run.exitCode, 0);
    QStringList listed;
    for (const QString& line : run.out) {
        QVERIFY2(line.contains(u"  bench  success  verified  unit "_s), qPrintable(line));
        // Takes the text after "unit " up to the next double space, which is the unit's name.
        listed << line.section(u"unit "_s, 1).section(u"  "_s, 0, 0);
    }
    QCOMPARE(listed, units);
}

void TestCliBench::logCsv() {
    if (!benchLogged_) {
        benchIntoLog(u"listed.sqlite"_s);
        benchLogged_ = true;
    }
    const CliRun run =
        runCli({u"log"_s, u"--csv"_s, u"--unit"_s, u"01"_s, u"--log-db"_s, path(u"listed.sqlite"_s)});
    QCOMPARE(run.exitCode, 0);
    // The plan's own texts may hold commas, quotes and line breaks: read as CSV.
    const CsvReadResult csv = readCsv(run.out.join(u'\n'), {10, 64});
    // A header and the one record for unit 01.
    QCOMPARE(csv.records.size(), std::size_t(2));
    const QStringList header = csv.records.at(0).fields;
    // The columns of before, then the record's id and the detail's code.
    QCOMPARE(header, (QStringList{u"Time (UTC)"_s, u"Action"_s, u"Outcome"_s, u"Verified"_s, u"Unit"_s,
                                  u"ID code"_s, u"Start code"_s, u"End code"_s, u"Info line 1"_s,
                                  u"Info line 2"_s, u"Band"_s, u"Port"_s, u"Cable serial"_s, u"Cable path"_s,
                                  u"Customer"_s, u"Job"_s, u"Project"_s, u"Program version"_s,
                                  u"Image SHA-256"_s, u"Detail"_s, u"Record"_s, u"Detail code"_s}));
    const QStringList fields = csv.records.at(1).fields;
    QCOMPARE(fields.size(), header.size());
    QVERIFY(QDateTime::fromString(fields.at(0), Qt::ISODateWithMs).isValid());
    // Action, outcome, verified, unit and ID code follow the time, in that order.
    QCOMPARE(fields.mid(1, 5), (QStringList{u"bench"_s, u"success"_s, u"yes"_s, u"01"_s, u"201"_s}));
    QCOMPARE(fields.at(header.indexOf(u"Info line 1"_s)), u"CAR 1"_s);
    QCOMPARE(fields.at(header.indexOf(u"Customer"_s)), u"Harbour"_s);
    QCOMPARE(fields.at(header.indexOf(u"Job"_s)), u"FLEET"_s);
    QCOMPARE(fields.at(header.indexOf(u"Image SHA-256"_s)).size(), 64); // in hex
    // The trailing Z marks the time as UTC.
    QVERIFY(fields.at(0).endsWith(u'Z'));
    QVERIFY(fields.at(header.indexOf(u"Record"_s)).toLongLong() > 0);

    // A log beneath a file cannot be.
    const CliRun missing = runCli({u"log"_s, u"--log-db"_s, path(u"radio.DAT/log.sqlite"_s)});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(!missing.err.isEmpty());
}

void TestCliBench::checkExitStatus_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    // Exit 0 for a plan with notes only or with nothing to say, 1 for warnings, and 2 for errors
    // or a file that is not a project.
    QTest::newRow("notes only") << QStringLiteral(MZC_TEST_DATA "/startup.DAT") << 0 << u"note: "_s;
    QTest::newRow("clean") << u"{file}"_s << 0 << QString();
    QTest::newRow("warnings") << u"{warned}"_s << 1 << u"warning: "_s;
    QTest::newRow("errors") << QStringLiteral(MZC_TEST_DATA "/rich.DAT") << 2 << u"error: "_s;
    QTest::newRow("not a project") << QStringLiteral(MZC_TEST_DATA "/wrong_header.DAT") << 2 << QString();
}

void TestCliBench::checkExitStatus() {
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    file.replace(u"{file}"_s, planFile_).replace(u"{warned}"_s, warningFile_);
    const CliRun run = runCli({u"check"_s, file});
    QCOMPARE(run.exitCode, exitCode);
    if (firstLine.isEmpty()) {
        // A clean plan prints nothing.
        QVERIFY(run.out.isEmpty());
    } else {
        QVERIFY(!run.out.isEmpty());
        QVERIFY2(run.out.constFirst().startsWith(firstLine), qPrintable(run.out.constFirst()));
    }
}

void TestCliBench::diffWithTheRadio_data() {
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");
    // A sim loaded with the plan itself: no difference, status 0, nothing printed.
    QTest::newRow("the radio holds the file") << QStringList{u"--load"_s, u"{file}"_s} << 0 << QString();
    // The radio file has other frequencies, so the first difference listed includes channel 1's
    // transmit frequency, with status 1.
    QTest::newRow("another radio") << QStringList{u"--load"_s, u"{radio}"_s} << 1
                                   << u"channel 1 tx frequency"_s;
    // A radio that does not answer gives status 3 and one error line, and no difference is
    // printed.
    QTest::newRow("no answer") << QStringList{u"--silent"_s} << 3 << QString();
}

void TestCliBench::diffWithTheRadio() {
    QFETCH(QStringList, simArguments);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    simArguments.replaceInStrings(u"{file}"_s, planFile_).replaceInStrings(u"{radio}"_s, radioFile_);
    SimProcess sim(simArguments);
    QVERIFY(sim.start());
    const CliRun run = runCli({u"diff"_s, planFile_, u"--port"_s, sim.device});
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 3) {
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.size(), 1);
        return;
    }
    QVERIFY(run.err.isEmpty());
    QCOMPARE(run.out.isEmpty(), line.isEmpty());
    if (!line.isEmpty()) {
        QVERIFY2(run.out.join(u'\n').contains(line), qPrintable(run.out.join(u'\n')));
    }
}

void TestCliBench::updateKeepsTheRadiosIdentity() {
    const QString dump = path(u"updated.DAT"_s);
    // The sim starts with the radio file's memory and dumps what it holds when it stops.
    SimProcess sim({u"--load"_s, radioFile_, u"--dump"_s, dump});
    QVERIFY(sim.start());
    const QString data = path(u"update-data"_s);
    QProcessEnvironment environment = environment_;
    // Its own data folder, so only this test's backups are counted.
    environment.insert(u"XDG_DATA_HOME"_s, data);
    const CliRun run = runCli({u"write"_s, u"--port"_s, sim.device, planFile_, u"--keep-radio-identity"_s,
                               u"--log-db"_s, path(u"update.sqlite"_s)},
                              {}, environment);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err.join(u'\n')));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringList{u"%1: verified"_s.arg(sim.device)});
    QVERIFY(sim.stop());
    const StateSnapshot held = decodeImage(ProjectFile::read(dump).image);
    QCOMPARE(held.channels, plan_.channels);
    // The channels come from the plan, but the identity is the radio's own, kept from before the
    // write.
    QCOMPARE(identityOf(held), identityOf(decodeImage(ProjectFile::read(radioFile_).image)));
    // The radio's memory as it was is kept as a backup.
    const QStringList backups = QDir(data + u"/mzc216/backups"_s).entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    const CliRun log = runCli({u"log"_s, u"--log-db"_s, path(u"update.sqlite"_s)});
    QCOMPARE(log.out.size(), 1);
    // The log records the update with the radio's ID 909, not an ID from the plan.
    QVERIFY2(log.out.at(0).contains(u"  update  success  verified  ID 909"_s), qPrintable(log.out.at(0)));
}

// A backup that cannot be kept stops the update before anything is written.
void TestCliBench::updateWithoutBackupWritesNothing() {
    SimProcess sim({u"--load"_s, radioFile_});
    QVERIFY(sim.start());
    const QString blocked = path(u"blocked-data"_s);
    // A plain file where the data folder should be, so no backup folder can be made beneath it.
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcessEnvironment environment = environment_;
    environment.insert(u"XDG_DATA_HOME"_s, blocked);
    const CliRun run = runCli({u"write"_s, u"--port"_s, sim.device, planFile_, u"--keep-radio-identity"_s,
                               u"--log-db"_s, path(u"blocked.sqlite"_s)},
                              {}, environment);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.join(u'\n').contains(u"backup not kept"_s), qPrintable(run.err.join(u'\n')));
    QVERIFY(sim.stop());
    const QStringList frames = sim.frames();
    // The radio was spoken to, yet no frame holding "W " reached it.
    QVERIFY(!frames.isEmpty());
    QVERIFY2(!frames.join(u'\n').contains(u"W "_s), qPrintable(frames.join(u'\n')));
}

// A plan with errors (frequencies outside the band) is refused before the
// port is touched, with the exit status such a refusal has always had.
void TestCliBench::writeRefusesPlanErrors() {
    SimProcess sim({});
    QVERIFY(sim.start());
    const CliRun run = runCli({u"write"_s, u"--port"_s, sim.device, QStringLiteral(MZC_TEST_DATA "/rich.DAT"),
                               u"--log-db"_s, path(u"refused-write.sqlite"_s)});
    // A plan with errors makes write exit with status 1, where bench exits with 2 for the same
    // refusal.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.join(u'\n').contains(u"write: Error: "_s));
    QVERIFY(sim.stop());
    QVERIFY(sim.frames().isEmpty());
}

// Warnings of the plan check are told; the write goes on.
void TestCliBench::writeTellsWarningsAndGoesOn() {
    const QString dump = path(u"warned-radio.DAT"_s);
    SimProcess sim({u"--dump"_s, dump});
    QVERIFY(sim.start());
    const CliRun run =
        runCli({u"write"_s, u"--port"_s, sim.device, warningFile_, u"--log-db"_s, path(u"warned.sqlite"_s)});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.err.isEmpty());
    for (const QString& line : run.err) {
        // Every line on standard error is a warning. The write still ends with status 0.
        QVERIFY2(line.startsWith(u"write: Warning: "_s), qPrintable(line));
    }
    QVERIFY(sim.stop());
    QCOMPARE(decodeImage(ProjectFile::read(dump).image).channels,
             decodeImage(ProjectFile::read(warningFile_).image).channels);
}

void TestCliBench::readAndWriteAreRecorded_data() {
    QTest::addColumn<QStringList>("arguments"); // {dev} {file} {out}
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QString>("record");
    // --no-backup keeps the read from storing a backup copy.
    QTest::newRow("read") << QStringList{u"read"_s, u"--port"_s, u"{dev}"_s,
                                         u"-o"_s,   u"{out}"_s,  u"--no-backup"_s}
                          << QStringList{} << u"  read  success  "_s;
    QTest::newRow("read, no answer") << QStringList{u"read"_s, u"--port"_s, u"{dev}"_s, u"-o"_s, u"{out}"_s}
                                     << QStringList{u"--silent"_s} << u"  read  failed  "_s;
    QTest::newRow("write") << QStringList{u"write"_s, u"--port"_s, u"{dev}"_s, u"{file}"_s} << QStringList{}
                           << u"  write  success  "_s;
    QTest::newRow("write and verify")
        << QStringList{u"write"_s, u"--port"_s, u"{dev}"_s, u"{file}"_s, u"--verify"_s} << QStringList{}
        << u"  write  success  verified  "_s;
    QTest::newRow("write, no answer") << QStringList{u"write"_s, u"--port"_s, u"{dev}"_s, u"{file}"_s}
                                      << QStringList{u"--silent"_s} << u"  write  failed  "_s;
}

// Every radio read or written is one record in the log given.
void TestCliBench::readAndWriteAreRecorded() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, simArguments);
    QFETCH(QString, record);
    SimProcess sim(simArguments);
    QVERIFY(sim.start());
    // Each row writes its own log, named by its data tag, so each log holds exactly one record.
    const QString log = path(u"recorded-%1.sqlite"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
    arguments.replaceInStrings(u"{dev}"_s, sim.device)
        .replaceInStrings(u"{file}"_s, planFile_)
        .replaceInStrings(u"{out}"_s, path(u"recorded.DAT"_s));
    const CliRun run = runCli(arguments + QStringList{u"--log-db"_s, log});
    // The sims with arguments are the silent ones, whose rows end with status 1. The others end
    // with 0.
    QCOMPARE(run.exitCode, simArguments.isEmpty() ? 0 : 1);
    const CliRun listed = runCli({u"log"_s, u"--log-db"_s, log});
    QCOMPARE(listed.exitCode, 0);
    QCOMPARE(listed.out.size(), 1);
    // The record names the action, its outcome and the port used.
    QVERIFY2(listed.out.at(0).contains(record) && listed.out.at(0).contains(sim.device),
             qPrintable(listed.out.at(0)));
}

// Generates main with a QCoreApplication, no GUI. initTestCase runs first and writes the shared
// plan files.
QTEST_GUILESS_MAIN(TestCliBench)
#include "test_cli_bench.moc"
