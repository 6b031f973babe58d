/*
 * Turns a failed serial open into a reason the user can act on, and finds who holds a device. On
 * Unix, classifyOpenFailure checks the device file itself before it trusts the serial port's error
 * code: a missing file means NotFound, and a refused read-write access means PermissionDenied. On
 * other systems only the error code decides. portLockHolder searches the usual lock folders in
 * order and names the first lock whose process is still running. deviceOwner and deviceGroup read
 * the owner and group of the file.
 */
#include "core/link/serial_open_failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace mzc {

namespace {

// The longest lock file read: a process id and a program name.
constexpr qint64 lockFileReadLimit = 256;

#ifdef Q_OS_UNIX
// Signal 0 sends nothing and only tests whether the process exists. EPERM means it exists but
// belongs to another user, so it counts as alive. Ids of zero or below are refused, since kill
// would then signal a whole process group.
bool processAlive(qint64 pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}
#endif

} // namespace

PortOpenError classifyOpenFailure(const QString& device, QSerialPort::SerialPortError error) {
#ifdef Q_OS_UNIX
    const QFileInfo info(device);
    if (!info.exists()) {
        return PortOpenError::NotFound;
    }
    // Only EACCES counts here; any other access failure falls through to the error code.
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        return PortOpenError::PermissionDenied;
    }
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ResourceError: // a device node with no device behind it
        return PortOpenError::NotFound;
    case QSerialPort::PermissionError: // the lock, or the device busy
    case QSerialPort::OpenError:
        return PortOpenError::InUse;
    default:
        return PortOpenError::Other;
    }
#else
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return PortOpenError::NotFound;
    case QSerialPort::PermissionError: // access denied: another program has the port
    case QSerialPort::OpenError:
        return PortOpenError::InUse;
    default:
        return PortOpenError::Other;
    }
#endif
}

QString portLockHolder(const QString& device) {
#ifdef Q_OS_UNIX
    // For example, "/dev/ttyUSB0" becomes "ttyUSB0", and "/dev/serial/x" becomes "serial_x", which
    // gives the lock name "LCK..serial_x".
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QStringList folders{QStringLiteral("/var/lock"),
                              QStringLiteral("/etc/locks"),
                              QStringLiteral("/var/spool/locks"),
                              QStringLiteral("/var/spool/uucp"),
                              QStringLiteral("/tmp"),
                              QStringLiteral("/var/tmp"),
                              QStringLiteral("/var/lock/lockdev"),
                              QStringLiteral("/run/lock"),
                              QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    for (const QString& folder : folders) {
        QFile lock(folder + QStringLiteral("/LCK..") + name);
        if (!lock.open(QIODevice::ReadOnly)) {
            continue;
        }
        // A missing first or second line gives an empty array, so a short file gives no number or
        // no name.
        const QList<QByteArray> lines = lock.read(lockFileReadLimit).split('\n');
        bool isNumber = false;
        const qint64 pid = lines.value(0).trimmed().toLongLong(&isNumber);
        // A stale lock, whose process id is not a number or whose process is gone, is skipped and
        // the next folder is tried.
        if (!isNumber || !processAlive(pid)) {
            continue;
        }
        // The name is cut to 40 characters. Process 1234 with no name gives "PID 1234".
        const QString program = QString::fromUtf8(lines.value(1).trimmed()).left(40);
        return program.isEmpty() ? QStringLiteral("PID %1").arg(pid)
                                 : QStringLiteral("%1, PID %2").arg(program, QString::number(pid));
    }
#else
    Q_UNUSED(device)
#endif
    return {};
}

QString deviceOwner(const QString& device) {
    const QFileInfo info(device);
    return info.exists() ? info.owner() : QString();
}

QString deviceGroup(const QString& device) {
    const QFileInfo info(device);
    return info.exists() ? info.group() : QString();
}

} // namespace mzc
