#pragma once

#include "core/link/transport.h"

#include <QPointer>

namespace mzc {

// A line that uses another's open port without owning it: what is written goes
// to that port, what it receives comes out here. Closing it leaves the port
// open; once the port is gone, it is closed and writes are ignored.
class BorrowedTransport : public Transport {
    Q_OBJECT

public:
    explicit BorrowedTransport(Transport& line, QObject* parent = nullptr);

    bool isOpen() const override { return !closed_ && line_ && line_->isOpen(); }
    void writeBytes(QByteArrayView bytes) override;
    bool flush() override { return isOpen() && line_->flush(); }
    QString portName() const override { return portName_; }
    void close() override;

private:
    QPointer<Transport> line_;
    QString portName_;
    bool closed_ = false;
};

} // namespace mzc
