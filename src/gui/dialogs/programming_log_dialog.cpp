/*
 * Lists the programming log's records through the filters typed or chosen in the controls, and
 * lets the user export them or program a record's unit again. The constructor builds and lays out
 * the widgets, gives them their texts through retranslate(), and connects every filter control to
 * refresh(). refresh() opens the log through WindowLog::tryLog(), lists what filter() selects into
 * entries_, and stores in each row its index into entries_; chosenEntry() reads that index back.
 * updateState() enables Export and Program again from entries_ and the chosen row. New log records
 * reach the list through a zero-interval single-shot timer, and only while the dialog is visible.
 */
#include "gui/dialogs/programming_log_dialog.h"

#include "core/bench/log_csv.h"
#include "core/i18n/prompter.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/window_log.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/log_entry_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace mzc {

namespace {

// Where a row keeps the position of its record.
constexpr int entryRole = Qt::UserRole;

// The result filter's choices: every result, then each outcome.
constexpr LogOutcome outcomeChoices[] = {LogOutcome::Success, LogOutcome::Failed, LogOutcome::Cancelled,
                                         LogOutcome::Refused};

} // namespace

ProgrammingLogDialog::ProgrammingLogDialog(WindowLog& log, Prompter& prompter, FileDialogs& files,
                                           ProgramAgain programAgain, ChooseDatabase chooseDatabase,
                                           QWidget* parent)
    : QDialog(parent)
    , log_(log)
    , prompter_(prompter)
    , files_(files)
    , programAgain_(std::move(programAgain))
    , chooseDatabase_(std::move(chooseDatabase)) {
    setObjectName(QStringLiteral("frmProgrammingLog"));
    customer_ = named(new QLineEdit(this), "txtCustomer");
    customerCaption_ = named(new QLabel(this), "lblCustomer");
    customerCaption_->setBuddy(customer_);
    unit_ = named(new QLineEdit(this), "txtUnit");
    unitCaption_ = named(new QLabel(this), "lblUnit");
    unitCaption_->setBuddy(unit_);
    job_ = named(new QLineEdit(this), "txtJob");
    jobCaption_ = named(new QLabel(this), "lblJob");
    jobCaption_->setBuddy(job_);
    // The "from" date starts a month before today and the "until" date starts at today; both stay
    // disabled until their check boxes are ticked.
    const QDate today = QDate::currentDate();
    fromEnabled_ = named(new QCheckBox(this), "chkFrom");
    from_ = named(new QDateEdit(today.addMonths(-1), this), "dtpFrom");
    untilEnabled_ = named(new QCheckBox(this), "chkUntil");
    until_ = named(new QDateEdit(today, this), "dtpUntil");
    for (QDateEdit* date : {from_, until_}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setEnabled(false);
    }
    result_ = named(new QComboBox(this), "cboResult");
    resultCaption_ = named(new QLabel(this), "lblResult");
    resultCaption_->setBuddy(result_);
    list_ = named(new QTreeWidget(this), "lstLog");
    list_->setColumnCount(logColumnCount);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    list_->header()->setStretchLastSection(true);
    place_ = named(new QLabel(this), "lblLogPlace");
    place_->setWordWrap(true);
    place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    databaseButton_ = named(new QPushButton(this), "cmdLogDatabase");
    exportButton_ = named(new QPushButton(this), "cmdExport");
    programAgainButton_ = named(new QPushButton(this), "cmdProgramAgain");
    closeButton_ = named(new QPushButton(this), "cmdClose");
    // With auto-default off, none of these buttons becomes the default button, so Enter pressed in
    // a filter box presses none of them.
    for (QPushButton* button : {databaseButton_, exportButton_, programAgainButton_, closeButton_}) {
        button->setAutoDefault(false);
    }

    auto* filters = new QGridLayout;
    filters->addWidget(customerCaption_, 0, 0);
    filters->addWidget(customer_, 0, 1);
    filters->addWidget(unitCaption_, 0, 2);
    filters->addWidget(unit_, 0, 3);
    filters->addWidget(jobCaption_, 0, 4);
    filters->addWidget(job_, 0, 5);
    filters->addWidget(fromEnabled_, 1, 0);
    filters->addWidget(from_, 1, 1);
    filters->addWidget(untilEnabled_, 1, 2);
    filters->addWidget(until_, 1, 3);
    filters->addWidget(resultCaption_, 1, 4);
    filters->addWidget(result_, 1, 5);
    // Columns 1, 3 and 5 hold the edit boxes, date edits and combo box, and they share any extra
    // width.
    filters->setColumnStretch(1, 1);
    filters->setColumnStretch(3, 1);
    filters->setColumnStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(databaseButton_);
    buttons->addStretch(1);
    buttons->addWidget(exportButton_);
    buttons->addWidget(programAgainButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(list_, 1);
    layout->addWidget(place_);
    layout->addLayout(buttons);
    // This fills the result combo, whose positions filter() maps to outcomes, before the signals
    // below are connected.
    retranslate();
    resizeWithinScreen(*this, {900, 520});

    // Every filter change relists at once, through refresh().
    connect(customer_, &QLineEdit::textChanged, this, &ProgrammingLogDialog::refresh);
    connect(unit_, &QLineEdit::textChanged, this, &ProgrammingLogDialog::refresh);
    connect(job_, &QLineEdit::textChanged, this, &ProgrammingLogDialog::refresh);
    connect(result_, &QComboBox::currentIndexChanged, this, &ProgrammingLogDialog::refresh);
    connect(fromEnabled_, &QCheckBox::toggled, from_, &QDateEdit::setEnabled);
    connect(untilEnabled_, &QCheckBox::toggled, until_, &QDateEdit::setEnabled);
    connect(fromEnabled_, &QCheckBox::toggled, this, &ProgrammingLogDialog::refresh);
    connect(untilEnabled_, &QCheckBox::toggled, this, &ProgrammingLogDialog::refresh);
    connect(from_, &QDateEdit::dateChanged, this, &ProgrammingLogDialog::refresh);
    connect(until_, &QDateEdit::dateChanged, this, &ProgrammingLogDialog::refresh);
    // Moving the current row re-enables Program again for the new row.
    connect(list_, &QTreeWidget::currentItemChanged, this, &ProgrammingLogDialog::updateState);
    connect(databaseButton_, &QPushButton::clicked, this, [this] { chooseDatabase_(); });
    connect(exportButton_, &QPushButton::clicked, this, &ProgrammingLogDialog::exportCsv);
    connect(programAgainButton_, &QPushButton::clicked, this, &ProgrammingLogDialog::programChosenAgain);
    connect(closeButton_, &QPushButton::clicked, this, &ProgrammingLogDialog::close);
    // A record kept while the dialog is open (a read, a bench's radio, an
    // update) is listed at once; records kept in a burst are listed once.
    refreshTimer_.setSingleShot(true);
    // With interval 0 and single-shot, each recordAdded in the same pass of the event loop
    // restarts the one timer, so a burst of records causes one refresh().
    refreshTimer_.setInterval(0);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        // Checked again when the timer fires, because the dialog may have been hidden since the
        // timer started.
        if (isVisible()) {
            refresh();
        }
    });
    // A hidden dialog skips this; present() relists when it is shown.
    connect(&log_, &WindowLog::recordAdded, this, [this] {
        if (isVisible()) {
            refreshTimer_.start();
        }
    });
}

void ProgrammingLogDialog::retranslate() {
    setWindowTitle(QCoreApplication::translate("mzc::ProgrammingLogDialog", "编程日志"));
    customerCaption_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "客户(&C)："));
    unitCaption_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "单元(&U)："));
    jobCaption_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "任务(&J)："));
    fromEnabled_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "从(&F)"));
    untilEnabled_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "到(&T)"));
    resultCaption_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "结果(&R)："));
    // On the first call the empty combo reports -1, so position 0 ("all") is chosen; later calls
    // keep the position the user picked across a language change.
    const int chosenResult = std::max(result_->currentIndex(), 0);
    {
        // Blocked so that clear() and addItem() do not emit currentIndexChanged and relist with an
        // empty or half-filled combo.
        const QSignalBlocker quiet(result_);
        result_->clear();
        // Position 0 is "all"; positions 1 to 4 follow outcomeChoices, which filter() indexes with
        // position minus one.
        result_->addItem(QCoreApplication::translate("mzc::ProgrammingLogDialog", "全部"));
        for (const LogOutcome outcome : outcomeChoices) {
            result_->addItem(logOutcomeText(outcome));
        }
        result_->setCurrentIndex(chosenResult);
    }
    QStringList headers;
    for (int column = 0; column < logColumnCount; ++column) {
        headers << logColumnTitle(static_cast<LogColumn>(column));
    }
    list_->setHeaderLabels(headers);
    // Names for a screen reader: the dates stand beside their check boxes.
    from_->setAccessibleName(QCoreApplication::translate("mzc::ProgrammingLogDialog", "起始日期"));
    until_->setAccessibleName(QCoreApplication::translate("mzc::ProgrammingLogDialog", "截止日期"));
    list_->setAccessibleName(QCoreApplication::translate("mzc::ProgrammingLogDialog", "编程记录"));
    databaseButton_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "日志数据库(&D)…"));
    exportButton_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "导出 CSV(&E)…"));
    programAgainButton_->setText(
        QCoreApplication::translate("mzc::ProgrammingLogDialog", "再次编程此单元(&P)"));
    closeButton_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "关闭"));
}

// Cell and result texts are translated when a row is made, so a visible list is rebuilt in the new
// language.
void ProgrammingLogDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (isVisible()) {
            refresh();
        }
    }
    QDialog::changeEvent(event);
}

// The list is refreshed before the dialog is shown, so records added while it was hidden appear.
void ProgrammingLogDialog::present() {
    refresh();
    show();
    raise();
    activateWindow();
    list_->setFocus(Qt::OtherFocusReason);
}

LogFilter ProgrammingLogDialog::filter() const {
    LogFilter chosen;
    chosen.customer = customer_->text().trimmed();
    chosen.unit = unit_->text().trimmed();
    chosen.job = job_->text().trimmed();
    // What is typed is found within the values, in any case.
    chosen.match = LogFilter::TextMatch::Part;
    // Whole local days: from the first one's start to the last one's end.
    if (fromEnabled_->isChecked()) {
        // Local midnight at the start of the chosen day, converted to UTC.
        chosen.since = from_->date().startOfDay().toUTC();
    }
    if (untilEnabled_->isChecked()) {
        // The start of the day after the chosen one, so the whole chosen day lies before this
        // bound.
        chosen.until = until_->date().addDays(1).startOfDay().toUTC();
    }
    // Position 0 leaves outcome unset, so every result is listed; position 2 gives
    // outcomeChoices[1], Failed.
    if (const int choice = result_->currentIndex(); choice > 0) {
        chosen.outcome = outcomeChoices[choice - 1];
    }
    return chosen;
}

void ProgrammingLogDialog::refresh() {
    // The chosen record is remembered by id, since the rows and entries_ are rebuilt; 0 when no
    // row is chosen.
    const qint64 chosenId = chosenEntry() ? chosenEntry()->id : 0;
    list_->clear();
    entries_.clear();
    const auto opened = log_.tryLog();
    // When no log can be opened the list stays empty and the label shows the reason and a hint;
    // updateState() then disables Export and Program again.
    if (const auto* reason = std::get_if<QString>(&opened)) {
        place_->setText(
            *reason + QLatin1Char('\n') +
            QCoreApplication::translate("mzc::ProgrammingLogDialog", "请用“日志数据库…”选择可用的日志。"));
        updateState();
        return;
    }
    ProgrammingLog* programmingLog = std::get<ProgrammingLog*>(opened);
    auto listed = programmingLog->list(filter());
    // A failed query shows only its reason, with the list left empty.
    if (const auto* reason = std::get_if<QString>(&listed)) {
        place_->setText(*reason);
        updateState();
        return;
    }
    entries_ = std::get<QList<LogEntry>>(listed);
    QTreeWidgetItem* current = nullptr;
    for (qsizetype row = 0; row < entries_.size(); ++row) {
        const LogEntry& entry = entries_[row];
        auto* item = new QTreeWidgetItem(list_);
        for (int column = 0; column < logColumnCount; ++column) {
            item->setText(column, logCellText(entry, static_cast<LogColumn>(column)));
        }
        // The row index into entries_, which chosenEntry() reads back; entries_ must not change
        // without the rows being rebuilt.
        item->setData(0, entryRole, static_cast<qlonglong>(row));
        // The detail text is shown as a tooltip on both the Result and Detail cells.
        if (const QString detail = logDetailText(entry); !detail.isEmpty()) {
            item->setToolTip(static_cast<int>(LogColumn::Result), detail);
            item->setToolTip(static_cast<int>(LogColumn::Detail), detail);
        }
        if (entry.outcome != LogOutcome::Success) {
            item->setForeground(static_cast<int>(LogColumn::Result), Qt::darkRed);
        }
        // The first row becomes current, then any row whose id matches the remembered one replaces
        // it. With ids 9, 7, 5 and 7 remembered, current goes to 9, then to 7; if no id matches,
        // the first row stays current.
        if (entry.id == chosenId || !current) {
            current = item;
        }
    }
    // Every column except the last is fitted to its contents; the last one stretches to the list's
    // edge.
    for (int column = 0; column + 1 < logColumnCount; ++column) {
        list_->resizeColumnToContents(column);
    }
    if (current) {
        list_->setCurrentItem(current);
    }
    place_->setText(QCoreApplication::translate("mzc::ProgrammingLogDialog", "日志：%1    共 %2 条记录")
                        .arg(QDir::toNativeSeparators(programmingLog->database().displayName()))
                        .arg(entries_.size()));
    updateState();
}

// Returns null with no current row, or when the stored index is outside entries_.
const LogEntry* ProgrammingLogDialog::chosenEntry() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item) {
        return nullptr;
    }
    const qsizetype row = item->data(0, entryRole).toLongLong();
    return row >= 0 && row < entries_.size() ? &entries_[row] : nullptr;
}

// Program again needs a chosen record whose unit values differ from default-constructed
// UnitValues, so a record with no unit values cannot be programmed again.
void ProgrammingLogDialog::updateState() {
    exportButton_->setEnabled(!entries_.isEmpty());
    const LogEntry* chosen = chosenEntry();
    const UnitValues none;
    programAgainButton_->setEnabled(chosen && chosen->unitValues != none);
}

// An empty path means the save dialog was dismissed, and false is returned without writing;
// otherwise saveFile()'s result is returned.
bool ProgrammingLogDialog::exportCsv() {
    const QString path = askSavePath(
        files_, prompter_, this, FileTask::ExportLog,
        QCoreApplication::translate("mzc::ProgrammingLogDialog", "CSV 文件 (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty()) {
        return false;
    }
    // Every field of every record shown, as `mzc216-cli log --csv` writes them.
    return saveFile(prompter_, path, logEntriesCsv(entries_, &logDetailText));
}

// Without a chosen row nothing is programmed.
void ProgrammingLogDialog::programChosenAgain() {
    if (const LogEntry* chosen = chosenEntry()) {
        programAgain_(*chosen);
    }
}

} // namespace mzc
