#pragma once

#include <QList>
#include <QString>

namespace mzc {

struct SerialPortEntry {
    QString name;        // the device path ("/dev/ttyUSB0") or system name ("COM3")
    QString description; // what the system knows of it ("USB-Serial Controller, Prolific")
};

// The serial ports present on this computer, sorted by name.
QList<SerialPortEntry> availableSerialPorts();

} // namespace mzc
