#include "gui/app/transfer_controller.h"

#include "core/editor/channel_band_check.h"
#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/image/image_codec.h"
#include "core/project/backup_store.h"
#include "core/records/band_list.h"
#include "core/records/plan_check.h"
#include "core/records/plan_check_gate.h"
#include "gui/app/project_commands.h"
#include "gui/app/session_result_text.h"
#include "gui/app/status_line.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "link_texts/link_texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QProgressBar>
#include <QWidget>

namespace mzc {

namespace {

// Differences listed in the message after a failed check; the rest are counted.
constexpr qsizetype shownDifferences = 12;

} // namespace

QStringList boundedLines(const QStringList& lines, qsizetype shown) {
    if (lines.size() <= shown) {
        return lines;
    }
    QStringList bounded = lines.first(shown);
    bounded << QCoreApplication::translate("mzc::TransferController", "……另有%1项").arg(lines.size() - shown);
    return bounded;
}

TransferController::TransferController(LinkSession& session, const TransferParts& parts, QObject* parent)
    : QObject(parent)
    , session_(session)
    , parts_(parts) {
    blinkTimer_.setInterval(blinkInterval);
    blinkTimer_.setTimerType(Qt::PreciseTimer);
    connect(&blinkTimer_, &QTimer::timeout, this, &TransferController::onBlinkTick);

    connect(&session_, &LinkSession::started, this, &TransferController::onStarted);
    connect(&session_, &LinkSession::progressChanged, this, &TransferController::onProgress);
    connect(&session_, &LinkSession::finished, this, &TransferController::onFinished);
    connect(&session_, &LinkSession::failed, this, &TransferController::onFailed);
    // The question waits until the bytes that raised it have been handled.
    connect(&session_, &LinkSession::bandQuestionRaised, this, &TransferController::onBandQuestion,
            Qt::QueuedConnection);

    verify_ = std::make_unique<WriteVerify>(session_);
    // The read-back shows its progress; its end is the run's verdict.
    LinkSession& readBack = verify_->readSession();
    connect(&readBack, &LinkSession::started, this, &TransferController::onReadBackStarted);
    connect(&readBack, &LinkSession::progressChanged, this, &TransferController::onProgress);
    connect(verify_.get(), &WriteVerify::finished, this, &TransferController::onVerifyFinished);

    // Escape belongs to whatever has the key first: an open cell editor uses
    // it, a dialog is a window of its own; only what reaches the window is ours.
    if (parts_.window) {
        parts_.window->installEventFilter(this);
    }
    if (parts_.cancelButton) {
        connect(parts_.cancelButton, &QAbstractButton::clicked, this, &TransferController::cancel);
    }
    updateCancel();
}

TransferController::~TransferController() {
    disconnect(&session_, nullptr, this, nullptr);
    disconnect(verify_.get(), nullptr, this, nullptr);
}

void TransferController::setManualTimers(bool manual) {
    manualTimers_ = manual;
    session_.setManualTimers(manual);
    if (manual) {
        blinkTimer_.stop();
    } else {
        setBlinkTimerEnabled(blinkTimerEnabled_);
    }
}

bool TransferController::canStart() {
    if (busy_ || running()) {
        return false;
    }
    if (!session_.portOpen()) {
        parts_.prompter->localMessageBox(LinkTexts::portNotOpen(), MessageType::Information, {});
        return false;
    }
    return true;
}

WriteRequest TransferController::writeRequest() const {
    return WriteRequest::of(parts_.state->snapshot(), parts_.state->calibrationUnlocked());
}

bool TransferController::startTraced(const std::function<bool()>& start) {
    tracer_.begin(session_);
    if (!start()) {
        tracer_.end(session_);
        return false;
    }
    return true;
}

bool TransferController::readRadio() {
    return canStart() && startTraced([this] { return session_.startRead(); });
}

bool TransferController::writeRadio() {
    return canStart() && planAllowsWrite() &&
           startTraced([this] { return session_.startWrite(writeRequest()); });
}

bool TransferController::writeAndVerify() {
    if (!canStart() || !planAllowsWrite()) {
        return false;
    }
    return writeAndVerify(writeRequest());
}

bool TransferController::writeAndVerify(const WriteRequest& request) {
    if (!canStart() || !startTraced([&] { return verify_->start(request); })) {
        return false;
    }
    updateBusy();
    updateCancel();
    return true;
}

bool TransferController::cancel() {
    if (verify_->running()) {
        verify_->cancel();
        return true;
    }
    return session_.cancel();
}

bool TransferController::planAllowsWrite() {
    // Channels outside the band are one of the check's errors: its message is the
    // only one, the session's own refusal is never reached.
    return mzc::planAllowsWrite(checkPlan(parts_.state->snapshot()), *parts_.prompter);
}

std::optional<FleetWriteSource> TransferController::fleetWriteSource() {
    // The rule of a write, checked once for every radio: nothing the chosen
    // band cannot hold is written (each radio's own band is checked again).
    const WriteRequest request = writeRequest();
    const int band = request.values.functionSettings.model;
    const QList<OutOfBandFrequency> outside = frequenciesOutsideBand(request.values, band);
    if (!outside.isEmpty()) {
        parts_.prompter->localMessageBox(LinkTexts::outOfBandWrite(band, outside), MessageType::Critical, {});
        return std::nullopt;
    }
    return FleetWriteSource{encodeImage(parts_.state->snapshot()), request.sendCalibration};
}

void TransferController::onStarted() {
    pendingLine_.reset();
    parts_.statusLine->beginTransfer();
    // The line shows this session's own text from here on, whatever a write
    // and verify's read-back showed in between.
    setStatusText(LinkTexts::communicating());
    parts_.statusLine->setTransferText(statusText_);
    parts_.statusLine->setTransferVisible(statusVisible_);
    setBlinkTimerEnabled(true);
    updateBusy();
    updateCancel();
    // The band list takes the focus, so that no cell editor stays open during the
    // session; a locked window keeps its band frame disabled.
    if (parts_.focusOnStart && parts_.focusOnStart->isEnabled()) {
        parts_.focusOnStart->setFocus(Qt::OtherFocusReason);
    }
}

void TransferController::onReadBackStarted() {
    // The write's result has blinked enough: the read-back's text blinks now.
    resultShown_ = false;
    blinkTicks_ = 0;
    setStatusText(LinkTexts::communicating());
    setBlinkTimerEnabled(true);
}

void TransferController::onProgress(int done, int total) {
    // Shown first: a hidden bar tells assistive technology nothing of its value.
    setProgressVisible(true);
    if (parts_.progressBar) {
        parts_.progressBar->setRange(0, total);
        parts_.progressBar->setValue(done);
    }
}

void TransferController::onBandQuestion() {
    if (!session_.questionOpen()) {
        return; // the session ended before the question could be asked
    }
    const quint64 asking = session_.sessionNumber();
    // No is the default: going on gives the radio the band of the editor.
    const int answer = parts_.prompter->localMessageBox(
        LinkTexts::bandQuestion(), MessageType::YesNoInformation + MessageType::SecondButtonDefault, {});
    if (asking != session_.sessionNumber()) {
        return; // a later session runs now; the answer belongs to none
    }
    session_.answerBandQuestion(answer == ButtonId::Yes);
}

void TransferController::onFinished(const SessionOutcome& outcome) {
    setProgressVisible(false);
    updateCancel();
    if (!verify_->running()) {
        tracer_.end(session_);
        keepAfterBlinking(sessionResultText(outcome),
                          readNote_ && outcome.command == SessionCommand::Read ? readNote_(outcome) : QString());
    }
    if (outcome.command == SessionCommand::Write) {
        showResult(LinkTexts::writeSuccess());
        return;
    }
    // The result shows before the editor changes: a view that refreshes from
    // the new state may open a message, and meanwhile the commands stay off.
    setBlinkTimerEnabled(false);
    setStatusText(LinkTexts::readSuccess());
    setStatusVisible(true);
    ++messagesOpen_;
    updateBusy();
    applyRead(outcome);
    --messagesOpen_;
    showResult(LinkTexts::readSuccess());
}

void TransferController::onFailed(const SessionFailure& failure) {
    setProgressVisible(false);
    updateCancel();
    const bool verifying = verify_->running();
    if (!verifying) {
        tracer_.end(session_);
    }
    switch (failure.kind) {
    case SessionFailure::Kind::TimedOut:
        setStatusVisible(false);
        setBlinkTimerEnabled(false);
        resultShown_ = false;
        if (!verifying) {
            pendingLine_ = KeptLine{sessionResultText(failure), QTime(), {}};
        }
        message(LinkTexts::communicationError(), MessageType::Critical);
        break;
    case SessionFailure::Kind::BandRefused:
        if (!verifying) {
            keepAfterBlinking(sessionResultText(failure));
        }
        showResult(LinkTexts::bandQuestion());
        return;
    case SessionFailure::Kind::OutOfBand:
        if (!verifying) {
            keepAfterBlinking(sessionResultText(failure));
        }
        setBlinkTimerEnabled(false);
        setStatusText(LinkTexts::outOfBandWriteStatus());
        setStatusVisible(true);
        message(LinkTexts::sessionFailureMessage(failure), MessageType::Critical);
        showResult(LinkTexts::outOfBandWriteStatus());
        return;
    case SessionFailure::Kind::Cancelled:
    case SessionFailure::Kind::DeviceLost:
        if (!verifying) {
            pendingLine_ = KeptLine{sessionResultText(failure), QTime(), {}};
        }
        endSessionAtOnce(LinkTexts::sessionFailureMessage(failure));
        if (failure.kind == SessionFailure::Kind::DeviceLost) {
            message(statusText_, MessageType::Critical);
        }
        return;
    }
    keepPendingLine();
    updateBusy();
}

void TransferController::onVerifyFinished(const WriteVerifyResult& result) {
    tracer_.end(session_);
    updateCancel();
    setProgressVisible(false);
    using Outcome = WriteVerifyResult::Outcome;
    if (result.outcome == Outcome::ReadFailed && result.sessionFailure) {
        // The read-back's own message first; the write had ended, the radio
        // holds the whole new image.
        const SessionFailure& failure = *result.sessionFailure;
        if (failure.kind == SessionFailure::Kind::TimedOut) {
            setBlinkTimerEnabled(false);
            setStatusVisible(false);
            message(LinkTexts::verifyReadTimedOut(), MessageType::Critical);
        } else if (failure.kind == SessionFailure::Kind::DeviceLost) {
            setBlinkTimerEnabled(false);
            setStatusText(LinkTexts::verifyDeviceLost(failure.port));
            setStatusVisible(true);
            message(statusText_, MessageType::Critical);
        }
    }
    const QString verdict = LinkTexts::writeVerifyMessage(result);
    // The verdict stays; the read-back's blinking ends with it.
    if (!resultShown_) {
        setBlinkTimerEnabled(false);
    }
    setStatusText(verdict);
    setStatusVisible(true);
    updateBusy();
    parts_.statusLine->keep(verdict, QTime::currentTime());
    switch (result.outcome) {
    case Outcome::Verified:
        message(verdict, MessageType::Information);
        return;
    case Outcome::Mismatch:
        message((QStringList{verdict} +
                 boundedLines(LinkTexts::verifyDifferenceLines(result.differences), shownDifferences))
                    .join(QLatin1Char('\n')),
                MessageType::Warning);
        return;
    case Outcome::NoAnswer:
        message(verdict, MessageType::Warning);
        return;
    case Outcome::WriteFailed:
    case Outcome::ReadFailed:
    case Outcome::Cancelled:
        // The session has said it already (its message or its status text).
        return;
    }
}

void TransferController::applyRead(const SessionOutcome& outcome) {
    // A read clears the calibration lock, as an open does; then the radio's
    // contents replace the editing state as one step.
    parts_.state->setCalibrationUnlocked(false);
    const StateSnapshot values = outcome.readValues(parts_.history->snapshot());
    parts_.history->replace(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "读频")}, values);
    // What was read is in the radio, not in the file that was open: a Save asks for a name.
    parts_.project->forgetFile();
    parts_.project->markSaved();
    keepReadAsBackup(outcome);
    // Said once the session has ended, like every message after a read.
    QTimer::singleShot(0, this,
                       [this, values] { tellChannelsOutsideBand(*parts_.prompter, values, QString()); });
}

void TransferController::keepReadAsBackup(const SessionOutcome& outcome) {
    // The image exactly as the radio sent it, not re-encoded.
    const BackupStore::SaveResult backup =
        BackupStore(parts_.backupFolder).save(outcome.readImage(), outcome.radioBand);
    if (backup.error.isEmpty()) {
        emit backupKept();
        return;
    }
    // The read itself succeeded; the user learns that no copy was kept, once the session has ended.
    QTimer::singleShot(0, this, [this, cause = backup.error] {
        parts_.prompter->localMessageBox(
            QCoreApplication::translate(
                "mzc::TransferController",
                "读频成功，但未能保存备份：%1。\n请检查备份文件夹“%2”是否可写，或用“另存为”自行保存。")
                .arg(cause, QDir::toNativeSeparators(parts_.backupFolder)),
            MessageType::Warning, {});
    });
}

void TransferController::showResult(const QString& text) {
    setStatusText(text);
    resultShown_ = true;
    setBlinkTimerEnabled(true);
    updateBusy();
}

void TransferController::endSessionAtOnce(const QString& text) {
    setBlinkTimerEnabled(false);
    resultShown_ = false;
    blinkTicks_ = 0;
    setStatusText(text);
    setStatusVisible(true);
    keepPendingLine();
    updateBusy();
}

void TransferController::message(const QString& text, int type) {
    ++messagesOpen_;
    updateBusy();
    parts_.prompter->localMessageBox(text, type, {});
    --messagesOpen_;
    updateBusy();
}

void TransferController::keepAfterBlinking(const QString& line, const QString& note) {
    pendingLine_ = KeptLine{line, QTime::currentTime(), note};
}

void TransferController::keepPendingLine() {
    if (pendingLine_) {
        parts_.statusLine->keep(pendingLine_->text,
                                pendingLine_->at.isValid() ? pendingLine_->at : QTime::currentTime(),
                                pendingLine_->note);
        pendingLine_.reset();
    }
}

void TransferController::onBlinkTick() {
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
        setBlinkTimerEnabled(false);
        updateBusy();
    }
}

void TransferController::setStatusText(const QString& text) {
    statusText_ = text;
    parts_.statusLine->setTransferText(text);
}

void TransferController::setStatusVisible(bool visible) {
    statusVisible_ = visible;
    parts_.statusLine->setTransferVisible(visible);
}

void TransferController::setProgressVisible(bool visible) {
    if (parts_.progressBar) {
        parts_.progressBar->setVisible(visible);
    }
}

void TransferController::setBlinkTimerEnabled(bool enabled) {
    blinkTimerEnabled_ = enabled;
    if (enabled && !manualTimers_) {
        blinkTimer_.start();
    } else {
        blinkTimer_.stop();
    }
}

void TransferController::updateBusy() {
    const bool busy = running() || blinkTimerEnabled_ || messagesOpen_ > 0;
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (!busy) {
        // The commands come back with the result kept in the status line.
        keepPendingLine();
    }
    emit busyChanged(busy);
}

void TransferController::updateCancel() {
    if (parts_.cancelButton) {
        parts_.cancelButton->setVisible(running());
    }
}

bool TransferController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && running()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            cancel();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mzc
