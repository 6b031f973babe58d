#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

namespace mzc {

class LinkSession;
class TracingTransport;
class Transport;

// Records the bytes of one session at a time: begin() puts a tracing line
// between a session and its port (the port stays the port selection's), end()
// puts the port back and keeps the trace's text as the last one. A trace holds
// at most lineByteLimit bytes of the line, about twenty reads or writes (a read
// is little more than a kilobyte); its text, at most some fifteen characters a
// byte where every byte came alone, stays within a few hundred kilobytes.
class SessionTracer : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 lineByteLimit = 32 * 1024;

    explicit SessionTracer(QObject* parent = nullptr);
    ~SessionTracer() override;

    // Whether the sessions begun from now on are traced.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    // When enabled and the session has an open port: traces it from here on.
    void begin(LinkSession& session);
    // Ends the trace begun on the session, if any: the session talks to its port
    // again, and the trace becomes lastTrace().
    void end(LinkSession& session);
    bool tracing() const { return tracer_ != nullptr; }

    // The text of the last trace ended (LineTrace's form); empty when none was.
    const QByteArray& lastTrace() const { return lastTrace_; }

private:
    bool enabled_ = false;
    QPointer<Transport> port_;
    TracingTransport* tracer_ = nullptr;
    QByteArray lastTrace_;
};

} // namespace mzc
