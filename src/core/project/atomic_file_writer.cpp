#include "core/project/atomic_file_writer.h"


#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mzc {

namespace {

// A temporary file older than this is abandoned even when a running program has
// the number of its writer: numbers are used again. No write takes that long.
constexpr qint64 abandonedAfterSeconds = 24 * 60 * 60;

QString systemCause(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The number that makes the names of this program's temporary files its own.
unsigned nextSerial() {
    static std::atomic<unsigned> serial{0};
    return serial++;
}

bool isRunning(qint64 processId) {
    if (processId <= 0) {
        return false; // no process of its own (0 would ask about this program's group)
    }
    return processId == ::getpid() || ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

} // namespace

bool isReadOnlyFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0;
}

std::optional<QString> refusedWriteTarget(const QString& path, ReadOnlyTarget readOnly) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ELOOP) {
            return QCoreApplication::translate(
                "mzc::AtomicFileWriter",
                "它是符号链接的循环，不指向任何文件，因此不写入；请删除这些链接或另选一个文件名");
        }
        return std::nullopt; // nothing there yet (or the folder is missing: the write says so)
    }
    if (!S_ISREG(status.st_mode)) {
        return QCoreApplication::translate(
            "mzc::AtomicFileWriter",
            "它已存在，且不是普通文件（而是设备、文件夹或管道等），不能被替换；请另选一个文件名");
    }
    if (readOnly == ReadOnlyTarget::Refuse && isReadOnlyFile(path)) {
        return QCoreApplication::translate("mzc::AtomicFileWriter",
                                           "文件是只读的，因此不替换它；请先取消只读，或另选一个文件名");
    }
    return std::nullopt;
}

QString resolvedWriteTarget(const QString& path) {
    constexpr int linkLimit = 40;
    QFileInfo info(path);
    for (int k = 0; k < linkLimit && info.isSymLink(); ++k) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? path : info.filePath();
}

AtomicFileWriter::AtomicFileWriter(const QString& path, ReadOnlyTarget readOnly)
    : path_(path)
    , readOnly_(readOnly)
    , finalPath_(path) {}

AtomicFileWriter::~AtomicFileWriter() {
    file_.close();
    if (!temporaryPath_.isEmpty()) {
        QFile::remove(temporaryPath_);
    }
}

QString AtomicFileWriter::temporaryPrefix(const QString& fileName) {
    return u'.' + fileName + QStringLiteral(".partial");
}

bool AtomicFileWriter::isLeftoverOf(const QString& name, const QString& fileName) {
    const QString prefix = temporaryPrefix(fileName);
    return name == prefix || (name.startsWith(prefix) && name.at(prefix.size()) == u'.');
}

bool AtomicFileWriter::isAbandoned(const QString& path) {
    // The writer's process number and the file's number within that process.
    static const QRegularExpression ownedName(QStringLiteral("\\.partial\\.(\\d{1,9})\\.\\d{1,10}$"));
    const auto owner = ownedName.match(path);
    if (!owner.hasMatch()) {
        return true; // a form of earlier versions, which wrote no number of their own
    }
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
        QDateTime::currentSecsSinceEpoch() - static_cast<qint64>(status.st_mtime) > abandonedAfterSeconds) {
        return true;
    }
    return !isRunning(owner.captured(1).toLongLong());
}

void AtomicFileWriter::removeLeftovers(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    // Compared by hand: a name filter would read wildcard characters in the name.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (isLeftoverOf(entry.fileName(), info.fileName()) && (entry.isSymLink() || entry.isFile()) &&
            isAbandoned(entry.filePath())) {
            QFile::remove(entry.filePath());
        }
    }
}

std::optional<QString> AtomicFileWriter::fail(const QString& cause) {
    file_.close();
    if (!temporaryPath_.isEmpty()) {
        QFile::remove(temporaryPath_);
        temporaryPath_.clear();
    }
    failure_ = cause;
    return cause;
}

std::optional<QString> AtomicFileWriter::open() {
    if (auto refused = refusedWriteTarget(path_, readOnly_)) {
        return fail(*refused);
    }
    finalPath_ = resolvedWriteTarget(path_);
    const QFileInfo target(finalPath_);
    removeLeftovers(finalPath_);
    const QString prefix = target.dir().filePath(temporaryPrefix(target.fileName()));
    // Created new, never opened where something exists (not even a link): a name
    // left by a process of the same number long ago is passed over.
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString name = QStringLiteral("%1.%2.%3").arg(prefix).arg(::getpid()).arg(nextSerial());
        file_.setFileName(name);
        if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            temporaryPath_ = name;
            return std::nullopt;
        }
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) {
            break; // not the name: the folder refuses
        }
    }
    return fail(file_.errorString());
}

std::optional<QString> AtomicFileWriter::write(QByteArrayView bytes) {
    if (failure_) {
        return failure_;
    }
    if (file_.write(bytes.data(), bytes.size()) != bytes.size()) {
        return fail(file_.errorString());
    }
    return std::nullopt;
}

std::optional<QString> AtomicFileWriter::finishTemporary() {
    if (failure_) {
        return failure_;
    }
    if (!file_.isOpen()) {
        return std::nullopt; // finished by an earlier try of commitAsNew
    }
    if (!file_.flush()) {
        return fail(file_.errorString());
    }
    if (::fsync(file_.handle()) != 0) {
        return fail(systemCause(errno));
    }
    file_.close();
    if (file_.error() != QFileDevice::NoError) {
        return fail(file_.errorString());
    }
    return std::nullopt;
}

std::optional<QString> AtomicFileWriter::commit() {
    if (auto error = finishTemporary()) {
        return error;
    }
    if (auto refused = refusedWriteTarget(path_, readOnly_)) {
        return fail(*refused);
    }
    // The new file keeps the permission bits of the one it replaces (as they are,
    // not as they apply to this process: the superuser may write anything).
    struct stat replaced {};
    if (::stat(QFile::encodeName(finalPath_).constData(), &replaced) == 0) {
        ::chmod(QFile::encodeName(temporaryPath_).constData(), replaced.st_mode & 07777);
    }
    if (std::rename(QFile::encodeName(temporaryPath_).constData(),
                    QFile::encodeName(finalPath_).constData()) != 0) {
        return fail(systemCause(errno));
    }
    temporaryPath_.clear();
    return std::nullopt;
}

AtomicFileWriter::NewFile AtomicFileWriter::commitAsNew(const QString& path) {
    if (auto error = finishTemporary()) {
        return {false, error};
    }
    const QByteArray from = QFile::encodeName(temporaryPath_);
    const QByteArray to = QFile::encodeName(path);
    int error = 0;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        error = errno;
        // A file system without that rename: a hard link is made new just the same.
        if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
            error = ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
            if (error == 0) {
                ::unlink(from.constData());
            }
        }
    }
    if (error == EEXIST) {
        return {true, std::nullopt};
    }
    if (error != 0) {
        return {false, fail(systemCause(error))};
    }
    temporaryPath_.clear();
    return {};
}

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes,
                                           ReadOnlyTarget readOnly) {
    AtomicFileWriter writer(path, readOnly);
    if (auto error = writer.open()) {
        return error;
    }
    if (auto error = writer.write(bytes)) {
        return error;
    }
    return writer.commit();
}

} // namespace mzc
