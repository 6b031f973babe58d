#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace mzc {

// A byte line to the radio: a serial port or the built-in virtual radio.
// Received bytes and break conditions arrive as signals, in the order they
// happened on the line.
class Transport : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~Transport() override = default;

    virtual bool isOpen() const = 0;
    // Queues bytes for sending; never blocks the caller. Ignored when closed.
    virtual void writeBytes(QByteArrayView bytes) = 0;
    // Waits (at most about one second) until every queued byte has left the
    // program; true when nothing is left. For a program that ends right after
    // its last byte.
    virtual bool flush() = 0;
    // The name the port was opened by ("COM1", "/dev/ttyUSB0", "sim").
    virtual QString portName() const = 0;
    // Closes the line; afterwards isOpen() is false and writes are ignored.
    virtual void close() = 0;

signals:
    void bytesReceived(const QByteArray& bytes);
    void breakReceived();
    // The device behind the line went away (a USB cable pulled out); the line is
    // closed by then. A running session ends at once instead of timing out.
    void deviceLost();
};

} // namespace mzc
