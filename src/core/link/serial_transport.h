#pragma once

#include "core/link/marked_input_decoder.h"
#include "core/link/port_open_result.h"
#include "core/link/transport.h"

#include <QSerialPort>
#include <QTimer>

namespace mzc {

// A serial port set up for the radio: 9600 baud, 8 data bits, no parity, one
// stop bit, no flow control, DTR and RTS asserted. Breaks on the line are
// reported through breakReceived (the line discipline marks them in the data).
// Bytes that cannot leave the port for about one second are dropped, as a
// write time-out would.
class SerialTransport : public Transport {
    Q_OBJECT

public:
    static constexpr int writeTimeoutMs = 1000;

    explicit SerialTransport(QObject* parent = nullptr);
    ~SerialTransport() override;

    // Opens the device; the name is what portName() reports.
    static PortOpenResult open(const QString& device, const QString& name);

    bool isOpen() const override { return port_.isOpen(); }
    void writeBytes(QByteArrayView bytes) override;
    bool flush() override;
    QString portName() const override { return name_; }
    void close() override;

private:
    void onReadyRead();
    void onBytesWritten();
    void onWriteTimeout();
    bool markBreaks();
    // The other side of the line hung up (the device is gone).
    bool hungUp() const;

    QSerialPort port_;
    QString name_;
    MarkedInputDecoder decoder_;
    bool marksBreaks_ = false;
    QTimer writeWatchdog_;
};

} // namespace mzc
