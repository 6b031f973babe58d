#include "core/link/udev_tty_monitor.h"

#include <QFileInfo>
#include <QSocketNotifier>

#ifdef MZC_HAVE_LIBUDEV
#include <libudev.h>
#endif

namespace mzc {

#ifdef MZC_HAVE_LIBUDEV

struct UdevTtyMonitor::Connection {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Connection() {
        notifier.reset();
        if (monitor) {
            udev_monitor_unref(monitor);
        }
        if (context) {
            udev_unref(context);
        }
    }
};

std::unique_ptr<UdevTtyMonitor> UdevTtyMonitor::start() {
    // Without the daemon, nothing is ever sent on udev's channel: the caller
    // watches the device folders instead.
    if (!QFileInfo::exists(QStringLiteral("/run/udev/control"))) {
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->context = udev_new();
    if (!connection->context) {
        return nullptr;
    }
    // "udev": the events after udev has made the device's node, permissions and links.
    connection->monitor = udev_monitor_new_from_netlink(connection->context, "udev");
    if (!connection->monitor ||
        udev_monitor_filter_add_match_subsystem_devtype(connection->monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(connection->monitor) < 0) {
        return nullptr;
    }
    const int fd = udev_monitor_get_fd(connection->monitor);
    if (fd < 0) {
        return nullptr;
    }
    connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    return std::unique_ptr<UdevTtyMonitor>(new UdevTtyMonitor(std::move(connection)));
}

UdevTtyMonitor::UdevTtyMonitor(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {
    connect(connection_->notifier.get(), &QSocketNotifier::activated, this, &UdevTtyMonitor::receive);
}

void UdevTtyMonitor::receive() {
    // The monitor's socket does not block: take every event waiting, then say it once.
    bool any = false;
    while (udev_device* device = udev_monitor_receive_device(connection_->monitor)) {
        udev_device_unref(device);
        any = true;
    }
    if (any) {
        emit devicesChanged();
    }
}

#else

struct UdevTtyMonitor::Connection {};

std::unique_ptr<UdevTtyMonitor> UdevTtyMonitor::start() {
    return nullptr;
}

UdevTtyMonitor::UdevTtyMonitor(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

void UdevTtyMonitor::receive() {}

#endif

UdevTtyMonitor::~UdevTtyMonitor() = default;

} // namespace mzc
