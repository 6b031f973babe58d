#pragma once

#include "core/log/log_entry.h"

#include <QString>
#include <optional>

namespace mzc {

class ProgrammingLog;

// The last successful programming of the radio that carries these identity
// values, if the log knows one. A radio without any identity (no ID code, no
// information lines) is not recognised: every blank radio would look alike.
std::optional<LogEntry> lastProgrammingOf(const ProgrammingLog& log, const UnitValues& identity);

// What the program says about a recognised radio, in the interface language:
// "单元 07 · 客户 Acme · 任务 ACME · 上次编程 2026-12-13" (the unit, customer and
// job when the record has them, control characters as escapes, and the local
// date of the record).
QString recognitionNote(const LogEntry& last);

} // namespace mzc
