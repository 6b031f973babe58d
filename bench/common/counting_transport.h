#pragma once

#include "core/link/transport.h"

#include <QByteArrayView>
#include <QString>

namespace mzc {

// A line that counts the bytes passing in both directions over another line:
// how the benchmarks learn the wire time of what a session sent and received.
class CountingTransport : public Transport {
    Q_OBJECT

public:
    explicit CountingTransport(Transport& line)
        : line_(line) {
        connect(&line_, &Transport::bytesReceived, this, [this](const QByteArray& bytes) {
            received += bytes.size();
            emit bytesReceived(bytes);
        });
        connect(&line_, &Transport::breakReceived, this, &Transport::breakReceived);
        connect(&line_, &Transport::deviceLost, this, &Transport::deviceLost);
    }

    qint64 sent = 0;
    qint64 received = 0;

    bool isOpen() const override { return line_.isOpen(); }
    void writeBytes(QByteArrayView bytes) override {
        sent += bytes.size();
        line_.writeBytes(bytes);
    }
    bool flush() override { return line_.flush(); }
    QString portName() const override { return line_.portName(); }
    void close() override { line_.close(); }

private:
    Transport& line_;
};

} // namespace mzc
