#pragma once

#include "core/link/session_observer.h"
#include "core/link/write_verify.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QAbstractButton;
class QEvent;
class QWidget;

namespace mzc {

class LinkSession;
class Prompter;

// The window's transfer commands beside Read and Write: Cancel (the button
// beside the progress bar, shown only while a transfer runs, and the Escape
// key, which a cell editor or a dialog with the focus keeps for itself) and Write and verify, whose read-back shows its progress and status
// through the window's own observer. The editing state is never touched by the
// read-back: it reads into a state of its own.
class TransferCommands : public QObject {
    Q_OBJECT

public:
    // window: where Escape ends a transfer; observer: the window's status line
    // and progress bar; cancelButton: shown while a transfer runs.
    TransferCommands(LinkSession& session, Prompter& prompter, SessionObserver& observer, QWidget* window,
                     QAbstractButton* cancelButton);
    ~TransferCommands() override;

    // A read, a write or a write and verify runs (its ending blink excluded).
    bool running() const { return sessionRunning_ || verify_.running(); }
    // A write and verify runs: the session commands stay off until it ends.
    bool verifying() const { return verify_.running(); }

    // Starts a write and verify on the window's session; false when it did not start.
    bool writeAndVerify();
    // Ends the running transfer at once; false when none ran.
    bool cancel();

    // The window's session started or ended (from its observer).
    void sessionStarted();
    void sessionEnded();

    WriteVerify& writeVerify() { return verify_; }

protected:
    // Escape that reached the window unused by the widget with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // verifying() changed.
    void verifyingChanged(bool verifying);
    // A write and verify has ended with this one-line verdict (before its message shows).
    void verdictReached(const QString& verdict);

private:
    class ReadBackObserver;
    void onVerifyFinished(const WriteVerifyResult& result);
    void updateCancel();

    LinkSession& session_;
    Prompter& prompter_;
    SessionObserver& observer_;
    QPointer<QAbstractButton> cancelButton_;
    std::unique_ptr<ReadBackObserver> readBackObserver_;
    WriteVerify verify_;
    bool sessionRunning_ = false;
};

// The lines of a list shown in a message: at most `shown` of them, then one
// line that counts the rest ("… and 3 more").
QStringList boundedLines(const QStringList& lines, qsizetype shown);

} // namespace mzc
