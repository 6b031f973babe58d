#include "gui/dialogs/bench_dialog.h"

#include "core/bench/bench_job.h"
#include "core/bench/bench_run.h"
#include "core/i18n/prompter.h"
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
#include <QListWidget>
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
// Refused rows listed in a message; the rest are counted.
constexpr qsizetype shownRefusals = 12;

enum UnitColumn { UnitNameColumn, IdCodeColumn, InfoLine1Column, StateColumn, UnitColumnCount };

bool samePort(const QString& a, const QString& b) {
    const auto pa = PortName::parse(a);
    const auto pb = PortName::parse(b);
    return pa && pb ? *pa == *pb || firstSameDevice({*pa, *pb}).has_value() : a == b;
}

} // namespace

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
    cableNote_->hide();
    verify_ = named(new QCheckBox(this), "chkVerify");
    verify_->setChecked(true);
    results_ = named(new QListWidget(this), "lstResults");
    results_->setMinimumHeight(90);
    writeButton_ = named(new QPushButton(this), "cmdWrite");
    writeButton_->setDefault(true);
    skipButton_ = named(new QPushButton(this), "cmdSkip");
    repeatButton_ = named(new QPushButton(this), "cmdRepeat");
    cancelButton_ = named(new QPushButton(this), "cmdCancel");
    closeButton_ = named(new QPushButton(this), "cmdClose");
    for (QPushButton* button : {makeUnitsButton_, loadUnitsButton_, addPortButton_, skipButton_,
                                repeatButton_, cancelButton_, closeButton_}) {
        button->setAutoDefault(false);
    }
    chosenPortMode_->setChecked(true);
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
    layout->addWidget(results_, 1);
    layout->addLayout(buttons);
    retranslate();
    resizeWithinScreen(*this, {860, 680});

    connect(chosenPortMode_, &QRadioButton::toggled, this, [this](bool chosen) {
        chosenPort_->setEnabled(chosen);
        portList_->setEnabled(!chosen);
    });
    connect(addPortButton_, &QPushButton::clicked, this, [this] { addPort(portName_->text()); });
    connect(makeUnitsButton_, &QPushButton::clicked, this, &BenchDialog::makeNumberedUnits);
    connect(loadUnitsButton_, &QPushButton::clicked, this, [this] {
        const QString path = files_.openFileName(this, fileDialogTitle(FileTask::LoadUnits),
                                                 tr("单元列表 (*.csv);;所有文件 (*)"));
        if (!path.isEmpty()) {
            loadUnits(path);
        }
    });
    connect(unitList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) {
            chooseUnit(unitList_->indexOfTopLevelItem(item));
        }
    });
    // The customer and the verify choice belong to the radios still to come.
    connect(customer_, &QLineEdit::editingFinished, this, [this] {
        if (run_ && !run_->running() && run_->job().customer != customer_->text().trimmed()) {
            const int next = run_->nextUnit();
            run_.reset();
            if (next >= 0) {
                run()->chooseUnit(next);
            }
        }
    });
    connect(verify_, &QCheckBox::toggled, this, [this] {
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
    refreshUnits();
}

void BenchDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

bool BenchDialog::present() {
    std::optional<BenchSource> source = source_();
    if (!source) {
        return false;
    }
    const bool sameProject = current_ && current_->projectPath == source->projectPath;
    current_ = std::move(source);
    project_->setText(QDir::toNativeSeparators(current_->projectPath));
    const QString listPath = unitListPathFor(current_->projectPath);
    run_.reset();
    planChecked_ = false;
    if (!sameProject || listPath != unitListPath_) {
        unitListPath_ = listPath;
        programmedUnits_.clear();
        failed_.clear();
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
            units_ = read.units;
        }
    }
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
    for (const SerialPortEntry& port : watcher_ ? watcher_->presentPorts() : availableSerialPorts()) {
        entries.append({port.name, port.labelText()});
    }
    entries.append({virtualRadioPortName(), tr("虚拟对讲机 (sim)")});
    QStringList extra = addedPorts_;
    const auto windowPort = ports_.checkedPort();
    if (windowPort) {
        extra.prepend(windowPort->displayName());
    }
    for (const QString& name : std::as_const(extra)) {
        if (std::none_of(entries.cbegin(), entries.cend(),
                         [&](const Entry& e) { return samePort(e.name, name); })) {
            entries.append({name, name});
        }
    }
    QStringList ticked;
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
        const bool tick = std::any_of(ticked.cbegin(), ticked.cend(),
                                      [&](const QString& t) { return samePort(t, entry.name); }) ||
                          std::any_of(addedPorts_.cbegin(), addedPorts_.cend(),
                                      [&](const QString& t) { return samePort(t, entry.name); });
        item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        chosenPort_->addItem(entry.text, entry.name);
    }
    int chosen = previous.isEmpty() ? -1 : chosenPort_->findData(previous, portNameRole);
    for (int i = 0; chosen < 0 && windowPort && i < chosenPort_->count(); ++i) {
        if (samePort(chosenPort_->itemData(i, portNameRole).toString(), windowPort->displayName())) {
            chosen = i;
        }
    }
    chosenPort_->setCurrentIndex(std::max(chosen, 0));
}

void BenchDialog::followDevices(SerialDeviceWatcher& watcher) {
    watcher_ = &watcher;
    connect(&watcher, &SerialDeviceWatcher::deviceAdded, this, &BenchDialog::onDeviceAdded);
    connect(&watcher, &SerialDeviceWatcher::deviceRemoved, this, &BenchDialog::onDeviceRemoved);
}

QString BenchDialog::cableNote() const {
    return cableNote_->text();
}

void BenchDialog::onDeviceAdded(const SerialPortEntry& port) {
    if (!isVisible()) {
        return; // listed afresh when the dialog is shown
    }
    listPorts();
    if (programming() || !portsLeft_.isEmpty()) {
        cableNote_->setText(tr("已插入写频线 %1：这台电台写完后可以选用它。").arg(port.name));
    } else {
        for (int i = 0; i < chosenPort_->count(); ++i) {
            if (samePort(chosenPort_->itemData(i, portNameRole).toString(), port.name)) {
                chosenPort_->setCurrentIndex(i);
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
    listPorts();
    cableNote_->setText(tr("写频线 %1 已拔出。").arg(name));
    cableNote_->show();
}

void BenchDialog::addPort(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    if (!PortName::parse(trimmed)) {
        prompter_.localMessageBox(LinkTexts::portNotFound(trimmed, {}), MessageType::Information, {});
        return;
    }
    if (std::none_of(addedPorts_.cbegin(), addedPorts_.cend(),
                     [&](const QString& a) { return samePort(a, trimmed); })) {
        addedPorts_ << trimmed;
    }
    listPorts();
    for (int i = 0; i < chosenPort_->count(); ++i) {
        if (samePort(chosenPort_->itemData(i, portNameRole).toString(), trimmed)) {
            chosenPort_->setCurrentIndex(i);
        }
    }
    portName_->clear();
}

void BenchDialog::setUnits(const QList<UnitValues>& units) {
    units_ = units;
    run_.reset();
    programmedUnits_.clear();
    failed_.clear();
    refreshUnits();
    updateState();
}

bool BenchDialog::keepUnits(const QList<UnitValues>& units) {
    if (const auto cause = saveUnitList(unitListPath_, units)) {
        tellCannotSave(prompter_, unitListPath_, *cause);
        return false;
    }
    setUnits(units);
    return true;
}

bool BenchDialog::loadUnits(const QString& path) {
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
    if (read.units.isEmpty()) {
        prompter_.localMessageBox(tr("单元列表中没有可用的单元。每行至少要有单元名（Unit 列）。"),
                                  MessageType::Warning, {});
        return false;
    }
    return keepUnits(read.units);
}

bool BenchDialog::makeNumberedUnits() {
    if (programming()) {
        return false;
    }
    bool number = false;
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
    if (!made.error.isEmpty() || !made.refused.isEmpty()) {
        const QString reason =
            !made.error.isEmpty() ? made.error : unitListRefusalLines(made.refused).join(u'\n');
        prompter_.localMessageBox(reason, MessageType::Warning, {});
        return false;
    }
    if (!units_.isEmpty()) {
        const int answer = prompter_.localMessageBox(
            tr("用新生成的 %1 个单元替换现有的 %2 个单元吗？").arg(made.units.size()).arg(units_.size()),
            MessageType::YesNoQuestion + MessageType::SecondButtonDefault, {});
        if (answer != ButtonId::Yes) {
            return false;
        }
    }
    return keepUnits(made.units);
}

BenchRun* BenchDialog::run() {
    if (!run_ && current_ && !units_.isEmpty()) {
        BenchJob job;
        job.projectPath = current_->projectPath;
        job.plan = current_->plan;
        job.units = units_;
        job.customer = customer_->text().trimmed();
        run_ = std::make_unique<BenchRun>(
            job, PortWrite::Options{current_->unlockCalibration, verify_->isChecked()}, log_.log());
        run_->setResultWording(&LinkTexts::portWriteMessage);
        // Units programmed before the run was made again stay done: the next is the
        // first one left.
        for (int unit = 0; unit < units_.size(); ++unit) {
            if (!programmedUnits_.contains(unit)) {
                run_->chooseUnit(unit);
                break;
            }
        }
        connect(run_.get(), &BenchRun::radioFinished, this, &BenchDialog::onRadioFinished);
        // The question is asked once the received bytes have been handled.
        connect(run_.get(), &BenchRun::bandQuestionRaised, this, &BenchDialog::askBandQuestion,
                Qt::QueuedConnection);
    }
    return run_.get();
}

int BenchDialog::nextUnit() const {
    if (run_) {
        return run_->nextUnit();
    }
    for (int unit = 0; unit < units_.size(); ++unit) {
        if (!programmedUnits_.contains(unit)) {
            return unit;
        }
    }
    return -1;
}

bool BenchDialog::programming() const {
    return run_ && run_->running();
}

void BenchDialog::programNext() {
    if (programming() || !current_) {
        return;
    }
    if (units_.isEmpty()) {
        prompter_.localMessageBox(tr("还没有单元。请先载入单元列表，或按编号生成单元。"),
                                  MessageType::Information, {});
        return;
    }
    if (nextUnit() < 0) {
        prompter_.localMessageBox(tr("所有单元都已编程。"), MessageType::Information, {});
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
    portsLeft_ = targets;
    while (!portsLeft_.isEmpty() && !programming() && nextUnit() >= 0) {
        startRadio(portsLeft_.takeFirst());
    }
    updateState();
}

bool BenchDialog::startRadio(const QString& name) {
    BenchRun* bench = run();
    const auto port = PortName::parse(name);
    if (!bench) {
        return false;
    }
    if (!port) {
        addResult(name, false, LinkTexts::portNotFound(name, {}));
        return false;
    }
    Transport* windowLine = ports_.transport();
    if (ports_.checkedPort() == port && windowLine && windowLine->isOpen()) {
        // The window's own port is written over the window's line.
        return bench->programNext(port->displayName(), *windowLine);
    }
    PortOpenResult opened = ports_.openBeside(*port);
    if (!opened.transport || !opened.transport->isOpen()) {
        addResult(port->displayName(), false, portOpenFailureText(*port, opened));
        return false;
    }
    return bench->programNext(port->displayName(), std::move(opened.transport));
}

void BenchDialog::askBandQuestion() {
    if (!programming()) {
        return;
    }
    const int answer = prompter_.localMessageBox(
        LinkTexts::bandQuestion(), MessageType::YesNoInformation + MessageType::SecondButtonDefault, {});
    if (programming()) {
        run_->answerBandQuestion(answer == ButtonId::Yes);
    }
}

void BenchDialog::onRadioFinished(const BenchRadioResult& result) {
    if (result.succeeded()) {
        programmedUnits_.insert(result.unit);
        failed_.remove(result.unit);
    } else {
        failed_.insert(result.unit);
    }
    QString text = result.unitName + QStringLiteral(": ") +
                   LinkTexts::portWriteMessage(result.write, result.verifyRequested);
    if (result.logFailure) {
        text += QLatin1Char(' ') + tr("（未能记入日志：%1）").arg(*result.logFailure);
    }
    addResult(result.port, result.succeeded(), text);
    refreshUnits();
    // The next ticked port once this radio's line is free; a failure stops the
    // round.
    QTimer::singleShot(0, this, [this, ok = result.succeeded()] {
        if (!ok) {
            portsLeft_.clear();
        }
        while (!portsLeft_.isEmpty() && !programming() && nextUnit() >= 0) {
            startRadio(portsLeft_.takeFirst());
        }
        updateState();
        if (!programming()) {
            portsLeft_.clear();
            emit radiosFinished();
        }
    });
}

void BenchDialog::skipUnit() {
    if (programming() || !run()) {
        return;
    }
    run_->skipUnit();
    refreshUnits();
}

void BenchDialog::repeatUnit() {
    if (programming() || !run()) {
        return;
    }
    run_->repeatUnit();
    refreshUnits();
}

void BenchDialog::chooseUnit(int unit) {
    if (programming() || unit < 0 || unit >= units_.size() || !run()) {
        return;
    }
    run_->chooseUnit(unit);
    refreshUnits();
}

void BenchDialog::cancelRadio() {
    portsLeft_.clear();
    if (programming()) {
        run_->cancel();
    }
}

QString BenchDialog::unitState(int unit) const {
    if (programmedUnits_.contains(unit)) {
        return tr("已编程");
    }
    if (failed_.contains(unit)) {
        return tr("失败");
    }
    return tr("等待");
}

void BenchDialog::refreshUnits() {
    const QSignalBlocker quiet(unitList_);
    const int next = nextUnit();
    if (unitList_->topLevelItemCount() != units_.size()) {
        unitList_->clear();
        for (const UnitValues& unit : std::as_const(units_)) {
            auto* item = new QTreeWidgetItem(unitList_);
            item->setText(UnitNameColumn, unit.unit);
            item->setText(IdCodeColumn, unit.idCode);
            item->setText(InfoLine1Column, unit.infoLine1);
        }
    }
    for (int unit = 0; unit < units_.size(); ++unit) {
        QTreeWidgetItem* item = unitList_->topLevelItem(unit);
        item->setText(StateColumn, unitState(unit));
        item->setForeground(StateColumn, failed_.contains(unit) && !programmedUnits_.contains(unit)
                                             ? QBrush(Qt::darkRed)
                                             : QBrush());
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
    const QString line = QStringLiteral("%1  %2  %3")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), port, text);
    auto* item = new QListWidgetItem(line, results_);
    if (!ok) {
        item->setForeground(Qt::darkRed);
    }
    results_->scrollToItem(item);
}

QStringList BenchDialog::resultLines() const {
    QStringList lines;
    for (int i = 0; i < results_->count(); ++i) {
        lines << results_->item(i)->text();
    }
    return lines;
}

void BenchDialog::updateState() {
    const bool busy = programming() || !portsLeft_.isEmpty();
    writeButton_->setEnabled(!busy);
    cancelButton_->setEnabled(busy);
    for (QWidget* w : std::initializer_list<QWidget*>{customer_, numbering_, loadUnitsButton_, unitList_,
                                                      chosenPortMode_, tickedPortsMode_, portName_,
                                                      addPortButton_, verify_, skipButton_, repeatButton_}) {
        w->setEnabled(!busy);
    }
    chosenPort_->setEnabled(!busy && chosenPortMode_->isChecked());
    portList_->setEnabled(!busy && tickedPortsMode_->isChecked());
    if (isVisible()) {
        (busy ? cancelButton_ : writeButton_)->setFocus(Qt::OtherFocusReason);
    }
}

void BenchDialog::reject() {
    if (programming()) {
        cancelRadio();
        return;
    }
    QDialog::reject();
}

void BenchDialog::closeEvent(QCloseEvent* event) {
    cancelRadio();
    QDialog::closeEvent(event);
}

void BenchDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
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
