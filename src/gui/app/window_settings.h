#pragma once

#include "core/link/remembered_cable.h"
#include "core/link/serial_port_list.h"
#include "core/project/parameter_file.h"

#include <QString>
#include <optional>

class QWidget;

namespace mzc {

struct PortName;

// The main window's settings files in the per-user configuration folder: the
// parameter file, the remembered cable and the window's geometry beside it. A
// USB cable is remembered by what it is (its serial number or stable name), so
// the next start finds it on whatever socket it is plugged into.
class WindowSettings {
public:
    WindowSettings(QString parameterPath, SerialPortLister portLister);

    const QString& parameterPath() const { return parameterPath_; }
    const SerialPortLister& portLister() const { return portLister_; }

    Parameters readParameters() const;
    // The port saved last time, or the device the remembered cable has now.
    QString savedPortName(const Parameters& parameters);
    // A port opened: the cable behind it is the one to find at the next start.
    void rememberCable(const std::optional<PortName>& open);
    // The cable of the open port, or the one saved for this start until another port opens.
    const CableIdentity& cable() const { return cable_; }
    // What to tell about settings files that are there but are not regular files
    // (a pipe would have held the start for good); empty when there are none.
    QString unreadableFilesText() const;
    void restoreGeometry(QWidget& window) const;
    // Whether the window records a trace of each read and write ("session-trace"
    // beside the parameter file: "on" or "off"); written when it changes.
    bool traceSessions() const;
    // Keeps the choice; the cause in the interface language when it could not be written.
    std::optional<QString> setTraceSessions(bool on) const;
    // Writes the parameters, the cable (when it changed) and the window's geometry;
    // a failure is logged, as closing goes on.
    void save(const Parameters& parameters, const QWidget& window) const;

private:
    QString geometryPath() const;
    QString traceSettingPath() const;

    QString parameterPath_;
    SerialPortLister portLister_;
    // The cable of the open port (or of the saved one, until another port opens).
    CableIdentity cable_;
    // The cable as the file held it at start-up: unchanged here, the file is left
    // as another copy of the program may have written it since.
    CableIdentity cableAtStartUp_;
};

} // namespace mzc
