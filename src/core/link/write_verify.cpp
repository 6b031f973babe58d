/*
 * Runs a write, then reads the radio back and compares the two. WriteVerify moves through the
 * phases Idle, Writing, WakingUp, Reading and back to Idle. When the writer session finishes,
 * wake-up strings are sent on the same line until an acknowledgement arrives. The reader session
 * then starts on that line, and its memory is compared with the sent image by
 * writtenBlockDifferences. Every path ends in finish, which returns to Idle, detaches the reader
 * from the line and emits one result. Each handler checks phase_ first, so session signals
 * arriving in another phase are ignored.
 */
#include "core/link/write_verify.h"

#include "core/image/image_codec.h"
#include "core/link/link_protocol.h"
#include "core/project/state_difference.h"

namespace mzc {

namespace P = LinkProtocol;

using Outcome = WriteVerifyResult::Outcome;

std::optional<SessionTimeout> WriteVerifyResult::timeOut() const {
    // A timeout is returned only for a failed write or read whose failure was a timeout.
    // Cancellations, mismatches, verified results and no-answer results give nullopt.
    const bool sessionFailed = outcome == Outcome::WriteFailed || outcome == Outcome::ReadFailed;
    if (sessionFailed && sessionFailure && sessionFailure->kind == SessionFailure::Kind::TimedOut) {
        return sessionFailure->timeOut;
    }
    return std::nullopt;
}

QList<VerifyDifference> writtenBlockDifferences(const CodeplugImage& sent, QByteArrayView radioMemory,
                                                const QList<int>& blockAddresses) {
    const QByteArray sentBytes = sent.toByteArray();
    // The image sent, with the bytes of the written blocks as the radio holds
    // them: every difference of the decoded values lies in those blocks.
    QByteArray held = sentBytes;
    QList<qsizetype> changed;
    for (const int address : blockAddresses) {
        for (int i = 0; i < P::writeBlockSize; ++i) {
            // A block at firstAddress + 0x20 with i = 3 lands on image offset 0x23; bytes outside
            // the image are skipped.
            const qsizetype offset = address - P::firstAddress + i;
            if (offset < 0 || offset >= sentBytes.size()) {
                continue;
            }
            // Radio memory shorter than the image counts as 0xFF past its end.
            const char radioByte = offset < radioMemory.size() ? radioMemory[offset] : '\xFF';
            if (radioByte != sentBytes[offset]) {
                held[offset] = radioByte;
                changed.append(offset);
            }
        }
    }
    if (changed.isEmpty()) {
        // When every written byte matches, nothing is decoded and the result is empty.
        return {};
    }
    const StateSnapshot sentValues = decodeImage(sentBytes);
    QList<VerifyDifference> differences;
    // Field differences come from the whole held image at once, so a field spread over several
    // changed bytes is reported once.
    for (const FieldDifference& d : stateDifferences(sentValues, decodeImage(held))) {
        differences.append({VerifyDifference::Kind::Field, d.name, d.oldText, d.newText, 0, 0, 0});
    }
    // A byte whose change alone shows in no field (unused bytes, or a value
    // decoding does not take) is given by its address.
    for (const qsizetype offset : std::as_const(changed)) {
        // Each changed byte is tried alone against the sent image. It is listed as a raw byte,
        // with its radio address, only if that change by itself alters no decoded field.
        QByteArray single = sentBytes;
        single[offset] = held[offset];
        if (stateDifferences(sentValues, decodeImage(single)).isEmpty()) {
            differences.append({VerifyDifference::Kind::Byte,
                                {},
                                {},
                                {},
                                static_cast<int>(offset) + P::firstAddress,
                                static_cast<quint8>(sentBytes[offset]),
                                static_cast<quint8>(held[offset])});
        }
    }
    return differences;
}

WriteVerify::WriteVerify(LinkSession& writer, QObject* parent)
    : QObject(parent)
    , writer_(writer) {
    wakeUpTimer_.setInterval(wakeUpInterval);
    // PreciseTimer keeps the wake-up repetitions near wakeUpInterval apart.
    wakeUpTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUpTimer_, &QTimer::timeout, this, &WriteVerify::onWakeUpTick);
    connect(&writer_, &LinkSession::finished, this, &WriteVerify::onWriteFinished);
    connect(&writer_, &LinkSession::failed, this, &WriteVerify::onWriteFailed);
    connect(&reader_, &LinkSession::finished, this, &WriteVerify::onReadFinished);
    connect(&reader_, &LinkSession::failed, this, &WriteVerify::onReadFailed);
}

WriteVerify::~WriteVerify() {
    stopWakeUp();
}

void WriteVerify::setManualTimers(bool manual) {
    // In manual mode no timer runs: wake-up ticks and the reader's timers must be driven from
    // outside.
    manualTimers_ = manual;
    reader_.setManualTimers(manual);
    if (manual) {
        wakeUpTimer_.stop();
    } else if (phase_ == Phase::WakingUp) {
        wakeUpTimer_.start();
    }
}

bool WriteVerify::start(const WriteRequest& request) {
    if (running()) {
        return false;
    }
    // The phase is set before startWrite, so writer signals during the call pass the phase check.
    // It is reset to Idle if the write does not start.
    phase_ = Phase::Writing;
    if (!writer_.startWrite(request)) {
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
        writer_.cancel(); // ends in onWriteFailed
        return;
    case Phase::Reading:
        if (!reader_.cancel()) { // ends in onReadFailed once the read runs
            finish({Outcome::Cancelled, {}, {}, {}});
        }
        return;
    case Phase::WakingUp:
        stopWakeUp();
        if (Transport* line = writer_.transport()) {
            // The end byte closes the radio's wake-up session before the cancellation is reported.
            line->writeBytes(QByteArrayView(&P::endByte, 1));
        }
        finish({Outcome::Cancelled, {}, {}, {}});
        return;
    }
}

void WriteVerify::onWriteFailed(const SessionFailure& failure) {
    if (phase_ != Phase::Writing) {
        return;
    }
    finish({failure.kind == SessionFailure::Kind::Cancelled ? Outcome::Cancelled : Outcome::WriteFailed,
            failure,
            {},
            {}});
}

void WriteVerify::onWriteFinished(const SessionOutcome& outcome) {
    if (phase_ != Phase::Writing) {
        return;
    }
    // The sent image and the written block addresses are kept for the comparison after the read.
    sent_ = outcome.image;
    blocks_ = outcome.writtenBlocks;
    Transport* line = writer_.transport();
    if (!line || !line->isOpen()) {
        finish({Outcome::NoAnswer, {}, {}, {}});
        return;
    }
    // The radio may take a moment before it answers again after a write.
    phase_ = Phase::WakingUp;
    wakeUpTicks_ = 0;
    // The connections are kept so stopWakeUp can remove exactly these two and leave the line's
    // other listeners alone.
    answerConnection_ = connect(line, &Transport::bytesReceived, this, &WriteVerify::onWakeUpAnswer);
    lostConnection_ = connect(line, &Transport::deviceLost, this, &WriteVerify::onLineLostWhileWakingUp);
    // The first wake-up goes out at once; each later one is sent by a timer tick.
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
    finish({Outcome::NoAnswer, {}, line ? line->portName() : QString(), {}});
}

void WriteVerify::onWakeUpTick() {
    if (phase_ != Phase::WakingUp) {
        return;
    }
    ++wakeUpTicks_;
    // With a limit of N, N wake-ups are sent in all (one here and one per tick 1..N-1), and tick N
    // gives up.
    if (wakeUpTicks_ >= wakeUpTickLimit) {
        stopWakeUp();
        if (Transport* line = writer_.transport()) {
            line->writeBytes(QByteArrayView(&P::endByte, 1));
        }
        finish({Outcome::NoAnswer, {}, {}, {}});
        return;
    }
    sendWakeUp();
}

void WriteVerify::onWakeUpAnswer(const QByteArray& bytes) {
    // Any received chunk containing the acknowledgement byte counts, even with other bytes around
    // it.
    if (phase_ != Phase::WakingUp || !bytes.contains(P::acknowledge)) {
        return;
    }
    stopWakeUp();
    Transport* line = writer_.transport();
    // The radio is awake: this dialogue ends here, and the read starts its own.
    line->writeBytes(QByteArrayView(&P::endByte, 1));
    phase_ = Phase::Reading;
    // The reader uses the writer's line; finish detaches it again.
    reader_.setTransport(line);
    // The read starts on the next turn: the acknowledgement being delivered
    // now belongs to this wake-up, not to the read's.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (phase_ == Phase::Reading && !reader_.startRead()) {
                finish({Outcome::ReadFailed, {}, {}, {}});
            }
        },
        Qt::QueuedConnection);
}

void WriteVerify::onReadFailed(const SessionFailure& failure) {
    if (phase_ != Phase::Reading) {
        return;
    }
    if (failure.kind == SessionFailure::Kind::Cancelled) {
        // The write itself had ended: the radio holds the whole new image.
        finish({Outcome::Cancelled, {}, {}, {}});
        return;
    }
    finish({Outcome::ReadFailed, failure, {}, {}});
}

void WriteVerify::onReadFinished(const SessionOutcome& outcome) {
    if (phase_ != Phase::Reading) {
        return;
    }
    // Only the blocks the write sent are compared, so differences elsewhere in the radio's memory
    // are not reported.
    QList<VerifyDifference> differences = writtenBlockDifferences(sent_, outcome.radioMemory, blocks_);
    if (differences.isEmpty()) {
        finish({Outcome::Verified, {}, {}, {}});
    } else {
        finish({Outcome::Mismatch, {}, {}, std::move(differences)});
    }
}

void WriteVerify::finish(WriteVerifyResult result) {
    phase_ = Phase::Idle;
    // The reader is detached from the line before the result is emitted, so a listener can start
    // another run from its slot.
    reader_.setTransport(nullptr);
    emit finished(result);
}

} // namespace mzc
