#pragma once

#include "core/image/codeplug_image.h"
#include "core/link/link_session.h"
#include "core/link/session_outcome.h"

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QTimer>
#include <optional>

namespace mzc {

// One place where the radio holds something else than a write sent: a field
// that differs (its name and the two values as the state document writes them),
// or a byte no field shows (its radio address and the two byte values).
struct VerifyDifference {
    enum class Kind { Field, Byte };
    Kind kind = Kind::Field;
    QString field;
    QString sent;
    QString held;
    int address = 0;
    int sentByte = 0;
    int heldByte = 0;

    friend bool operator==(const VerifyDifference&, const VerifyDifference&) = default;
};

// What the radio holds against what a write sent, over exactly the blocks the
// write sent (start addresses, 16 bytes each): the fields that differ (the
// field-by-field comparison of the two decoded images), then the differing bytes
// that change no field. Empty when the radio holds what was sent. radioMemory is
// the memory from address 0x0010 on, as a read returns it.
QList<VerifyDifference> writtenBlockDifferences(const CodeplugImage& sent, QByteArrayView radioMemory,
                                                const QList<int>& blockAddresses);

struct WriteVerifyResult {
    enum class Outcome {
        Verified,    // the radio holds what was sent
        Mismatch,    // it holds something else: see differences
        WriteFailed, // the write session failed: see sessionFailure
        NoAnswer,    // the radio did not answer the wake-up string after the write, or its line went away
                     // (lostPort)
        ReadFailed,  // the read-back failed (sessionFailure), or could not start (none)
        Cancelled,   // cancel() during any part; sessionFailure when it came during the write
    };
    Outcome outcome = Outcome::WriteFailed;
    std::optional<SessionFailure> sessionFailure;
    std::optional<QString> lostPort; // NoAnswer: the device of this port went away
    QList<VerifyDifference> differences;

    bool verified() const { return outcome == Outcome::Verified; }
    // The session's time-out, when the write or the read-back ended in one.
    std::optional<SessionTimeout> timeOut() const;
};

// Write and verify: runs a write on the given LinkSession, then wakes the radio
// again (the wake-up string every 500 ms for up to 5 s; the answer is closed
// with the end byte), reads it back with a session of its own, and compares the
// blocks written.
class WriteVerify : public QObject {
    Q_OBJECT

public:
    static constexpr int wakeUpInterval = 500; // ms between wake-up strings
    static constexpr int wakeUpTickLimit = 10; // 5 s in all

    explicit WriteVerify(LinkSession& writer, QObject* parent = nullptr);
    ~WriteVerify() override;

    // Starts the write; false when it could not start (no open port, busy).
    bool start(const WriteRequest& request);
    // Ends whatever part runs: a session is cancelled (its end byte sent), a
    // wake-up wait ends with the end byte. The result is Cancelled.
    void cancel();
    bool running() const { return phase_ != Phase::Idle; }
    // The read-back runs (its session's progress is the run's).
    bool readingBack() const { return phase_ == Phase::Reading; }

    // The read-back session, for a window that shows its progress.
    LinkSession& readSession() { return reader_; }
    // With manual timers a test calls onWakeUpTick() itself (and ticks the sessions).
    void setManualTimers(bool manual);
    void onWakeUpTick();

signals:
    void finished(const mzc::WriteVerifyResult& result);

private:
    enum class Phase { Idle, Writing, WakingUp, Reading };

    void onWriteFinished(const SessionOutcome& outcome);
    void onWriteFailed(const SessionFailure& failure);
    void onWakeUpAnswer(const QByteArray& bytes);
    void onLineLostWhileWakingUp();
    void onReadFinished(const SessionOutcome& outcome);
    void onReadFailed(const SessionFailure& failure);
    void sendWakeUp();
    void stopWakeUp();
    void finish(WriteVerifyResult result);

    LinkSession& writer_;
    LinkSession reader_;
    QTimer wakeUpTimer_;
    bool manualTimers_ = false;
    int wakeUpTicks_ = 0;
    Phase phase_ = Phase::Idle;
    QMetaObject::Connection answerConnection_;
    QMetaObject::Connection lostConnection_;
    CodeplugImage sent_;
    QList<int> blocks_;
};

} // namespace mzc
