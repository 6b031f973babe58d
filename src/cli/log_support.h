#pragma once

#include "core/bench/log_site.h"
#include "core/image/codeplug_image.h"
#include "core/log/log_entry.h"
#include "core/log/programming_log.h"

#include <QCommandLineOption>
#include <QString>
#include <memory>
#include <optional>

namespace mzc::cli {

// The option every command that works on radios takes: the log to keep their
// records in (an SQLite file's path or a postgresql:// address).
QCommandLineOption logDatabaseOption();

// The programming log a command keeps its records in: the one given, else the
// window's setting, else the default SQLite file. One that cannot be opened is
// a warning on standard error and the radio work goes on without it (null).
std::unique_ptr<ProgrammingLog> openRadioLog(const QString& given);

// Keeps one record of a radio; a log that cannot keep it is a warning.
void keepRecord(ProgrammingLog* log, LogEntry entry);

// Warns on standard error that the log did not keep a record, and why.
void warnRecordNotKept(const QString& why);

} // namespace mzc::cli
