#pragma once

#include "core/link/serial_port_list.h"

#include <QObject>
#include <QString>
#include <functional>

namespace mzc {

class PortMenu;
class PortSelection;
class SerialDeviceWatcher;
class StatusLine;
class Transport;
class WindowSettings;

// What the window does when a serial device comes or goes while it runs. The
// port menu lists the ports again at once. The remembered cable (the one of the
// open port, or the one saved for the next start) is chosen when it is plugged
// in, and the status line says so; when the open port's device is pulled out,
// the session ends as the line itself reports it, and the status line says the
// cable was unplugged. Nothing is switched while a transfer runs.
class CableWatch : public QObject {
    Q_OBJECT

public:
    struct Parts {
        SerialDeviceWatcher& watcher;
        PortSelection& ports;
        PortMenu& menu;
        StatusLine& statusLine;
        WindowSettings& settings;
        std::function<bool()> transferBusy;
    };

    CableWatch(Parts parts, QObject* parent = nullptr);

private:
    void onDeviceAdded(const SerialPortEntry& port);
    void onDeviceRemoved(const QString& name);
    void onTransportChanged(Transport* transport);

    Parts parts_;
    // The device behind the open port, found when it opened: once it is gone,
    // the name it was opened by leads nowhere.
    QString openDevice_;
};

} // namespace mzc
