/*
 * Keeps the recently opened files in a text file of one absolute path per line, each ended by LF.
 * read drops lines that cannot name a file on disk, drops duplicates and keeps at most maxEntries.
 * add and remove compare paths in the cleaned absolute form. update rereads the file inside
 * SharedFileLock::changeUnderLock, applies the change, and writes only when the list differs.
 */
#include "core/project/recent_file_list.h"

#include "core/project/atomic_file_writer.h"
#include "core/project/regular_file_open.h"
#include "core/project/shared_file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mzc {

namespace {

// The form a path is listed and compared in: absolute and without "." or "..".
QString listedForm(const QString& file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

} // namespace

QString RecentFileList::pathBeside(const QString& parameterPath) {
    return QFileInfo(parameterPath).dir().filePath(QString::fromLatin1(fileName));
}

RecentFileList RecentFileList::read(const QString& path) {
    RecentFileList list;
    QFile file;
    if (openRegularFileForReading(file, path)) {
        return list;
    }
    const QByteArray bytes = file.read(maxFileBytes);
    // Bytes that are not valid UTF-8 become replacement characters rather than stopping the read.
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        // A line break left inside cannot be listed (add() refuses it; written, it
        // would end the line early).
        // A path that starts with ':' names a compiled-in resource, never a file on disk.
        if (line.isEmpty() || !QDir::isAbsolutePath(line) || line.startsWith(u':') || line.contains(QChar(0)) ||
            line.contains(u'\r')) {
            continue;
        }
        const QString entry = QDir::cleanPath(line);
        if (!list.entries_.contains(entry)) {
            list.entries_.append(entry);
        }
        // Reading stops once maxEntries distinct entries are kept, and later lines are ignored.
        if (list.entries_.size() == maxEntries) {
            break;
        }
    }
    return list;
}

std::optional<QString> RecentFileList::write(const QString& path) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (const QString& entry : entries_) {
        bytes += entry.toUtf8() + '\n';
    }
    return writeFileAtomically(path, bytes);
}

RecentFileList::Update RecentFileList::update(const QString& path,
                                              const std::function<void(RecentFileList&)>& change) {
    Update result;
    result.error = SharedFileLock::changeUnderLock(path, [&]() -> std::optional<QString> {
        result.list = read(path);
        RecentFileList changed = result.list;
        change(changed);
        // An unchanged list is not written, so the file is left as it is and no write error can
        // arise.
        if (changed == result.list) {
            return std::nullopt;
        }
        if (auto error = changed.write(path)) {
            return error;
        }
        // result.list takes the changed list only after a successful write; on failure it keeps
        // the list as read.
        result.list = changed;
        return std::nullopt;
    });
    return result;
}

void RecentFileList::add(const QString& file) {
    const QString entry = listedForm(file);
    if (entry.contains(u'\n') || entry.contains(u'\r')) {
        return;
    }
    // Removing before prepending moves a file that is already listed to the front instead of
    // listing it twice.
    entries_.removeAll(entry);
    entries_.prepend(entry);
    while (entries_.size() > maxEntries) {
        entries_.removeLast();
    }
}

bool RecentFileList::remove(const QString& file) {
    return entries_.removeAll(listedForm(file)) > 0;
}

} // namespace mzc
