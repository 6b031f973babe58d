#pragma once

#include "core/image/codeplug_image.h"
#include "core/link/session_observer.h"
#include "core/link/transport.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace mzc {

class EditingState;
class Prompter;

// The read and write sessions with the radio: a state machine driven by the
// bytes and breaks of the line and by two timers, Timer1 (500 ms) that ends a
// session which stops getting answers, and Timer2 (200 ms) that blinks the
// status text and, after a session has ended, gives the commands back.
//
// A read fetches radio addresses 0x0010..0x040F and decodes them into the
// editing state; a write encodes the editing state and sends it in 16-byte
// blocks. Everything runs on the thread the session lives on; questions and
// messages go through the Prompter, and what a window shows goes to the
// SessionObserver.
class LinkSession : public QObject {
    Q_OBJECT

public:
    static constexpr int timeoutInterval = 500; // ms, Timer1
    static constexpr int blinkInterval = 200;   // ms, Timer2
    static constexpr int timeoutTickLimit = 6;  // Timer1 ticks without an accepted answer
    static constexpr int blinkTickLimit = 10;   // Timer2 ticks a result keeps blinking
    static constexpr int progressMaximum = 460;
    static constexpr int readProgressStep = 25;
    static constexpr int readProgressLimit = 450;
    static constexpr int writeProgressStep = 10;
    // Received bytes held at most; a line that sends more than this without an
    // accepted answer can only end in the time-out.
    static constexpr qsizetype receiveLimit = 4096;

    // Where a session waits for the radio.
    enum class Step {
        WakeUp,                    // sent the wake-up string, waits for 0x06
        Identification,            // sent 0x02, waits for the identification
        IdentificationAcknowledge, // acknowledged the identification, waits for 0x06
        ReadBlock,                 // sent a read request, waits for the block
        BlockAcknowledge,          // acknowledged a block, waits for 0x06
        WriteBlock,                // sent a write block, waits for 0x06
    };

    // What a session was waiting for when it timed out.
    struct Failure {
        SessionCommand command = SessionCommand::Read;
        Step step = Step::WakeUp;
        int address = 0;               // the block of ReadBlock, BlockAcknowledge, WriteBlock
        qsizetype unacceptedBytes = 0; // bytes received since the last accepted answer
        bool overflowed = false;       // more than receiveLimit of them
    };

    LinkSession(EditingState& state, Prompter& prompter, QObject* parent = nullptr);
    ~LinkSession() override;

    // The line to the radio; may change between sessions, may be null.
    void setTransport(Transport* transport);
    Transport* transport() const { return transport_; }
    void setObserver(SessionObserver* observer) { observer_ = observer; }

    // With manual timers the two QTimers never run: a test calls onTimeoutTick()
    // and onBlinkTick() itself while the timer is enabled.
    void setManualTimers(bool manual);

    // A session that reads the radio back after a write that ended: when it
    // fails (a time-out, the device gone), its message also says that the write
    // itself finished and the radio holds the whole new image.
    void setReadsBackAWrite(bool readsBack) { readsBackAWrite_ = readsBack; }

    // Starts a read or write session. Without an open port it shows the
    // port-not-open message and changes nothing. A session (or its ending)
    // already in progress is left alone. True when the session started.
    bool startSession(SessionCommand command);

    // Ends a running session at once: the end byte is sent, the timers stop,
    // nothing read is decoded, the editing state is untouched and the commands
    // come back. The result is SessionResult::Cancelled; the status text says so
    // and, for a write that had sent a block, that the radio holds a partial
    // image and should be written again. False when no session was running.
    bool cancel();

    // The line's events.
    void onBytesReceived(QByteArrayView bytes);
    void onBreak();
    // The device behind the line went away: a running session ends at once
    // (SessionResult::DeviceLost) with a message that names the port.
    void onDeviceLost();
    // Timer handlers; they do nothing while their timer is disabled.
    void onTimeoutTick();
    void onBlinkTick();

    // Session state.
    char commandLetter() const { return commandLetter_; }
    bool handshakePending() const { return handshakePending_; }
    bool inactive() const { return inactive_; }
    bool resultShown() const { return resultShown_; }
    int idleTicks() const { return idleTicks_; }
    int blinkTicks() const { return blinkTicks_; }
    // The bytes received and not yet consumed (at most receiveLimit of them).
    const QByteArray& rxBytes() const { return rxBytes_; }
    bool rxOverflowed() const { return rxOverflowed_; }
    bool breakSeen() const { return breakSeen_; }
    Step step() const { return step_; }
    // The bytes read so far from address 0x0010 on; 1024 after a full read,
    // exactly as the radio sent them.
    const QByteArray& readImage() const { return readImage_; }
    int radioBand() const { return radioBand_; }
    bool questionOpen() const { return questionOpen_; }
    Failure lastFailure() const { return lastFailure_; }

    // What the window shows.
    QString statusText() const { return statusText_; }
    bool statusVisible() const { return statusVisible_; }
    bool progressVisible() const { return progressVisible_; }
    bool commandsEnabled() const { return commandsEnabled_; }
    bool timeoutTimerEnabled() const { return timeoutTimerEnabled_; }
    bool blinkTimerEnabled() const { return blinkTimerEnabled_; }
    // A session or its two-second ending is in progress.
    bool busy() const { return timeoutTimerEnabled_ || blinkTimerEnabled_ || finishing_; }
    // The message of the last write refused for frequencies outside the radio's band.
    QString refusalText() const { return refusalText_; }
    // The image the last write encoded and the start addresses of the blocks it
    // sent, in order (the calibration block only when it was sent).
    const CodeplugImage& writtenImage() const { return writeImage_; }
    const QList<int>& writtenBlocks() const { return writtenBlocks_; }

signals:
    // The session is over; the same moment as SessionObserver::sessionFinished,
    // for a second listener (the write-and-verify run).
    void ended(mzc::SessionResult result);

private:
    void handleHandshake();
    void handleWriteData();
    void handleReadData();
    void finishRead();
    void refuseWrite(int band, const QStringList& outside);
    void endWithResult(const QString& status, SessionResult result);
    // Ends a running session at once with the status text (cancel, device lost).
    void abandon(const QString& status, SessionResult result);
    bool rxIs(char byte) const;
    bool rxIsIdentification() const;
    bool rxIsReadReply() const;
    void clearRx();
    void sendFrame(const QByteArray& bytes);
    void sendByte(char byte);

    void setTimeoutTimerEnabled(bool enabled);
    void setBlinkTimerEnabled(bool enabled);
    void setStatusText(const QString& text);
    void setStatusVisible(bool visible);
    void setProgressVisible(bool visible);
    void setProgressValue(int value);
    void setCommandsEnabled(bool enabled);
    void finished(SessionResult result);

    EditingState& state_;
    Prompter& prompter_;
    QPointer<Transport> transport_;
    SessionObserver* observer_ = nullptr;
    QTimer timeoutTimer_;
    QTimer blinkTimer_;
    bool manualTimers_ = false;
    bool readsBackAWrite_ = false;

    char commandLetter_ = 0;
    bool handshakePending_ = false;
    bool inactive_ = true;
    bool resultShown_ = false;
    int idleTicks_ = 0;
    int blinkTicks_ = 0;
    QByteArray rxBytes_;
    bool rxOverflowed_ = false;
    bool breakSeen_ = false;
    int nextAddress_ = 0;
    QByteArray readImage_;
    CodeplugImage writeImage_;
    int radioBand_ = 0;
    std::optional<int> reportedBand_; // the band of this session's identification, when its code is known
    bool finishing_ = false;          // the end of a session waits for a decode or a message
    QString refusalText_;
    Step step_ = Step::WakeUp;
    bool questionOpen_ = false;
    quint64 sessionNumber_ =
        0; // counts started sessions: a question answered after its session ended is ignored
    QList<int> writtenBlocks_;
    Failure lastFailure_;

    QString statusText_;
    bool statusVisible_ = false;
    bool progressVisible_ = false;
    int progressValue_ = 0;
    bool commandsEnabled_ = true;
    bool timeoutTimerEnabled_ = false;
    bool blinkTimerEnabled_ = false;
};

} // namespace mzc
