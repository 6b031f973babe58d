#pragma once

#include "core/link/serial_port_list.h"

#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

namespace mzc {

class UdevTtyMonitor;

// Notices serial devices arriving and leaving while the program runs. Where
// udev runs, it hears of them from udev; elsewhere it watches /dev/serial/by-id
// (or the nearest folder above it that exists, so that its creation is seen).
// Folders of links given to it (the virtual radio announces itself in one) are
// watched in either case, and their ports count as present ports.
//
// After each change it lists the ports again and tells the difference: a port
// whose name, serial number or stable name changed left and came again.
class SerialDeviceWatcher : public QObject {
    Q_OBJECT

public:
    enum class SystemSource { Udev, DeviceFolders };

    // The environment variable that names more folders to watch (separated by
    // ':'), for tests and the bench that plug and unplug virtual radios.
    static constexpr char folderVariable[] = "MZC216_WATCH_DIR";
    static QStringList foldersFromEnvironment();

    // systemPorts: the ports the system lists (the computer's when empty);
    // linkFolders: folders of by-id style links whose ports count as present.
    explicit SerialDeviceWatcher(SerialPortLister systemPorts = {}, QStringList linkFolders = {},
                                 QObject* parent = nullptr);
    ~SerialDeviceWatcher() override;

    SystemSource systemSource() const { return udev_ ? SystemSource::Udev : SystemSource::DeviceFolders; }
    const QStringList& linkFolders() const { return linkFolders_; }

    // The ports present now: the system's, then those of the link folders that
    // the system does not list.
    QList<SerialPortEntry> presentPorts() const;
    // presentPorts as a lister, for the parts that list ports.
    SerialPortLister lister() const;
    // The ports as last told.
    const QList<SerialPortEntry>& knownPorts() const { return known_; }

    // Lists the ports again and tells what came and went.
    void rescan();

signals:
    void deviceAdded(const mzc::SerialPortEntry& port);
    void deviceRemoved(const QString& name);

private:
    void watchFolders();

    SerialPortLister systemPorts_;
    QStringList linkFolders_;
    std::unique_ptr<UdevTtyMonitor> udev_;
    QFileSystemWatcher folders_;
    QList<SerialPortEntry> known_;
};

} // namespace mzc
