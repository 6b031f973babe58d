/*
 * Turns port names into device identities with stat and finds the first two names in a list that
 * reach one device. firstSameDevice looks up each identity once, then compares each name with
 * every earlier one, returning the smallest later index that matches. Virtual radio names never
 * match, since they get no identity and are excluded from the equal-name test.
 */
#include "core/link/port_device.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace mzc {

std::optional<PortDeviceIdentity> portDeviceIdentity(const PortName& name) {
    if (name.kind == PortName::Kind::VirtualRadio || name.device.isEmpty()) {
        return std::nullopt;
    }
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(name.device).constData(), &info) != 0) {
        return std::nullopt;
    }
    // stat follows links, so a by-id link and its target report the same st_rdev and compare
    // equal; the inode field is left 0 for them.
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return PortDeviceIdentity{true, static_cast<quint64>(info.st_rdev), 0};
    }
    return PortDeviceIdentity{false, static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
#else
    return std::nullopt;
#endif
}

std::optional<std::pair<qsizetype, qsizetype>> firstSameDevice(const QList<PortName>& names) {
    QList<std::optional<PortDeviceIdentity>> identities;
    for (const PortName& name : names) {
        identities.append(portDeviceIdentity(name));
    }
    for (qsizetype later = 1; later < names.size(); ++later) {
        for (qsizetype earlier = 0; earlier < later; ++earlier) {
            const bool sameName =
                names[earlier] == names[later] && names[later].kind != PortName::Kind::VirtualRadio;
            const bool sameDevice = identities[earlier] && identities[earlier] == identities[later];
            if (sameName || sameDevice) {
                return std::pair{earlier, later};
            }
        }
    }
    return std::nullopt;
}

} // namespace mzc
