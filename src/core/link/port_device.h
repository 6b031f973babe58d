#pragma once

#include "core/link/port_name.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace mzc {

// The device a port name leads to, after every symbolic link: a device file
// by its device number, any other file by its file system and inode. Two
// names with equal identities are one port (a pseudo-terminal and a link to
// it, /dev/ttyUSB0 and its /dev/serial/by-id name).
struct PortDeviceIdentity {
    bool deviceFile = false;
    quint64 first = 0;  // the device number of a device file, else the file system
    quint64 second = 0; // 0 for a device file, else the inode

    friend bool operator==(const PortDeviceIdentity&, const PortDeviceIdentity&) = default;
};

// Nothing for the virtual radio and for a name that leads to no file.
std::optional<PortDeviceIdentity> portDeviceIdentity(const PortName& name);

// The positions of the first two names of the list that lead to one device;
// nothing when every name leads to its own (or to none).
std::optional<std::pair<qsizetype, qsizetype>> firstSameDevice(const QList<PortName>& names);

} // namespace mzc
