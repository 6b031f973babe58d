#include "core/project/shared_file_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

namespace mzc::SharedFileLock {

QString lockPathOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

std::optional<QString> changeUnderLock(const QString& path,
                                       const std::function<std::optional<QString>()>& change) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    }
    QLockFile lock(lockPathOf(path));
    lock.setStaleLockTime(staleMilliseconds);
    // Tried often, at a short random interval: a change takes milliseconds, and
    // the waiting grows no longer between tries (as QLockFile's own waiting does),
    // so that several programs waiting at once each get their turn soon.
    QDeadlineTimer deadline(waitMilliseconds);
    bool locked = lock.tryLock(0);
    while (!locked && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired()) {
        QThread::msleep(2 + QRandomGenerator::global()->bounded(20));
        locked = lock.tryLock(0);
    }
    if (!locked) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return QStringLiteral("another program holds the lock %1")
                .arg(QDir::toNativeSeparators(lockPathOf(path)));
        case QLockFile::PermissionError:
            return QStringLiteral("cannot create the lock %1: permission denied")
                .arg(QDir::toNativeSeparators(lockPathOf(path)));
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            break;
        }
        return QStringLiteral("cannot create the lock %1").arg(QDir::toNativeSeparators(lockPathOf(path)));
    }
    return change();
}

} // namespace mzc::SharedFileLock
