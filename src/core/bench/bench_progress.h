#pragma once

#include "core/bench/bench_job.h"
#include "core/log/log_entry.h"

#include <QHash>
#include <QString>
#include <optional>
#include <variant>

namespace mzc {

class ProgrammingLog;

// A job's progress is its log: the units the log holds as given to a radio for
// the job's customer and job, each with the newest record that gave it. A unit
// with an ID code of its own counts as given when a successful write, bench
// step or update of this customer and job carried that code, under whatever
// unit name (a list edited or made again never hands a programmed identity to
// a second radio unasked); a unit without one, when such a record names it
// (ignoring case). A unit of a list made again with new codes is not given.
using UnitRecords = QHash<int, LogEntry>;
std::variant<UnitRecords, QString> programmedUnits(const ProgrammingLog& log, const BenchJob& job);

// The newest successful record that gave a radio of the customer this ID code,
// in any job; nothing for an empty code or a code no record holds. On a log
// that cannot be read, the reason.
std::variant<std::optional<LogEntry>, QString> radioHoldingIdCode(const ProgrammingLog& log,
                                                                  const QString& customer,
                                                                  const QString& idCode);

// The customer of the newest successful bench step of a job (by its name), so
// that a bench opened again continues for the same customer; empty when the
// log holds none.
QString lastCustomerOfJob(const ProgrammingLog& log, const QString& jobName);

} // namespace mzc
