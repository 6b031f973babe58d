/*
 * Runs connection checks off the GUI thread. `start` closes the window's port when it is the one
 * being checked, then launches a QThread that fills a shared DoctorReport. `onThreadFinished`
 * reopens the port and emits `finished` with a copy of the report. A non-null `thread_` marks a
 * running check and refuses a second start.
 */
#include "gui/app/doctor_runner.h"

#include "core/link/port_selection.h"

#include <QThread>

namespace mzc {

DoctorRunner::DoctorRunner(PortSelection& ports, SerialPortLister lister,
                           std::function<bool()> windowPortBusy, QObject* parent)
    : QObject(parent)
    , ports_(ports)
    , lister_(lister ? std::move(lister) : SerialPortLister(&availableSerialPorts))
    , windowPortBusy_(std::move(windowPortBusy)) {}

DoctorRunner::~DoctorRunner() {
    if (thread_) {
        // Disconnecting first keeps `onThreadFinished` from running on the runner while it is
        // being destroyed.
        disconnect(thread_, nullptr, this, nullptr);
        thread_->wait();
        delete thread_;
    }
}

bool DoctorRunner::closesWindowPort(const QString& port) const {
    const auto checked = PortName::parse(port);
    const auto open = ports_.checkedPort();
    // The virtual radio opened again is a radio of its own; it takes nothing from the window.
    return checked && open && *checked == *open && open->kind != PortName::Kind::VirtualRadio &&
           ports_.isOpen();
}

bool DoctorRunner::start(const QString& port) {
    if (thread_) {
        return false;
    }
    const bool closesPort = closesWindowPort(port);
    if (closesPort && windowPortBusy_ && windowPortBusy_()) {
        return false;
    }
    port_ = port;
    closedWindowPort_.reset();
    if (closesPort) {
        closedWindowPort_ = ports_.checkedPort();
        ports_.closePort();
    }
    // Shared ownership lets the worker write into a result that outlives its lambda; the runner
    // reads it only after the thread has finished.
    auto result = std::make_shared<DoctorReport>();
    result_ = result;
    // Cables are listed here on the calling thread, and only when checking every cable; the worker
    // gets copies of the list, port and options.
    const QList<SerialPortEntry> present = port.isEmpty() ? lister_() : QList<SerialPortEntry>{};
    const DoctorOptions options = options_;
    thread_ = QThread::create([result, port, present, options] {
        *result = port.isEmpty() ? diagnosePresentCables(present, options) : diagnosePort(port, options);
    });
    connect(thread_, &QThread::finished, this, &DoctorRunner::onThreadFinished);
    thread_->start();
    emit started(port);
    return true;
}

void DoctorRunner::onThreadFinished() {
    // `deleteLater` is used because this slot runs from the thread's own `finished` signal.
    thread_->deleteLater();
    thread_ = nullptr;
    if (closedWindowPort_) {
        // Opened again as the menu opens it; a failure is said as the menu says it.
        ports_.selectNamedPort(closedWindowPort_->displayName());
        closedWindowPort_.reset();
    }
    const DoctorReport report = *result_;
    result_.reset();
    emit finished(port_, report);
}

} // namespace mzc
