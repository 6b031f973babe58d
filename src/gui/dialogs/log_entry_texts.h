#pragma once

#include "core/log/log_entry.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace mzc {

// The columns the programming log shows, in the dialog and in its CSV export.
enum class LogColumn { Time, Action, Unit, Customer, Job, Port, Result, Verified, Project, Detail };
inline constexpr int logColumnCount = 10;

// A column's title, an action's and an outcome's name, in the interface language.
QString logColumnTitle(LogColumn column);
QString logActionText(LogAction action);
QString logOutcomeText(LogOutcome outcome);

// What a cell shows of a record: the time in local time ("2026-12-13 14:03:12"),
// the unit's name (or its ID code when it has none), "yes", "no" or nothing
// for the verify result.
QString logCellText(const LogEntry& entry, LogColumn column);

// The records as comma-separated values: a header of the column titles, then one
// row per record, UTF-8 with a byte-order mark (so spreadsheet programs read the
// Chinese right), lines ended by CR LF. A value a spreadsheet would take as a
// formula (beginning with =, +, -, @) is written with a leading apostrophe.
QByteArray logEntriesCsv(const QList<LogEntry>& entries);

} // namespace mzc
