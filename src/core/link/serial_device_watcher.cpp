/*
 * Keeps the list of present serial ports and reports which ones appeared or disappeared. Changes
 * are noticed by a udev monitor when one starts, and by watching folders with QFileSystemWatcher:
 * the link folders always, and /dev/serial/by-id as well when udev is not available. Each trigger
 * calls rescan, which lists the ports again and compares them with the previous list kept in
 * known_. presentPorts merges the system's lister with links found in the link folders, one entry
 * per device.
 */
#include "core/link/serial_device_watcher.h"

#include "core/link/linked_serial_ports.h"
#include "core/link/udev_tty_monitor.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace mzc {

namespace {

// This folder is watched only when no udev monitor is running.
const QString byIdFolder = QStringLiteral("/dev/serial/by-id");

// The folder itself when it is there, else the nearest folder above it that
// is: watching that, the program sees the folder made.
QString nearestExistingFolder(const QString& folder) {
    // For example, when /dev/serial does not exist yet, the walk stops at /dev. Once by-id
    // appears, the next watchFolders moves the watch down to it. If nothing on the path exists,
    // the result is empty and nothing is watched.
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) {
            return {};
        }
        path = parent;
    }
    return path;
}

bool sameEntry(const SerialPortEntry& a, const SerialPortEntry& b) {
    // All three fields must match. A port whose serial number or stable path changes is reported
    // as removed and then added.
    return a.name == b.name && a.serialNumber == b.serialNumber && a.stablePath == b.stablePath;
}

} // namespace

QStringList SerialDeviceWatcher::foldersFromEnvironment() {
    // The variable holds folders separated by colons; empty pieces, such as from a doubled colon,
    // are skipped.
    const QString value = qEnvironmentVariable(folderVariable);
    return value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

SerialDeviceWatcher::SerialDeviceWatcher(SerialPortLister systemPorts, QStringList linkFolders,
                                         QObject* parent)
    : QObject(parent)
    , systemPorts_(systemPorts ? std::move(systemPorts) : SerialPortLister(&availableSerialPorts))
    , linkFolders_(std::move(linkFolders))
    , udev_(UdevTtyMonitor::start()) {
    // Without udev, the by-id folder watch in watchFolders takes its place.
    if (udev_) {
        connect(udev_.get(), &UdevTtyMonitor::devicesChanged, this, &SerialDeviceWatcher::rescan);
    }
    connect(&folders_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // A folder may have been made or removed: watch what is there now.
        watchFolders();
        rescan();
    });
    // The first list is taken without signals, so ports present at start are not reported as
    // added.
    watchFolders();
    known_ = presentPorts();
}

SerialDeviceWatcher::~SerialDeviceWatcher() = default;

void SerialDeviceWatcher::watchFolders() {
    QStringList wanted;
    // With udev running, tty changes arrive from udev, so by-id needs no watch.
    const QStringList folders = udev_ ? linkFolders_ : QStringList{byIdFolder} + linkFolders_;
    for (const QString& folder : folders) {
        if (const QString existing = nearestExistingFolder(folder); !existing.isEmpty()) {
            wanted << existing;
        }
    }
    // Two configured folders can share the same nearest existing folder.
    wanted.removeDuplicates();
    const QStringList watched = folders_.directories();
    // Only the difference is applied: paths that are no longer wanted are dropped, and only new
    // ones are added.
    for (const QString& folder : watched) {
        if (!wanted.contains(folder)) {
            folders_.removePath(folder);
        }
    }
    for (const QString& folder : std::as_const(wanted)) {
        if (!watched.contains(folder)) {
            folders_.addPath(folder);
        }
    }
}

QList<SerialPortEntry> SerialDeviceWatcher::presentPorts() const {
    QList<SerialPortEntry> ports = systemPorts_();
    QSet<QString> devices;
    for (const SerialPortEntry& port : std::as_const(ports)) {
        // Devices are keyed by canonical path, or by the name when it leads nowhere.
        const QString device = QFileInfo(port.name).canonicalFilePath();
        devices.insert(device.isEmpty() ? port.name : device);
    }
    // System entries come first and so win. Among the link folders, the earlier folder's link to a
    // device wins.
    for (const QString& folder : linkFolders_) {
        for (const SerialPortEntry& port : linkedSerialPorts(folder)) {
            // One entry per device: the system's, or the first link to it.
            if (!devices.contains(port.name)) {
                devices.insert(port.name);
                ports.append(port);
            }
        }
    }
    return ports;
}

SerialPortLister SerialDeviceWatcher::lister() const {
    // The lister calls back into this object, so it must not outlive the watcher.
    return [this] { return presentPorts(); };
}

void SerialDeviceWatcher::rescan() {
    const QList<SerialPortEntry> now = presentPorts();
    // known_ is updated before any signal, so a slot that triggers another rescan compares against
    // the new list.
    const QList<SerialPortEntry> before = std::exchange(known_, now);
    const auto contains = [](const QList<SerialPortEntry>& list, const SerialPortEntry& entry) {
        return std::any_of(list.cbegin(), list.cend(),
                           [&](const SerialPortEntry& other) { return sameEntry(other, entry); });
    };
    // Removals are emitted before additions. A port whose details changed gives
    // deviceRemoved(name) and then deviceAdded with the same name.
    for (const SerialPortEntry& port : before) {
        if (!contains(now, port)) {
            emit deviceRemoved(port.name);
        }
    }
    for (const SerialPortEntry& port : now) {
        if (!contains(before, port)) {
            emit deviceAdded(port);
        }
    }
}

} // namespace mzc
