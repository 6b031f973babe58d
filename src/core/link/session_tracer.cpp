#include "core/link/session_tracer.h"

#include "core/link/borrowed_transport.h"
#include "core/link/link_session.h"
#include "core/link/tracing_transport.h"

namespace mzc {

SessionTracer::SessionTracer(QObject* parent)
    : QObject(parent) {}

SessionTracer::~SessionTracer() {
    delete tracer_;
}

void SessionTracer::begin(LinkSession& session) {
    if (!enabled_ || tracer_ || !session.portOpen()) {
        return;
    }
    port_ = session.transport();
    tracer_ = new TracingTransport(std::make_unique<BorrowedTransport>(*port_), lineByteLimit);
    session.setTransport(tracer_);
}

void SessionTracer::end(LinkSession& session) {
    if (!tracer_) {
        return;
    }
    lastTrace_ = tracer_->trace().text();
    // The port chosen meanwhile (if one was) stays the session's.
    if (session.transport() == tracer_) {
        session.setTransport(port_.data());
    }
    tracer_->close();
    // This may run inside one of the tracer's own signals.
    tracer_->deleteLater();
    tracer_ = nullptr;
    port_.clear();
}

} // namespace mzc
