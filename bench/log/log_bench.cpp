// The programming log on SQLite with 100,000 records: the median time to keep
// one more record (a transaction of its own, written through to the disk) and
// to list the records a filter selects, each against the goal of 50 ms. A
// benchmark, not a test: usage log_bench [records].

#include "core/log/programming_log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr double goalMs = 50.0;

// Each record is built from n alone, so the same n always gives the same record. Fields cycle with
// different periods, so each filter below selects a known share: one customer is one record in 200
// and one unit one in 500.
mzc::LogEntry entry(int n) {
    mzc::LogEntry e;
    // Records fall 300 s apart from one fixed instant, so 30 days hold 30 × 86400 / 300 = 8640
    // consecutive records.
    e.at = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).addSecs(300LL * n);
    e.programVersion = QStringLiteral("1.20");
    // One record in four is a read (n = 0, 4, 8, …), the rest writes.
    e.action = n % 4 == 0 ? mzc::LogAction::Read : mzc::LogAction::Write;
    e.port = QStringLiteral("/dev/ttyUSB%1").arg(n % 4);
    e.cableSerial = QStringLiteral("FT%1").arg(n % 8);
    e.band = n % 7;
    e.unitValues = {QStringLiteral("UNIT %1").arg(n % 500),
                    QString::number(100 + n % 500),
                    QStringLiteral("A1"),
                    QStringLiteral("B2"),
                    QStringLiteral("UNIT %1").arg(n % 500),
                    QStringLiteral("CUSTOMER %1").arg(n % 200)};
    e.imageSha256 = QByteArray(32, char(n));
    // One record in 50 fails, so a success filter keeps 49 in 50 of the records it selects.
    e.outcome = n % 50 == 0 ? mzc::LogOutcome::Failed : mzc::LogOutcome::Success;
    e.verified = n % 2 == 0;
    e.projectFile = QStringLiteral("fleet-%1.DAT").arg(n % 200);
    e.customer = QStringLiteral("Customer %1").arg(n % 200);
    e.job = QStringLiteral("job %1").arg(n % 1000);
    return e;
}

// Times each call on its own, sorts the times and takes the element at size/2. For 30 runs that is
// index 15, the upper of the two middle values. runs must be at least 1, or the empty vector is
// indexed.
double medianMs(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* what, double ms) {
    std::printf("%-44s %8.2f ms   ratio to the goal of %.0f ms: %.3f\n", what, ms, goalMs, ms / goalMs);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    // A count below 1000 is raised to 1000: "50" gives 1000, and a non-number reads as 0 and also
    // gives 1000.
    const int records = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    QTemporaryDir folder;
    // The folder is removed at exit unless MZC_KEEP_LOG is set and non-empty. Its path goes to
    // stderr so a kept log can be found.
    folder.setAutoRemove(qEnvironmentVariableIsEmpty("MZC_KEEP_LOG"));
    std::fprintf(stderr, "log in %s\n", qPrintable(folder.path()));
    auto opened =
        mzc::ProgrammingLog::open(mzc::LogDatabase::sqlite(folder.filePath(QStringLiteral("log.sqlite"))));
    if (!std::holds_alternative<std::unique_ptr<mzc::ProgrammingLog>>(opened)) {
        std::fprintf(stderr, "%s\n", qPrintable(std::get<QString>(opened)));
        return 1;
    }
    auto& log = *std::get<std::unique_ptr<mzc::ProgrammingLog>>(opened);
    // The log is filled untimed, in batches of 10,000 through appendAll. min trims the last batch:
    // 25,000 records go in as 10,000, 10,000 and 5,000.
    for (int first = 0; first < records; first += 10000) {
        QList<mzc::LogEntry> batch;
        for (int n = first; n < std::min(records, first + 10000); ++n) {
            batch.append(entry(n));
        }
        if (const auto problem = log.appendAll(batch)) {
            std::fprintf(stderr, "%s\n", qPrintable(*problem));
            return 1;
        }
    }
    std::printf("programming log on SQLite, %d records, medians\n", records);
    // Timed records continue the numbering past the filled ones, so each is a new record, later
    // than all before it.
    int next = records;
    report("keep one record", medianMs(30, [&] {
               mzc::LogEntry e = entry(next++);
               // As with appendAll, a result that tests true is a problem. Aborting keeps a failed
               // write from being reported as a fast one.
               if (log.append(e)) {
                   std::abort();
               }
           }));
    const auto listing = [&](const mzc::LogFilter& filter) {
        return medianMs(20, [&] {
            // A result that is not a list of entries ends the benchmark, rather than timing a
            // failed query.
            if (!std::holds_alternative<QList<mzc::LogEntry>>(log.list(filter))) {
                std::abort();
            }
        });
    };
    mzc::LogFilter byCustomer;
    byCustomer.customer = QStringLiteral("customer 17");
    report("list: one customer (newest 1000)", listing(byCustomer));
    mzc::LogFilter byUnit;
    byUnit.unit = QStringLiteral("unit 42");
    byUnit.outcome = mzc::LogOutcome::Success;
    report("list: one unit, successes (newest 1000)", listing(byUnit));
    mzc::LogFilter lastMonth;
    // The cut lies 30 days before the first record kept in the timed step. It selects about the
    // last 8640 filled records plus the 30 timed ones.
    lastMonth.since = entry(records).at.addDays(-30);
    report("list: the last 30 days (newest 1000)", listing(lastMonth));
    mzc::LogFilter rare;
    // No record carries this value, so this case times a filter that matches nothing.
    rare.customer = QStringLiteral("no such customer");
    report("list: a customer never served (whole log)", listing(rare));
    return 0;
}
