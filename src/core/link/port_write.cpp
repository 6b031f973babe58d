/*
 * Runs one write of a codeplug image over a transport that it either owns or borrows, through a
 * LinkSession of its own. setUp decodes the image into a WriteRequest once and forwards the
 * session's band question and progress. It wires one completion path: WriteVerify's finished when
 * verifying, otherwise the session's finished and failed. Every path ends in finish, which keeps
 * only the first Result and emits finished; start, cancel and done all check that stored result.
 */
#include "core/link/port_write.h"

#include "core/image/image_codec.h"

namespace mzc {

// A verified write takes its time-out from the verify result. Otherwise there is one only when the
// session failed with the TimedOut kind.
std::optional<SessionTimeout> PortWrite::Result::timeOut() const {
    if (verify) {
        return verify->timeOut();
    }
    if (sessionFailure && sessionFailure->kind == SessionFailure::Kind::TimedOut) {
        return sessionFailure->timeOut;
    }
    return std::nullopt;
}

// ownLine_ is declared before line_, so it already holds the transport when line_ takes its
// pointer.
PortWrite::PortWrite(QString port, std::unique_ptr<Transport> transport, const CodeplugImage& image,
                     const Options& options)
    : port_(std::move(port))
    , ownLine_(std::move(transport))
    , line_(ownLine_.get()) {
    setUp(image, options);
}

PortWrite::PortWrite(QString port, Transport& line, const CodeplugImage& image, const Options& options)
    : port_(std::move(port))
    , line_(&line) {
    setUp(image, options);
}

PortWrite::~PortWrite() {
    // A borrowed line goes on without this session.
    session_.setTransport(nullptr);
}

void PortWrite::setUp(const CodeplugImage& image, const Options& options) {
    // The image's values, as the radio will get them.
    request_ = WriteRequest::of(decodeImage(image), options.unlockCalibration);
    verifyRequested_ = options.verify;
    session_.setTransport(line_);
    connect(&session_, &LinkSession::bandQuestionRaised, this, &PortWrite::bandQuestionRaised);
    connect(&session_, &LinkSession::progressChanged, this, &PortWrite::progressChanged);
    // When verifying, the session's finished and failed are not connected here. WriteVerify's
    // result alone decides the outcome.
    if (options.verify) {
        verify_.emplace(session_);
        connect(&*verify_, &WriteVerify::finished, this, [this](const WriteVerifyResult& verify) {
            // A run that verified counts as Written; any other verify result becomes VerifyFailed
            // and keeps the full result.
            finish({verify.verified() ? Result::Kind::Written : Result::Kind::VerifyFailed, std::nullopt,
                    verify});
        });
        return;
    }
    connect(&session_, &LinkSession::finished, this, [this](const SessionOutcome&) {
        finish({Result::Kind::Written, std::nullopt, std::nullopt});
    });
    connect(&session_, &LinkSession::failed, this, [this](const SessionFailure& failure) {
        finish({Result::Kind::Failed, failure, std::nullopt});
    });
}

bool PortWrite::start() {
    // If the session already reported a failure while starting, done() is true and that result
    // stands. Only a silent refusal becomes NotStarted.
    const bool started = verify_ ? verify_->start(request_) : session_.startWrite(request_);
    if (!started && !done()) {
        finish({Result::Kind::NotStarted, std::nullopt, std::nullopt});
    }
    return started;
}

void PortWrite::cancel() {
    // After the result is in, cancelling does nothing.
    if (done()) {
        return;
    }
    if (verify_) {
        verify_->cancel();
    } else {
        session_.cancel();
    }
}

void PortWrite::answerBandQuestion(bool goOn) {
    session_.answerBandQuestion(goOn);
}

void PortWrite::flush() {
    // line_ is a QPointer, so a borrowed line that has been deleted reads as null and is skipped.
    if (line_) {
        line_->flush();
    }
}

void PortWrite::closeOwnLine() {
    // A borrowed line is never flushed or closed here.
    if (ownLine_) {
        ownLine_->flush();
        ownLine_->close();
    }
}

void PortWrite::finish(Result result) {
    // A later report, such as a failure after a cancel, cannot replace the first result.
    if (done()) {
        return;
    }
    result_ = std::move(result);
    emit finished();
}

} // namespace mzc
