#include "sim/announced_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace mzc::sim {

AnnouncedLink::~AnnouncedLink() {
    withdraw();
}

QString AnnouncedLink::linkName(const QString& serialNumber) {
    return QStringLiteral("usb-MZC216_Virtual_Radio_%1-if00-port0").arg(serialNumber);
}

bool AnnouncedLink::validSerialNumber(const QString& serialNumber) {
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9.-]{1,64}$"));
    return form.match(serialNumber).hasMatch();
}

std::optional<QString> AnnouncedLink::announce(const QString& folder, const QString& serialNumber,
                                               const QString& device) {
    if (!QFileInfo(folder).isDir()) {
        return QStringLiteral("%1 is not a folder").arg(folder);
    }
    const QString path = QDir(folder).filePath(linkName(serialNumber));
    const QFileInfo existing(path);
    if (existing.exists() || existing.isSymLink()) {
        if (!existing.isSymLink()) {
            return QStringLiteral("%1 exists and is not a link").arg(path);
        }
    }
    // Made under another name and renamed into place, so that a watcher never
    // sees the name without its device, and a stale link is replaced in one step.
    const QString temporary =
        QDir(folder).filePath(QStringLiteral(".%1.%2").arg(linkName(serialNumber)).arg(::getpid()));
    QFile::remove(temporary);
    if (::symlink(QFile::encodeName(device).constData(), QFile::encodeName(temporary).constData()) != 0) {
        return QStringLiteral("cannot make a link in %1: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return QStringLiteral("cannot put the link %1 in place: %2").arg(path, cause);
    }
    path_ = path;
    device_ = device;
    return std::nullopt;
}

void AnnouncedLink::withdraw() {
    if (path_.isEmpty()) {
        return;
    }
    // Another radio may have taken the name since: only our own link goes.
    if (QFileInfo(path_).symLinkTarget() == QFileInfo(device_).absoluteFilePath()) {
        QFile::remove(path_);
    }
    path_.clear();
}

} // namespace mzc::sim
