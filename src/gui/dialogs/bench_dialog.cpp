/*
 * Runs a bench that programs one radio after another for a project's units, each unit giving a
 * radio its name, ID code and info line. Units come from a list file beside the project, from a
 * loaded CSV, or from a numbering. Each time the list is replaced, it is saved and the old file is
 * copied aside. run() builds a BenchRun lazily from the open source, the units, the customer and
 * the verify box. programNext() turns the chosen or ticked ports into a round: continueRound()
 * starts one radio at a time through startRadio(), and onRadioFinished() records the outcome and
 * re-enters continueRound() from a zero timer. The maps programmed_ (unit index to UTC time,
 * loaded from the programming log) and states_ (failed, skipped or cancelled) drive
 * refreshUnits(), and updateState() locks the controls while a radio is written or ports remain in
 * the round.
 */
#include "gui/dialogs/bench_dialog.h"

#include "core/bench/bench_job.h"
#include "core/bench/bench_progress.h"
#include "core/bench/bench_run.h"
#include "core/i18n/interface_texts.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/link/port_device.h"
#include "core/link/port_name.h"
#include "core/link/port_opener.h"
#include "core/link/port_selection.h"
#include "core/link/port_texts.h"
#include "core/link/serial_device_watcher.h"
#include "core/link/serial_port_list.h"
#include "core/link/transport.h"
#include "core/project/unit_list.h"
#include "core/records/plan_check.h"
#include "core/records/plan_check_gate.h"
#include "gui/access/accessible_names.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/transfer_controller.h"
#include "gui/app/window_log.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/scrolling_panel.h"
#include "gui/editor/readable_colors.h"
#include "link_texts/link_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace mzc {

namespace {

// Where an entry of either port list keeps its port name.
constexpr int portNameRole = Qt::UserRole;
// Where a row of the unit list keeps the unit's name: a row chooses its unit by it.
constexpr int unitNameRole = Qt::UserRole;
// Refused rows listed in a message; the rest are counted.
constexpr qsizetype shownRefusals = 12;

// UnitColumnCount stays last and equals the four columns; StateColumn also bounds the column
// resize in refreshUnits, so only the first three fit their contents.
enum UnitColumn { UnitNameColumn, IdCodeColumn, InfoLine1Column, StateColumn, UnitColumnCount };

// Dates as the interface language writes them, whatever the system's locale.
QString shownDate(const QDateTime& at, QLocale::FormatType format = QLocale::ShortFormat) {
    // The time is turned to local time first, so a UTC time from the log shows the user's clock,
    // and it is then written in the interface language's locale.
    return QLocale(interfaceLocale(uiLanguage())).toString(at.toLocalTime(), format);
}

// Two names are the same port when both parse and are equal, or when firstSameDevice finds them on
// one device; if either fails to parse, only identical text matches, so "sim" matches only "sim".
bool samePort(const QString& a, const QString& b) {
    const auto pa = PortName::parse(a);
    const auto pb = PortName::parse(b);
    return pa && pb ? *pa == *pb || firstSameDevice({*pa, *pb}).has_value() : a == b;
}

} // namespace

// Every service is held by reference and must outlive the dialog; source_ is asked afresh on each
// present().
BenchDialog::BenchDialog(PortSelection& ports, Prompter& prompter, FileDialogs& files, WindowLog& log,
                         SourceProvider source, QWidget* parent)
    : QDialog(parent)
    , ports_(ports)
    , prompter_(prompter)
    , files_(files)
    , log_(log)
    , source_(std::move(source)) {
    setObjectName(QStringLiteral("frmBench"));
    // The window's port may be written here: nothing else may use it meanwhile.
    setWindowModality(Qt::ApplicationModal);

    projectCaption_ = named(new QLabel(this), "lblProjectCaption");
    project_ = named(new QLabel(this), "lblProject");
    project_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    customer_ = named(new QLineEdit(this), "txtCustomer");
    customerCaption_ = named(new QLabel(this), "lblCustomer");
    customerCaption_->setBuddy(customer_);

    numbering_ = named(new QGroupBox(this), "fraNumbering");
    count_ = named(new QSpinBox(numbering_), "spnCount");
    // A numbering can never ask for more rows than a unit list may hold; ten is only the starting
    // value.
    count_->setRange(1, static_cast<int>(unitListMaxRows));
    count_->setValue(10);
    countCaption_ = named(new QLabel(numbering_), "lblCount");
    countCaption_->setBuddy(count_);
    firstId_ = named(new QLineEdit(QStringLiteral("101"), numbering_), "txtFirstId");
    firstIdCaption_ = named(new QLabel(numbering_), "lblFirstId");
    firstIdCaption_->setBuddy(firstId_);
    infoPattern_ = named(new QLineEdit(QStringLiteral("UNIT {n:02}"), numbering_), "txtInfoPattern");
    infoPatternCaption_ = named(new QLabel(numbering_), "lblInfoPattern");
    infoPatternCaption_->setBuddy(infoPattern_);
    makeUnitsButton_ = named(new QPushButton(numbering_), "cmdMakeUnits");
    loadUnitsButton_ = named(new QPushButton(this), "cmdLoadUnits");

    unitList_ = named(new QTreeWidget(this), "lstUnits");
    unitList_->setColumnCount(UnitColumnCount);
    unitList_->setRootIsDecorated(false);
    unitList_->setUniformRowHeights(true);
    unitList_->setAllColumnsShowFocus(true);
    unitList_->header()->setSectionResizeMode(QHeaderView::Interactive);
    unitList_->header()->setStretchLastSection(true);
    unitList_->setMinimumHeight(160);

    nextUnit_ = named(new QLabel(this), "lblNextUnit");
    QFont large = nextUnit_->font();
    // The next unit's label is drawn at two and a half times the font size and bold, so it can be
    // read from the bench.
    large.setPointSizeF(large.pointSizeF() * 2.5);
    large.setBold(true);
    nextUnit_->setFont(large);
    nextUnit_->setAlignment(Qt::AlignCenter);

    chosenPortMode_ = named(new QRadioButton(this), "optChosenPort");
    chosenPort_ = named(new QComboBox(this), "cboPort");
    tickedPortsMode_ = named(new QRadioButton(this), "optTickedPorts");
    portList_ = named(new QListWidget(this), "lstPorts");
    portList_->setMaximumHeight(90);
    portName_ = named(new QLineEdit(this), "txtPortName");
    portName_->setPlaceholderText(QStringLiteral("/dev/ttyUSB1"));
    addPortButton_ = named(new QPushButton(this), "cmdAddPort");
    cableNote_ = named(new QLabel(this), "lblCableNote");
    cableNote_->setWordWrap(true);
    // The cable note stays hidden until a device is plugged in or pulled while the dialog is
    // visible, and present() hides it again.
    cableNote_->hide();
    verify_ = named(new QCheckBox(this), "chkVerify");
    verify_->setChecked(true);
    progress_ = named(new QProgressBar(this), "prgRadio");
    progress_->setTextVisible(false);
    progress_->hide();
    results_ = named(new QListWidget(this), "lstResults");
    results_->setMinimumHeight(90);
    // A result names the port and the cause in full: long lines wrap.
    results_->setWordWrap(true);
    results_->setTextElideMode(Qt::ElideNone);
    chosenPort_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    writeButton_ = named(new QPushButton(this), "cmdWrite");
    writeButton_->setDefault(true);
    skipButton_ = named(new QPushButton(this), "cmdSkip");
    repeatButton_ = named(new QPushButton(this), "cmdRepeat");
    cancelButton_ = named(new QPushButton(this), "cmdCancel");
    closeButton_ = named(new QPushButton(this), "cmdClose");
    // With autoDefault off on all of these, Enter reaches Write unless keyPressEvent takes it
    // first for a text field.
    for (QPushButton* button : {makeUnitsButton_, loadUnitsButton_, addPortButton_, skipButton_,
                                repeatButton_, cancelButton_, closeButton_}) {
        button->setAutoDefault(false);
    }
    chosenPortMode_->setChecked(true);
    // The list starts disabled to match the chosen-port mode checked just above, because toggled
    // only fires on later changes.
    portList_->setEnabled(false);

    auto* numberingLayout = new QGridLayout(numbering_);
    numberingLayout->addWidget(countCaption_, 0, 0);
    numberingLayout->addWidget(count_, 0, 1);
    numberingLayout->addWidget(firstIdCaption_, 0, 2);
    numberingLayout->addWidget(firstId_, 0, 3);
    numberingLayout->addWidget(infoPatternCaption_, 1, 0);
    numberingLayout->addWidget(infoPattern_, 1, 1, 1, 3);
    numberingLayout->addWidget(makeUnitsButton_, 1, 4);
    numberingLayout->setColumnStretch(3, 1);

    auto* top = new QGridLayout;
    top->addWidget(projectCaption_, 0, 0);
    top->addWidget(project_, 0, 1);
    top->addWidget(customerCaption_, 1, 0);
    top->addWidget(customer_, 1, 1);
    top->setColumnStretch(1, 1);
    auto* unitsRow = new QHBoxLayout;
    unitsRow->addWidget(numbering_, 1);
    unitsRow->addWidget(loadUnitsButton_, 0, Qt::AlignBottom);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(portName_, 1);
    addRow->addWidget(addPortButton_);
    auto* portsBox = new QVBoxLayout;
    portsBox->addWidget(chosenPortMode_);
    portsBox->addWidget(chosenPort_);
    portsBox->addWidget(tickedPortsMode_);
    portsBox->addWidget(portList_);
    portsBox->addLayout(addRow);
    portsBox->addWidget(cableNote_);
    portsBox->addWidget(verify_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(unitList_, 3);
    // The ports scroll on a large font or a 200 % screen rather than make the window too tall.
    middle->addWidget(new ScrollingPanel(portsBox, this), 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(skipButton_);
    buttons->addWidget(repeatButton_);
    buttons->addStretch(1);
    buttons->addWidget(writeButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(closeButton_);
    chainTabOrder({results_, skipButton_, repeatButton_, writeButton_, cancelButton_, closeButton_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(unitsRow);
    layout->addLayout(middle, 3);
    layout->addWidget(nextUnit_);
    layout->addWidget(progress_);
    layout->addWidget(results_, 1);
    layout->addLayout(buttons);
    // retranslate runs before the window is sized, so the captions already have their real widths;
    // it also fills the unit list through refreshUnits.
    retranslate();
    resizeWithinScreen(*this, {860, 680});

    connect(chosenPortMode_, &QRadioButton::toggled, this, [this](bool chosen) {
        chosenPort_->setEnabled(chosen);
        portList_->setEnabled(!chosen);
    });
    connect(addPortButton_, &QPushButton::clicked, this, [this] { addPort(portName_->text()); });
    connect(makeUnitsButton_, &QPushButton::clicked, this, &BenchDialog::makeNumberedUnits);
    // An empty path means the file dialog was cancelled, so nothing is loaded.
    connect(loadUnitsButton_, &QPushButton::clicked, this, [this] {
        const QString path = files_.openFileName(this, fileDialogTitle(FileTask::LoadUnits),
                                                 tr("单元列表 (*.csv);;所有文件 (*)"));
        if (!path.isEmpty()) {
            loadUnits(path);
        }
    });
    connect(unitList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) {
            // A row finds its unit by name, not by position; chooseUnit ignores the call while a
            // radio is being written.
            chooseUnit(unitOfRow(unitList_->indexOfTopLevelItem(item)));
        }
    });
    // The customer belongs to the radios still to come, and the job's progress
    // is the log's for that customer.
    connect(customer_, &QLineEdit::editingFinished, this, [this] {
        // Dropping the run makes run() build the next one with the new customer, and progress is
        // reloaded for that customer.
        if (programming() || (run_ && run_->job().customer == customer_->text().trimmed())) {
            return;
        }
        run_.reset();
        loadProgress();
        refreshUnits();
    });
    // A unit programmed again from the log (or by another bench of this job on
    // this computer) shows as programmed here at once.
    connect(&log_, &WindowLog::recordAdded, this, [this](const LogEntry& entry) {
        // Bench records are skipped because onRadioFinished already counts them. The run's next
        // unit is remembered, programmed_ is reloaded from the log, and the same unit is chosen
        // again unless the log now shows it programmed.
        if (current_ && entry.action != LogAction::Bench && !programming() && entry.job == jobNow().name()) {
            const int next = run_ ? run_->nextUnit() : -1;
            loadProgress();
            if (run_) {
                run_->markDone(programmed_.keys());
                if (next >= 0 && !programmed_.contains(next)) {
                    run_->chooseUnit(next);
                }
            }
            refreshUnits();
        }
    });
    connect(verify_, &QCheckBox::toggled, this, [this] {
        // The verify choice is fixed when a BenchRun is built, so an idle run is dropped and
        // rebuilt with the new choice, keeping the unit that was next.
        if (run_ && !run_->running()) {
            const int next = run_->nextUnit();
            run_.reset();
            if (next >= 0) {
                run()->chooseUnit(next);
            }
        }
    });
    connect(writeButton_, &QPushButton::clicked, this, &BenchDialog::programNext);
    connect(skipButton_, &QPushButton::clicked, this, &BenchDialog::skipUnit);
    connect(repeatButton_, &QPushButton::clicked, this, &BenchDialog::repeatUnit);
    connect(cancelButton_, &QPushButton::clicked, this, &BenchDialog::cancelRadio);
    connect(closeButton_, &QPushButton::clicked, this, &BenchDialog::close);
    updateState();
}

BenchDialog::~BenchDialog() {
    // The radio being written ends before the prompter it asks through.
    run_.reset();
}

// Called from the constructor and on each language change; it ends by redrawing the unit list, so
// the state texts and next-unit label follow the language too.
void BenchDialog::retranslate() {
    setWindowTitle(tr("编程工作台"));
    projectCaption_->setText(tr("工程："));
    customerCaption_->setText(tr("客户(&U)："));
    numbering_->setTitle(tr("按编号生成单元"));
    countCaption_->setText(tr("数量(&N)："));
    firstIdCaption_->setText(tr("首个 ID 码(&I)："));
    infoPatternCaption_->setText(tr("信息行 1(&F)："));
    infoPattern_->setToolTip(tr("{n} 是单元序号，{n:02} 是至少两位的序号，{id} 是 ID 码"));
    makeUnitsButton_->setText(tr("生成(&G)"));
    loadUnitsButton_->setText(tr("载入单元(&L)…"));
    unitList_->setHeaderLabels({tr("单元"), tr("ID 码"), tr("信息行 1"), tr("状态")});
    chosenPortMode_->setText(tr("逐台写入所选端口(&O)"));
    tickedPortsMode_->setText(tr("依次写入所有勾选的端口(&E)"));
    addPortButton_->setText(tr("添加端口"));
    verify_->setText(tr("写入后读回校验(&V)"));
    writeButton_->setText(tr("写频(&W)"));
    skipButton_->setText(tr("跳过(&S)"));
    repeatButton_->setText(tr("重复上一台(&R)"));
    cancelButton_->setText(tr("取消"));
    closeButton_->setText(tr("关闭"));
    // Names for a screen reader where no caption stands beside the control.
    unitList_->setAccessibleName(tr("单元列表"));
    unitList_->setAccessibleDescription(tr("每行一台对讲机：单元、ID 码、信息行 1 和状态"));
    setSpokenName(chosenPort_, tr("所选端口"));
    portList_->setAccessibleName(tr("端口列表"));
    portList_->setAccessibleDescription(tr("勾选的端口依次写入"));
    portName_->setAccessibleName(tr("要添加的端口名称"));
    results_->setAccessibleName(tr("写入结果"));
    progress_->setAccessibleName(tr("这台对讲机的写入进度"));
    refreshUnits();
}

void BenchDialog::changeEvent(QEvent* event) {
    // Captions are set again before the base class handles the event.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

bool BenchDialog::present() {
    // With no source nothing is shown and false is returned, and the dialog keeps its previous
    // project.
    std::optional<BenchSource> source = source_();
    if (!source) {
        return false;
    }
    // Worked out before current_ is replaced; the run and the plan check are reset on every
    // present anyway, so a changed plan is checked again.
    const bool sameProject = current_ && current_->projectPath == source->projectPath;
    current_ = std::move(source);
    project_->setText(QDir::toNativeSeparators(current_->projectPath));
    const QString listPath = unitListPathFor(current_->projectPath);
    run_.reset();
    planChecked_ = false;
    // The same project with the same list path keeps the units and states already held, including
    // those set since the last present.
    if (!sameProject || listPath != unitListPath_) {
        unitListPath_ = listPath;
        states_.clear();
        units_.clear();
        if (QFileInfo::exists(unitListPath_)) {
            const UnitListReadResult read = loadUnitList(unitListPath_);
            if (!read.error.isEmpty()) {
                prompter_.localMessageBox(read.error, MessageType::Warning, {});
            } else if (!read.refused.isEmpty()) {
                prompter_.localMessageBox((QStringList{tr("单元列表中有些行未被采用：")} +
                                           boundedLines(unitListRefusalLines(read.refused), shownRefusals))
                                              .join(QLatin1Char('\n')),
                                          MessageType::Warning, {});
            }
            // When the list file does not exist, units_ stays empty and the bench asks for units
            // first.
            units_ = read.units;
            if (const QString note = unitListEncodingNote(read, unitListPath_); !note.isEmpty()) {
                addResult(QFileInfo(unitListPath_).fileName(), true, note);
            }
        }
    }
    // A job opened again goes on for the customer it was last programmed for.
    if (customer_->text().trimmed().isEmpty()) {
        if (ProgrammingLog* programmingLog = log_.log()) {
            customer_->setText(lastCustomerOfJob(*programmingLog, jobNow().name()));
        }
    }
    // Progress needs the units and the customer set just above, so it is loaded after both.
    loadProgress();
    // Pulled ports are forgotten, so the new list comes only from what the system or the watcher
    // reports now.
    pulledPorts_.clear();
    cableNote_->clear();
    cableNote_->hide();
    listPorts();
    refreshUnits();
    updateState();
    show();
    raise();
    activateWindow();
    writeButton_->setFocus(Qt::OtherFocusReason);
    return true;
}

void BenchDialog::listPorts() {
    struct Entry {
        QString name;
        QString text;
    };
    QList<Entry> entries;
    // Until followDevices is called there is no watcher, and the system's port list is read
    // directly.
    for (const SerialPortEntry& port : watcher_ ? watcher_->presentPorts() : availableSerialPorts()) {
        entries.append({port.name, port.labelText()});
    }
    // The virtual radio is always listed, so both port lists always have at least one entry.
    entries.append({virtualRadioPortName(), tr("虚拟对讲机 (sim)")});
    QStringList extra = addedPorts_;
    const auto windowPort = ports_.checkedPort();
    if (windowPort) {
        // The window's port comes first among the extra names, ahead of ports added by hand.
        extra.prepend(windowPort->displayName());
    }
    for (const QString& name : std::as_const(extra)) {
        // A pulled name stays out even when it is the window's port or one added by hand, and a
        // name the system already lists is not added twice.
        const bool pulled = std::any_of(pulledPorts_.cbegin(), pulledPorts_.cend(),
                                        [&](const QString& p) { return samePort(p, name); });
        if (!pulled && std::none_of(entries.cbegin(), entries.cend(),
                         [&](const Entry& e) { return samePort(e.name, name); })) {
            entries.append({name, name});
        }
    }
    QStringList ticked;
    // Ticks are read before the lists are cleared, so they survive a rebuild by port name.
    for (int i = 0; i < portList_->count(); ++i) {
        if (portList_->item(i)->checkState() == Qt::Checked) {
            ticked << portList_->item(i)->data(portNameRole).toString();
        }
    }
    const QString previous = chosenPort_->currentData(portNameRole).toString();
    portList_->clear();
    chosenPort_->clear();
    for (const Entry& entry : std::as_const(entries)) {
        auto* item = new QListWidgetItem(entry.text, portList_);
        item->setData(portNameRole, entry.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A port stays ticked if it was ticked before, and a port added by hand is always ticked.
        const bool tick = std::any_of(ticked.cbegin(), ticked.cend(),
                                      [&](const QString& t) { return samePort(t, entry.name); }) ||
                          std::any_of(addedPorts_.cbegin(), addedPorts_.cend(),
                                      [&](const QString& t) { return samePort(t, entry.name); });
        item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        chosenPort_->addItem(entry.text, entry.name);
    }
    // The previous choice is matched on its exact name first; only when that fails is the window's
    // port looked for by device.
    int chosen = previous.isEmpty() ? -1 : chosenPort_->findData(previous, portNameRole);
    for (int i = 0; chosen < 0 && windowPort && i < chosenPort_->count(); ++i) {
        if (samePort(chosenPort_->itemData(i, portNameRole).toString(), windowPort->displayName())) {
            chosen = i;
        }
    }
    // With no match, index 0 is chosen, which always exists because the virtual radio is listed.
    chosenPort_->setCurrentIndex(std::max(chosen, 0));
}

void BenchDialog::followDevices(SerialDeviceWatcher& watcher) {
    watcher_ = &watcher;
    // From now on the port lists follow the watcher's present ports, and plugging or pulling a
    // cable updates them while the dialog is visible.
    connect(&watcher, &SerialDeviceWatcher::deviceAdded, this, &BenchDialog::onDeviceAdded);
    connect(&watcher, &SerialDeviceWatcher::deviceRemoved, this, &BenchDialog::onDeviceRemoved);
}

QString BenchDialog::cableNote() const {
    return cableNote_->text();
}

void BenchDialog::onDeviceAdded(const SerialPortEntry& port) {
    if (!isVisible()) {
        // present() rebuilds the port list and clears the pulled ports, so nothing needs keeping
        // while hidden.
        return; // listed afresh when the dialog is shown
    }
    // A cable plugged back in is no longer held out as pulled.
    pulledPorts_.removeIf([&](const QString& p) { return samePort(p, port.name); });
    listPorts();
    // While busy, the new port is only announced, so the current round keeps its ports.
    if (programming() || !portsLeft_.isEmpty()) {
        cableNote_->setText(tr("已插入写频线 %1：这台对讲机写完后可以选用它。").arg(port.name));
    } else {
        for (int i = 0; i < chosenPort_->count(); ++i) {
            if (samePort(chosenPort_->itemData(i, portNameRole).toString(), port.name)) {
                chosenPort_->setCurrentIndex(i);
                // Row i of the ticked list and entry i of the combo box name the same port,
                // because listPorts adds both in the same order.
                portList_->item(i)->setCheckState(Qt::Checked);
            }
        }
        cableNote_->setText(tr("已插入写频线 %1：已选用。").arg(port.name));
    }
    cableNote_->show();
}

void BenchDialog::onDeviceRemoved(const QString& name) {
    if (!isVisible()) {
        return;
    }
    // A device the system no longer has leaves both port lists, also when it
    // was the window's port or one added by hand.
    pulledPorts_ << name;
    addedPorts_.removeIf([&](const QString& p) { return samePort(p, name); });
    listPorts();
    cableNote_->setText(tr("写频线 %1 已拔出。").arg(name));
    cableNote_->show();
}

void BenchDialog::addPort(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    // A name that does not parse is refused with a message, and the field keeps its text so it can
    // be corrected.
    if (!PortName::parse(trimmed)) {
        prompter_.localMessageBox(LinkTexts::portNotFound(trimmed, {}), MessageType::Information, {});
        return;
    }
    if (std::none_of(addedPorts_.cbegin(), addedPorts_.cend(),
                     [&](const QString& a) { return samePort(a, trimmed); })) {
        // A name already added, even written differently for the same device, is not kept twice.
        addedPorts_ << trimmed;
    }
    listPorts();
    for (int i = 0; i < chosenPort_->count(); ++i) {
        if (samePort(chosenPort_->itemData(i, portNameRole).toString(), trimmed)) {
            chosenPort_->setCurrentIndex(i);
        }
    }
    // The field is cleared only once the port is listed.
    portName_->clear();
}

void BenchDialog::setUnits(const QList<UnitValues>& units) {
    units_ = units;
    // The run and the states refer to units by index, so both are dropped when the list changes,
    // and progress is read again for the new units.
    run_.reset();
    states_.clear();
    loadProgress();
    refreshUnits();
    updateState();
}

// Builds the same job that run() builds, for lookups in the log while no run exists.
BenchJob BenchDialog::jobNow() const {
    BenchJob job;
    if (current_) {
        job.projectPath = current_->projectPath;
        job.plan = current_->plan;
    }
    job.units = units_;
    job.customer = customer_->text().trimmed();
    return job;
}

void BenchDialog::loadProgress() {
    // Cleared first, so every early return below leaves no unit shown as programmed.
    programmed_.clear();
    if (!current_ || units_.isEmpty()) {
        return;
    }
    ProgrammingLog* programmingLog = log_.log();
    if (!programmingLog) {
        return; // told once by the log; the bench goes on without its progress
    }
    const auto given = programmedUnits(*programmingLog, jobNow());
    if (const auto* reason = std::get_if<QString>(&given)) {
        prompter_.localMessageBox(*reason, MessageType::Warning, {});
        return;
    }
    const UnitRecords& records = std::get<UnitRecords>(given);
    // The records are keyed by unit index; only the time of each is kept.
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        programmed_.insert(it.key(), it.value().at);
    }
}

bool BenchDialog::mayReplaceUnits(int newCount) {
    const bool listKept = QFileInfo(unitListPath_).isFile();
    // Nothing to lose: no units in memory and no list file, so there is no question and no copy.
    if (units_.isEmpty() && !listKept) {
        return true;
    }
    // The second button is default, so Enter answers No and keeps the list.
    const int answer = prompter_.localMessageBox(
        tr("用新的 %1 个单元替换“%2”中现有的 %3 个单元吗？\n被替换的单元列表会另存一份副本。")
            .arg(newCount)
            .arg(QDir::toNativeSeparators(unitListPath_))
            .arg(units_.size()),
        MessageType::YesNoQuestion + MessageType::SecondButtonDefault, {});
    if (answer != ButtonId::Yes) {
        return false;
    }
    // Units held only in memory need no copy, because there is no file to replace.
    if (!listKept) {
        return true;
    }
    const UnitListBackup backup = keepReplacedUnitList(unitListPath_, QDateTime::currentDateTime());
    // When the copy cannot be made, the list is left as it is and the caller stops.
    if (!backup.error.isEmpty()) {
        prompter_.localMessageBox(backup.error + u'\n' + tr("单元列表未被替换。"), MessageType::Warning, {});
        return false;
    }
    replacedListBackup_ = backup.path;
    return true;
}

bool BenchDialog::keepUnits(const QList<UnitValues>& units) {
    // The file is written first; only when it is saved does the dialog take the new units, so
    // memory and file stay the same.
    if (const auto cause = saveUnitList(unitListPath_, units)) {
        tellCannotSave(prompter_, unitListPath_, *cause);
        return false;
    }
    setUnits(units);
    return true;
}

bool BenchDialog::loadUnits(const QString& path) {
    // Units cannot change under a radio being written; the button is disabled as well, but a
    // direct call is refused here.
    if (programming()) {
        return false;
    }
    const UnitListReadResult read = loadUnitList(path);
    if (!read.error.isEmpty()) {
        prompter_.localMessageBox(read.error, MessageType::Warning, {});
        return false;
    }
    if (!read.refused.isEmpty()) {
        prompter_.localMessageBox((QStringList{tr("单元列表中有些行未被采用：")} +
                                   boundedLines(unitListRefusalLines(read.refused), shownRefusals))
                                      .join(QLatin1Char('\n')),
                                  MessageType::Warning, {});
    }
    // Refused rows only warn, but a list with no usable unit is refused whole.
    if (read.units.isEmpty()) {
        prompter_.localMessageBox(tr("单元列表中没有可用的单元。每行至少要有单元名（Unit 列）。"),
                                  MessageType::Warning, {});
        return false;
    }
    // Loading the job's own list again replaces nothing.
    const bool ownList = QFileInfo(path).absoluteFilePath() == QFileInfo(unitListPath_).absoluteFilePath();
    // For the job's own file, no question is asked and no copy is made; the units are only saved
    // and set again.
    if (!ownList && !mayReplaceUnits(static_cast<int>(read.units.size()))) {
        return false;
    }
    if (!keepUnits(read.units)) {
        return false;
    }
    // A list saved by a Chinese spreadsheet (GBK) is said as such.
    if (const QString note = unitListEncodingNote(read, path); !note.isEmpty()) {
        addResult(QFileInfo(path).fileName(), true, note);
    }
    return true;
}

bool BenchDialog::makeNumberedUnits() {
    if (programming()) {
        return false;
    }
    bool number = false;
    // An empty or non-numeric field, or one like "-5", is refused before any unit is made.
    const qint64 firstId = firstId_->text().trimmed().toLongLong(&number);
    if (!number || firstId < 0) {
        prompter_.localMessageBox(tr("首个 ID 码必须是一个非负整数，例如 101。"), MessageType::Warning, {});
        firstId_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    UnitNumbering numbering;
    numbering.count = count_->value();
    numbering.firstIdCode = firstId;
    numbering.infoLine1Pattern = infoPattern_->text();
    const UnitListReadResult made = numberedUnits(numbering);
    // Unlike a loaded file, a numbering with any refused row is refused whole, showing the error
    // or the refused lines.
    if (!made.error.isEmpty() || !made.refused.isEmpty()) {
        const QString reason =
            !made.error.isEmpty() ? made.error : unitListRefusalLines(made.refused).join(u'\n');
        prompter_.localMessageBox(reason, MessageType::Warning, {});
        return false;
    }
    if (!mayReplaceUnits(static_cast<int>(made.units.size()))) {
        return false;
    }
    return keepUnits(made.units);
}

BenchRun* BenchDialog::run() {
    // A run is made only when a project is open and there are units; otherwise null is returned,
    // and callers treat that as nothing to do.
    if (!run_ && current_ && !units_.isEmpty()) {
        BenchJob job;
        job.projectPath = current_->projectPath;
        job.plan = current_->plan;
        job.units = units_;
        job.customer = customer_->text().trimmed();
        run_ = std::make_unique<BenchRun>(
            job, PortWrite::Options{current_->unlockCalibration, verify_->isChecked()}, log_.log());
        run_->setResultWording(&LinkTexts::portWriteMessage);
        // Units the log holds, or programmed before the run was made again, stay
        // done: the next is the first one left.
        run_->markDone(programmed_.keys());
        connect(run_.get(), &BenchRun::radioFinished, this, &BenchDialog::onRadioFinished);
        connect(run_.get(), &BenchRun::radioProgressChanged, this, [this](int done, int total) {
            // A total of 0 becomes 1, because a 0..0 range would make the bar show a busy
            // indicator instead of progress.
            progress_->setRange(0, std::max(total, 1));
            progress_->setValue(done);
        });
        // The question is asked once the received bytes have been handled.
        connect(run_.get(), &BenchRun::bandQuestionRaised, this, &BenchDialog::askBandQuestion,
                Qt::QueuedConnection);
    }
    return run_.get();
}

// Without a run, the next unit is the first index not in programmed_; -1 means there are no units
// or all are programmed.
int BenchDialog::nextUnit() const {
    if (run_) {
        return run_->nextUnit();
    }
    for (int unit = 0; unit < units_.size(); ++unit) {
        if (!programmed_.contains(unit)) {
            return unit;
        }
    }
    return -1;
}

bool BenchDialog::programming() const {
    return run_ && run_->running();
}

void BenchDialog::programNext() {
    // Nothing starts while a radio is being written, a round still has ports left, or no project
    // is open.
    if (programming() || !portsLeft_.isEmpty() || !current_) {
        return;
    }
    if (units_.isEmpty()) {
        prompter_.localMessageBox(tr("还没有单元。请先载入单元列表，或按编号生成单元。"),
                                  MessageType::Information, {});
        return;
    }
    if (nextUnit() < 0) {
        prompter_.localMessageBox(
            tr("这个任务的所有单元都已编程（见编程日志）。要为某个单元再编程一台对讲机，请在列表中选中它。"),
            MessageType::Information, {});
        return;
    }
    QStringList targets;
    if (chosenPortMode_->isChecked()) {
        targets << chosenPort_->currentData(portNameRole).toString();
    } else {
        for (int i = 0; i < portList_->count(); ++i) {
            if (portList_->item(i)->checkState() == Qt::Checked) {
                targets << portList_->item(i)->data(portNameRole).toString();
            }
        }
    }
    // An empty name, as from an empty combo box, is dropped before the count is checked.
    targets.removeAll(QString());
    if (targets.isEmpty()) {
        prompter_.localMessageBox(tr("请先勾选要写频的端口。"), MessageType::Information, {});
        return;
    }
    // The plan is checked once, before the first radio of the job.
    if (!planChecked_) {
        if (!planAllowsWrite(checkPlan(current_->plan), prompter_)) {
            return;
        }
        planChecked_ = true;
    }
    round_.clear();
    for (const QString& target : std::as_const(targets)) {
        // Each target gets an entry with no result yet; setRoundResult fills them in order, so a
        // port listed twice gets two lines.
        round_.append({target, QString(), false});
    }
    portsLeft_ = targets;
    continueRound();
}

void BenchDialog::continueRound() {
    // A port that fails to start leaves no radio running, so the loop goes on to the next port.
    // For example, with ports A and B, if A cannot be opened its failure is recorded and B starts
    // at once.
    while (!portsLeft_.isEmpty() && !programming()) {
        if (nextUnit() < 0) {
            endRound(tr("未写入：所有单元都已编程"));
            return;
        }
        // The question is about the unit the run will write next, asked once before each radio.
        if (!identityMayBeGiven(run()->nextUnit())) {
            endRound(tr("未写入：没有给出已编程的身份"));
            return;
        }
        startRadio(portsLeft_.takeFirst());
    }
    // Every port was tried and none is running now, so the round ends with no reason.
    if (!programming()) {
        endRound({});
    }
    updateState();
}

void BenchDialog::setRoundResult(const QString& port, const QString& text, bool written) {
    for (RoundPort& entry : round_) {
        // Only the first entry for that port with no result yet is filled, and a port not in the
        // round is ignored.
        if (entry.result.isEmpty() && samePort(entry.port, port)) {
            entry.result = text;
            entry.written = written;
            return;
        }
    }
}

void BenchDialog::endRound(const QString& reason) {
    portsLeft_.clear();
    updateState();
    // While a radio is still being written, the round and its entries are kept for the finish.
    if (round_.isEmpty() || programming()) {
        return;
    }
    // A round over ticked ports ends with a line for each of them.
    if (tickedPortsMode_->isChecked()) {
        for (const RoundPort& entry : std::as_const(round_)) {
            // A port's own result comes first, then the reason the round ended, and otherwise a
            // plain "not written" text.
            const QString text = !entry.result.isEmpty() ? entry.result : !reason.isEmpty() ? reason : tr("未写入");
            addResult(entry.port, entry.written, tr("本轮：%1").arg(text));
        }
    }
    round_.clear();
    // Only a round that had ports reports that its radios are finished.
    emit radiosFinished();
}

bool BenchDialog::identityMayBeGiven(int unit) {
    // An index outside the units refuses, so no radio is started.
    if (unit < 0 || unit >= units_.size()) {
        return false;
    }
    const UnitValues& values = units_.at(unit);
    const QString customer = customer_->text().trimmed();
    // This date is used only in the question for a unit already programmed, which is the only case
    // where it has a time.
    const QString when = shownDate(programmed_.value(unit));
    QString question;
    if (programmed_.contains(unit)) {
        question = tr("单元 %1 已于 %2 为这个客户和任务编程。\n再给另一台对讲机同样的身份（%3）吗？")
                       .arg(values.unit, when,
                            values.idCode.isEmpty() ? tr("ID 码不变") : tr("ID 码 %1").arg(values.idCode));
    } else if (ProgrammingLog* programmingLog = log_.log(); programmingLog && !values.idCode.isEmpty()) {
        const auto held = radioHoldingIdCode(*programmingLog, customer, values.idCode);
        // When the log cannot be searched, a warning is shown and the radio is not written.
        if (const auto* reason = std::get_if<QString>(&held)) {
            prompter_.localMessageBox(*reason, MessageType::Warning, {});
            return false;
        }
        if (const auto& record = std::get<std::optional<LogEntry>>(held)) {
            question = tr("编程日志中，ID 码 %1 已于 %2 给了这个客户的一台对讲机（任务 %3，单元 %4）。\n"
                          "再把它给另一台对讲机吗？")
                           .arg(values.idCode,
                                shownDate(record->at),
                                record->job, record->unitValues.unit);
        }
    }
    if (question.isEmpty()) {
        return true;
    }
    // The second button is default, so Enter answers No and the radio is not given the identity.
    return prompter_.localMessageBox(question, MessageType::YesNoQuestion + MessageType::SecondButtonDefault,
                                     {}) == ButtonId::Yes;
}

bool BenchDialog::startRadio(const QString& name) {
    BenchRun* bench = run();
    const auto port = PortName::parse(name);
    // No run means no project or no units; nothing is recorded for the port then.
    if (!bench) {
        return false;
    }
    if (!port) {
        addResult(name, false, LinkTexts::portNotFound(name, {}));
        setRoundResult(name, tr("失败：%1").arg(LinkTexts::portNotFound(name, {})), false);
        return false;
    }
    Transport* windowLine = ports_.transport();
    // The port is compared by parsed name with the window's checked port, and the window's line is
    // used only while it is open.
    if (ports_.checkedPort() == port && windowLine && windowLine->isOpen()) {
        // The window's own port is written over the window's line.
        return bench->programNext(port->displayName(), *windowLine);
    }
    // Any other port is opened beside the window's own, and the transport is handed to the run to
    // own.
    PortOpenResult opened = ports_.openBeside(*port);
    if (!opened.transport || !opened.transport->isOpen()) {
        addResult(port->displayName(), false, portOpenFailureText(*port, opened));
        setRoundResult(name, tr("失败：%1").arg(portOpenFailureText(*port, opened)), false);
        return false;
    }
    return bench->programNext(port->displayName(), std::move(opened.transport));
}

void BenchDialog::askBandQuestion() {
    // The question arrives queued, so the radio may already have ended; it is asked only while one
    // is being written.
    if (!programming()) {
        return;
    }
    const int answer = prompter_.localMessageBox(
        LinkTexts::bandQuestion(), MessageType::YesNoInformation + MessageType::SecondButtonDefault, {});
    // The message box runs its own event loop, during which the radio can end or be cancelled, so
    // the check is made again before answering.
    if (programming()) {
        run_->answerBandQuestion(answer == ButtonId::Yes);
    }
}

void BenchDialog::onRadioFinished(const BenchRadioResult& result) {
    const bool cancelled = logOutcomeOf(result.write) == LogOutcome::Cancelled;
    if (result.succeeded()) {
        // Success is timed now in UTC; the next loadProgress replaces the time with the log's own
        // record.
        programmed_.insert(result.unit, QDateTime::currentDateTimeUtc());
        states_.remove(result.unit);
    } else {
        // A failed or cancelled unit keeps its index, and the run decides whether it is the next
        // one again.
        states_.insert(result.unit, cancelled ? UnitState::Cancelled : UnitState::Failed);
    }
    const QString words = LinkTexts::portWriteMessage(result.write, result.verifyRequested);
    QString text = result.unitName + QStringLiteral(": ") + words;
    // A radio written but not logged is still counted as a success; the log failure is only added
    // to its line.
    if (result.logFailure) {
        text += QLatin1Char(' ') + tr("（未能记入日志：%1）").arg(*result.logFailure);
    }
    addResult(result.port, result.succeeded(), text);
    setRoundResult(result.port,
                   result.succeeded() ? (result.verified() ? tr("已写入并校验：单元 %1").arg(result.unitName)
                                                           : tr("已写入：单元 %1").arg(result.unitName))
                                      : tr("失败（单元 %1）：%2").arg(result.unitName, words),
                   result.succeeded());
    progress_->reset();
    refreshUnits();
    // The next ticked port once this radio's line is free; a radio that failed
    // keeps its unit for the next one.
    QTimer::singleShot(0, this, [this] { continueRound(); });
}

void BenchDialog::skipUnit() {
    // run() may build the run here; no run means there is nothing to skip.
    if (programming() || !run()) {
        return;
    }
    const int current = run_->nextUnit();
    if (current < 0) {
        prompter_.localMessageBox(tr("所有单元都已编程，没有可跳过的单元。"), MessageType::Information, {});
        return;
    }
    run_->skipUnit();
    // An unchanged next unit means it was the only one left, so it is not marked as skipped.
    if (run_->nextUnit() == current) {
        prompter_.localMessageBox(tr("单元 %1 是唯一剩下的单元，无法跳过。").arg(units_.at(current).unit),
                                  MessageType::Information, {});
        return;
    }
    states_.insert(current, UnitState::Skipped);
    refreshUnits();
}

void BenchDialog::repeatUnit() {
    if (programming() || !run()) {
        return;
    }
    // Only radios written by this run count, and a run rebuilt after a change of customer or
    // verify has none.
    if (run_->lastProgrammed() < 0) {
        prompter_.localMessageBox(tr("这次还没有写好的对讲机，没有可以重复的单元。"), MessageType::Information,
                                  {});
        return;
    }
    run_->repeatUnit();
    refreshUnits();
}

void BenchDialog::chooseUnit(int unit) {
    // The index is checked against the units, and no unit can be chosen while a radio is being
    // written.
    if (programming() || unit < 0 || unit >= units_.size() || !run()) {
        return;
    }
    run_->chooseUnit(unit);
    refreshUnits();
}

void BenchDialog::cancelRadio() {
    // The round's remaining ports are dropped first, so the finish of the current radio starts no
    // further port.
    portsLeft_.clear();
    if (programming()) {
        run_->cancel();
    }
}

QString BenchDialog::unitState(int unit) const {
    // A programmed unit shows its date in the interface locale, whatever is recorded in states_.
    if (programmed_.contains(unit)) {
        return tr("已编程 %1").arg(QLocale(interfaceLocale(uiLanguage()))
                                       .toString(programmed_.value(unit).toLocalTime().date(), QLocale::ShortFormat));
    }
    switch (states_.value(unit, UnitState::Waiting)) {
    case UnitState::Failed:
        return tr("失败");
    case UnitState::Skipped:
        return tr("已跳过");
    case UnitState::Cancelled:
        return tr("已取消");
    // Programmed is shown only through programmed_, so that state falls through to the waiting
    // text like Waiting.
    case UnitState::Waiting:
    case UnitState::Programmed:
        break;
    }
    return tr("等待");
}

QStringList BenchDialog::shownRows() const {
    QStringList rows;
    for (int row = 0; row < unitList_->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = unitList_->topLevelItem(row);
        // Each row is unit, ID code and info line joined with "|", without the state column.
        rows << QStringList{item->text(UnitNameColumn), item->text(IdCodeColumn), item->text(InfoLine1Column)}
                    .join(u'|');
    }
    return rows;
}

int BenchDialog::unitOfRow(int row) const {
    const QTreeWidgetItem* item = unitList_->topLevelItem(row);
    if (!item) {
        return -1;
    }
    const QString name = item->data(UnitNameColumn, unitNameRole).toString();
    // The first unit with the row's name wins, so duplicate names all choose the first of them.
    for (int unit = 0; unit < units_.size(); ++unit) {
        if (units_.at(unit).unit == name) {
            return unit;
        }
    }
    return -1;
}

void BenchDialog::refreshUnits() {
    // Blocking signals keeps the setCurrentItem below from reaching chooseUnit through
    // currentItemChanged.
    const QSignalBlocker quiet(unitList_);
    const int next = nextUnit();
    // Every row is drawn again: a list of the same length may hold other units.
    unitList_->clear();
    const QColor failure = failureTextColor(unitList_->palette());
    for (int unit = 0; unit < units_.size(); ++unit) {
        const UnitValues& values = units_.at(unit);
        auto* item = new QTreeWidgetItem(unitList_);
        item->setData(UnitNameColumn, unitNameRole, values.unit);
        item->setText(UnitNameColumn, values.unit);
        item->setText(IdCodeColumn, values.idCode);
        item->setText(InfoLine1Column, values.infoLine1);
        item->setText(StateColumn, unitState(unit));
        const UnitState state = states_.value(unit, UnitState::Waiting);
        // Only failed or cancelled units that are not programmed get the failure colour; skipped
        // ones keep the normal colour.
        if (!programmed_.contains(unit) && (state == UnitState::Failed || state == UnitState::Cancelled)) {
            item->setForeground(StateColumn, failure);
        }
        QFont font = item->font(UnitNameColumn);
        font.setBold(unit == next);
        for (int column = 0; column < UnitColumnCount; ++column) {
            item->setFont(column, font);
        }
    }
    // The next unit is drawn bold: the columns fit it.
    for (int column = 0; column < StateColumn; ++column) {
        unitList_->resizeColumnToContents(column);
    }
    if (next >= 0) {
        // Rows are added in the order of units_, so row next is unit next.
        unitList_->setCurrentItem(unitList_->topLevelItem(next));
        unitList_->scrollToItem(unitList_->topLevelItem(next));
        const UnitValues& unit = units_[next];
        nextUnit_->setText(unit.idCode.isEmpty()
                               ? tr("下一台：单元 %1").arg(unit.unit)
                               : tr("下一台：单元 %1（ID %2）").arg(unit.unit, unit.idCode));
    } else {
        nextUnit_->setText(units_.isEmpty() ? tr("还没有单元") : tr("所有单元都已编程"));
    }
}

void BenchDialog::addResult(const QString& port, bool ok, const QString& text) {
    // Each line reads time, port and text, separated by two spaces, and failures take the failure
    // colour.
    const QString line = QStringLiteral("%1  %2  %3")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), port, text);
    auto* item = new QListWidgetItem(line, results_);
    if (!ok) {
        item->setForeground(failureTextColor(results_->palette()));
    }
    results_->scrollToItem(item);
}

// Returns the result lines as shown, in the order they were added.
QStringList BenchDialog::resultLines() const {
    QStringList lines;
    for (int i = 0; i < results_->count(); ++i) {
        lines << results_->item(i)->text();
    }
    return lines;
}

void BenchDialog::updateState() {
    // A round is busy between radios too, while ports are left, so Write stays disabled and Cancel
    // stays enabled.
    const bool busy = programming() || !portsLeft_.isEmpty();
    progress_->setVisible(programming());
    writeButton_->setEnabled(!busy);
    cancelButton_->setEnabled(busy);
    for (QWidget* w : std::initializer_list<QWidget*>{customer_, numbering_, loadUnitsButton_, unitList_,
                                                      chosenPortMode_, tickedPortsMode_, portName_,
                                                      addPortButton_, verify_, skipButton_, repeatButton_}) {
        w->setEnabled(!busy);
    }
    // Each port control is enabled only when idle and its own mode is checked.
    chosenPort_->setEnabled(!busy && chosenPortMode_->isChecked());
    portList_->setEnabled(!busy && tickedPortsMode_->isChecked());
    // Focus moves only when visible, so updating a hidden dialog takes no focus.
    if (isVisible()) {
        (busy ? cancelButton_ : writeButton_)->setFocus(Qt::OtherFocusReason);
    }
}

void BenchDialog::reject() {
    // Escape or reject during a write cancels the radio and keeps the dialog open; once idle, it
    // closes the dialog.
    if (programming()) {
        cancelRadio();
        return;
    }
    QDialog::reject();
}

void BenchDialog::closeEvent(QCloseEvent* event) {
    // Closing always cancels: remaining ports are dropped and any radio being written is stopped
    // before the window closes.
    cancelRadio();
    QDialog::closeEvent(event);
}

void BenchDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in the port field adds the port rather than pressing Write.
    if (enter && focusWidget() == portName_) {
        addPort(portName_->text());
        return;
    }
    if (enter && (focusWidget() == customer_ || focusWidget() == firstId_ || focusWidget() == infoPattern_)) {
        // Enter in a text field ends the typing; it does not program a radio.
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace mzc
