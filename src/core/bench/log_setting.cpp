/*
 * Keeps the one-line log choice in a small configuration file and decides which log database to
 * use. chosenLogDatabase prefers an explicit argument, then the file's text through
 * readLogSetting, then the default location. writeLogSetting replaces the file through an atomic
 * writer.
 */
#include "core/bench/log_setting.h"

#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace mzc {

namespace {

// A connection text is at most 2048 characters (LogDatabase::fromText); with
// its line end and any UTF-8 this bounds the file.
constexpr qsizetype maximumSettingBytes = 4 * 2048 + 16;

} // namespace

QString logSettingPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("programming-log.conf"));
}

QString readLogSetting(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return {};
    }
    const BoundedFileRead read = readFileWithin(path, maximumSettingBytes);
    // A failed or oversized read counts as no setting, so the default log is used instead of
    // reporting an error.
    if (read.failed() || read.tooLarge) {
        return {};
    }
    return QString::fromUtf8(read.bytes).trimmed();
}

std::optional<QString> writeLogSetting(const QString& text, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    AtomicFileWriter file(path);
    if (auto cause = file.open()) {
        return cause;
    }
    const QString trimmed = text.trimmed();
    // An empty choice writes an empty file rather than deleting it; readLogSetting then returns
    // empty, and the default applies.
    if (auto cause = file.write(trimmed.isEmpty() ? QByteArray() : trimmed.toUtf8() + '\n')) {
        return cause;
    }
    return file.commit();
}

std::variant<LogDatabase, QString> chosenLogDatabase(const QString& given, const QString& settingPath) {
    // Text of only whitespace counts as no argument, but non-blank text is passed to fromText
    // untrimmed.
    if (!given.trimmed().isEmpty()) {
        return LogDatabase::fromText(given);
    }
    const QString setting = readLogSetting(settingPath);
    if (!setting.isEmpty()) {
        return LogDatabase::fromText(setting);
    }
    return LogDatabase::defaultLocation();
}

} // namespace mzc
