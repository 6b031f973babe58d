#include "core/project/regular_file_open.h"


#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mzc {

namespace {

// Why a node of this mode is not read; nothing for a regular file.
std::optional<QString> refusedKind(mode_t mode) {
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("mzc::RegularFileOpen",
                                           "它是管道（FIFO），不是普通文件，因此不读取");
    }
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("mzc::RegularFileOpen", "它是文件夹，不是普通文件，因此不读取");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("mzc::RegularFileOpen", "它是设备，不是普通文件，因此不读取");
    }
    if (S_ISSOCK(mode)) {
        return QCoreApplication::translate("mzc::RegularFileOpen", "它是套接字，不是普通文件，因此不读取");
    }
    return QCoreApplication::translate("mzc::RegularFileOpen", "这不是普通文件，因此不读取");
}

// The cause of a failed system call on path, in the interface language where the
// program has its own words for it.
QString systemCause(int error) {
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("mzc::RegularFileOpen", "文件不存在");
    case ELOOP:
        return QCoreApplication::translate("mzc::RegularFileOpen", "它是符号链接的循环，不指向任何文件");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

std::optional<QString> refusedReadSource(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return systemCause(errno);
    }
    return refusedKind(status.st_mode);
}

std::optional<QString> openRegularFileForReading(QFile& file, const QString& path) {
    if (auto refused = refusedReadSource(path)) {
        return refused;
    }
    // Without waiting: should a pipe have taken the file's place since the check,
    // the open returns at once and the check below refuses it.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return systemCause(errno);
    }
    struct stat status {};
    std::optional<QString> refused =
        ::fstat(descriptor, &status) != 0 ? std::optional(systemCause(errno)) : refusedKind(status.st_mode);
    if (!refused) {
        // Reads of a regular file wait for the disk as usual.
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            refused = systemCause(errno);
        }
    }
    if (refused) {
        ::close(descriptor);
        return refused;
    }
    file.setFileName(path);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    return std::nullopt;
}

} // namespace mzc
