#include "gui/app/cable_watch.h"

#include "core/link/port_name.h"
#include "core/link/port_selection.h"
#include "core/link/remembered_cable.h"
#include "core/link/serial_device_watcher.h"
#include "gui/app/port_menu.h"
#include "gui/app/status_line.h"
#include "gui/app/window_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace mzc {

namespace {

// The device a name leads to after every link; the name itself when it leads nowhere.
QString deviceBehind(const QString& name) {
    const QString target = QFileInfo(name).canonicalFilePath();
    return target.isEmpty() ? name : target;
}

} // namespace

CableWatch::CableWatch(Parts parts, QObject* parent)
    : QObject(parent)
    , parts_(std::move(parts)) {
    connect(&parts_.watcher, &SerialDeviceWatcher::deviceAdded, this, &CableWatch::onDeviceAdded);
    connect(&parts_.watcher, &SerialDeviceWatcher::deviceRemoved, this, &CableWatch::onDeviceRemoved);
    connect(&parts_.ports, &PortSelection::transportChanged, this, &CableWatch::onTransportChanged);
    onTransportChanged(parts_.ports.transport());
}

void CableWatch::onTransportChanged(Transport* transport) {
    if (!transport) {
        return; // a port closed to open another: the device it had is kept until then
    }
    const auto open = parts_.ports.checkedPort();
    openDevice_ = open && open->kind == PortName::Kind::Device ? deviceBehind(open->device) : QString();
}

void CableWatch::onDeviceAdded(const SerialPortEntry& port) {
    parts_.menu.refreshPresentPorts();
    const CableIdentity& cable = parts_.settings.cable();
    if (cable.isEmpty() || parts_.transferBusy()) {
        return;
    }
    // Only the remembered cable is taken, and only when it is unmistakably this device.
    if (RememberedCable::locate(cable, parts_.watcher.presentPorts()) != port.name) {
        return;
    }
    if (parts_.ports.isOpen() && openDevice_ == deviceBehind(port.name)) {
        return; // already in use
    }
    if (parts_.ports.selectNamedPort(port.name)) {
        parts_.statusLine.keep(QCoreApplication::translate("mzc::CableWatch", "已插入写频线，已选用串口 %1。")
                                   .arg(QDir::toNativeSeparators(port.name)),
                               QTime::currentTime());
    }
}

void CableWatch::onDeviceRemoved(const QString& name) {
    parts_.menu.refreshPresentPorts();
    if (openDevice_.isEmpty() || deviceBehind(name) != openDevice_) {
        return;
    }
    const QString device = QDir::toNativeSeparators(name);
    openDevice_.clear();
    // A running transfer ends on its own and says why.
    if (parts_.transferBusy()) {
        return;
    }
    parts_.statusLine.keep(
        parts_.settings.cable().isEmpty()
            ? QCoreApplication::translate(
                  "mzc::CableWatch", "写频线已拔出（串口 %1）。重新插入后，请在“通信端口”菜单中选择串口。")
                  .arg(device)
            : QCoreApplication::translate(
                  "mzc::CableWatch", "写频线已拔出（串口 %1）。重新插入同一根写频线后，程序会自动选用它。")
                  .arg(device),
        QTime::currentTime());
}

} // namespace mzc
