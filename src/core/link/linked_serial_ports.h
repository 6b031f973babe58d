#pragma once

#include "core/link/serial_port_list.h"

#include <QList>
#include <QString>

namespace mzc {

// The serial ports a folder of links names, the way /dev/serial/by-id does
// ("usb-Maker_Model_SERIAL-if00-port0" → /dev/ttyUSB0): each link that leads
// to a character device, as the port it leads to, with the link as its stable
// name. The virtual radio announces itself this way in a folder of its own.
QList<SerialPortEntry> linkedSerialPorts(const QString& folder);

// The maker and model in a by-id name ("usb-Maker_Model_SERIAL-if00-port0" →
// "Maker Model"); the name itself when it is not of that form.
QString deviceTextInStableName(const QString& fileName);
// The serial number in a by-id name: the last of at least three parts between
// "usb-" and "-ifNN"; empty when the name carries none.
QString serialNumberInStableName(const QString& fileName);

} // namespace mzc
