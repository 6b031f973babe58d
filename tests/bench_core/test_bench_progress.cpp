// A job's progress read from a real programming log (SQLite): which units the
// log holds as given to a radio for a customer and job, which ID codes the
// customer's radios hold, the customer a job was last programmed for; a unit
// list kept before it is replaced; and a logged unit planned again from its
// project file on disk.

#include "core/bench/bench_progress.h"
#include "core/bench/program_again.h"
#include "core/image/image_codec.h"
#include "core/link/session_outcome.h"
#include "core/log/programming_log.h"
#include "core/project/project_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a unit holding only a name and an ID code, the two fields the cases below tell units
// apart by.
UnitValues unitOf(const QString& name, const QString& idCode) {
    UnitValues unit;
    unit.unit = name;
    unit.idCode = idCode;
    return unit;
}

// Units 01/101, 02/102 and 03/103 sit at indexes 0, 1 and 2, the numbers the expected lists use;
// the file's base name, fleet, is the job the matching records name.
BenchJob fleetJob(const QString& customer) {
    BenchJob job;
    job.projectPath = u"/shop/fleet.DAT"_s;
    job.customer = customer;
    job.units = {unitOf(u"01"_s, u"101"_s), unitOf(u"02"_s, u"102"_s), unitOf(u"03"_s, u"103"_s)};
    return job;
}

// Only the action, outcome, customer, job and unit are set; time, port, image hash and project
// file keep their defaults.
LogEntry record(LogAction action, LogOutcome outcome, const QString& customer, const QString& job,
                const UnitValues& unit) {
    LogEntry entry;
    entry.action = action;
    entry.outcome = outcome;
    entry.customer = customer;
    entry.job = job;
    entry.unitValues = unit;
    return entry;
}

// Any result of the open other than the log gives null, which each caller checks before use; each
// test passes its own folder, so no two tests share records.
std::unique_ptr<ProgrammingLog> openLog(const QTemporaryDir& dir) {
    auto opened = ProgrammingLog::open(LogDatabase::sqlite(dir.filePath(u"log.sqlite"_s)));
    return std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened)
               ? std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened))
               : nullptr;
}

} // namespace

class TestBenchProgress : public QObject {
    Q_OBJECT

private slots:
    void programmedUnitsOfAJob_data();
    void programmedUnitsOfAJob();
    void idCodeHeldByTheCustomer();
    void customerOfAJobOpenedAgain();
    void replacedListIsKept();
    void programAgainPlan_data();
    void programAgainPlan();
};

void TestBenchProgress::programmedUnitsOfAJob_data() {
    // Each row lists the records appended to an empty log and the sorted unit indexes
    // programmedUnits must report for customer Acme's fleet job.
    QTest::addColumn<QList<LogEntry>>("records");
    QTest::addColumn<QList<int>>("programmed");
    const QString acme = u"Acme"_s;
    const QString fleet = u"fleet"_s;
    QTest::newRow("empty log") << QList<LogEntry>{} << QList<int>{};
    // The customer matches without regard to case, so ACME counts for Acme; units 01 and 03 give
    // indexes 0 and 2.
    QTest::newRow("bench steps by unit name, customer in another case")
        << QList<LogEntry>{record(LogAction::Bench, LogOutcome::Success, u"ACME"_s, fleet, unitOf(u"01"_s, u"101"_s)),
                           record(LogAction::Bench, LogOutcome::Success, acme, fleet, unitOf(u"03"_s, u"103"_s))}
        << QList<int>{0, 2};
    // Only a successful record that gave a radio values counts: not a failed or cancelled bench
    // step, nor a successful read.
    QTest::newRow("failed, cancelled and read records give nothing")
        << QList<LogEntry>{record(LogAction::Bench, LogOutcome::Failed, acme, fleet, unitOf(u"01"_s, u"101"_s)),
                           record(LogAction::Bench, LogOutcome::Cancelled, acme, fleet, unitOf(u"02"_s, u"102"_s)),
                           record(LogAction::Read, LogOutcome::Success, acme, fleet, unitOf(u"03"_s, u"103"_s))}
        << QList<int>{};
    QTest::newRow("another customer or another job")
        << QList<LogEntry>{record(LogAction::Bench, LogOutcome::Success, u"Other"_s, fleet, unitOf(u"01"_s, u"101"_s)),
                           record(LogAction::Bench, LogOutcome::Success, acme, u"vans"_s, unitOf(u"02"_s, u"102"_s))}
        << QList<int>{};
    // Unit name A is no unit of the job, but ID code 102 is unit 02's, so index 1 is reported: a
    // renamed list still finds the unit by its code.
    QTest::newRow("a list made again: the ID code under another unit name")
        << QList<LogEntry>{record(LogAction::Bench, LogOutcome::Success, acme, fleet, unitOf(u"A"_s, u"102"_s))}
        << QList<int>{1};
    // Name 01 would be index 0, but with ID code 701 the record counts for no unit.
    QTest::newRow("the same unit name with another ID code: a new identity")
        << QList<LogEntry>{record(LogAction::Bench, LogOutcome::Success, acme, fleet, unitOf(u"01"_s, u"701"_s))}
        << QList<int>{};
    // A write from the log and an update count too; the update has no unit name and is found by
    // its ID code 103 at index 2.
    QTest::newRow("a unit programmed again from the log, and an update")
        << QList<LogEntry>{record(LogAction::Write, LogOutcome::Success, acme, fleet, unitOf(u"02"_s, u"102"_s)),
                           record(LogAction::Update, LogOutcome::Success, acme, fleet, unitOf({}, u"103"_s))}
        << QList<int>{1, 2};
}

void TestBenchProgress::programmedUnitsOfAJob() {
    QFETCH(QList<LogEntry>, records);
    QFETCH(QList<int>, programmed);
    QTemporaryDir dir;
    const auto log = openLog(dir);
    QVERIFY(log);
    for (LogEntry entry : records) {
        // A kept record gives no error value, so a failed append stops the row here instead of
        // showing up later as a wrong list.
        QCOMPARE(log->append(entry), std::nullopt);
    }
    const auto given = programmedUnits(*log, fleetJob(u"Acme"_s));
    QVERIFY(std::holds_alternative<UnitRecords>(given));
    // Sorting the indexes makes the check hold whatever order the keys come back in.
    QList<int> units = std::get<UnitRecords>(given).keys();
    std::sort(units.begin(), units.end());
    QCOMPARE(units, programmed);
}

// Both records give ID code 104 to an Acme radio; the fleet one is later both by its time and by
// order of appending, and it is the one expected.
void TestBenchProgress::idCodeHeldByTheCustomer() {
    QTemporaryDir dir;
    const auto log = openLog(dir);
    QVERIFY(log);
    LogEntry older = record(LogAction::Bench, LogOutcome::Success, u"Acme"_s, u"vans"_s, unitOf(u"V1"_s, u"104"_s));
    older.at = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    LogEntry newer = record(LogAction::Bench, LogOutcome::Success, u"Acme"_s, u"fleet"_s, unitOf(u"04"_s, u"104"_s));
    newer.at = QDateTime(QDate(2026, 12, 2), QTime(9, 0), Qt::UTC);
    QCOMPARE(log->append(older), std::nullopt);
    QCOMPARE(log->append(newer), std::nullopt);
    // The customer is given in lower case and still finds Acme's records.
    const auto held = radioHoldingIdCode(*log, u"acme"_s, u"104"_s);
    QVERIFY(std::get<std::optional<LogEntry>>(held).has_value());
    QCOMPARE(std::get<std::optional<LogEntry>>(held)->job, u"fleet"_s);
    // Another customer's radios, and an empty code, hold nothing.
    QVERIFY(!std::get<std::optional<LogEntry>>(radioHoldingIdCode(*log, u"Other"_s, u"104"_s)).has_value());
    QVERIFY(!std::get<std::optional<LogEntry>>(radioHoldingIdCode(*log, u"Acme"_s, {})).has_value());
}

// A failed record for Late, appended after Acme's success, does not become the job's last
// customer; a job with no records gives an empty name.
void TestBenchProgress::customerOfAJobOpenedAgain() {
    QTemporaryDir dir;
    const auto log = openLog(dir);
    QVERIFY(log);
    QCOMPARE(lastCustomerOfJob(*log, u"fleet"_s), QString());
    LogEntry first = record(LogAction::Bench, LogOutcome::Success, u"Acme"_s, u"fleet"_s, unitOf(u"01"_s, {}));
    LogEntry failed = record(LogAction::Bench, LogOutcome::Failed, u"Late"_s, u"fleet"_s, unitOf(u"02"_s, {}));
    QCOMPARE(log->append(first), std::nullopt);
    QCOMPARE(log->append(failed), std::nullopt);
    QCOMPARE(lastCustomerOfJob(*log, u"fleet"_s), u"Acme"_s);
    QCOMPARE(lastCustomerOfJob(*log, u"vans"_s), QString());
}

void TestBenchProgress::replacedListIsKept() {
    QTemporaryDir dir;
    const QString list = dir.filePath(u"fleet.job.csv"_s);
    // The CR LF line ends make the byte comparison below show the copy keeps the file exactly.
    const QByteArray bytes = "Unit,ID code\r\n01,101\r\n";
    {
        // The file closes as this block ends, so its bytes are on disk before the copy is made.
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QDateTime now(QDate(2026, 12, 14), QTime(8, 30, 5));
    const UnitListBackup first = keepReplacedUnitList(list, now);
    QCOMPARE(first.error, QString());
    // The name is the list's name up to .csv, then replaced- and the moment as eight date digits,
    // a dash and six time digits, then .csv; only the file name is checked, not its folder.
    QCOMPARE(QFileInfo(first.path).fileName(), u"fleet.job.replaced-20261214-083005.csv"_s);
    // A second copy in the same second takes a name of its own: nothing is overwritten.
    const UnitListBackup second = keepReplacedUnitList(list, now);
    QCOMPARE(QFileInfo(second.path).fileName(), u"fleet.job.replaced-20261214-083005-2.csv"_s);
    for (const QString& path : {first.path, second.path}) {
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
    }
    // A list that cannot be read is said, naming it.
    const UnitListBackup missing = keepReplacedUnitList(dir.filePath(u"gone.job.csv"_s), now);
    QVERIFY(missing.path.isEmpty());
    QVERIFY(missing.error.contains(u"gone.job.csv"_s));
}

// Each row records a project file in a bench record, may rewrite that file afterwards, and expects
// either a plan with its fileChanged flag or a reason.
void TestBenchProgress::programAgainPlan_data() {
    QTest::addColumn<QString>("recordedFile"); // "{dir}" stands for the project's folder
    QTest::addColumn<bool>("changeFile");
    QTest::addColumn<QString>("failure"); // a part of the reason ("*": any); empty: a plan
    QTest::addColumn<bool>("changed");
    QTest::newRow("the file as it was") << u"{dir}/fleet.DAT"_s << false << QString() << false;
    QTest::newRow("the file changed since") << u"{dir}/fleet.DAT"_s << true << QString() << true;
    // A bare name is looked for in the folder passed to programAgainPlan, here the temporary one
    // holding fleet.DAT.
    QTest::newRow("a bare name, found beside the window's project") << u"fleet.DAT"_s << false << QString() << false;
    QTest::newRow("the file is gone") << u"{dir}/gone.DAT"_s << false << u"gone.DAT"_s << false;
    // With nothing recorded any non-empty reason passes.
    QTest::newRow("no file recorded") << QString() << false << u"*"_s << false;
}

void TestBenchProgress::programAgainPlan() {
    QFETCH(QString, recordedFile);
    QFETCH(bool, changeFile);
    QFETCH(QString, failure);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"fleet.DAT"_s);
    StateSnapshot plan;
    plan.channels[0].rxFrequency = u"435.12500"_s;
    plan.channels[0].txFrequency = u"435.12500"_s;
    // ProjectFile::write gives nothing on success, hence the negated check.
    QVERIFY(!ProjectFile::write(path, encodeImage(plan)));

    // The record of the unit as the bench kept it.
    BenchJob job;
    job.projectPath = path;
    StateSnapshot saved;
    // Opening the file back makes the job's plan the snapshot as stored, not the one built in
    // memory.
    QCOMPARE(ProjectFile::open(path, saved).error, ProjectFile::ReadError::None);
    job.plan = WriteRequest::of(saved, false).values;
    job.units = {unitOf(u"07"_s, u"107"_s)};
    LogEntry entry = record(LogAction::Bench, LogOutcome::Success, u"Acme"_s, u"fleet"_s, job.units.front());
    // The record carries the SHA-256 of unit 0's image from this job; the changed rows rewrite the
    // file after this, so file and record no longer agree.
    entry.imageSha256 = QCryptographicHash::hash(job.imageFor(0).toByteArray(), QCryptographicHash::Sha256);
    // An empty or bare recorded name has no placeholder, so it stays as it is.
    entry.projectFile = QString(recordedFile).replace(u"{dir}"_s, dir.path());

    if (changeFile) {
        plan.channels[0].rxFrequency = u"436.00000"_s;
        QVERIFY(!ProjectFile::write(path, encodeImage(plan)));
    }
    // The mzc:: prefix is needed because inside this class the slot of the same name hides the
    // free function.
    const auto planned = mzc::programAgainPlan(entry, dir.path());
    if (!failure.isEmpty()) {
        QVERIFY(std::holds_alternative<QString>(planned));
        const QString reason = std::get<QString>(planned);
        QVERIFY(!reason.isEmpty());
        QVERIFY2(failure == u"*"_s || reason.contains(failure), qPrintable(reason));
        return;
    }
    QVERIFY(std::holds_alternative<ProgramAgainPlan>(planned));
    const ProgramAgainPlan& again = std::get<ProgramAgainPlan>(planned);
    QCOMPARE(again.fileChanged, changed);
    QCOMPARE(again.job.customer, u"Acme"_s);
    QCOMPARE(again.job.name(), u"fleet"_s);
    // The radio gets the file as it is now, with the unit's identity.
    const StateSnapshot sent = decodeImage(again.image);
    QCOMPARE(sent.optionalFunctions.idCode, u"107"_s);
    // The rewrite changed only channel 0's receive frequency, so 436.00000 is expected only in the
    // changed row and 435.12500 in the others.
    QCOMPARE(sent.channels[0].rxFrequency, changeFile ? u"436.00000"_s : u"435.12500"_s);
}

// Runs the slots without a GUI application; the moc include supplies the meta-object code for the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestBenchProgress)
#include "test_bench_progress.moc"
