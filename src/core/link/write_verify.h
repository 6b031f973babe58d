#pragma once

#include "core/editor/editing_state.h"
#include "core/image/codeplug_image.h"
#include "core/link/link_session.h"
#include "core/link/session_observer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace mzc {

class Prompter;

// What the radio holds against what a write sent, over exactly the blocks the
// write sent (start addresses, 16 bytes each). Fields that differ are named
// (the field-by-field comparison of the two decoded states); a differing byte
// that changes no field is given by its radio address. One line each, in the
// interface language; empty when the radio holds what was sent. radioMemory is
// the memory from address 0x0010 on, as a read returns it.
QStringList writtenBlockDifferences(const CodeplugImage& sent, QByteArrayView radioMemory,
                                    const QList<int>& blockAddresses);

struct WriteVerifyResult {
    enum class Outcome {
        Verified,    // the radio holds what was sent
        Mismatch,    // it holds something else: see differences
        WriteFailed, // the write session did not succeed (session says how)
        NoAnswer,    // the radio did not answer the wake-up string after the write, or its line went away
        ReadFailed,  // the read-back session did not succeed
        Cancelled,   // cancel() during any part
    };
    Outcome outcome = Outcome::WriteFailed;
    SessionResult session = SessionResult::Success; // the result of the last session run
    LinkSession::Failure failure;                   // of that session, after a time-out
    QString message;                                // one line, in the interface language
    QStringList differences;                        // after Mismatch, one line each

    bool verified() const { return outcome == Outcome::Verified; }
};

// Write and verify: runs the write session of the given LinkSession (the
// editing state and its observer, as a plain write), then wakes the radio
// again (the wake-up string every 500 ms for up to 5 s; the answer is closed
// with the end byte), reads it back with a session of its own into a separate
// state, and compares the blocks written. The editing state is never touched
// by the read-back.
class WriteVerify : public QObject {
    Q_OBJECT

public:
    static constexpr int wakeUpInterval = 500; // ms between wake-up strings
    static constexpr int wakeUpTickLimit = 10; // 5 s in all

    WriteVerify(LinkSession& writer, Prompter& prompter, QObject* parent = nullptr);
    ~WriteVerify() override;

    // Starts the write; false when it could not start (no open port, busy).
    bool start();
    // Ends whatever part runs: a session is cancelled (its end byte sent), a
    // wake-up wait ends with the end byte. The result is Cancelled.
    void cancel();
    bool running() const { return phase_ != Phase::Idle; }

    // The read-back session, for a window that shows its progress.
    LinkSession& readSession() { return reader_; }
    // With manual timers a test calls onWakeUpTick() itself (and ticks the sessions).
    void setManualTimers(bool manual);
    void onWakeUpTick();

signals:
    void finished(const mzc::WriteVerifyResult& result);

private:
    enum class Phase { Idle, Writing, WakingUp, Reading };

    void onWriteEnded(SessionResult result);
    void onWakeUpAnswer(const QByteArray& bytes);
    void onLineLostWhileWakingUp();
    void onReadEnded(SessionResult result);
    void sendWakeUp();
    void stopWakeUp();
    void finish(WriteVerifyResult result);
    WriteVerifyResult sessionFailure(WriteVerifyResult::Outcome outcome, const LinkSession& session,
                                     SessionResult result) const;

    LinkSession& writer_;
    EditingState readState_;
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
