#pragma once

#include "core/image/codeplug_image.h"
#include "core/link/session_outcome.h"
#include "core/link/transport.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace mzc {

// The read and write sessions with the radio: a state machine driven by the
// bytes and breaks of the line and by Timer1 (500 ms), which ends a session that
// stops getting answers. It speaks the protocol only: a read delivers the radio's
// memory, a write sends an image, and what happened is told by signals with
// typed results; the programs word them and show them.
//
// A read fetches radio addresses 0x0010..0x040F; a write sends the image in
// 16-byte blocks. Everything runs on the thread the session lives on.
class LinkSession : public QObject {
    Q_OBJECT

public:
    static constexpr int timeoutInterval = 500; // ms, Timer1
    static constexpr int timeoutTickLimit = 6;  // Timer1 ticks without an accepted answer
    static constexpr int progressMaximum = 460;
    static constexpr int readProgressStep = 25;
    static constexpr int readProgressLimit = 450;
    static constexpr int writeProgressStep = 10;
    // Received bytes held at most; a line that sends more than this without an
    // accepted answer can only end in the time-out.
    static constexpr qsizetype receiveLimit = 4096;

    using Step = SessionStep;

    explicit LinkSession(QObject* parent = nullptr);
    ~LinkSession() override;

    // The line to the radio; may change between sessions, may be null.
    void setTransport(Transport* transport);
    Transport* transport() const { return transport_; }
    bool portOpen() const { return transport_ && transport_->isOpen(); }

    // With manual timers the time-out QTimer never runs: a test calls
    // onTimeoutTick() itself while the timer is enabled.
    void setManualTimers(bool manual);

    // Starts a read or a write. Nothing starts (false) without an open port or
    // while a session runs.
    bool startRead();
    bool startWrite(const WriteRequest& request);

    // Ends a running session at once: the end byte is sent, the timer stops,
    // nothing read is delivered; it fails as Cancelled. False when no session
    // was running.
    bool cancel();

    // The answer to bandQuestionRaised: go on (the radio takes the band of the
    // image) or decline (the session fails as BandRefused). Ignored when no
    // question is open (the session ended meanwhile).
    void answerBandQuestion(bool goOn);

    // The line's events.
    void onBytesReceived(QByteArrayView bytes);
    void onBreak();
    // The device behind the line went away: a running session fails at once
    // (DeviceLost, naming the port).
    void onDeviceLost();
    // The time-out timer's handler; does nothing while the timer is disabled.
    void onTimeoutTick();

    // Session state.
    bool running() const { return !inactive_; }
    char commandLetter() const { return commandLetter_; }
    bool handshakePending() const { return handshakePending_; }
    bool inactive() const { return inactive_; }
    int idleTicks() const { return idleTicks_; }
    // The bytes received and not yet consumed (at most receiveLimit of them).
    const QByteArray& rxBytes() const { return rxBytes_; }
    bool rxOverflowed() const { return rxOverflowed_; }
    bool breakSeen() const { return breakSeen_; }
    Step step() const { return step_; }
    // The bytes read so far from address 0x0010 on, exactly as the radio sent them.
    const QByteArray& readMemory() const { return readMemory_; }
    // The band of the last identification whose code was known (or the band a
    // write then gave the radio).
    int radioBand() const { return radioBand_; }
    bool questionOpen() const { return questionOpen_; }
    bool timeoutTimerEnabled() const { return timeoutTimerEnabled_; }
    // Counts the sessions started.
    quint64 sessionNumber() const { return sessionNumber_; }

signals:
    void started(mzc::SessionCommand command);
    // After the identification: done of total, total being progressMaximum.
    void progressChanged(int done, int total);
    // Before a write's first block the radio reported another band than the
    // image's: the session waits (no time-out, bytes only collected) for
    // answerBandQuestion. Emitted while received bytes are handled: whoever asks
    // the user asks after this returns.
    void bandQuestionRaised(int radioBand, int imageBand);
    // The session is over and its end byte has been handed to the line.
    void finished(const mzc::SessionOutcome& outcome);
    void failed(const mzc::SessionFailure& failure);

private:
    bool begin(SessionCommand command);
    void handleHandshake();
    void handleWriteData();
    void sendNextBlock();
    void handleReadData();
    void finishRead();
    void fail(SessionFailure failure);
    // Ends a running session at once (cancel, device lost).
    void abandon(SessionFailure failure);
    bool rxIs(char byte) const;
    bool rxIsIdentification() const;
    bool rxIsReadReply() const;
    void clearRx();
    void sendFrame(const QByteArray& bytes);
    void sendByte(char byte);
    void setTimeoutTimerEnabled(bool enabled);
    void setProgressValue(int value);

    QPointer<Transport> transport_;
    QTimer timeoutTimer_;
    bool manualTimers_ = false;

    char commandLetter_ = 0;
    bool handshakePending_ = false;
    bool inactive_ = true;
    int idleTicks_ = 0;
    QByteArray rxBytes_;
    bool rxOverflowed_ = false;
    bool breakSeen_ = false;
    int nextAddress_ = 0;
    QByteArray readMemory_;
    WriteRequest write_;
    int radioBand_ = 0;
    std::optional<int> reportedBand_; // the band of this session's identification, when its code is known
    Step step_ = Step::WakeUp;
    bool questionOpen_ = false;
    quint64 sessionNumber_ = 0;
    QList<int> writtenBlocks_;
    int progressValue_ = 0;
    bool timeoutTimerEnabled_ = false;
};

} // namespace mzc
