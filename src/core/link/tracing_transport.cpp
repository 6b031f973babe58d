/*
 * Wraps another Transport and records its traffic in a LineTrace. The constructor relays the inner
 * line's received bytes and breaks, recording each before re-emitting it, and passes deviceLost on
 * unrecorded. writeBytes records the bytes before forwarding them.
 */
#include "core/link/tracing_transport.h"

namespace mzc {

TracingTransport::TracingTransport(std::unique_ptr<Transport> line, qint64 limit, QObject* parent)
    : Transport(parent)
    , line_(std::move(line))
    , trace_(line_->portName(), limit) {
    connect(line_.get(), &Transport::bytesReceived, this, [this](const QByteArray& bytes) {
        trace_.record(TraceChunk::Direction::FromRadio, bytes);
        emit bytesReceived(bytes);
    });
    connect(line_.get(), &Transport::breakReceived, this, [this] {
        trace_.record(TraceChunk::Direction::Break, {});
        emit breakReceived();
    });
    connect(line_.get(), &Transport::deviceLost, this, &Transport::deviceLost);
}

void TracingTransport::writeBytes(QByteArrayView bytes) {
    // Bytes written to a closed line are left out of the trace, since the line ignores them.
    if (line_->isOpen()) {
        trace_.record(TraceChunk::Direction::ToRadio, bytes.toByteArray());
    }
    line_->writeBytes(bytes);
}

} // namespace mzc
