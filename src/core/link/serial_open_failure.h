#pragma once

#include "core/link/port_open_result.h"

#include <QSerialPort>
#include <QString>

namespace mzc {

// Why a serial device could not be opened. The serial port reports a lock held
// by another program, a device another program opened exclusively and a device
// the user may not open all as a permission error, and a device that is gone
// sometimes as an input/output error; the device file tells them apart.
PortOpenError classifyOpenFailure(const QString& device, QSerialPort::SerialPortError error);

// The program that holds the lock file of a device, as "name, PID n" (or "PID
// n"), or empty when no live program holds one. The lock files are those the
// serial port itself creates, "LCK..<device without /dev/, '/' as '_'>" in the
// usual lock folders, with the process id on the first line and the program's
// name on the second.
QString portLockHolder(const QString& device);

// The user and the group that own a device file, or empty.
QString deviceOwner(const QString& device);
QString deviceGroup(const QString& device);

} // namespace mzc
