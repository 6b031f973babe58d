#pragma once

#include "core/link/serial_port_list.h"

#include <QList>
#include <QString>
#include <optional>

namespace mzc {

// What tells a USB programming cable apart from any other, whatever socket it
// is plugged into: its serial number and its name under /dev/serial/by-id.
// The window keeps the identity of the cable it last used in a small file
// beside the parameter file, so that the next start finds the same cable again
// when the system has given it another device name.
struct CableIdentity {
    QString serialNumber;
    QString stablePath;

    bool isEmpty() const { return serialNumber.isEmpty() && stablePath.isEmpty(); }
    friend bool operator==(const CableIdentity&, const CableIdentity&) = default;
};

namespace RememberedCable {

inline constexpr char fileName[] = "serial-cable";

// The file beside the parameter file.
QString pathBeside(const QString& parameterPath);

// Lines "serial=…" and "by-id=…" in UTF-8, values trimmed; a missing, unreadable
// or oversized file, and any other line, read as nothing.
CableIdentity read(const QString& path);
// Writes the identity (trimmed) atomically; an empty identity removes the file.
// On failure, also for a value that could not be read back, returns the cause.
std::optional<QString> write(const QString& path, const CableIdentity& cable);

// The identity of the present port named device (by its path or by a link to
// it), trimmed as the file keeps it; empty when the port is not present or
// tells nothing of itself.
CableIdentity identify(const QString& device, const QList<SerialPortEntry>& present);

// The device name the cable has now, always one of the present ports: the one
// its stable path leads to (when its serial number, if known, agrees), or the
// only present port with its serial number. Empty when it is not plugged in or
// when more than one port has that serial number.
QString locate(const CableIdentity& cable, const QList<SerialPortEntry>& present);

} // namespace RememberedCable

} // namespace mzc
