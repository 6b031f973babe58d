#pragma once

#include "core/doctor/connection_doctor.h"
#include "core/link/port_name.h"
#include "core/link/serial_port_list.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QThread;

namespace mzc {

class PortSelection;

// Runs the connection doctor for the window without holding it up: the checks
// run on a thread of their own (waking the radio takes seconds). A device
// cannot be opened twice, so when the port checked is the window's open port,
// the window's port is closed for the check and opened again after it.
class DoctorRunner : public QObject {
    Q_OBJECT

public:
    // windowPortBusy: whether a read or write runs on the window's port (it is
    // then not closed for a check).
    DoctorRunner(PortSelection& ports, SerialPortLister lister, std::function<bool()> windowPortBusy,
                 QObject* parent = nullptr);
    // Waits for a check still running (a few seconds at most).
    ~DoctorRunner() override;

    // How the checks run (tests shorten the wait for the radio's answer).
    void setOptions(const DoctorOptions& options) { options_ = options; }

    // Starts the checks of a port (empty: every USB cable present); false when
    // a check runs already or the port is the window's and a transfer runs on it.
    bool start(const QString& port);
    bool running() const { return thread_ != nullptr; }
    // Whether checking the port closes the window's open port meanwhile.
    bool closesWindowPort(const QString& port) const;
    // Whether the running check has closed the window's port for itself.
    bool windowPortClosed() const { return closedWindowPort_.has_value(); }

signals:
    void started(const QString& port);
    // The checks are done; the window's port is open again if it was closed for them.
    void finished(const QString& port, const mzc::DoctorReport& report);

private:
    void onThreadFinished();

    PortSelection& ports_;
    SerialPortLister lister_;
    std::function<bool()> windowPortBusy_;
    DoctorOptions options_;
    QThread* thread_ = nullptr;
    QString port_;
    std::shared_ptr<DoctorReport> result_;
    std::optional<PortName> closedWindowPort_;
};

} // namespace mzc
