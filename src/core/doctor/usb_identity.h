#pragma once

#include "core/doctor/system_roots.h"

#include <QString>
#include <optional>

namespace mzc {

// What the USB device behind a serial port says of itself in sysfs.
struct UsbIdentity {
    QString vendorId;  // four hex digits, lower case ("1a86")
    QString productId; // ("7523")
    QString manufacturer;
    QString product;
    QString serialNumber;
    QString majorMinor; // the device numbers of the tty ("188:0"), when known
};

// An adapter chip known by its USB id.
struct AdapterChip {
    const char* vendorId;
    const char* productId;
    const char* name;
    // Copies of this chip are common and some drivers refuse or disable them.
    bool counterfeitSensitive;
};

// The known adapter chips of programming cables, or nothing.
std::optional<AdapterChip> knownAdapterChip(const QString& vendorId, const QString& productId);

// The tty's name in sysfs for a device path: the file name after following links
// ("/dev/serial/by-id/usb-…" → "ttyUSB0").
QString ttyNameOf(const QString& device);

// The USB identity of the tty (nothing for a port that is not on USB: a built-in
// port or a pseudo-terminal). Reads <sys>/class/tty/<tty>/device and walks up to
// the USB device that holds idVendor and idProduct.
std::optional<UsbIdentity> usbIdentityOf(const QString& ttyName, const SystemRoots& roots);

// The device numbers of the tty from <sys>/class/tty/<tty>/dev ("188:0"), or empty.
QString ttyMajorMinor(const QString& ttyName, const SystemRoots& roots);

} // namespace mzc
