#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <functional>

namespace mzc {

struct SerialPortEntry {
    QString name;         // the device path ("/dev/ttyUSB0") or system name ("COM3")
    QString description;  // what the system knows of it ("USB-Serial Controller, Prolific, 067b:2303")
    QString manufacturer; // the maker, when known
    QString serialNumber; // the device's serial number, when known
    QString stablePath;   // a name that survives replugging (/dev/serial/by-id/...), when there is one

    // The description, then the serial number and the stable path where known:
    // "USB-Serial Controller, Prolific, 067b:2303, serial 1234, /dev/serial/by-id/usb-...".
    QString detailText() const;
    // How the port menu and the port lists show the port, in the interface
    // language: "/dev/ttyUSB0  (USB-Serial Controller, Prolific, 067b:2303, serial number 1234)".
    QString labelText() const;
};

// Lists the serial ports present (availableSerialPorts, or a fixed list in tests).
using SerialPortLister = std::function<QList<SerialPortEntry>()>;

// The serial ports present on this computer, sorted by name.
QList<SerialPortEntry> availableSerialPorts();

// The stable names of serial devices: the links in byIdFolder that lead to the
// device (after resolving links on both sides); empty when there is none.
QString stableSerialPath(const QString& device,
                         const QString& byIdFolder = QStringLiteral("/dev/serial/by-id"));

} // namespace mzc

Q_DECLARE_METATYPE(mzc::SerialPortEntry)
