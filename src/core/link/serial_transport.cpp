#include "core/link/serial_transport.h"

#include "core/link/link_protocol.h"
#include "core/link/serial_open_failure.h"

#include <QDeadlineTimer>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <termios.h>
#endif

namespace mzc {

SerialTransport::SerialTransport(QObject* parent)
    : Transport(parent) {
    writeWatchdog_.setSingleShot(true);
    writeWatchdog_.setInterval(writeTimeoutMs);
    connect(&port_, &QSerialPort::readyRead, this, &SerialTransport::onReadyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, &SerialTransport::onBytesWritten);
    connect(&writeWatchdog_, &QTimer::timeout, this, &SerialTransport::onWriteTimeout);
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A device that went away (a USB cable pulled out, a pseudo-terminal
        // whose other side closed) is closed, so the program sees the port as
        // closed, and a running session is told at once. A hung-up line shows
        // as a read or write error on some devices.
        const bool lost = error == QSerialPort::ResourceError ||
                          ((error == QSerialPort::ReadError || error == QSerialPort::WriteError) && hungUp());
        if (lost && port_.isOpen()) {
            writeWatchdog_.stop();
            port_.close();
            emit deviceLost();
        }
    });
}

SerialTransport::~SerialTransport() {
    close();
}

void SerialTransport::close() {
    writeWatchdog_.stop();
    if (port_.isOpen()) {
        port_.close();
    }
    decoder_.reset();
}

PortOpenResult SerialTransport::open(const QString& device, const QString& name) {
    PortOpenResult result;
    result.device = device;
    auto transport = std::make_unique<SerialTransport>();
    QSerialPort& port = transport->port_;
    port.setPortName(device);
    port.setBaudRate(LinkProtocol::baudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite)) {
        result.error = classifyOpenFailure(device, port.error());
        result.detail = port.errorString();
        if (result.error == PortOpenError::InUse) {
            result.holder = portLockHolder(device);
        }
        return result;
    }
    // The programming cable may draw its power from the control lines. A line
    // without them (a pseudo-terminal) refuses; that is not an error here.
    port.setDataTerminalReady(true);
    port.setRequestToSend(true);
    port.clearError();
    transport->marksBreaks_ = transport->markBreaks();
    // Bytes left over from an earlier use of the line would be taken for the
    // radio's first answer.
    port.clear(QSerialPort::Input);
    transport->name_ = name;
    result.transport = std::move(transport);
    return result;
}

bool SerialTransport::hungUp() const {
#ifdef Q_OS_UNIX
    pollfd line{static_cast<int>(port_.handle()), 0, 0};
    return ::poll(&line, 1, 0) == 1 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    return false;
#endif
}

bool SerialTransport::markBreaks() {
#ifdef Q_OS_UNIX
    // With PARMRK (and neither IGNBRK nor BRKINT) the line discipline puts a
    // break into the data as FF 00 00 and doubles a real FF; the decoder
    // undoes both.
    termios settings{};
    const int fd = static_cast<int>(port_.handle());
    if (tcgetattr(fd, &settings) != 0) {
        return false;
    }
    settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | ISTRIP);
    settings.c_iflag |= PARMRK;
    return tcsetattr(fd, TCSANOW, &settings) == 0;
#else
    return false;
#endif
}

void SerialTransport::onReadyRead() {
    const QByteArray raw = port_.readAll();
    if (!marksBreaks_) {
        emit bytesReceived(raw);
        return;
    }
    for (const auto& event : decoder_.feed(raw)) {
        if (event.kind == MarkedInputDecoder::Event::Kind::Break) {
            emit breakReceived();
        } else {
            emit bytesReceived(event.bytes);
        }
    }
}

void SerialTransport::writeBytes(QByteArrayView bytes) {
    if (!port_.isOpen() || bytes.isEmpty()) {
        return;
    }
    port_.write(bytes.data(), bytes.size());
    // Hands the bytes to the system now instead of on the next turn of the
    // event loop; this never blocks.
    port_.flush();
    if (!writeWatchdog_.isActive()) {
        writeWatchdog_.start();
    }
}

void SerialTransport::onBytesWritten() {
    // Progress restarts the write time-out; an empty queue ends it.
    if (port_.bytesToWrite() == 0) {
        writeWatchdog_.stop();
    } else {
        writeWatchdog_.start();
    }
}

void SerialTransport::onWriteTimeout() {
    if (port_.isOpen() && port_.bytesToWrite() > 0) {
        port_.clear(QSerialPort::Output);
    }
}

bool SerialTransport::flush() {
    if (!port_.isOpen()) {
        return false;
    }
    const QDeadlineTimer deadline(writeTimeoutMs);
    while (port_.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
    }
    if (port_.bytesToWrite() > 0) {
        return false;
    }
#ifdef Q_OS_UNIX
    // Wait until the kernel has sent them too.
    tcdrain(static_cast<int>(port_.handle()));
#endif
    return true;
}

} // namespace mzc
