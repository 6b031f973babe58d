#include "core/link/link_session.h"

#include "core/records/band_list.h"
#include "core/image/image_codec.h"
#include "core/link/link_protocol.h"
#include "core/records/scan_priority_rules.h"

#include <algorithm>

namespace mzc {

namespace P = LinkProtocol;

WriteRequest WriteRequest::of(StateSnapshot values, bool sendCalibration) {
    ScanPriorityRules::keepFixedOnProgrammedChannel(values.optionalFunctions, values.channels);
    const CodeplugImage image = encodeImage(values);
    return {std::move(values), image, sendCalibration};
}

StateSnapshot SessionOutcome::readValues(StateSnapshot base) const {
    StateSnapshot values = decodeImage(radioMemory, std::move(base));
    values.functionSettings.confirmedModelIndex = radioBand;
    values.functionSettings.model = radioBand;
    return values;
}

LinkSession::LinkSession(QObject* parent)
    : QObject(parent) {
    timeoutTimer_.setInterval(timeoutInterval);
    // A coarse timer may stretch each tick by 5 %, which adds up over a time-out.
    timeoutTimer_.setTimerType(Qt::PreciseTimer);
    connect(&timeoutTimer_, &QTimer::timeout, this, &LinkSession::onTimeoutTick);
}

LinkSession::~LinkSession() = default;

void LinkSession::setTransport(Transport* transport) {
    if (transport_ == transport) {
        return;
    }
    if (transport_) {
        disconnect(transport_, nullptr, this, nullptr);
    }
    transport_ = transport;
    if (transport_) {
        connect(transport_, &Transport::bytesReceived, this,
                [this](const QByteArray& bytes) { onBytesReceived(bytes); });
        connect(transport_, &Transport::breakReceived, this, &LinkSession::onBreak);
        connect(transport_, &Transport::deviceLost, this, &LinkSession::onDeviceLost);
    }
}

void LinkSession::setManualTimers(bool manual) {
    manualTimers_ = manual;
    if (manual) {
        timeoutTimer_.stop();
    } else {
        setTimeoutTimerEnabled(timeoutTimerEnabled_);
    }
}

bool LinkSession::startRead() {
    return begin(SessionCommand::Read);
}

bool LinkSession::startWrite(const WriteRequest& request) {
    if (!inactive_ || !portOpen()) {
        return false;
    }
    write_ = request;
    return begin(SessionCommand::Write);
}

bool LinkSession::begin(SessionCommand command) {
    if (!inactive_ || !portOpen()) {
        return false;
    }
    inactive_ = false;
    clearRx();
    commandLetter_ = static_cast<char>(command);
    handshakePending_ = true;
    idleTicks_ = 0;
    step_ = Step::WakeUp;
    reportedBand_.reset();
    writtenBlocks_.clear();
    readMemory_.clear();
    questionOpen_ = false;
    ++sessionNumber_;
    emit started(command);
    sendFrame(P::wakeUp());
    setTimeoutTimerEnabled(true);
    return true;
}

void LinkSession::onBreak() {
    breakSeen_ = true;
}

bool LinkSession::cancel() {
    if (inactive_) {
        return false;
    }
    SessionFailure failure;
    failure.kind = SessionFailure::Kind::Cancelled;
    failure.blocksSent =
        commandLetter_ == static_cast<char>(SessionCommand::Write) && !writtenBlocks_.isEmpty();
    abandon(failure);
    return true;
}

void LinkSession::onDeviceLost() {
    if (inactive_) {
        return;
    }
    SessionFailure failure;
    failure.kind = SessionFailure::Kind::DeviceLost;
    failure.port = transport_ ? transport_->portName() : QString();
    abandon(failure);
}

void LinkSession::abandon(SessionFailure failure) {
    inactive_ = true;
    questionOpen_ = false; // an open band question no longer belongs to a session
    idleTicks_ = 0;
    setTimeoutTimerEnabled(false);
    sendByte(P::endByte);
    readMemory_.clear();
    clearRx();
    fail(std::move(failure));
}

void LinkSession::fail(SessionFailure failure) {
    failure.command = static_cast<SessionCommand>(commandLetter_);
    emit failed(failure);
}

void LinkSession::onBytesReceived(QByteArrayView bytes) {
    if (breakSeen_ && !bytes.isEmpty()) {
        // A break puts a NUL into the input: the first byte received after it.
        // The bytes already waiting (a frame partly received) are kept.
        bytes = bytes.sliced(1);
        breakSeen_ = false;
    }
    if (rxOverflowed_ || rxBytes_.size() + bytes.size() > receiveLimit) {
        // Nothing longer than a read reply can ever be accepted, so the excess
        // is not kept; the flag remembers that the buffer can no longer match.
        rxOverflowed_ = true;
        rxBytes_.append(bytes.first(std::min(bytes.size(), receiveLimit - rxBytes_.size())));
    } else {
        rxBytes_.append(bytes);
    }
    // Between sessions, after a time-out and while the band question is open,
    // bytes are only collected.
    if (inactive_ || questionOpen_) {
        return;
    }
    if (handshakePending_) {
        handleHandshake();
    } else if (commandLetter_ == static_cast<char>(SessionCommand::Write)) {
        handleWriteData();
    } else {
        handleReadData();
    }
}

void LinkSession::handleHandshake() {
    if (rxIs(P::acknowledge)) {
        idleTicks_ = 0;
        clearRx();
        step_ = Step::Identification;
        sendByte(P::identifyRequest);
    } else if (rxIsIdentification()) {
        idleTicks_ = 0;
        sendByte(P::acknowledge);
        if (const auto band = bandIndexForCode(static_cast<quint8>(rxBytes_.at(P::bandCodeOffset)))) {
            radioBand_ = *band;
            reportedBand_ = *band;
        }
        clearRx();
        handshakePending_ = false;
        step_ = Step::IdentificationAcknowledge;
        nextAddress_ = P::firstAddress;
        readMemory_.clear();
        progressValue_ = -1;
        setProgressValue(0);
    }
}

void LinkSession::handleWriteData() {
    if (!rxIs(P::acknowledge)) {
        return;
    }
    if (progressValue_ < progressMaximum) {
        setProgressValue(progressValue_ + writeProgressStep);
    }
    idleTicks_ = 0;
    clearRx();
    const int chosenBand = write_.values.functionSettings.model;
    if (step_ == Step::IdentificationAcknowledge) {
        // Before the first block: nothing the radio's band cannot hold is sent.
        // A radio whose band code is unknown is checked against the chosen band.
        const int band = reportedBand_.value_or(chosenBand);
        QList<OutOfBandFrequency> outside = frequenciesOutsideBand(write_.values, band);
        if (!outside.isEmpty()) {
            inactive_ = true;
            setTimeoutTimerEnabled(false);
            sendByte(P::endByte);
            SessionFailure failure;
            failure.kind = SessionFailure::Kind::OutOfBand;
            failure.radioBand = band;
            failure.outside = std::move(outside);
            fail(std::move(failure));
            return;
        }
    }
    if (radioBand_ != chosenBand) {
        const int reported = radioBand_;
        radioBand_ = chosenBand;
        // The time-out does not count while the user thinks, and bytes that
        // arrive meanwhile are only collected.
        questionOpen_ = true;
        emit bandQuestionRaised(reported, chosenBand);
        return;
    }
    sendNextBlock();
}

void LinkSession::answerBandQuestion(bool goOn) {
    if (!questionOpen_ || inactive_) {
        return; // the session that asked has ended; the answer belongs to none
    }
    questionOpen_ = false;
    if (!goOn) {
        setTimeoutTimerEnabled(false);
        inactive_ = true;
        sendByte(P::endByte);
        SessionFailure failure;
        failure.kind = SessionFailure::Kind::BandRefused;
        fail(std::move(failure));
        return;
    }
    // Bytes that arrived while the question was open answer nothing: the
    // next block clears them.
    sendNextBlock();
}

void LinkSession::sendNextBlock() {
    if (nextAddress_ == P::writeEndAddress) {
        setTimeoutTimerEnabled(false);
        inactive_ = true;
        sendByte(P::endByte);
        SessionOutcome outcome;
        outcome.command = SessionCommand::Write;
        outcome.image = write_.image;
        outcome.writtenBlocks = writtenBlocks_;
        emit finished(outcome);
        return;
    }
    if ((nextAddress_ == P::calibrationAddress && !write_.sendCalibration) ||
        nextAddress_ == P::reservedAddress) {
        nextAddress_ = P::bandBlockAddress;
    } else if (nextAddress_ == P::gapAddress) {
        nextAddress_ = P::upperAreaAddress;
    }
    const int offset = nextAddress_ - P::firstAddress;
    const QByteArray image = write_.image.toByteArray();
    step_ = Step::WriteBlock;
    writtenBlocks_.append(nextAddress_);
    sendFrame(P::dataBlockFrame(nextAddress_, QByteArrayView(image).sliced(offset, P::writeBlockSize)));
    nextAddress_ += P::writeBlockSize;
}

void LinkSession::handleReadData() {
    // An acknowledgement is taken only after an acknowledged step and a block
    // only in answer to its request, so an answer out of turn can neither skip
    // nor repeat a block.
    const bool awaitingBlock = step_ == Step::ReadBlock;
    if (!awaitingBlock && rxIs(P::acknowledge)) {
        if (progressValue_ < readProgressLimit) {
            setProgressValue(progressValue_ + readProgressStep);
        }
        idleTicks_ = 0;
        clearRx();
        if (nextAddress_ == P::readEndAddress) {
            finishRead();
            return;
        }
        step_ = Step::ReadBlock;
        sendFrame(P::readRequestFrame(nextAddress_));
        nextAddress_ += P::readBlockSize;
    } else if (awaitingBlock && rxIsReadReply()) {
        idleTicks_ = 0;
        readMemory_.append(rxBytes_.sliced(P::blockHeaderSize, P::readBlockSize));
        clearRx();
        step_ = Step::BlockAcknowledge;
        sendByte(P::acknowledge);
    }
}

void LinkSession::finishRead() {
    // The session is over before anyone applies what it read: neither the
    // time-out nor late bytes act any more, and another session may start.
    inactive_ = true;
    setTimeoutTimerEnabled(false);
    sendByte(P::endByte);
    SessionOutcome outcome;
    outcome.command = SessionCommand::Read;
    outcome.radioMemory = readMemory_;
    outcome.radioBand = radioBand_;
    emit finished(outcome);
}

void LinkSession::onTimeoutTick() {
    if (!timeoutTimerEnabled_ || questionOpen_) {
        return;
    }
    idleTicks_ += 1;
    if (idleTicks_ < timeoutTickLimit) {
        return;
    }
    SessionFailure failure;
    failure.kind = SessionFailure::Kind::TimedOut;
    failure.timeOut = {static_cast<SessionCommand>(commandLetter_), step_,
                       step_ == Step::ReadBlock || step_ == Step::BlockAcknowledge
                           ? nextAddress_ - P::readBlockSize
                       : step_ == Step::WriteBlock ? nextAddress_ - P::writeBlockSize
                                                   : 0,
                       rxBytes_.size(), rxOverflowed_};
    // From here on the session is over: late answers are only collected.
    inactive_ = true;
    idleTicks_ = 0;
    setTimeoutTimerEnabled(false);
    // The end byte goes out before anyone tells the user, so the radio is
    // released at once.
    sendFrame(QByteArray(1, P::endByte));
    fail(std::move(failure));
}

bool LinkSession::rxIs(char byte) const {
    return !rxOverflowed_ && rxBytes_.size() == 1 && rxBytes_.at(0) == byte;
}

bool LinkSession::rxIsIdentification() const {
    return !rxOverflowed_ && rxBytes_.size() == P::identificationLength &&
           rxBytes_.contains(QByteArrayView(P::modelWord));
}

bool LinkSession::rxIsReadReply() const {
    // The length byte is not examined.
    const int requested = nextAddress_ - P::readBlockSize;
    return !rxOverflowed_ && rxBytes_.size() == P::readReplySize && rxBytes_.at(0) == P::dataBlock &&
           rxBytes_.at(1) == P::highByte(requested) && rxBytes_.at(2) == P::lowByte(requested);
}

void LinkSession::clearRx() {
    rxBytes_.clear();
    rxOverflowed_ = false;
}

void LinkSession::sendFrame(const QByteArray& bytes) {
    clearRx();
    if (transport_) {
        transport_->writeBytes(bytes);
    }
}

void LinkSession::sendByte(char byte) {
    if (transport_) {
        transport_->writeBytes(QByteArrayView(&byte, 1));
    }
}

void LinkSession::setTimeoutTimerEnabled(bool enabled) {
    timeoutTimerEnabled_ = enabled;
    if (enabled && !manualTimers_) {
        timeoutTimer_.start();
    } else {
        timeoutTimer_.stop();
    }
}

void LinkSession::setProgressValue(int value) {
    if (progressValue_ == value) {
        return;
    }
    progressValue_ = value;
    emit progressChanged(value, progressMaximum);
}

} // namespace mzc
