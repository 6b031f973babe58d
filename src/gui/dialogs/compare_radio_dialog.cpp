/*
 * Compares the radio with the editor. compare checks that the window's transport is open and a
 * port is checked, then starts a PortRead on it and shows its progress. The read's finished signal
 * arrives queued in onReadFinished, which drops the read, takes the editor's values at that
 * moment, reads the radio into a fresh snapshot and lists the fields that differ. While read_ is
 * set the dialog counts as reading: updateState sets the progress bar and buttons from that, and
 * reject cancels the read instead of closing. After a finished comparison, a language change
 * redraws the list in the new language.
 */
#include "gui/dialogs/compare_radio_dialog.h"

#include "core/bench/port_read.h"
#include "core/bench/radio_update.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/link/port_selection.h"
#include "core/link/transport.h"
#include "gui/dialogs/dialog_controls.h"
#include "link_texts/link_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace mzc {

namespace {

// Column order of the difference list; ColumnCount is the number of columns, so loops bounded by
// it cover each one.
enum Column { FieldColumn, EditorColumn, RadioColumn, ColumnCount };

} // namespace

CompareRadioDialog::CompareRadioDialog(PortSelection& ports, Prompter& prompter, EditorValues editor,
                                       QWidget* parent)
    : QDialog(parent)
    , ports_(ports)
    , prompter_(prompter)
    , editor_(std::move(editor)) {
    setObjectName(QStringLiteral("frmCompareRadio"));
    // The window's port is read here: nothing else may use it meanwhile.
    setWindowModality(Qt::ApplicationModal);
    summary_ = named(new QLabel(this), "lblSummary");
    summary_->setWordWrap(true);
    progress_ = named(new QProgressBar(this), "prgRead");
    progress_->setTextVisible(false);
    list_ = named(new QTreeWidget(this), "lstDifferences");
    list_->setColumnCount(ColumnCount);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    list_->header()->setStretchLastSection(true);
    againButton_ = named(new QPushButton(this), "cmdCompareAgain");
    // Neither Compare again nor Cancel takes Enter; Close is the default button.
    againButton_->setAutoDefault(false);
    cancelButton_ = named(new QPushButton(this), "cmdCancel");
    cancelButton_->setAutoDefault(false);
    closeButton_ = named(new QPushButton(this), "cmdClose");
    closeButton_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(againButton_);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(progress_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    retranslate();
    resizeWithinScreen(*this, {720, 480});

    connect(againButton_, &QPushButton::clicked, this, &CompareRadioDialog::compare);
    connect(cancelButton_, &QPushButton::clicked, this, &CompareRadioDialog::cancelRead);
    connect(closeButton_, &QPushButton::clicked, this, &CompareRadioDialog::close);
    updateState();
}

CompareRadioDialog::~CompareRadioDialog() {
    // Destroyed in the body, so a running read goes before QDialog's base destructor deletes the
    // child widgets its progress lambda touches.
    read_.reset();
}

void CompareRadioDialog::retranslate() {
    setWindowTitle(QCoreApplication::translate("mzc::CompareRadioDialog", "与对讲机比较"));
    list_->setHeaderLabels({QCoreApplication::translate("mzc::CompareRadioDialog", "项目"),
                            QCoreApplication::translate("mzc::CompareRadioDialog", "编辑器中"),
                            QCoreApplication::translate("mzc::CompareRadioDialog", "对讲机中")});
    list_->setAccessibleName(QCoreApplication::translate("mzc::CompareRadioDialog", "差异列表"));
    list_->setAccessibleDescription(QCoreApplication::translate(
        "mzc::CompareRadioDialog", "每行一个不同的项目：编辑器中的值和对讲机中的值"));
    againButton_->setText(QCoreApplication::translate("mzc::CompareRadioDialog", "重新比较(&A)"));
    cancelButton_->setText(QCoreApplication::translate("mzc::CompareRadioDialog", "取消"));
    closeButton_->setText(QCoreApplication::translate("mzc::CompareRadioDialog", "关闭"));
    // During a read the list is cleared and the summary shows the communicating text, so it is
    // left alone until the read ends.
    if (comparedOnce_ && !reading()) {
        showDifferences();
    }
}

void CompareRadioDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

QString CompareRadioDialog::summary() const {
    return summary_->text();
}

bool CompareRadioDialog::compare() {
    // A second call while a read runs starts nothing and returns false.
    if (reading()) {
        return false;
    }
    Transport* line = ports_.transport();
    const auto port = ports_.checkedPort();
    // All three are needed: a transport, an open line and a checked port. Otherwise the user gets
    // an information message and the dialog is not shown.
    if (!line || !line->isOpen() || !port) {
        prompter_.localMessageBox(LinkTexts::portNotOpen(), MessageType::Information, {});
        return false;
    }
    list_->clear();
    differences_.clear();
    summary_->setText(LinkTexts::communicating());
    // With a range of 0–1 at 0, the bar shows empty rather than busy until the read reports its
    // first progress.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    read_ = std::make_unique<PortRead>(port->displayName(), *line);
    connect(read_.get(), &PortRead::progressChanged, this, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
    });
    // Queued because onReadFinished destroys the read, which must not happen inside the read's own
    // signal.
    connect(read_.get(), &PortRead::finished, this, &CompareRadioDialog::onReadFinished,
            Qt::QueuedConnection);
    updateState();
    show();
    raise();
    activateWindow();
    // A failed start still goes through onReadFinished on the next event-loop turn, so it is
    // handled like any other finished read.
    if (!read_->start()) {
        QTimer::singleShot(0, this, &CompareRadioDialog::onReadFinished);
        return false;
    }
    return true;
}

void CompareRadioDialog::onReadFinished() {
    // Does nothing when there is no read or it has no result yet.
    if (!read_ || !read_->result()) {
        return;
    }
    // Copied before the reset, because the result belongs to the read.
    const PortRead::Result result = *read_->result();
    // Cleared before updateState, so reading() is false and Compare again and Close are enabled
    // again.
    read_.reset();
    updateState();
    if (!result.succeeded() || !result.outcome) {
        // A known session failure gives its own message; otherwise the port-not-open text is
        // shown.
        const QString why = result.sessionFailure ? LinkTexts::sessionFailureMessage(*result.sessionFailure)
                                                  : LinkTexts::portNotOpen();
        summary_->setText(
            QCoreApplication::translate("mzc::CompareRadioDialog", "未能读取对讲机，无法比较：%1").arg(why));
        return;
    }
    // The radio's values of their own; the editor is only read.
    editorValues_ = editor_();
    radioValues_ = result.outcome->readValues(StateSnapshot{});
    // Both snapshots are kept so showDifferences can redraw after a language change. The editor's
    // values are taken when the read ends, so edits made during the read count.
    differences_ = compareWithRadio(editorValues_, radioValues_);
    comparedOnce_ = true;
    showDifferences();
    emit compared();
}

QList<ShownDifference> CompareRadioDialog::shownDifferences() const {
    QList<ShownDifference> shown;
    // Read back from the list's rows, so this matches exactly what is displayed.
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list_->topLevelItem(row);
        shown.append({item->text(FieldColumn), item->text(EditorColumn), item->text(RadioColumn)});
    }
    return shown;
}

void CompareRadioDialog::showDifferences() {
    list_->clear();
    // Named and valued as the editor shows them, in the language shown now.
    const UiLanguage language = uiLanguage();
    for (const FieldDifference& difference : std::as_const(differences_)) {
        const ShownDifference shown = shownDifference(difference, editorValues_, radioValues_, language);
        auto* item = new QTreeWidgetItem(list_);
        item->setText(FieldColumn, shown.field);
        item->setText(EditorColumn, shown.before);
        item->setText(RadioColumn, shown.after);
    }
    // Fits every column but the last, which stretches to the list's width.
    for (int column = 0; column + 1 < ColumnCount; ++column) {
        list_->resizeColumnToContents(column);
    }
    // With no differences the list is hidden and only the summary remains.
    list_->setVisible(!differences_.isEmpty());
    if (differences_.isEmpty()) {
        summary_->setText(QCoreApplication::translate("mzc::CompareRadioDialog",
                                                      "没有差异：对讲机中的内容与编辑器中的相同。"));
        return;
    }
    // %1 is the number of differing fields, e.g. 3 for three rows.
    summary_->setText(QCoreApplication::translate("mzc::CompareRadioDialog",
                                                  "对讲机与编辑器有 %1 处不同（编辑器中的内容未作改动）：")
                          .arg(differences_.size()));
}

void CompareRadioDialog::cancelRead() {
    // Only asks the read to stop; read_ stays set until the finished signal clears it.
    if (reading()) {
        read_->cancel();
    }
}

void CompareRadioDialog::updateState() {
    const bool busy = reading();
    progress_->setVisible(busy);
    againButton_->setEnabled(!busy);
    cancelButton_->setEnabled(busy);
    closeButton_->setEnabled(!busy);
}

void CompareRadioDialog::reject() {
    // Escape or the title-bar close during a read cancels it and keeps the dialog open until the
    // read has finished.
    if (reading()) {
        cancelRead();
        return;
    }
    QDialog::reject();
}

} // namespace mzc
