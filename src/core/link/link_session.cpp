#include "core/link/link_session.h"

#include "core/editor/band_list.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/image/image_codec.h"
#include "core/link/link_protocol.h"
#include "core/link/link_texts.h"
#include "core/link/write_band_check.h"
#include "core/records/scan_priority_rules.h"

#include <algorithm>

namespace mzc {

namespace P = LinkProtocol;

LinkSession::LinkSession(EditingState& state, Prompter& prompter, QObject* parent)
    : QObject(parent)
    , state_(state)
    , prompter_(prompter) {
    timeoutTimer_.setInterval(timeoutInterval);
    blinkTimer_.setInterval(blinkInterval);
    // A coarse timer may stretch each tick by 5 %, which adds up over a time-out.
    timeoutTimer_.setTimerType(Qt::PreciseTimer);
    blinkTimer_.setTimerType(Qt::PreciseTimer);
    connect(&timeoutTimer_, &QTimer::timeout, this, &LinkSession::onTimeoutTick);
    connect(&blinkTimer_, &QTimer::timeout, this, &LinkSession::onBlinkTick);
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
        blinkTimer_.stop();
    } else {
        setTimeoutTimerEnabled(timeoutTimerEnabled_);
        setBlinkTimerEnabled(blinkTimerEnabled_);
    }
}

bool LinkSession::startSession(SessionCommand command) {
    if (busy()) {
        return false;
    }
    if (!transport_ || !transport_->isOpen()) {
        prompter_.localMessageBox(LinkTexts::portNotOpen(), MessageType::Information, {});
        return false;
    }
    inactive_ = false;
    setCommandsEnabled(false);
    clearRx();
    commandLetter_ = static_cast<char>(command);
    handshakePending_ = true;
    idleTicks_ = 0;
    step_ = Step::WakeUp;
    reportedBand_.reset();
    writtenBlocks_.clear();
    ++sessionNumber_;
    if (observer_) {
        observer_->sessionStarted(command);
    }
    sendFrame(P::wakeUp());
    setStatusText(LinkTexts::communicating());
    setTimeoutTimerEnabled(true);
    setBlinkTimerEnabled(true);
    return true;
}

void LinkSession::onBreak() {
    breakSeen_ = true;
}

bool LinkSession::cancel() {
    if (inactive_) {
        return false;
    }
    const bool partialWrite =
        commandLetter_ == static_cast<char>(SessionCommand::Write) && !writtenBlocks_.isEmpty();
    abandon(partialWrite ? LinkTexts::writeCancelledPartially() : LinkTexts::transferCancelled(),
            SessionResult::Cancelled);
    return true;
}

void LinkSession::onDeviceLost() {
    if (inactive_) {
        return;
    }
    const QString port = transport_ ? transport_->portName() : QString();
    abandon(readsBackAWrite_ ? LinkTexts::verifyDeviceLost(port) : LinkTexts::deviceLost(port),
            SessionResult::DeviceLost);
    prompter_.localMessageBox(statusText_, MessageType::Critical, {});
}

void LinkSession::abandon(const QString& status, SessionResult result) {
    inactive_ = true;
    questionOpen_ = false; // an open band question no longer belongs to a session
    idleTicks_ = 0;
    blinkTicks_ = 0;
    resultShown_ = false;
    setTimeoutTimerEnabled(false);
    setBlinkTimerEnabled(false);
    setProgressVisible(false);
    sendByte(P::endByte);
    readImage_.clear();
    clearRx();
    setStatusText(status);
    setStatusVisible(true);
    setCommandsEnabled(true);
    finished(result);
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
        readImage_.clear();
        if (commandLetter_ == static_cast<char>(SessionCommand::Write)) {
            // The radio never gets a fixed scan priority on an empty channel (a
            // project file may hold one); the editor follows what is sent.
            ScanPriorityRules::keepFixedOnProgrammedChannel(state_.optionalFunctions, state_.channels);
        }
        writeImage_ = encodeImage(state_);
        if (observer_) {
            observer_->progressRangeChanged(0, progressMaximum);
        }
        setProgressValue(0);
        setProgressVisible(true);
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
    const int chosenBand = state_.functionSettings.model;
    if (step_ == Step::IdentificationAcknowledge) {
        // Before the first block: nothing the radio's band cannot hold is sent.
        // A radio whose band code is unknown is checked against the chosen band.
        const int band = reportedBand_.value_or(chosenBand);
        const QStringList outside = frequenciesOutsideBand(state_, band);
        if (!outside.isEmpty()) {
            refuseWrite(band, outside);
            return;
        }
    }
    if (radioBand_ != chosenBand) {
        radioBand_ = chosenBand;
        // The time-out does not count while the user thinks, and bytes that
        // arrive meanwhile are only collected. No is the default: going on
        // gives the radio the band of the editor.
        questionOpen_ = true;
        const quint64 asking = sessionNumber_;
        const int answer = prompter_.localMessageBox(
            LinkTexts::bandQuestion(), MessageType::YesNoInformation + MessageType::SecondButtonDefault, {});
        if (asking != sessionNumber_) {
            return; // a later session runs now; the answer belongs to none
        }
        questionOpen_ = false;
        if (inactive_) {
            return; // cancelled while the question was open
        }
        if (answer != ButtonId::Yes) {
            setProgressVisible(false);
            endWithResult(LinkTexts::bandQuestion(), SessionResult::BandRefused);
            return;
        }
    }
    if (nextAddress_ == P::writeEndAddress) {
        setProgressVisible(false);
        endWithResult(LinkTexts::writeSuccess(), SessionResult::Success);
        return;
    }
    if ((nextAddress_ == P::calibrationAddress && !state_.calibrationUnlocked()) ||
        nextAddress_ == P::reservedAddress) {
        nextAddress_ = P::bandBlockAddress;
    } else if (nextAddress_ == P::gapAddress) {
        nextAddress_ = P::upperAreaAddress;
    }
    const int offset = nextAddress_ - P::firstAddress;
    const QByteArray image = writeImage_.toByteArray();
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
        readImage_.append(rxBytes_.sliced(P::blockHeaderSize, P::readBlockSize));
        clearRx();
        step_ = Step::BlockAcknowledge;
        sendByte(P::acknowledge);
    }
}

void LinkSession::finishRead() {
    // The session is over before the editor changes: a view that refreshes
    // from the decoded state may open a message (a visible Optional functions
    // dialog does), and while it is open neither the time-out nor late bytes
    // may act, nor may another session start.
    inactive_ = true;
    setTimeoutTimerEnabled(false);
    setBlinkTimerEnabled(false);
    sendByte(P::endByte);
    setProgressVisible(false);
    setStatusText(LinkTexts::readSuccess());
    setStatusVisible(true);
    finishing_ = true;
    if (observer_) {
        observer_->editingStateAboutToBeReplaced();
    }
    decodeImageWithoutNotice(readImage_, state_);
    // The radio's band is taken without the clear-the-channels question.
    state_.functionSettings.confirmedModelIndex = radioBand_;
    state_.functionSettings.model = radioBand_;
    // One announcement of the whole change.
    state_.notifyRecordsChanged();
    finishing_ = false;
    resultShown_ = true;
    setBlinkTimerEnabled(true);
    finished(SessionResult::Success);
}

void LinkSession::refuseWrite(int band, const QStringList& outside) {
    inactive_ = true;
    setTimeoutTimerEnabled(false);
    setBlinkTimerEnabled(false);
    setProgressVisible(false);
    // The radio is released before the message waits for the user.
    sendByte(P::endByte);
    setStatusText(LinkTexts::outOfBandWriteStatus());
    setStatusVisible(true);
    refusalText_ = LinkTexts::outOfBandWrite(bandText(band), outside);
    finishing_ = true;
    prompter_.localMessageBox(refusalText_, MessageType::Critical, {});
    finishing_ = false;
    resultShown_ = true;
    setBlinkTimerEnabled(true);
    finished(SessionResult::OutOfBand);
}

void LinkSession::endWithResult(const QString& status, SessionResult result) {
    setStatusText(status);
    resultShown_ = true;
    setTimeoutTimerEnabled(false);
    inactive_ = true;
    sendByte(P::endByte);
    finished(result);
}

void LinkSession::onTimeoutTick() {
    if (!timeoutTimerEnabled_ || questionOpen_) {
        return;
    }
    idleTicks_ += 1;
    if (idleTicks_ < timeoutTickLimit) {
        return;
    }
    lastFailure_ = {static_cast<SessionCommand>(commandLetter_), step_,
                    step_ == Step::ReadBlock || step_ == Step::BlockAcknowledge
                        ? nextAddress_ - P::readBlockSize
                    : step_ == Step::WriteBlock ? nextAddress_ - P::writeBlockSize
                                                : 0,
                    rxBytes_.size(), rxOverflowed_};
    // From here on the session is over: late answers are only collected.
    inactive_ = true;
    idleTicks_ = 0;
    setTimeoutTimerEnabled(false);
    setStatusVisible(false);
    setBlinkTimerEnabled(false);
    setProgressVisible(false);
    // The end byte goes out before the message waits for the user, so the
    // radio is released at once.
    sendFrame(QByteArray(1, P::endByte));
    prompter_.localMessageBox(readsBackAWrite_ ? LinkTexts::verifyReadTimedOut()
                                               : LinkTexts::communicationError(),
                              MessageType::Critical, {});
    setCommandsEnabled(true);
    finished(SessionResult::CommunicationError);
}

void LinkSession::onBlinkTick() {
    if (!blinkTimerEnabled_) {
        return;
    }
    setStatusVisible(!statusVisible_);
    if (resultShown_) {
        blinkTicks_ += 1;
    }
    if (blinkTicks_ >= blinkTickLimit) {
        blinkTicks_ = 0;
        resultShown_ = false;
        setStatusVisible(false);
        setTimeoutTimerEnabled(false);
        setBlinkTimerEnabled(false);
        setCommandsEnabled(true);
    }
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

void LinkSession::setBlinkTimerEnabled(bool enabled) {
    blinkTimerEnabled_ = enabled;
    if (enabled && !manualTimers_) {
        blinkTimer_.start();
    } else {
        blinkTimer_.stop();
    }
}

void LinkSession::setStatusText(const QString& text) {
    if (statusText_ == text) {
        return;
    }
    statusText_ = text;
    if (observer_) {
        observer_->statusTextChanged(text);
    }
}

void LinkSession::setStatusVisible(bool visible) {
    if (statusVisible_ == visible) {
        return;
    }
    statusVisible_ = visible;
    if (observer_) {
        observer_->statusVisibleChanged(visible);
    }
}

void LinkSession::setProgressVisible(bool visible) {
    if (progressVisible_ == visible) {
        return;
    }
    progressVisible_ = visible;
    if (observer_) {
        observer_->progressVisibleChanged(visible);
    }
}

void LinkSession::setProgressValue(int value) {
    if (progressValue_ == value) {
        return;
    }
    progressValue_ = value;
    if (observer_) {
        observer_->progressValueChanged(value);
    }
}

void LinkSession::setCommandsEnabled(bool enabled) {
    if (commandsEnabled_ == enabled) {
        return;
    }
    commandsEnabled_ = enabled;
    if (observer_) {
        observer_->commandsEnabledChanged(enabled);
    }
}

void LinkSession::finished(SessionResult result) {
    if (observer_) {
        observer_->sessionFinished(result);
    }
    emit ended(result);
}

} // namespace mzc
