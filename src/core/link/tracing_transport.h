#pragma once

#include "core/link/line_trace.h"
#include "core/link/transport.h"

#include <memory>

namespace mzc {

// A line that records every byte of another line in a trace: what is written to
// it and what it receives, in order, with their time. Everything else goes
// through unchanged.
class TracingTransport : public Transport {
    Q_OBJECT

public:
    // limit: the most bytes of the line the trace keeps (LineTrace).
    explicit TracingTransport(std::unique_ptr<Transport> line, qint64 limit = LineTrace::byteLimit,
                              QObject* parent = nullptr);

    bool isOpen() const override { return line_->isOpen(); }
    void writeBytes(QByteArrayView bytes) override;
    bool flush() override { return line_->flush(); }
    QString portName() const override { return line_->portName(); }
    void close() override { line_->close(); }

    const LineTrace& trace() const { return trace_; }

private:
    std::unique_ptr<Transport> line_;
    LineTrace trace_;
};

} // namespace mzc
