#pragma once

#include <QString>
#include <optional>

namespace mzc {

// A port as the user names it: COM1..COM8, a device path, or "sim" for the
// built-in virtual radio. On Linux COMn is the device /dev/ttyS<n-1>, and that
// device is taken as COMn too.
struct PortName {
    enum class Kind { Numbered, Device, VirtualRadio };

    static constexpr int firstNumber = 1;
    static constexpr int lastNumber = 8;

    Kind kind = Kind::Numbered;
    int number = 0; // 1..8 for a numbered port
    QString device; // the system device for a numbered or device port

    static PortName numbered(int number);
    static PortName virtualRadio();
    // Nothing for an empty name or a COM number outside 1..8. A device path
    // relative to the current folder becomes absolute (absoluteDevicePath).
    static std::optional<PortName> parse(const QString& name);

    // The name the user knows the port by: "COM3", "/dev/ttyUSB0", "sim".
    QString displayName() const;
    // How messages name the port: the number of a numbered port, else the display name.
    QString messageLabel() const;

    friend bool operator==(const PortName&, const PortName&) = default;
};

// The system device of COMn.
QString comPortDevice(int number);

// A device path as the serial port must get it: a path relative to the current
// folder ("./pty", "../x", "dev/pty") made absolute, since the serial port
// would look for it under /dev; a bare name ("ttyUSB0") stays a device under
// /dev unless only the current folder has it. Absolute paths are unchanged.
QString absoluteDevicePath(const QString& path);

// The name the command line and the port menu use for the virtual radio.
inline QString virtualRadioPortName() {
    return QStringLiteral("sim");
}

} // namespace mzc
