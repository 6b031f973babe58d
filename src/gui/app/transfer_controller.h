#pragma once

#include "core/link/link_session.h"
#include "core/link/session_outcome.h"
#include "core/link/session_tracer.h"
#include "core/link/write_verify.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QEvent;
class QProgressBar;
class QWidget;

namespace mzc {

class EditHistory;
class EditingState;
class ProjectCommands;
class Prompter;
class StatusLine;
struct FleetWriteSource;

// What the window shows of the transfers and what a read changes.
struct TransferParts {
    EditingState* state = nullptr;
    EditHistory* history = nullptr;
    ProjectCommands* project = nullptr;
    Prompter* prompter = nullptr;
    StatusLine* statusLine = nullptr;
    QProgressBar* progressBar = nullptr;
    QAbstractButton* cancelButton = nullptr; // shown while a transfer runs
    QWidget* window = nullptr;               // where Escape ends a transfer
    QWidget* focusOnStart = nullptr;         // takes the focus when a session starts (the band list)
    QString backupFolder;                    // where reads are kept
};

// The desktop's side of the radio link: starts reads, writes and writes with
// verify on the window's session, words their typed results in the status line
// (the status text blinks, Timer2, 200 ms, and a result blinks two seconds more
// before the commands come back), the progress bar and messages, asks the band
// question (after the received bytes have been handled), applies a read as one
// undo step and keeps it as a backup, and ends a running transfer on Cancel or
// Escape (which a cell editor or a dialog with the focus keeps for itself).
class TransferController : public QObject {
    Q_OBJECT

public:
    static constexpr int blinkInterval = 200; // ms, Timer2
    static constexpr int blinkTickLimit = 10; // Timer2 ticks a result keeps blinking

    TransferController(LinkSession& session, const TransferParts& parts, QObject* parent = nullptr);
    ~TransferController() override;

    // A read, a write or a write and verify, or its ending (the result's
    // blinking, its message) is in progress: the session commands and the
    // editing commands wait.
    bool busy() const { return busy_; }
    // A read, write or write and verify runs (its ending excluded): Cancel shows.
    bool running() const { return session_.running() || verify_->running(); }
    bool verifying() const { return verify_->running(); }

    // Start a transfer; each says why when there is no open port. False when it
    // did not start (busy, no port, or a write the plan check stopped).
    bool readRadio();
    bool writeRadio();
    bool writeAndVerify();
    // A write and verify of another plan than the editor's (a unit programmed again).
    bool writeAndVerify(const WriteRequest& request);
    // Ends the running transfer at once; false when none ran.
    bool cancel();

    // The plan check before a write of the window's values: errors are said and
    // stop it, warnings are asked about once. True when the write may go on.
    bool planAllowsWrite();

    // The image a write to several radios sends, or nothing after saying why it
    // cannot be written (frequencies outside the chosen band).
    std::optional<FleetWriteSource> fleetWriteSource();

    // What the status line's transfer part shows.
    const QString& statusText() const { return statusText_; }
    bool statusVisible() const { return statusVisible_; }
    bool blinkTimerEnabled() const { return blinkTimerEnabled_; }
    bool resultShown() const { return resultShown_; }
    int blinkTicks() const { return blinkTicks_; }

    // With manual timers the blink timer and the session's time-out never run:
    // a test ticks them itself.
    void setManualTimers(bool manual);
    void onBlinkTick();

    WriteVerify& writeVerify() { return *verify_; }
    // Traces the window's reads, writes and writes with verify when enabled,
    // and keeps the last one's trace.
    SessionTracer& tracer() { return tracer_; }

    // What the line a read leaves adds about the radio read (empty: nothing).
    using ReadNote = std::function<QString(const SessionOutcome&)>;
    void setReadNote(ReadNote note) { readNote_ = std::move(note); }

signals:
    void busyChanged(bool busy);
    // A read was applied to the editing state and kept as a backup.
    void backupKept();

protected:
    // Escape that reached the window unused by the widget with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool canStart();
    // A session starts on the window's line, traced when tracing is on; false
    // (and no trace) when it did not start.
    bool startTraced(const std::function<bool()>& start);
    WriteRequest writeRequest() const;
    void onStarted();
    void onReadBackStarted();
    void onProgress(int done, int total);
    void onFinished(const SessionOutcome& outcome);
    void onFailed(const SessionFailure& failure);
    void onBandQuestion();
    void onVerifyFinished(const WriteVerifyResult& result);
    void applyRead(const SessionOutcome& outcome);
    void keepReadAsBackup(const SessionOutcome& outcome);
    // A result that blinks its while before the commands come back.
    void showResult(const QString& text);
    void endSessionAtOnce(const QString& text);
    void message(const QString& text, int type);
    // The line the session leaves once its result has blinked.
    void keepAfterBlinking(const QString& line, const QString& note = {});
    void keepPendingLine();
    void setStatusText(const QString& text);
    void setStatusVisible(bool visible);
    void setProgressVisible(bool visible);
    void setBlinkTimerEnabled(bool enabled);
    void updateBusy();
    void updateCancel();

    LinkSession& session_;
    TransferParts parts_;
    // Made after the window's session is connected here: the controller hears
    // of a write's end before the write and verify run goes on.
    std::unique_ptr<WriteVerify> verify_;
    SessionTracer tracer_;
    QTimer blinkTimer_;
    bool manualTimers_ = false;

    QString statusText_;
    bool statusVisible_ = false;
    bool blinkTimerEnabled_ = false;
    bool resultShown_ = false;
    int blinkTicks_ = 0;
    int messagesOpen_ = 0;
    bool busy_ = false;
    // The result of the session that ended, kept once its blinking is over.
    struct KeptLine {
        QString text;
        QTime at;
        QString note; // the read radio's note, shown under the line
    };
    std::optional<KeptLine> pendingLine_;
    ReadNote readNote_;
};

// The lines of a list shown in a message: at most `shown` of them, then one
// line that counts the rest ("… and 3 more").
QStringList boundedLines(const QStringList& lines, qsizetype shown);

} // namespace mzc
