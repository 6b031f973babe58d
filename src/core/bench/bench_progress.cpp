#include "core/bench/bench_progress.h"

#include "core/log/programming_log.h"

namespace mzc {

namespace {

bool sameCode(const QString& a, const QString& b) {
    return !a.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

std::variant<UnitRecords, QString> programmedUnits(const ProgrammingLog& log, const BenchJob& job) {
    auto records = log.programmedFor(job.customer, job.name());
    if (auto* reason = std::get_if<QString>(&records)) {
        return *reason;
    }
    UnitRecords given;
    // Newest first: the first record that matches a unit is its newest.
    for (const LogEntry& entry : std::get<QList<LogEntry>>(records)) {
        for (int unit = 0; unit < job.units.size(); ++unit) {
            if (given.contains(unit)) {
                continue;
            }
            const UnitValues& values = job.units.at(unit);
            // A unit with an ID code of its own is given when a radio got that
            // code (under any unit name); one without, when a radio got its name.
            const bool isGiven = values.idCode.trimmed().isEmpty()
                                    ? !entry.unitValues.unit.isEmpty() &&
                                          entry.unitValues.unit.compare(values.unit, Qt::CaseInsensitive) == 0
                                    : sameCode(values.idCode, entry.unitValues.idCode);
            if (isGiven) {
                given.insert(unit, entry);
            }
        }
    }
    return given;
}

std::variant<std::optional<LogEntry>, QString> radioHoldingIdCode(const ProgrammingLog& log,
                                                                  const QString& customer,
                                                                  const QString& idCode) {
    if (idCode.trimmed().isEmpty()) {
        return std::optional<LogEntry>();
    }
    auto records = log.programmedFor(customer);
    if (auto* reason = std::get_if<QString>(&records)) {
        return *reason;
    }
    for (const LogEntry& entry : std::get<QList<LogEntry>>(records)) {
        if (sameCode(idCode, entry.unitValues.idCode)) {
            return std::optional<LogEntry>(entry);
        }
    }
    return std::optional<LogEntry>();
}

QString lastCustomerOfJob(const ProgrammingLog& log, const QString& jobName) {
    const auto last = log.lastBenchOfJob(jobName);
    return last ? last->customer : QString();
}

} // namespace mzc
