#pragma once

#include "core/editor/editing_state.h"
#include "core/image/codeplug_image.h"
#include "core/link/link_session.h"
#include "core/link/session_observer.h"
#include "core/link/transport.h"
#include "core/link/write_verify.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

namespace mzc {

class Prompter;

// The write of one image to one port, optionally verified, on the event loop
// of the thread it lives on, beside writes to other ports. It has an editing
// state and a session of its own; questions (the band question) go to the
// prompter given, which must outlive it.
class PortWrite : public QObject, private SessionObserver {
    Q_OBJECT

public:
    struct Options {
        bool unlockCalibration = false; // the calibration block is written too
        bool verify = false;            // read the radio back and compare
    };

    // Writes over a line of its own, closed when the write is destroyed.
    PortWrite(QString port, std::unique_ptr<Transport> transport, const CodeplugImage& image,
              const Options& options, Prompter& prompter);
    // Writes over a line someone else keeps open (a window's own port); the
    // line must stay open until the write is done.
    PortWrite(QString port, Transport& line, const CodeplugImage& image, const Options& options,
              Prompter& prompter);
    ~PortWrite() override;

    // Starts the write; false (done, with its result) when it could not start.
    bool start();
    // Ends the write at once (the end byte sent).
    void cancel();

    const QString& port() const { return port_; }
    bool done() const { return outcome_.has_value(); }
    bool succeeded() const { return outcome_.value_or(false); }
    // Succeeded and read back: the radio holds what was sent.
    bool verified() const { return succeeded() && verifyRequested_; }
    // The result in the interface language: the session's success text, or
    // why the write did not succeed (the session's own message).
    const QString& message() const { return message_; }
    // What the session waited for when it ended in its time-out; nothing for
    // any other result.
    const std::optional<LinkSession::Failure>& timeOut() const { return timeOut_; }
    // After a verify that found differences, one line each.
    const QStringList& differences() const { return differences_; }
    // Waits until the last bytes have left the program.
    void flush();
    // After the write: sends what is left and closes a line of its own at once
    // (a port is free for the next program before this object goes); a
    // borrowed line stays open.
    void closeOwnLine();

signals:
    void finished();

private:
    void setUp(const CodeplugImage& image, const Options& options);
    void sessionFinished(SessionResult result) override;
    void onVerified(const WriteVerifyResult& result);
    void finish(bool ok, const QString& message);

    QString port_;
    std::unique_ptr<Transport> ownLine_;
    QPointer<Transport> line_;
    EditingState state_;
    LinkSession session_;
    std::optional<WriteVerify> verify_;
    bool verifyRequested_ = false;
    std::optional<bool> outcome_;
    QString message_;
    std::optional<LinkSession::Failure> timeOut_;
    QStringList differences_;
};

} // namespace mzc
