// A bench run over virtual radios on pseudo-terminals through the real serial
// port code: each radio gets the next unit, a radio that fails keeps its unit,
// the unit can be chosen, skipped and repeated, and every radio is one record
// in a real programming log.

#include "bench_core/unit_values_text.h"
#include "common/link_test_support.h"
#include "common/postgres_cluster.h"
#include "common/sim_process.h"
#include "core/bench/bench_run.h"
#include "core/image/image_codec.h"
#include "core/link/port_name.h"
#include "core/link/port_opener.h"
#include "core/log/programming_log.h"
#include "core/project/project_file.h"
#include "link_texts/link_texts.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Unit n, counted from 1 and kept at index n-1, gets name CAR n, ID code 300+n, start code 10+n,
// end code 50+n and info lines TAXI n and LINE n; for n = 2 that is CAR 2, 302, 12 and 52. The
// file's base name, TAXI, is the job the log records carry.
BenchJob sampleJob(int unitCount) {
    BenchJob job;
    job.projectPath = u"/fleet/TAXI.DAT"_s;
    job.plan = decodeImage(patternImage(7));
    fitFrequenciesToBand(job.plan);
    job.plan.functionSettings.model = 0;
    job.customer = u"City Taxi"_s;
    for (int n = 1; n <= unitCount; ++n) {
        UnitValues unit;
        unit.unit = u"CAR %1"_s.arg(n);
        unit.idCode = QString::number(300 + n);
        unit.startCode = QString::number(10 + n);
        unit.endCode = QString::number(50 + n);
        unit.infoLine1 = u"TAXI %1"_s.arg(n);
        unit.infoLine2 = u"LINE %1"_s.arg(n);
        job.units.append(unit);
    }
    return job;
}

// Opens a sim's pseudo-terminal through the same port code a bench uses and keeps only its
// transport.
std::unique_ptr<Transport> openDevice(const QString& device) {
    return openPort(*PortName::parse(device)).transport;
}

// The identity the radio carries, as the bench compares it with a unit.
UnitValues carried(UnitValues unit) {
    // The radio holds no unit name, so only the ID code, start and end codes and info lines are
    // compared.
    unit.unit.clear();
    return unit;
}

// Programs the next radio over the port and waits for its result.
std::optional<BenchRadioResult> programOne(BenchRun& run, const QString& port,
                                           std::unique_ptr<Transport> line) {
    // The spy exists before programNext, so a result emitted during the call itself is caught.
    QSignalSpy finished(&run, &BenchRun::radioFinished);
    // A refused start with nothing emitted gives no result; a false return that has already
    // emitted a result still returns it.
    if (!run.programNext(port, std::move(line)) && finished.isEmpty()) {
        return std::nullopt;
    }
    // Waits up to 20 seconds, and only when the result did not come during the call.
    if (finished.isEmpty() && !finished.wait(20000)) {
        return std::nullopt;
    }
    return finished.constFirst().constFirst().value<BenchRadioResult>();
}

} // namespace

// The slots share one temporary folder; logs_ numbers each SQLite file and dump so no case reuses
// another's.
class TestBenchRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The PostgreSQL cluster starts only when its server programs are found; serverPresent_
        // lets the PostgreSQL rows skip otherwise.
        if (!PostgresCluster::binaryFolder().isEmpty()) {
            QString why;
            QVERIFY2(cluster_.start(why), qPrintable(why));
            serverPresent_ = true;
        }
    }

    void threeRadios_data() {
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("postgres");
        QTest::newRow("verified, SQLite log") << true << false;
        QTest::newRow("written, SQLite log") << false << false;
        QTest::newRow("verified, PostgreSQL log") << true << true;
    }
    // Three radios, one after another: each holds its own unit's identity and
    // the plan's channels, and the log keeps one record per radio.
    void threeRadios() {
        QFETCH(bool, verify);
        QFETCH(bool, postgres);
        if (postgres && !serverPresent_) {
            QSKIP("PostgreSQL server programs are not installed");
        }
        // An SQLite row takes a fresh file numbered by logs_, so rows never share records; the
        // PostgreSQL row uses the cluster's database.
        const LogDatabase database =
            postgres ? cluster_.database()
                     : LogDatabase::sqlite(dir_.filePath(u"log-%1.sqlite"_s.arg(++logs_)));
        auto opened = ProgrammingLog::open(database);
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        const auto log = std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));

        const BenchJob job = sampleJob(3);
        // The second option is the row's verify flag, as the verified() checks below show.
        BenchRun run(job, {false, verify}, log.get());
        QSignalSpy progress(&run, &BenchRun::progressChanged);
        QSignalSpy started(&run, &BenchRun::radioStarted);
        std::vector<std::unique_ptr<SimProcess>> sims;
        QStringList dumps;
        for (int i = 0; i < 3; ++i) {
            // Each sim dumps its memory to its own file, named by log number and radio index.
            dumps << dir_.filePath(u"radio-%1-%2.DAT"_s.arg(logs_).arg(i));
            sims.push_back(std::make_unique<SimProcess>(QStringList{u"--dump"_s, dumps.constLast()}));
            QVERIFY(sims.back()->start());
        }
        for (int i = 0; i < 3; ++i) {
            // Before each radio the next unit is the radio's own index: radios take units in
            // order.
            QCOMPARE(run.nextUnit(), i);
            const auto result = programOne(run, sims[i]->device, openDevice(sims[i]->device));
            QVERIFY(result);
            QVERIFY2(result->succeeded(), qPrintable(LinkTexts::portWriteMessage(result->write, verify)));
            QCOMPARE(result->verified(), verify);
            QCOMPARE(result->unit, i);
            QCOMPARE(result->unitName, job.units[i].unit);
            QCOMPARE(result->logFailure, std::nullopt);
            QVERIFY(run.done(i));
        }
        // With every unit done there is no next unit, which reads as -1.
        QCOMPARE(run.nextUnit(), -1);
        QCOMPARE(started.size(), 3);
        // The second argument of radioStarted is the port the radio was on.
        QCOMPARE(started.at(1).at(1).toString(), sims[1]->device);
        QCOMPARE(progress.size(), 3);
        // One progress emission per radio; the last carries 3 and 3 once all three units are done.
        QCOMPARE(progress.constLast(), (QList<QVariant>{3, 3}));

        for (int i = 0; i < 3; ++i) {
            // Each sim is stopped before its dump is read.
            QVERIFY(sims[i]->stop());
            const ProjectFile::ReadResult dumped = ProjectFile::read(dumps[i]);
            QCOMPARE(dumped.error, ProjectFile::ReadError::None);
            const StateSnapshot held = decodeImage(dumped.image);
            QCOMPARE(identityOf(held), carried(job.units[i]));
            // The plan is passed through encode and decode first, so it is compared in the form a
            // radio holds.
            QCOMPARE(held.channels, decodeImage(encodeImage(job.plan)).channels);
        }

        const auto listed = log->list({});
        QVERIFY(std::holds_alternative<QList<LogEntry>>(listed));
        const QList<LogEntry> entries = std::get<QList<LogEntry>>(listed);
        QCOMPARE(entries.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The log lists newest first, so radio i's record sits at 2 - i.
            const LogEntry& entry = entries.at(2 - i); // newest first
            QCOMPARE(entry.action, LogAction::Bench);
            QCOMPARE(entry.outcome, LogOutcome::Success);
            QCOMPARE(entry.unitValues, job.units[i]);
            QCOMPARE(entry.port, sims[i]->device);
            QCOMPARE(entry.customer, u"City Taxi"_s);
            QCOMPARE(entry.job, u"TAXI"_s);
            QCOMPARE(entry.projectFile, u"/fleet/TAXI.DAT"_s);
            // A write without verify records no verified value at all, not false.
            QCOMPARE(entry.verified, verify ? std::optional<bool>(true) : std::nullopt);
            // The hash is of the very image unit i was given, so each record ties to one unit's
            // image.
            QCOMPARE(entry.imageSha256,
                     QCryptographicHash::hash(job.imageFor(i).toByteArray(), QCryptographicHash::Sha256));
        }
    }

    void failedRadioKeepsItsUnit_data() {
        QTest::addColumn<bool>("portOpen"); // false: the line is closed before the write
        QTest::newRow("radio does not answer") << true;
        QTest::newRow("port not open") << false;
    }
    // A radio that fails keeps its unit: the next radio gets it; the failure is
    // in the log with its words.
    void failedRadioKeepsItsUnit() {
        QFETCH(bool, portOpen);
        auto opened =
            ProgrammingLog::open(LogDatabase::sqlite(dir_.filePath(u"log-%1.sqlite"_s.arg(++logs_))));
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        const auto log = std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));
        const BenchJob job = sampleJob(2);
        // The run verifies, and setResultWording makes the log's failure detail the port write
        // message.
        BenchRun run(job, {false, true}, log.get());
        run.setResultWording(LinkTexts::portWriteMessage);

        // The silent sim gives no answer, so the write fails even with the line open.
        SimProcess silent({u"--silent"_s});
        QVERIFY(silent.start());
        auto line = openDevice(silent.device);
        QVERIFY(line);
        if (!portOpen) {
            line->close();
        }
        const auto failed = programOne(run, silent.device, std::move(line));
        QVERIFY(failed);
        QVERIFY(!failed->succeeded());
        QCOMPARE(failed->unit, 0);
        // The failed radio leaves unit 0 next and undone, and the run idle for another radio.
        QCOMPARE(run.nextUnit(), 0);
        QVERIFY(!run.done(0));
        QVERIFY(!run.running());

        const QString dump = dir_.filePath(u"kept-%1.DAT"_s.arg(logs_));
        SimProcess good({u"--dump"_s, dump});
        QVERIFY(good.start());
        const auto written = programOne(run, good.device, openDevice(good.device));
        QVERIFY(written && written->succeeded());
        QCOMPARE(written->unit, 0);
        // The good radio takes unit 0, and only then does the next unit move on to 1.
        QCOMPARE(run.nextUnit(), 1);
        QVERIFY(good.stop());
        QCOMPARE(identityOf(decodeImage(ProjectFile::read(dump).image)), carried(job.units[0]));

        const QList<LogEntry> entries = std::get<QList<LogEntry>>(log->list({}));
        QCOMPARE(entries.size(), 2);
        // Newest first, so the failure is the older of the two records, its detail worded as the
        // verified write message.
        QCOMPARE(entries.at(1).outcome, LogOutcome::Failed);
        QCOMPARE(entries.at(1).unitValues.unit, job.units[0].unit);
        QCOMPARE(entries.at(1).detail, LinkTexts::portWriteMessage(failed->write, true));
        QVERIFY(!entries.at(1).detail.isEmpty());
        QCOMPARE(entries.at(0).outcome, LogOutcome::Success);
    }

    // A log that cannot keep the record does not fail the radio; the result says why.
    void logFailureIsReported() {
        const QString path = dir_.filePath(u"broken.sqlite"_s);
        auto opened = ProgrammingLog::open(LogDatabase::sqlite(path));
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        const auto log = std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));
        {
            // Another program takes the log's table away under it.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"saboteur"_s);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(u"DROP TABLE programming_log"_s));
            db.close();
        }
        // The connection is removed only after its QSqlDatabase has gone out of scope with the
        // block, as Qt requires so that no handle to it is still in use.
        QSqlDatabase::removeDatabase(u"saboteur"_s);
        // Default options and the built-in virtual radio, named sim here, need no pseudo-terminal.
        BenchRun run(sampleJob(1), {}, log.get());
        const auto result = programOne(run, u"sim"_s, openPort(PortName::virtualRadio()).transport);
        QVERIFY(result);
        QVERIFY(result->succeeded());
        QVERIFY(run.done(0));
        QVERIFY(result->logFailure);
        QVERIFY(!result->logFailure->isEmpty());
    }

    void choosingUnits_data() {
        QTest::addColumn<QString>("gestures"); // w: a radio written, s: skip, r: repeat, c<N>: choose N
        QTest::addColumn<QList<int>>("nextAfterEach");
        QTest::addColumn<QList<int>>("doneAtEnd");
        // Each write moves the next unit on by one until all four are done and -1 follows.
        QTest::newRow("in order") << u"w w w w"_s << QList<int>{1, 2, 3, -1} << QList<int>{0, 1, 2, 3};
        // The skip moves 0 to 1; writing 1, 2 and 3 then wraps the next unit back to 0, the only
        // one undone.
        QTest::newRow("skip then back round")
            << u"s w w w"_s << QList<int>{1, 2, 3, 0} << QList<int>{1, 2, 3};
        // Unit 0 is written, then chosen again though done; the skip then goes on to unit 1.
        QTest::newRow("skip passes done units") << u"w c0 s"_s << QList<int>{1, 0, 1} << QList<int>{0};
        // After writing 0 and 1, a repeat brings back 1, the last written; writing it again leaves
        // 2 next and units 0 and 1 done.
        QTest::newRow("repeat the last") << u"w w r w"_s << QList<int>{1, 2, 1, 2} << QList<int>{0, 1};
        // A repeat with nothing written leaves unit 0 next.
        QTest::newRow("repeat before any") << u"r"_s << QList<int>{0} << QList<int>{};
        // Choosing 2 starts there; after 2 and 3 are written the next unit wraps to 0.
        QTest::newRow("choose one ahead") << u"c2 w w"_s << QList<int>{2, 3, 0} << QList<int>{2, 3};
        // Choices of 9 and -1 fall outside four units and change nothing.
        QTest::newRow("choose outside the job") << u"c9 c-1"_s << QList<int>{0, 0} << QList<int>{};
        // With unit 3 the only one undone, a skip has nowhere else to go and stays on 3.
        QTest::newRow("last one left stays on skip")
            << u"w w w s"_s << QList<int>{1, 2, 3, 3} << QList<int>{0, 1, 2};
    }
    // The unit the next radio gets, over radios written on the built-in virtual radio.
    void choosingUnits() {
        QFETCH(QString, gestures);
        QFETCH(QList<int>, nextAfterEach);
        QFETCH(QList<int>, doneAtEnd);
        // No log is passed, so these writes are recorded nowhere.
        BenchRun run(sampleJob(4), {}, nullptr);
        QList<int> next;
        for (const QString& gesture : gestures.split(u' ')) {
            if (gesture == u"w"_s) {
                const auto result = programOne(run, u"sim"_s, openPort(PortName::virtualRadio()).transport);
                QVERIFY(result && result->succeeded());
            } else if (gesture == u"s"_s) {
                run.skipUnit();
            } else if (gesture == u"r"_s) {
                run.repeatUnit();
            } else {
                // Anything else is a choice: the text after c is the unit, so c-1 gives -1.
                run.chooseUnit(gesture.mid(1).toInt());
            }
            next.append(run.nextUnit());
        }
        QCOMPARE(next, nextAfterEach);
        QList<int> done;
        // Done units are collected in index order to compare with the row's list.
        for (int unit = 0; unit < 4; ++unit) {
            if (run.done(unit)) {
                done.append(unit);
            }
        }
        QCOMPARE(done, doneAtEnd);
    }

    // Nothing starts while a radio is written; a cancel ends it and keeps its unit.
    void cancelKeepsTheUnit() {
        BenchRun run(sampleJob(2), {}, nullptr);
        // The write is still running when the next steps act, as the running() check confirms.
        SimProcess sim({u"--paced"_s});
        QVERIFY(sim.start());
        QSignalSpy finished(&run, &BenchRun::radioFinished);
        QVERIFY(run.programNext(sim.device, openDevice(sim.device)));
        QVERIFY(run.running());
        QVERIFY(!run.programNext(u"sim"_s, openPort(PortName::virtualRadio()).transport));
        // A choice made during the write is not taken: the next unit stays 0.
        run.chooseUnit(1);
        QCOMPARE(run.nextUnit(), 0);
        run.cancel();
        QVERIFY(finished.size() == 1 || finished.wait(10000));
        const auto result = finished.constFirst().constFirst().value<BenchRadioResult>();
        QVERIFY(!result.succeeded());
        // The write's result maps to a Cancelled log outcome.
        QCOMPARE(logOutcomeOf(result.write), LogOutcome::Cancelled);
        QCOMPARE(run.nextUnit(), 0);
        QVERIFY(!run.done(0));
    }

private:
    QTemporaryDir dir_;
    // Started once in initTestCase, and only when its server programs exist.
    PostgresCluster cluster_;
    bool serverPresent_ = false;
    // Counts the log files made so far; it numbers SQLite files and dumps.
    int logs_ = 0;
};

// Runs the slots without a GUI application; the moc include supplies the meta-object code for this
// file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TestBenchRun)
#include "test_bench_run.moc"
