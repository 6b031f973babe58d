/*
 * Reads the radio on the checked port, saves its contents as a backup, then writes the project's
 * plan to it, keeping the fields the radio owns. startUpdate() checks the port, asks source_ for
 * the plan, lets checkPlan decide whether writing may go on, and creates a RadioUpdate. Its
 * radioRead signal reaches onRadioRead(), which identifies the radio, finds its last log record
 * and saves the backup, cancelling when the backup fails. Its finished signal, queued, reaches
 * onFinished(), which destroys the update, words the result and reports it. updateState() switches
 * the buttons on updating(), and reject() cancels instead of closing while an update runs.
 */
#include "gui/dialogs/radio_update_dialog.h"

#include "core/bench/known_radio.h"
#include "core/bench/log_site.h"
#include "core/bench/radio_update.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/log/programming_log.h"
#include "core/link/port_selection.h"
#include "core/link/transport.h"
#include "core/project/backup_store.h"
#include "core/records/plan_check.h"
#include "core/records/plan_check_gate.h"
#include "core/records/field_texts.h"
#include "core/records/radio_identity.h"
#include "core/records/record_fields.h"
#include "core/records/visible_text.h"
#include "gui/app/window_log.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/wrapping_label.h"
#include "link_texts/link_texts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mzc {

// Names every record field for which isRadioOwnField holds, in recordFields order and in the
// interface language; these are the fields kept from the radio.
QStringList radioOwnFieldNames() {
    QStringList names;
    for (const RecordField& field : recordFields) {
        if (isRadioOwnField(field)) {
            names << shownFieldName(field, -1, uiLanguage());
        }
    }
    return names;
}

// Joins the shown name and visible text of each non-empty value among the ID code and the two info
// lines with " · ". With only an ID code of "A1" and no record, the result is that field's name, a
// space and "A1". When all three are empty a fixed "no ID code or info" text stands instead, and a
// record adds its recognition note.
QString radioDescription(const UnitValues& identity, const std::optional<LogEntry>& record) {
    QStringList parts;
    const std::array<std::pair<const RecordField*, const QString*>, 3> shown{{
        {&recordField("idCode"), &identity.idCode},
        {&recordField("infoLine1"), &identity.infoLine1},
        {&recordField("infoLine2"), &identity.infoLine2},
    }};
    for (const auto& [field, value] : shown) {
        if (!value->isEmpty()) {
            parts << shownFieldName(*field, -1, uiLanguage()) + u' ' + visibleText(*value);
        }
    }
    if (parts.isEmpty()) {
        parts << QCoreApplication::translate("mzc::RadioUpdateDialog", "没有ID码和嵌入信息");
    }
    if (record) {
        parts << recognitionNote(*record);
    }
    return parts.join(QStringLiteral(" · "));
}

RadioUpdateDialog::RadioUpdateDialog(PortSelection& ports, Prompter& prompter, WindowLog& log,
                                     QString backupFolder, SourceProvider source, QWidget* parent)
    : QDialog(parent)
    , ports_(ports)
    , prompter_(prompter)
    , log_(log)
    , backupFolder_(std::move(backupFolder))
    , source_(std::move(source)) {
    setObjectName(QStringLiteral("frmUpdateChannels"));
    // Application-modal, so the rest of the program takes no input while the dialog is open.
    setWindowModality(Qt::ApplicationModal);
    explanation_ = named(new WrappingLabel(this), "lblExplanation");
    radio_ = named(new WrappingLabel(this), "lblRadio");
    radio_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until a read gives the radio's identity.
    radio_->hide();
    keptFields_ = named(new QListWidget(this), "lstKeptFields");
    keptFields_->setFocusPolicy(Qt::NoFocus);
    verify_ = named(new QCheckBox(this), "chkVerify");
    verify_->setChecked(true);
    progress_ = named(new QProgressBar(this), "prgUpdate");
    progress_->setTextVisible(false);
    // A range of 0 to 1 at value 0 shows an empty bar; startUpdate() switches to 0 to 0, a busy
    // bar, and onFinished() sets it back.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    result_ = named(new WrappingLabel(this), "lblResult");
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    updateButton_ = named(new QPushButton(this), "cmdUpdate");
    updateButton_->setDefault(true);
    cancelButton_ = named(new QPushButton(this), "cmdCancel");
    cancelButton_->setAutoDefault(false);
    closeButton_ = named(new QPushButton(this), "cmdClose");
    closeButton_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(updateButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation_);
    layout->addWidget(radio_);
    layout->addWidget(keptFields_, 1);
    layout->addWidget(verify_);
    layout->addWidget(progress_);
    layout->addWidget(result_);
    layout->addLayout(buttons);
    retranslate();
    resizeWithinScreen(*this, {520, 440});

    connect(updateButton_, &QPushButton::clicked, this, &RadioUpdateDialog::startUpdate);
    connect(cancelButton_, &QPushButton::clicked, this, &RadioUpdateDialog::cancelUpdate);
    connect(closeButton_, &QPushButton::clicked, this, &RadioUpdateDialog::close);
    // The port named is the one the update will use.
    connect(&ports_, &PortSelection::checkMarksChanged, this, &RadioUpdateDialog::retranslate);
    connect(&ports_, &PortSelection::transportChanged, this, &RadioUpdateDialog::retranslate);
    // No update exists yet, so Update and Close are enabled and Cancel is not.
    updateState();
}

RadioUpdateDialog::~RadioUpdateDialog() {
    // The update is destroyed in the destructor body, before any other member or child widget is
    // destroyed.
    update_.reset();
}

void RadioUpdateDialog::retranslate() {
    setWindowTitle(QCoreApplication::translate("mzc::RadioUpdateDialog", "更新信道"));
    const auto port = ports_.checkedPort();
    explanation_->setWholeText(
        port ? QCoreApplication::translate("mzc::RadioUpdateDialog",
                                           "读出 %1 上的对讲机并保存为备份，再把本工程的信道和设置写入"
                                           "这台对讲机，替换其中原有的信道和设置。以下各项属于这台对讲机"
                                           "本身，保持对讲机中原有的值：")
                   .arg(visibleText(port->displayName()))
             : QCoreApplication::translate("mzc::RadioUpdateDialog",
                                           "还没有选择对讲机所接的端口：请先在“通信端口”菜单中选择。更新时先"
                                           "读出对讲机并保存为备份，再把本工程的信道和设置写入对讲机。以下"
                                           "各项属于这台对讲机本身，保持对讲机中原有的值："));
    // Rerun so that the radio line's prefix follows the language; it stays hidden while no
    // identity is known.
    showRadio();
    // Rebuilt because the field names come in the interface language.
    keptFields_->clear();
    keptFields_->addItems(radioOwnFieldNames());
    verify_->setText(QCoreApplication::translate("mzc::RadioUpdateDialog", "写入后读回校验(&V)"));
    updateButton_->setText(QCoreApplication::translate("mzc::RadioUpdateDialog", "更新(&U)"));
    cancelButton_->setText(QCoreApplication::translate("mzc::RadioUpdateDialog", "取消"));
    closeButton_->setText(QCoreApplication::translate("mzc::RadioUpdateDialog", "关闭"));
}

void RadioUpdateDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

QStringList RadioUpdateDialog::keptFieldNames() const {
    QStringList names;
    for (int i = 0; i < keptFields_->count(); ++i) {
        names << keptFields_->item(i)->text();
    }
    return names;
}

QString RadioUpdateDialog::explanationText() const {
    return explanation_->text();
}

QString RadioUpdateDialog::radioText() const {
    // isVisibleTo judges against the dialog, so the text is returned even while the dialog itself
    // is hidden.
    return radio_->isVisibleTo(this) ? radio_->text() : QString();
}

void RadioUpdateDialog::showRadio() {
    if (!radioIdentity_) {
        radio_->setWholeText({});
        radio_->hide();
        return;
    }
    radio_->setWholeText(QCoreApplication::translate("mzc::RadioUpdateDialog", "读出的对讲机：%1")
                        .arg(radioDescription(*radioIdentity_, radioRecord_)));
    radio_->show();
}

QString RadioUpdateDialog::resultText() const {
    return result_->text();
}

// Clears the previous run's result and radio so a reopened dialog starts blank.
void RadioUpdateDialog::present() {
    result_->setWholeText({});
    radioIdentity_.reset();
    radioRecord_.reset();
    retranslate();
    progress_->setValue(0);
    updateState();
    show();
    raise();
    activateWindow();
    updateButton_->setFocus(Qt::OtherFocusReason);
}

// Returns false when an update is already running, the line is missing, closed or no port is
// checked, the source gives no plan, or the plan check refuses writing.
bool RadioUpdateDialog::startUpdate() {
    if (updating()) {
        return false;
    }
    Transport* line = ports_.transport();
    const auto port = ports_.checkedPort();
    if (!line || !line->isOpen() || !port) {
        prompter_.localMessageBox(LinkTexts::portNotOpen(), MessageType::Information, {});
        return false;
    }
    const std::optional<UpdateSource> source = source_();
    if (!source || !planAllowsWrite(checkPlan(source->plan), prompter_)) {
        return false;
    }
    LogSite site = LogSite::ofPort(port->displayName());
    site.projectFile = source->projectFile;
    // Cleared so an earlier backup failure cannot word a later Stopped result.
    backupFailure_.clear();
    result_->setWholeText({});
    radioIdentity_.reset();
    radioRecord_.reset();
    showRadio();
    update_ = std::make_unique<RadioUpdate>(source->plan, site, *line,
                                            RadioUpdate::Options{verify_->isChecked()}, log_.log());
    update_->setResultWording(&LinkTexts::sessionFailureMessage, &LinkTexts::portWriteMessage);
    connect(update_.get(), &RadioUpdate::radioRead, this, &RadioUpdateDialog::onRadioRead);
    // Queued, so the question is asked after the emitting call returns. The message box runs its
    // own event loop, so the update may finish or be cancelled while it is open; the state is
    // checked again before answering.
    connect(
        update_.get(), &RadioUpdate::bandQuestionRaised, this,
        [this] {
            if (!updating() || update_->done()) {
                return;
            }
            const int answer = prompter_.localMessageBox(
                LinkTexts::bandQuestion(), MessageType::YesNoInformation + MessageType::SecondButtonDefault,
                {});
            if (updating() && !update_->done()) {
                update_->answerBandQuestion(answer == ButtonId::Yes);
            }
        },
        Qt::QueuedConnection);
    // Queued, because onFinished() destroys the update, which must not happen inside the update's
    // own emit.
    connect(update_.get(), &RadioUpdate::finished, this, &RadioUpdateDialog::onFinished,
            Qt::QueuedConnection);
    progress_->setRange(0, 0);
    result_->setWholeText(LinkTexts::communicating());
    updateState();
    // If start fails, onFinished() is scheduled after this call returns; it reports only if the
    // update has a result by then.
    if (!update_->start()) {
        // Said like any other end, once this call has returned.
        QTimer::singleShot(0, this, &RadioUpdateDialog::onFinished);
        return false;
    }
    return true;
}

void RadioUpdateDialog::onRadioRead(const CodeplugImage& image, int band) {
    // Which radio this is, before anything is written to it.
    radioIdentity_ = identityOf(decodeImage(image));
    radioRecord_.reset();
    // A radio's last record is looked up only when a programming log is open.
    if (const ProgrammingLog* log = log_.log()) {
        radioRecord_ = lastProgrammingOf(*log, *radioIdentity_);
    }
    showRadio();
    // Nothing is written before the radio's own contents are kept.
    const BackupStore::SaveResult backup = BackupStore(backupFolder_).save(image, band);
    // A failed backup is remembered and the update cancelled; onFinished() then words the Stopped
    // result with this error and the folder.
    if (!backup.error.isEmpty()) {
        backupFailure_ = backup.error;
        update_->cancel();
    }
}

void RadioUpdateDialog::onFinished() {
    // Returns when there is no update or it has no result yet, such as when a scheduled call finds
    // the update already reported.
    if (!update_ || !update_->result()) {
        return;
    }
    // Copied before the reset, since the result belongs to the update being destroyed.
    const RadioUpdate::Result result = *update_->result();
    update_.reset();
    progress_->setRange(0, 1);
    progress_->setValue(result.succeeded() ? 1 : 0);
    QString text;
    switch (result.kind) {
    case RadioUpdate::Result::Kind::Updated:
        text = result.verifyRequested
                   ? QCoreApplication::translate("mzc::RadioUpdateDialog", "对讲机已更新并校验无误。上面列出"
                                                                           "的各项保持了对讲机原有的值。")
                   : QCoreApplication::translate("mzc::RadioUpdateDialog",
                                                 "对讲机已更新。上面列出的各项保持了对讲机原有的值。");
        break;
    case RadioUpdate::Result::Kind::ReadFailed:
        // Uses the read's session failure message when the read has one, otherwise the
        // port-not-open text.
        text = QCoreApplication::translate("mzc::RadioUpdateDialog", "读取对讲机失败，未写入任何内容：%1")
                   .arg(result.read && result.read->sessionFailure
                            ? LinkTexts::sessionFailureMessage(*result.read->sessionFailure)
                            : LinkTexts::portNotOpen());
        break;
    case RadioUpdate::Result::Kind::Stopped:
        text = backupFailure_.isEmpty()
                   ? QCoreApplication::translate("mzc::RadioUpdateDialog", "已停止，未写入任何内容。")
                   : QCoreApplication::translate("mzc::RadioUpdateDialog",
                                                 "未能保存对讲机的备份，因此未写入任何内容：%"
                                                 "1\n请检查备份文件夹“%2”是否可写。")
                         .arg(backupFailure_, QDir::toNativeSeparators(backupFolder_));
        break;
    case RadioUpdate::Result::Kind::WriteFailed:
        text = QCoreApplication::translate("mzc::RadioUpdateDialog", "更新失败：%1")
                   .arg(result.write ? LinkTexts::portWriteMessage(*result.write, result.verifyRequested)
                                     : QString());
        break;
    }
    // A log failure is appended to any kind of result.
    if (result.logFailure) {
        text +=
            QLatin1Char('\n') + QCoreApplication::translate("mzc::RadioUpdateDialog", "未能记入编程日志：%1")
                                    .arg(*result.logFailure);
    }
    result_->setWholeText(text);
    updateState();
    prompter_.localMessageBox(text, result.succeeded() ? MessageType::Information : MessageType::Warning, {});
    // Emitted after the message box closes, with whether the update succeeded.
    emit updateFinished(result.succeeded());
}

void RadioUpdateDialog::cancelUpdate() {
    if (updating()) {
        update_->cancel();
    }
}

// Cancel is the only button enabled while an update runs; verify cannot be changed mid-update.
void RadioUpdateDialog::updateState() {
    const bool busy = updating();
    updateButton_->setEnabled(!busy);
    verify_->setEnabled(!busy);
    cancelButton_->setEnabled(busy);
    closeButton_->setEnabled(!busy);
}

void RadioUpdateDialog::reject() {
    // Escape or the close box while busy only cancels; the dialog stays open until onFinished()
    // reports.
    if (updating()) {
        cancelUpdate();
        return;
    }
    QDialog::reject();
}

} // namespace mzc
