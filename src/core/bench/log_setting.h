#pragma once

#include "core/log/log_database.h"

#include <QString>
#include <optional>
#include <variant>

namespace mzc {

// Which programming log the programs keep their records in. The window's
// setting is one line in programming-log.conf in the per-user configuration
// folder (an SQLite file's path or a postgresql:// address); the command-line
// tool reads the same file, so a bench keeps one log whichever program wrote.

// The setting's file.
QString logSettingPath();

// The setting as written (trimmed); empty when there is none, the file is
// missing or unreadable. A file larger than a connection text can be is ignored.
QString readLogSetting(const QString& path = logSettingPath());

// Writes the setting (atomically); an empty text removes the choice, so the
// default log is used again. On failure, the cause in the interface language.
std::optional<QString> writeLogSetting(const QString& text, const QString& path = logSettingPath());

// The log to use: the one given (a --log-db argument) when not empty, else the
// setting when there is one, else the default SQLite file. On a text that
// names no log, the reason in the interface language.
std::variant<LogDatabase, QString> chosenLogDatabase(const QString& given = {},
                                                     const QString& settingPath = logSettingPath());

} // namespace mzc
