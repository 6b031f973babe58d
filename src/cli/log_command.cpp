// The command that lists the programming log: log.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "cli/log_support.h"
#include "core/bench/log_csv.h"
#include "core/bench/log_setting.h"
#include "core/i18n/ui_language.h"
#include "core/log/programming_log.h"
#include "link_texts/link_texts.h"

#include <QCommandLineParser>
#include <QDate>
#include <QTimeZone>

namespace mzc::cli {

namespace {

// This usage text is both registered with the command and appended to every usage error below.
const std::string logUsage =
    "log [--customer NAME] [--unit NAME] [--since YYYY-MM-DD] [--limit N] [--csv] [--log-db URL]";

// The most records one listing shows (the log's own bound).
constexpr int listingMaximum = 100000;

// "verified" when the read-back agreed, "verify mismatch" when it found a
// difference; nothing when nothing was compared.
QString verifiedText(const std::optional<bool>& verified) {
    // No comparison gives an empty string, which recordLine then leaves out.
    if (!verified) {
        return {};
    }
    return *verified ? QStringLiteral("verified") : QStringLiteral("verify mismatch");
}

// One record on one line, its time in local time, fields apart by two spaces;
// the fields a record leaves empty are left out.
QString recordLine(const LogEntry& entry) {
    // The time, action and outcome are always present; action and outcome are printed as their
    // Latin-1 keys.
    QStringList fields{entry.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       QString::fromLatin1(logActionKey(entry.action)),
                       QString::fromLatin1(logOutcomeKey(entry.outcome))};
    const UnitValues& unit = entry.unitValues;
    // The order of these optional fields is fixed. A prefix such as "unit " or "ID " is attached
    // only when there is a value, so an empty field becomes an empty string and is dropped below.
    const QStringList optional{verifiedText(entry.verified),
                               unit.unit.isEmpty() ? QString() : QStringLiteral("unit ") + unit.unit,
                               unit.idCode.isEmpty() ? QString() : QStringLiteral("ID ") + unit.idCode,
                               entry.port,
                               entry.customer,
                               entry.job,
                               LinkTexts::logDetailText(entry).simplified()};
    for (const QString& field : optional) {
        if (!field.isEmpty()) {
            fields << field;
        }
    }
    // Because empty fields are dropped before joining, a record with no port or customer has no
    // runs of extra spaces.
    return fields.join(QStringLiteral("  "));
}

int runLog(const QStringList& args) {
    setUiLanguage(Language::English);
    const QString command = QStringLiteral("log");
    QCommandLineParser parser;
    const QCommandLineOption customer(QStringLiteral("customer"), {}, QStringLiteral("NAME"));
    const QCommandLineOption unit(QStringLiteral("unit"), {}, QStringLiteral("NAME"));
    const QCommandLineOption since(QStringLiteral("since"), {}, QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption limit(QStringLiteral("limit"), {}, QStringLiteral("N"));
    const QCommandLineOption csv(QStringLiteral("csv"));
    const QCommandLineOption logDb = logDatabaseOption();
    parser.addOptions({customer, unit, since, limit, csv, logDb});
    if (!parseArguments(parser, command, args, logUsage, 0)) {
        return Exit::UsageOrFile;
    }
    // Prints the problem followed by the full usage and returns the usage status, so each check
    // can return its result directly.
    const auto usageError = [&](const QString& problem) {
        printError(
            QStringLiteral("log: %1 (usage: mzc216-cli %2)").arg(problem, QString::fromStdString(logUsage)));
        return Exit::UsageOrFile;
    };
    LogFilter filter;
    filter.customer = parser.value(customer);
    filter.unit = parser.value(unit);
    if (parser.isSet(since)) {
        // A malformed string or an impossible day, such as 2023-02-30, fails isValid.
        const QDate day = QDate::fromString(parser.value(since), Qt::ISODate);
        if (!day.isValid()) {
            return usageError(
                QStringLiteral("--since: '%1' is not a date YYYY-MM-DD").arg(parser.value(since)));
        }
        // The day begins at local midnight.
        filter.since = day.startOfDay().toUTC();
    }
    if (parser.isSet(limit)) {
        bool number = false;
        // toInt gives 0 and clears number on non-numeric text.
        filter.limit = parser.value(limit).toInt(&number);
        // Accepts 1..100000: "0", "-5", "abc" and "100001" are all refused.
        if (!number || filter.limit < 1 || filter.limit > listingMaximum) {
            return usageError(QStringLiteral("--limit: '%1' is not a number 1..%2")
                                  .arg(parser.value(limit))
                                  .arg(listingMaximum));
        }
    }

    // Here the log is what the command is about: one that cannot be opened is an error.
    const auto chosen = chosenLogDatabase(parser.value(logDb));
    // Choosing, opening and listing each return either an error text or a value; the first error
    // stops the command with the usage status.
    if (const auto* why = std::get_if<QString>(&chosen)) {
        printError(QStringLiteral("log: %1").arg(*why));
        return Exit::UsageOrFile;
    }
    const auto opened = ProgrammingLog::open(std::get<LogDatabase>(chosen));
    if (const auto* why = std::get_if<QString>(&opened)) {
        printError(QStringLiteral("log: %1").arg(*why));
        return Exit::UsageOrFile;
    }
    const auto listed = std::get<std::unique_ptr<ProgrammingLog>>(opened)->list(filter);
    if (const auto* why = std::get_if<QString>(&listed)) {
        printError(QStringLiteral("log: %1").arg(*why));
        return Exit::UsageOrFile;
    }
    const QList<LogEntry>& entries = std::get<QList<LogEntry>>(listed);
    QByteArray out;
    // CSV goes out as logEntriesCsv's bytes; otherwise one record line per entry, encoded as
    // UTF-8.
    if (parser.isSet(csv)) {
        // The desktop program's Export CSV… writes the same.
        out = logEntriesCsv(entries, &LinkTexts::logDetailText);
    } else {
        QString lines;
        for (const LogEntry& entry : entries) {
            lines += recordLine(entry) + u'\n';
        }
        out = lines.toUtf8();
    }
    // If writing to standard output fails, the command ends with the usage status, and the limit
    // note is not printed.
    if (!writeStandardOutput(out)) {
        return Exit::UsageOrFile;
    }
    // A count equal to the limit counts as possibly cut off. The note goes to standard error so
    // that CSV on standard output stays clean.
    if (entries.size() >= filter.limit) {
        printError(
            QStringLiteral("log: the newest %1 records are shown; --limit shows more").arg(filter.limit));
    }
    return Exit::Ok;
}

// This static object enters "log" into the registry during static initialisation, before main
// looks commands up.
const CommandRegistration logCommand("log", {logUsage, runLog});

} // namespace

} // namespace mzc::cli
