#pragma once

#include "core/image/codeplug_image.h"
#include "core/link/link_session.h"
#include "core/link/session_outcome.h"
#include "core/link/transport.h"
#include "core/link/write_verify.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace mzc {

// The write of one image to one port, optionally verified, on the event loop
// of the thread it lives on, beside writes to other ports. It has a session of
// its own; whoever starts it answers its band question (bandQuestionRaised,
// then answerBandQuestion).
class PortWrite : public QObject {
    Q_OBJECT

public:
    struct Options {
        bool unlockCalibration = false; // the calibration block is written too
        bool verify = false;            // read the radio back and compare
    };

    // How the write ended.
    struct Result {
        enum class Kind {
            Written,      // the radio holds the image (verified when asked for)
            NotStarted,   // the port was not open
            Failed,       // the write session failed: sessionFailure
            VerifyFailed, // the write and verify run did not verify: verify
        };
        Kind kind = Kind::NotStarted;
        std::optional<SessionFailure> sessionFailure;
        std::optional<WriteVerifyResult> verify; // every result of a verified write

        bool succeeded() const { return kind == Kind::Written; }
        // What the session waited for when it ended in its time-out.
        std::optional<SessionTimeout> timeOut() const;
    };

    // Writes over a line of its own, closed when the write is destroyed.
    PortWrite(QString port, std::unique_ptr<Transport> transport, const CodeplugImage& image,
              const Options& options);
    // Writes over a line someone else keeps open (a window's own port); the
    // line must stay open until the write is done.
    PortWrite(QString port, Transport& line, const CodeplugImage& image, const Options& options);
    ~PortWrite() override;

    // Starts the write; false (done, with its result) when it could not start.
    bool start();
    // Ends the write at once (the end byte sent).
    void cancel();
    // The answer to bandQuestionRaised.
    void answerBandQuestion(bool goOn);

    const QString& port() const { return port_; }
    bool done() const { return result_.has_value(); }
    bool succeeded() const { return result_ && result_->succeeded(); }
    // Succeeded and read back: the radio holds what was sent.
    bool verified() const { return succeeded() && verifyRequested_; }
    bool verifyRequested() const { return verifyRequested_; }
    // The result once done.
    const std::optional<Result>& result() const { return result_; }
    // Waits until the last bytes have left the program.
    void flush();
    // After the write: sends what is left and closes a line of its own at once
    // (a port is free for the next program before this object goes); a
    // borrowed line stays open.
    void closeOwnLine();

signals:
    // The radio reports another band than the image's; the write waits for answerBandQuestion.
    void bandQuestionRaised(int radioBand, int imageBand);
    // The blocks moved of the session's blocks (a verified write moves them
    // twice: out, then back for the comparison).
    void progressChanged(int done, int total);
    void finished();

private:
    void setUp(const CodeplugImage& image, const Options& options);
    void finish(Result result);

    QString port_;
    std::unique_ptr<Transport> ownLine_;
    QPointer<Transport> line_;
    LinkSession session_;
    WriteRequest request_;
    std::optional<WriteVerify> verify_;
    bool verifyRequested_ = false;
    std::optional<Result> result_;
};

} // namespace mzc
