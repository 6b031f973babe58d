/*
 * Lets the window end a running transfer with its Cancel button or the Escape key, and runs
 * write-and-verify on the window's session. running() combines sessionRunning_, which the window
 * sets through sessionStarted and sessionEnded, with the verify run's own state; updateCancel
 * shows the button only while running() is true. When the verify run finishes, onVerifyFinished
 * puts the verdict on the window's status line, emits both signals, then shows a message for some
 * outcomes.
 */
#include "gui/app/transfer_commands.h"

#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/link/link_session.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace mzc {

namespace {

// Differences listed in the message after a failed check; the rest are counted.
constexpr qsizetype shownDifferences = 12;

} // namespace

// Hands the read-back's progress and status text to the window; its result
// and its commands are the write-and-verify run's business, not the window's.
class TransferCommands::ReadBackObserver : public SessionObserver {
public:
    explicit ReadBackObserver(SessionObserver& window)
        : window_(window) {}

    void statusTextChanged(const QString& text) override { window_.statusTextChanged(text); }
    void statusVisibleChanged(bool visible) override { window_.statusVisibleChanged(visible); }
    void progressVisibleChanged(bool visible) override { window_.progressVisibleChanged(visible); }
    void progressRangeChanged(int minimum, int maximum) override { window_.progressRangeChanged(minimum, maximum); }
    void progressValueChanged(int value) override { window_.progressValueChanged(value); }

private:
    // The window's observer is held by reference, so it must outlive this object.
    SessionObserver& window_;
};

// For example, 15 lines with shown 12 give the first 12 and one line counting 3 more; 12 lines or
// fewer come back unchanged.
QStringList boundedLines(const QStringList& lines, qsizetype shown) {
    if (lines.size() <= shown) {
        return lines;
    }
    QStringList bounded = lines.first(shown);
    bounded << localText(QStringLiteral("……另有%1项"), QStringLiteral("… and %1 more")).arg(lines.size() - shown);
    return bounded;
}

TransferCommands::TransferCommands(LinkSession& session, Prompter& prompter, SessionObserver& observer,
                                   QWidget* window, QAbstractButton* cancelButton)
    : session_(session)
    , prompter_(prompter)
    , observer_(observer)
    , cancelButton_(cancelButton)
    , readBackObserver_(std::make_unique<ReadBackObserver>(observer))
    , verify_(session, prompter) {
    // Escape belongs to whatever has the key first: an open cell editor uses
    // it, a dialog is a window of its own; only what reaches the window is ours.
    window->installEventFilter(this);
    // The button is optional; the QPointer turns null if the button is deleted, which updateCancel
    // checks.
    if (cancelButton_) {
        connect(cancelButton_, &QAbstractButton::clicked, this, &TransferCommands::cancel);
    }
    // The destructor clears this observer before readBackObserver_ is destroyed, so the read-back
    // session never holds a dangling pointer.
    verify_.readSession().setObserver(readBackObserver_.get());
    connect(&verify_, &WriteVerify::finished, this, &TransferCommands::onVerifyFinished);
    updateCancel();
}

TransferCommands::~TransferCommands() {
    verify_.readSession().setObserver(nullptr);
}

bool TransferCommands::writeAndVerify() {
    // At most one transfer runs at a time: a verify run in progress, a window transfer or a busy
    // session each refuse it.
    if (running() || session_.busy()) {
        return false;
    }
    if (!verify_.start()) {
        return false;
    }
    // Emitted only once start has succeeded, so a refused start changes neither the signal nor the
    // button.
    emit verifyingChanged(true);
    updateCancel();
    return true;
}

bool TransferCommands::cancel() {
    // A verify run is cancelled first, and that always counts as cancelled; otherwise the
    // session's own answer is returned.
    if (verify_.running()) {
        verify_.cancel();
        return true;
    }
    return session_.cancel();
}

void TransferCommands::sessionStarted() {
    sessionRunning_ = true;
    updateCancel();
}

void TransferCommands::sessionEnded() {
    sessionRunning_ = false;
    updateCancel();
}

bool TransferCommands::eventFilter(QObject* watched, QEvent* event) {
    // Escape is taken only while a transfer runs and only without modifiers; every other key
    // passes on.
    if (event->type() == QEvent::KeyPress && running()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            cancel();
            // Returning true consumes the key, so the window does not act on it as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TransferCommands::updateCancel() {
    const bool live = running();
    if (cancelButton_) {
        cancelButton_->setVisible(live);
    }
}

void TransferCommands::onVerifyFinished(const WriteVerifyResult& result) {
    // Run after verify_ has stopped, so the button stays visible only if the window's own session
    // still runs.
    updateCancel();
    observer_.progressVisibleChanged(false);
    observer_.statusTextChanged(result.message);
    observer_.statusVisibleChanged(true);
    emit verifyingChanged(false);
    emit verdictReached(result.message);
    using Outcome = WriteVerifyResult::Outcome;
    switch (result.outcome) {
    case Outcome::Verified:
        prompter_.localMessageBox(result.message, MessageType::Information, {});
        return;
    case Outcome::Mismatch:
        // The verdict is the first line. For example, 20 differences show 12 of them and then the
        // line for 8 more.
        prompter_.localMessageBox(
            (QStringList{result.message} + boundedLines(result.differences, shownDifferences)).join(QLatin1Char('\n')),
            MessageType::Warning, {});
        return;
    case Outcome::NoAnswer:
        prompter_.localMessageBox(result.message, MessageType::Warning, {});
        return;
    case Outcome::WriteFailed:
    case Outcome::ReadFailed:
    case Outcome::Cancelled:
        // The session has said it already (its message or its status text).
        return;
    }
}

} // namespace mzc
