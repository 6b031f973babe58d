#pragma once

#include "core/log/log_database.h"
#include "core/log/log_entry.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace mzc {

// Which records a listing shows. Empty texts and unset limits filter nothing;
// customer, unit and job ignore the case of Latin letters and match the whole
// value, or any part of it with TextMatch::Part. The texts are values, never
// patterns: '%' and '_' are characters like any other.
struct LogFilter {
    enum class TextMatch : quint8 { Whole, Part };

    QString customer;
    QString unit;
    QDateTime since; // from this moment on (UTC), included
    QDateTime until; // before this moment (UTC)
    std::optional<LogOutcome> outcome;
    int limit = 1000; // the newest this many records
    QString job;
    TextMatch match = TextMatch::Whole;
};

// A database driver's message made one line that shows what it holds: line
// breaks, tabs and other control characters written as escapes ("\n", "\x1b"),
// bounded in length, without the line break drivers end it with.
QString escapedDriverMessage(const QString& message);

// The programming log: every read, write, verify and bench step with a radio,
// one record each, in an SQLite file or a PostgreSQL database. Each record is
// written in a transaction of its own, so a program killed while logging loses
// at most the record it was writing. The schema carries its version and is
// brought up to the current one when the log is opened; a log of a newer
// version is refused rather than changed.
class ProgrammingLog {
public:
    static constexpr int schemaVersion = 2;

    // Opens (and creates or migrates) the log; on failure, the reason in the
    // interface language, naming the place and the way out.
    static std::variant<std::unique_ptr<ProgrammingLog>, QString> open(const LogDatabase& database);
    ~ProgrammingLog();
    ProgrammingLog(const ProgrammingLog&) = delete;
    ProgrammingLog& operator=(const ProgrammingLog&) = delete;

    const LogDatabase& database() const { return database_; }

    // Called with every record once it is kept, whoever kept it: how a window
    // that lists the log learns of a record a bench or an update added.
    using AppendObserver = std::function<void(const LogEntry&)>;
    void setAppendObserver(AppendObserver observer) { appendObserver_ = std::move(observer); }

    // Keeps one record and gives it its id; on failure the reason. A record
    // without a time is given the current time.
    std::optional<QString> append(LogEntry& entry);
    // Keeps several records in one transaction (all or none), giving each its
    // id: the import of another log's records.
    std::optional<QString> appendAll(QList<LogEntry>& entries);

    // The records the filter selects, newest first. On failure the reason.
    std::variant<QList<LogEntry>, QString> list(const LogFilter& filter) const;

    // The records that gave a radio its values and succeeded (writes, bench
    // steps, updates) for a customer (the whole value, ignoring the case of
    // Latin letters) and, when job is not empty, that job; newest first. How a
    // job's progress and the ID codes a customer's radios hold are known.
    std::variant<QList<LogEntry>, QString> programmedFor(const QString& customer, const QString& job = {}) const;

    // The newest successful bench step of a job (by its name), if any.
    std::optional<LogEntry> lastBenchOfJob(const QString& job) const;

    // The newest record whose radio carried these identity values (ID code and
    // both info lines), if any: how a radio read later is recognised.
    std::optional<LogEntry> lastForIdentity(const UnitValues& identity) const;

private:
    explicit ProgrammingLog(const LogDatabase& database, QString connectionName);
    std::optional<QString> prepareSchema();
    // Inserts one record inside the open transaction; on failure the database's words.
    std::optional<QString> insert(LogEntry& entry);
    // A failure of the database: a sentence in the interface language naming
    // the log, what could not be done and the way out, then the driver's own
    // message (English, from Qt's SQL drivers) with its control characters escaped.
    QString failure(const QString& what, const QString& driverMessage) const;

    LogDatabase database_;
    QString connectionName_;
    AppendObserver appendObserver_;
};

} // namespace mzc
