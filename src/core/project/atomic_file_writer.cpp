#include "core/project/atomic_file_writer.h"

#include "core/i18n/ui_language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mzc {

std::optional<QString> refusedWriteTarget(const QString& path) {
    const QFileInfo target(path); // follows symbolic links
    if (!target.exists() || target.isFile()) {
        return std::nullopt;
    }
    return localText(
        QStringLiteral("它已存在，且不是普通文件（而是设备、文件夹或管道等），不能被替换；请另选一个文件名"),
        QStringLiteral("it exists and is not a regular file (it is a device, folder, pipe or the "
                       "like), so it is not replaced; choose another file name"));
}

namespace {

// The file a path names once symbolic links are followed (at most a fixed number
// of them, as the system does), or the path itself where it ends nowhere.
QString followedLinks(const QString& path) {
    constexpr int linkLimit = 40;
    QFileInfo info(path);
    for (int k = 0; k < linkLimit && info.isSymLink(); ++k) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? path : info.filePath();
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path)
    : path_(path)
    , finalPath_(path) {}

QString AtomicFileWriter::temporaryPrefix(const QString& fileName) {
    return u'.' + fileName + QStringLiteral(".partial");
}

// The partial file, and the temporary file QSaveFile names after it.
bool AtomicFileWriter::isLeftoverOf(const QString& name, const QString& fileName) {
    const QString prefix = temporaryPrefix(fileName);
    return name == prefix || (name.startsWith(prefix) && name.at(prefix.size()) == u'.');
}

void AtomicFileWriter::removeLeftovers(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    // Compared by hand: a name filter would read wildcard characters in the name.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (isLeftoverOf(entry.fileName(), info.fileName()) && (entry.isSymLink() || entry.isFile())) {
            QFile::remove(entry.filePath());
        }
    }
}

std::optional<QString> AtomicFileWriter::open() {
    if (auto refused = refusedWriteTarget(path_)) {
        return refused;
    }
    finalPath_ = followedLinks(path_);
    const QFileInfo target(finalPath_);
    partialPath_ = target.dir().filePath(temporaryPrefix(target.fileName()));
    removeLeftovers(finalPath_);
    if (auto refused = refusedWriteTarget(partialPath_)) {
        return refused;
    }
    file_.setFileName(partialPath_);
    if (!file_.open(QIODevice::WriteOnly)) {
        return file_.errorString();
    }
    return std::nullopt;
}

std::optional<QString> AtomicFileWriter::write(QByteArrayView bytes) {
    if (file_.write(bytes.data(), bytes.size()) != bytes.size() || !file_.flush()) {
        const QString cause = file_.errorString();
        file_.cancelWriting();
        return cause;
    }
    return std::nullopt;
}

std::optional<QString> AtomicFileWriter::commit() {
    if (auto refused = refusedWriteTarget(path_)) {
        file_.cancelWriting();
        file_.commit(); // removes the temporary file
        return refused;
    }
    if (!file_.commit()) {
        return file_.errorString();
    }
    // The new file keeps the permissions of the one it replaces.
    if (QFileInfo::exists(finalPath_)) {
        QFile::setPermissions(partialPath_, QFile::permissions(finalPath_));
    }
    if (std::rename(QFile::encodeName(partialPath_).constData(), QFile::encodeName(finalPath_).constData()) !=
        0) {
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(partialPath_);
        return cause;
    }
    return std::nullopt;
}

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes) {
    AtomicFileWriter writer(path);
    if (auto error = writer.open()) {
        return error;
    }
    if (auto error = writer.write(bytes)) {
        return error;
    }
    return writer.commit();
}

} // namespace mzc
