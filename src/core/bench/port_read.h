#pragma once

#include "core/link/link_session.h"
#include "core/link/session_outcome.h"
#include "core/link/transport.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace mzc {

// The read of one radio over one port, on the event loop of the thread it
// lives on, with a session of its own: the counterpart of PortWrite.
class PortRead : public QObject {
    Q_OBJECT

public:
    // How the read ended.
    struct Result {
        enum class Kind {
            Read,       // outcome holds the radio's memory
            NotStarted, // the port was not open
            Failed,     // the session failed: sessionFailure
        };
        Kind kind = Kind::NotStarted;
        std::optional<SessionFailure> sessionFailure;
        std::optional<SessionOutcome> outcome;

        bool succeeded() const { return kind == Kind::Read; }
    };

    // Reads over a line of its own, closed when the read is destroyed.
    PortRead(QString port, std::unique_ptr<Transport> transport);
    // Reads over a line someone else keeps open until the read is done.
    PortRead(QString port, Transport& line);
    ~PortRead() override;

    // Starts the read; false (done, with its result) when it could not start.
    bool start();
    // Ends the read at once (the end byte sent); it fails as Cancelled.
    void cancel();

    const QString& port() const { return port_; }
    bool done() const { return result_.has_value(); }
    bool succeeded() const { return result_ && result_->succeeded(); }
    const std::optional<Result>& result() const { return result_; }
    // Waits until the last bytes have left the program.
    void flush();
    // Sends what is left and closes a line of its own; a borrowed line stays open.
    void closeOwnLine();

signals:
    // The session's progress, done of total.
    void progressChanged(int done, int total);
    void finished();

private:
    void setUp();
    void finish(Result result);

    QString port_;
    std::unique_ptr<Transport> ownLine_;
    QPointer<Transport> line_;
    LinkSession session_;
    std::optional<Result> result_;
};

} // namespace mzc
