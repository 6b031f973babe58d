#pragma once

#include "core/log/log_entry.h"
#include "core/log/programming_log.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <variant>

namespace mzc {

class Prompter;

// The programming log as the window keeps it: the log the setting chooses,
// opened when first needed. A log that cannot be opened or written is told once
// (the radio work goes on without it) until the setting changes.
class WindowLog : public QObject {
    Q_OBJECT

public:
    WindowLog(QString settingPath, Prompter& prompter);
    ~WindowLog() override;
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    // The file that keeps the window's choice of log.
    const QString& settingPath() const { return settingPath_; }
    // The choice as written there (empty: the default log).
    QString setting() const;
    // Keeps a new choice and opens that log the next time it is needed; on
    // failure the cause in the interface language, the old choice staying.
    std::optional<QString> changeSetting(const QString& text);

    // The open log, opened now if it is not; null when it cannot be opened
    // (said once).
    ProgrammingLog* log();
    // The log if it is open or can be opened, without telling a failure: the
    // cause instead.
    std::variant<ProgrammingLog*, QString> tryLog();

    // Keeps a record; a log that cannot keep it is told once.
    void record(LogEntry entry);

signals:
    // A record was kept in the open log, by the window or by a bench, update or
    // write that was given the log.
    void recordAdded(const mzc::LogEntry& entry);

private:
    void tellOnce(const QString& text);

    QString settingPath_;
    Prompter& prompter_;
    std::unique_ptr<ProgrammingLog> log_;
    bool failureTold_ = false;
};

} // namespace mzc
