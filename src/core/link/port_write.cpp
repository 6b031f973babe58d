#include "core/link/port_write.h"

#include "core/image/image_codec.h"
#include "core/link/link_texts.h"

namespace mzc {

PortWrite::PortWrite(QString port, std::unique_ptr<Transport> transport, const CodeplugImage& image,
                     const Options& options, Prompter& prompter)
    : port_(std::move(port))
    , ownLine_(std::move(transport))
    , line_(ownLine_.get())
    , session_(state_, prompter) {
    setUp(image, options);
    if (options.verify) {
        verify_.emplace(session_, prompter);
        connect(&*verify_, &WriteVerify::finished, this, &PortWrite::onVerified);
    }
}

PortWrite::PortWrite(QString port, Transport& line, const CodeplugImage& image, const Options& options,
                     Prompter& prompter)
    : port_(std::move(port))
    , line_(&line)
    , session_(state_, prompter) {
    setUp(image, options);
    if (options.verify) {
        verify_.emplace(session_, prompter);
        connect(&*verify_, &WriteVerify::finished, this, &PortWrite::onVerified);
    }
}

PortWrite::~PortWrite() {
    // A borrowed line goes on without this session.
    session_.setTransport(nullptr);
}

void PortWrite::setUp(const CodeplugImage& image, const Options& options) {
    decodeImage(image, state_);
    // Decoding closes the calibration lock; the option opens it for this write.
    state_.setCalibrationUnlocked(options.unlockCalibration);
    verifyRequested_ = options.verify;
    session_.setTransport(line_);
    if (!options.verify) {
        session_.setObserver(this);
    }
}

bool PortWrite::start() {
    const bool started = verify_ ? verify_->start() : session_.startSession(SessionCommand::Write);
    if (!started && !done()) {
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
    if (line_) {
        line_->flush();
    }
}

void PortWrite::closeOwnLine() {
    if (ownLine_) {
        ownLine_->flush();
        ownLine_->close();
    }
}

void PortWrite::sessionFinished(SessionResult result) {
    switch (result) {
    case SessionResult::Success:
        finish(true, LinkTexts::writeSuccess());
        return;
    case SessionResult::CommunicationError:
        timeOut_ = session_.lastFailure();
        finish(false, LinkTexts::communicationError());
        return;
    case SessionResult::BandRefused:
        finish(false, LinkTexts::bandQuestion());
        return;
    case SessionResult::OutOfBand:
        finish(false, session_.refusalText());
        return;
    case SessionResult::Cancelled:
    case SessionResult::DeviceLost:
        finish(false, session_.statusText());
        return;
    }
}

void PortWrite::onVerified(const WriteVerifyResult& result) {
    if (result.verified()) {
        finish(true, result.message);
        return;
    }
    differences_ = result.differences;
    const bool sessionFailed = result.outcome == WriteVerifyResult::Outcome::WriteFailed ||
                               result.outcome == WriteVerifyResult::Outcome::ReadFailed;
    if (sessionFailed && result.session == SessionResult::CommunicationError) {
        timeOut_ = result.failure;
    }
    finish(false, result.message);
}

void PortWrite::finish(bool ok, const QString& message) {
    if (done()) {
        return;
    }
    outcome_ = ok;
    message_ = message;
    emit finished();
}

} // namespace mzc
