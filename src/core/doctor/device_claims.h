#pragma once

#include "core/doctor/system_roots.h"
#include "core/doctor/usb_identity.h"

#include <QString>

namespace mzc {

// What the braille display driver and the modem manager make of a USB adapter.
struct ServiceClaim {
    bool installed = false;
    bool running = false;
    bool claims = false; // it takes or probes this adapter when it is plugged in
    QString rulesFile;   // the braille driver's udev rules that name the adapter
};

// The braille display driver claims an adapter when its udev rules name the
// adapter's USB id (ENV{PRODUCT}=="1a86/7523/*" or idVendor/idProduct on one
// line); a copy of the rules in /etc/udev/rules.d replaces the packaged one.
ServiceClaim brailleDriverClaim(const UsbIdentity& usb, const SystemRoots& roots);

// The modem manager probes every serial adapter it is not told to ignore
// (ID_MM_DEVICE_IGNORE in the udev database) while it runs.
ServiceClaim modemManagerClaim(const UsbIdentity& usb, const SystemRoots& roots);

// The udev property of a character device from the udev database
// (<udevData>/c<major>:<minor>, lines "E:NAME=value"); empty when unknown.
QString udevProperty(const QString& majorMinor, const QString& name, const SystemRoots& roots);

} // namespace mzc
