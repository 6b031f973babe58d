#pragma once

// The records a test's SQLite programming log holds.

#include "core/log/programming_log.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <variant>

namespace mzc::test {

// The records of a log file, newest first; none (and a warning) when it does not open.
inline QList<LogEntry> recordsIn(const QString& path) {
    auto opened = ProgrammingLog::open(LogDatabase::sqlite(path));
    if (!std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened)) {
        qWarning("the log did not open: %s", qPrintable(std::get<QString>(opened)));
        return {};
    }
    auto listed = std::get<std::unique_ptr<ProgrammingLog>>(opened)->list(LogFilter{});
    return std::holds_alternative<QList<LogEntry>>(listed) ? std::get<QList<LogEntry>>(listed)
                                                           : QList<LogEntry>{};
}

} // namespace mzc::test
