/*
 * Opens the programming log that the setting file chooses the first time it is needed, and keeps
 * it open for later calls. Each record appended to the open log is passed on as recordAdded.
 * tryLog returns a failure's cause without showing anything; log and record show it in one warning
 * box, and later failures stay silent until a successful changeSetting.
 */
#include "gui/app/window_log.h"

#include "core/bench/log_setting.h"
#include "core/i18n/prompter.h"

#include <QCoreApplication>

namespace mzc {

WindowLog::WindowLog(QString settingPath, Prompter& prompter)
    : settingPath_(std::move(settingPath))
    , prompter_(prompter) {}

WindowLog::~WindowLog() = default;

QString WindowLog::setting() const {
    return readLogSetting(settingPath_);
}

std::optional<QString> WindowLog::changeSetting(const QString& text) {
    // A failed write returns its cause and leaves both the open log and the told flag as they
    // were.
    if (auto cause = writeLogSetting(text, settingPath_)) {
        return cause;
    }
    // The next record goes to the new log; its failure is news again.
    log_.reset();
    failureTold_ = false;
    return std::nullopt;
}

std::variant<ProgrammingLog*, QString> WindowLog::tryLog() {
    if (log_) {
        return log_.get();
    }
    auto chosen = chosenLogDatabase({}, settingPath_);
    if (const auto* reason = std::get_if<QString>(&chosen)) {
        return *reason;
    }
    // A failure to choose or open the log is not cached, so each later call tries again and picks
    // up a log that has become usable.
    auto opened = ProgrammingLog::open(std::get<LogDatabase>(chosen));
    if (auto* reason = std::get_if<QString>(&opened)) {
        return *reason;
    }
    log_ = std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));
    // The observer captures this; the log lives in log_, so it is destroyed together with this
    // object.
    log_->setAppendObserver([this](const LogEntry& entry) { emit recordAdded(entry); });
    return log_.get();
}

ProgrammingLog* WindowLog::log() {
    auto opened = tryLog();
    if (const auto* reason = std::get_if<QString>(&opened)) {
        tellOnce(*reason);
        return nullptr;
    }
    return std::get<ProgrammingLog*>(opened);
}

void WindowLog::record(LogEntry entry) {
    ProgrammingLog* programmingLog = log();
    if (!programmingLog) {
        return;
    }
    // append returns a cause when it fails; the entry is then dropped and not retried.
    if (auto cause = programmingLog->append(entry)) {
        tellOnce(*cause);
    }
}

void WindowLog::tellOnce(const QString& text) {
    if (failureTold_) {
        return;
    }
    // Only a successful changeSetting clears the flag, so every later failure, whether opening or
    // appending, stays silent.
    failureTold_ = true;
    prompter_.localMessageBox(
        QCoreApplication::translate("mzc::WindowLog",
                                    "编程日志不可用，本次及以后的读写不会记入日志（读写本身照常进行）：\n%1\n"
                                    "请在“编程 → 编程日志数据库…”中选择可用的日志（SQLite 文件或 "
                                    "postgresql:// 地址），并用“测试”按钮确认。")
            .arg(text),
        MessageType::Warning, {});
}

} // namespace mzc
