#include "core/link/write_verify.h"

#include "core/image/image_codec.h"
#include "core/link/link_protocol.h"
#include "core/link/link_texts.h"
#include "core/project/state_difference.h"

namespace mzc {

namespace P = LinkProtocol;

namespace {

StateSnapshot decodedSnapshot(QByteArrayView image) {
    EditingState state;
    decodeImage(image, state);
    return state.snapshot();
}

} // namespace

QStringList writtenBlockDifferences(const CodeplugImage& sent, QByteArrayView radioMemory,
                                    const QList<int>& blockAddresses) {
    const QByteArray sentBytes = sent.toByteArray();
    // The image sent, with the bytes of the written blocks as the radio holds
    // them: every difference of the decoded states lies in those blocks.
    QByteArray held = sentBytes;
    QList<qsizetype> changed;
    for (const int address : blockAddresses) {
        for (int i = 0; i < P::writeBlockSize; ++i) {
            const qsizetype offset = address - P::firstAddress + i;
            if (offset < 0 || offset >= sentBytes.size()) {
                continue;
            }
            const char radioByte = offset < radioMemory.size() ? radioMemory[offset] : '\xFF';
            if (radioByte != sentBytes[offset]) {
                held[offset] = radioByte;
                changed.append(offset);
            }
        }
    }
    if (changed.isEmpty()) {
        return {};
    }
    const StateSnapshot sentState = decodedSnapshot(sentBytes);
    QStringList lines;
    for (const FieldDifference& d : stateDifferences(sentState, decodedSnapshot(held))) {
        lines << LinkTexts::verifyFieldLine(d.name, d.oldText, d.newText);
    }
    // A byte whose change alone shows in no field (unused bytes, or a value
    // decoding does not take) is given by its address.
    for (const qsizetype offset : std::as_const(changed)) {
        QByteArray single = sentBytes;
        single[offset] = held[offset];
        if (stateDifferences(sentState, decodedSnapshot(single)).isEmpty()) {
            lines << LinkTexts::verifyByteLine(static_cast<int>(offset) + P::firstAddress,
                                               static_cast<quint8>(sentBytes[offset]),
                                               static_cast<quint8>(held[offset]));
        }
    }
    return lines;
}

WriteVerify::WriteVerify(LinkSession& writer, Prompter& prompter, QObject* parent)
    : QObject(parent)
    , writer_(writer)
    , reader_(readState_, prompter) {
    reader_.setReadsBackAWrite(true);
    wakeUpTimer_.setInterval(wakeUpInterval);
    wakeUpTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUpTimer_, &QTimer::timeout, this, &WriteVerify::onWakeUpTick);
    connect(&writer_, &LinkSession::ended, this, &WriteVerify::onWriteEnded);
    connect(&reader_, &LinkSession::ended, this, &WriteVerify::onReadEnded);
}

WriteVerify::~WriteVerify() {
    stopWakeUp();
}

void WriteVerify::setManualTimers(bool manual) {
    manualTimers_ = manual;
    reader_.setManualTimers(manual);
    if (manual) {
        wakeUpTimer_.stop();
    } else if (phase_ == Phase::WakingUp) {
        wakeUpTimer_.start();
    }
}

bool WriteVerify::start() {
    if (running()) {
        return false;
    }
    phase_ = Phase::Writing;
    if (!writer_.startSession(SessionCommand::Write)) {
        phase_ = Phase::Idle;
        return false;
    }
    return true;
}

void WriteVerify::cancel() {
    switch (phase_) {
    case Phase::Idle:
        return;
    case Phase::Writing:
        writer_.cancel(); // ends in onWriteEnded
        return;
    case Phase::Reading:
        if (!reader_.cancel()) { // ends in onReadEnded once the read runs
            finish({WriteVerifyResult::Outcome::Cancelled,
                    SessionResult::Cancelled,
                    {},
                    LinkTexts::verifyCancelled(),
                    {}});
        }
        return;
    case Phase::WakingUp:
        stopWakeUp();
        if (Transport* line = writer_.transport()) {
            line->writeBytes(QByteArrayView(&P::endByte, 1));
        }
        finish({WriteVerifyResult::Outcome::Cancelled,
                SessionResult::Cancelled,
                {},
                LinkTexts::verifyCancelled(),
                {}});
        return;
    }
}

WriteVerifyResult WriteVerify::sessionFailure(WriteVerifyResult::Outcome outcome, const LinkSession& session,
                                              SessionResult result) const {
    WriteVerifyResult r{outcome, result, session.lastFailure(), {}, {}};
    switch (result) {
    case SessionResult::CommunicationError:
        r.message = outcome == WriteVerifyResult::Outcome::ReadFailed ? LinkTexts::verifyReadTimedOut()
                                                                      : LinkTexts::communicationError();
        break;
    case SessionResult::BandRefused:
        r.message = LinkTexts::bandQuestion();
        break;
    case SessionResult::OutOfBand:
        r.message = session.refusalText();
        break;
    case SessionResult::Cancelled:
        r.outcome = WriteVerifyResult::Outcome::Cancelled;
        r.message = session.statusText();
        break;
    case SessionResult::DeviceLost:
    case SessionResult::Success:
        r.message = session.statusText();
        break;
    }
    return r;
}

void WriteVerify::onWriteEnded(SessionResult result) {
    if (phase_ != Phase::Writing) {
        return;
    }
    if (result != SessionResult::Success) {
        finish(sessionFailure(WriteVerifyResult::Outcome::WriteFailed, writer_, result));
        return;
    }
    sent_ = writer_.writtenImage();
    blocks_ = writer_.writtenBlocks();
    Transport* line = writer_.transport();
    if (!line || !line->isOpen()) {
        finish({WriteVerifyResult::Outcome::NoAnswer, result, {}, LinkTexts::verifyNoAnswer(), {}});
        return;
    }
    // The radio may take a moment before it answers again after a write.
    phase_ = Phase::WakingUp;
    wakeUpTicks_ = 0;
    answerConnection_ = connect(line, &Transport::bytesReceived, this, &WriteVerify::onWakeUpAnswer);
    lostConnection_ = connect(line, &Transport::deviceLost, this, &WriteVerify::onLineLostWhileWakingUp);
    sendWakeUp();
    if (!manualTimers_) {
        wakeUpTimer_.start();
    }
}

void WriteVerify::sendWakeUp() {
    if (Transport* line = writer_.transport()) {
        line->writeBytes(P::wakeUp());
    }
}

void WriteVerify::stopWakeUp() {
    wakeUpTimer_.stop();
    disconnect(answerConnection_);
    disconnect(lostConnection_);
}

void WriteVerify::onLineLostWhileWakingUp() {
    if (phase_ != Phase::WakingUp) {
        return;
    }
    stopWakeUp();
    const Transport* line = writer_.transport();
    finish({WriteVerifyResult::Outcome::NoAnswer,
            SessionResult::DeviceLost,
            {},
            LinkTexts::verifyDeviceLost(line ? line->portName() : QString()),
            {}});
}

void WriteVerify::onWakeUpTick() {
    if (phase_ != Phase::WakingUp) {
        return;
    }
    ++wakeUpTicks_;
    if (wakeUpTicks_ >= wakeUpTickLimit) {
        stopWakeUp();
        if (Transport* line = writer_.transport()) {
            line->writeBytes(QByteArrayView(&P::endByte, 1));
        }
        finish({WriteVerifyResult::Outcome::NoAnswer,
                SessionResult::CommunicationError,
                {},
                LinkTexts::verifyNoAnswer(),
                {}});
        return;
    }
    sendWakeUp();
}

void WriteVerify::onWakeUpAnswer(const QByteArray& bytes) {
    if (phase_ != Phase::WakingUp || !bytes.contains(P::acknowledge)) {
        return;
    }
    stopWakeUp();
    Transport* line = writer_.transport();
    // The radio is awake: this dialogue ends here, and the read starts its own.
    line->writeBytes(QByteArrayView(&P::endByte, 1));
    phase_ = Phase::Reading;
    reader_.setTransport(line);
    // The read starts on the next turn: the acknowledgement being delivered
    // now belongs to this wake-up, not to the read's.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (phase_ == Phase::Reading && !reader_.startSession(SessionCommand::Read)) {
                finish({WriteVerifyResult::Outcome::ReadFailed,
                        SessionResult::CommunicationError,
                        {},
                        LinkTexts::portNotOpen(),
                        {}});
            }
        },
        Qt::QueuedConnection);
}

void WriteVerify::onReadEnded(SessionResult result) {
    if (phase_ != Phase::Reading) {
        return;
    }
    if (result == SessionResult::Cancelled) {
        // The write itself had ended: the radio holds the whole new image.
        finish({WriteVerifyResult::Outcome::Cancelled, result, {}, LinkTexts::verifyCancelled(), {}});
        return;
    }
    if (result != SessionResult::Success) {
        finish(sessionFailure(WriteVerifyResult::Outcome::ReadFailed, reader_, result));
        return;
    }
    const QStringList differences = writtenBlockDifferences(sent_, reader_.readImage(), blocks_);
    if (differences.isEmpty()) {
        finish({WriteVerifyResult::Outcome::Verified, result, {}, LinkTexts::writeVerified(), {}});
    } else {
        finish({WriteVerifyResult::Outcome::Mismatch,
                result,
                {},
                LinkTexts::verifyMismatch(static_cast<int>(differences.size())),
                differences});
    }
}

void WriteVerify::finish(WriteVerifyResult result) {
    phase_ = Phase::Idle;
    reader_.setTransport(nullptr);
    emit finished(result);
}

} // namespace mzc
