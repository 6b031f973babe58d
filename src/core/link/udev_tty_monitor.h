#pragma once

#include <QObject>
#include <memory>

namespace mzc {

// Hears from udev of every terminal device added or removed (a USB serial
// cable plugged in or pulled out), once udev has made its nodes and links.
// Only where the udev daemon runs and the program was built with libudev.
class UdevTtyMonitor : public QObject {
    Q_OBJECT

public:
    // Null where udev does not run or cannot be listened to.
    static std::unique_ptr<UdevTtyMonitor> start();
    ~UdevTtyMonitor() override;

signals:
    // One or more terminal devices came or went.
    void devicesChanged();

private:
    struct Connection;
    explicit UdevTtyMonitor(std::unique_ptr<Connection> connection);
    void receive();

    std::unique_ptr<Connection> connection_;
};

} // namespace mzc
