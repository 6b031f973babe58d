#pragma once

#include "core/log/log_entry.h"

#include <QString>

namespace mzc {

// The columns the programming log dialog shows (its CSV export writes every
// field, core/bench/log_csv.h).
enum class LogColumn { Time, Action, Unit, Customer, Job, Port, Result, Verified, Project, Detail };
inline constexpr int logColumnCount = 10;

// A column's title, an action's and an outcome's name, in the interface language.
QString logColumnTitle(LogColumn column);
QString logActionText(LogAction action);
QString logOutcomeText(LogOutcome outcome);

// What a cell shows of a record: the time in local time ("2026-12-13 14:03:12");
// the unit's name, or nothing (never the ID code: a read shows the unit the log
// recognised the radio as, when it did); for the verify result "Yes" when the
// read-back agreed, "No" only when it found a difference, a dash when a write
// was not compared and nothing for a read; the detail on one line.
QString logCellText(const LogEntry& entry, LogColumn column);

// The detail of a record in the interface language: its code worded, or the
// words kept with a record from before codes; a line per difference.
QString logDetailText(const LogEntry& entry);

} // namespace mzc
