/*
 * Chooses and opens the programming log for radio commands, and appends records to it. Failing to
 * choose or open the log, or to append a record, only prints a warning on standard error, so radio
 * work continues. keepRecord takes the null that openRadioLog returns on failure and then keeps
 * nothing.
 */
#include "cli/log_support.h"

#include "cli/command_registry.h"
#include "core/bench/log_setting.h"

namespace mzc::cli {

QCommandLineOption logDatabaseOption() {
    return QCommandLineOption(QStringLiteral("log-db"), {}, QStringLiteral("URL"));
}

std::unique_ptr<ProgrammingLog> openRadioLog(const QString& given) {
    const auto chosen = chosenLogDatabase(given);
    if (const auto* why = std::get_if<QString>(&chosen)) {
        printError(QStringLiteral("warning: no programming log: %1").arg(*why));
        return nullptr;
    }
    auto opened = ProgrammingLog::open(std::get<LogDatabase>(chosen));
    if (auto* why = std::get_if<QString>(&opened)) {
        printError(QStringLiteral("warning: no programming log: %1").arg(*why));
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));
}

void keepRecord(ProgrammingLog* log, LogEntry entry) {
    // A null log is skipped without a warning; the warning was given when opening failed.
    if (!log) {
        return;
    }
    if (const auto why = log->append(entry)) {
        warnRecordNotKept(*why);
    }
}

void warnRecordNotKept(const QString& why) {
    printError(QStringLiteral("warning: the programming log did not keep the record: %1").arg(why));
}

} // namespace mzc::cli
