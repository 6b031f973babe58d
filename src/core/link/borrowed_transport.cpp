/*
 * Passes the borrowed transport's received bytes, breaks and device loss on through this object
 * until close() sets closed_, after which they are dropped; writes reach the borrowed line only
 * while it still exists and is open.
 */
#include "core/link/borrowed_transport.h"

namespace mzc {

BorrowedTransport::BorrowedTransport(Transport& line, QObject* parent)
    : Transport(parent)
    , line_(&line)
    , portName_(line.portName()) {
    connect(&line, &Transport::bytesReceived, this, [this](const QByteArray& bytes) {
        if (!closed_) {
            emit bytesReceived(bytes);
        }
    });
    connect(&line, &Transport::breakReceived, this, [this] {
        if (!closed_) {
            emit breakReceived();
        }
    });
    connect(&line, &Transport::deviceLost, this, [this] {
        if (!closed_) {
            emit deviceLost();
        }
    });
}

void BorrowedTransport::writeBytes(QByteArrayView bytes) {
    if (isOpen()) {
        line_->writeBytes(bytes);
    }
}

void BorrowedTransport::close() {
    closed_ = true;
}

} // namespace mzc
