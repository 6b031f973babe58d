/*
 * Drives one write of a codeplug image to a port for the command line. The constructor decodes the
 * image into an editing state and gives the link session its transport. With verify it wraps the
 * session in a WriteVerify step; otherwise it listens to the session itself. start launches
 * whichever path was chosen. Both the session's sessionFinished and the verifier's finished signal
 * end in finish, which records the outcome once and emits finished.
 */
#include "cli/port_write.h"

#include "core/image/image_codec.h"
#include "core/link/link_texts.h"

namespace mzc::cli {

PortWrite::PortWrite(QString port, std::unique_ptr<Transport> transport, const CodeplugImage& image,
                     const Options& options)
    : port_(std::move(port))
    , transport_(std::move(transport))
    , prompter_(options.yes)
    , session_(state_, prompter_) {
    // session_ was built over state_, so the image decoded here is what the session writes.
    decodeImage(image, state_);
    // Opening a file closes the calibration lock; the flag opens it for this write.
    state_.setCalibrationUnlocked(options.unlockCalibration);
    session_.setTransport(transport_.get());
    if (options.verify) {
        // With verify, this object is not the session's observer; the result comes only through
        // WriteVerify::finished.
        verify_.emplace(session_, prompter_);
        connect(&*verify_, &WriteVerify::finished, this, &PortWrite::onVerified);
    } else {
        // Without verify, this object observes the session, so sessionFinished carries the result.
        session_.setObserver(this);
    }
}

PortWrite::~PortWrite() = default;

bool PortWrite::start() {
    const bool started = verify_ ? verify_->start() : session_.startSession(SessionCommand::Write);
    if (!started) {
        // A write that cannot start still finishes: done() becomes true with the port-not-open
        // text, and finished is emitted before start returns false.
        finish(false, LinkTexts::portNotOpen());
    }
    return started;
}

void PortWrite::cancel() {
    if (done()) {
        return;
    }
    if (verify_) {
        verify_->cancel();
    } else {
        session_.cancel();
    }
}

void PortWrite::flush() {
    if (transport_) {
        transport_->flush();
    }
}

void PortWrite::sessionFinished(SessionResult result) {
    if (result == SessionResult::Success) {
        finish(true, QStringLiteral("ok"));
    } else {
        finish(false, sessionFailureText(result, session_));
    }
}

void PortWrite::onVerified(const WriteVerifyResult& result) {
    if (result.verified()) {
        finish(true, QStringLiteral("verified"));
        return;
    }
    differences_ = result.differences;
    const bool sessionFailed = result.outcome == WriteVerifyResult::Outcome::WriteFailed ||
                               result.outcome == WriteVerifyResult::Outcome::ReadFailed;
    // A failed write or read-back is worded from its session failure; a mismatch or other outcome
    // keeps the verifier's own message.
    finish(false, sessionFailed ? sessionFailureText(result.session, result.failure, result.message)
                                : result.message);
}

void PortWrite::finish(bool ok, const QString& result) {
    // Only the first finish counts, so a cancel or a second result arriving after the outcome
    // changes nothing.
    if (done()) {
        return;
    }
    outcome_ = ok;
    result_ = result;
    emit finished();
}

} // namespace mzc::cli
