#include "gui/app/main_window.h"

#include "core/editor/band_choice.h"
#include "core/editor/band_limits.h"
#include "core/editor/band_list.h"
#include "core/editor/channel_band_check.h"
#include "core/editor/channel_row_operations.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/link/link_session.h"
#include "core/link/port_selection.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/backup_store.h"
#include "core/project/bounded_file_read.h"
#include "core/project/channel_clipboard.h"
#include "core/project/channel_csv.h"
#include "core/project/parameter_file.h"
#include "core/project/recent_file_list.h"
#include "core/project/regular_file_open.h"
#include "core/project/shared_file_lock.h"
#include "core/records/calibration_lock.h"
#include "core/records/scan_priority_rules.h"
#include "gui/app/about_box.h"
#include "gui/app/band_frame.h"
#include "gui/app/channel_file_commands.h"
#include "gui/app/desktop_links.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/function_panel.h"
#include "gui/app/link_label.h"
#include "gui/app/menu_bar_guard.h"
#include "gui/app/plan_commands.h"
#include "gui/app/port_menu.h"
#include "gui/app/project_commands.h"
#include "gui/app/recent_files_menu.h"
#include "gui/app/status_line.h"
#include "gui/app/transfer_controller.h"
#include "gui/dialogs/backups_dialog.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/editor/channel_grid.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/language_controller.h"
#include "gui/i18n/local_message_box.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace mzc {

namespace {

// A step's name at the start of a sentence ("insert channel 3" → "Insert channel 3").
QString sentenceStart(QString name) {
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

// What the status line says after Undo and Redo: the step's name.
QString undoneText(const QString& step) {
    return localText(QStringLiteral("已撤销：%1"), QStringLiteral("Undone: %1")).arg(sentenceStart(step));
}

QString redoneText(const QString& step) {
    return localText(QStringLiteral("已重做：%1"), QStringLiteral("Redone: %1")).arg(sentenceStart(step));
}

} // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    if (services.prompter) {
        prompter_ = services.prompter;
    } else {
        ownPrompter_ = std::make_unique<LocalMessageBox>(this);
        prompter_ = ownPrompter_.get();
    }
    if (services.fileDialogs) {
        fileDialogs_ = services.fileDialogs;
    } else {
        ownFileDialogs_ = std::make_unique<SystemFileDialogs>();
        fileDialogs_ = ownFileDialogs_.get();
    }
    parameterPath_ = services.parameterPath.isEmpty() ? ParameterFile::defaultPath() : services.parameterPath;
    portLister_ = services.portLister ? services.portLister : SerialPortLister(&availableSerialPorts);
    backupFolder_ = services.backupFolder.isEmpty() ? BackupStore::defaultFolder() : services.backupFolder;

    session_ = std::make_unique<LinkSession>();
    ports_ = std::make_unique<PortSelection>(*prompter_);
    if (services.portOpener) {
        ports_->setOpener(services.portOpener);
    }
    connect(ports_.get(), &PortSelection::transportChanged, this, [this](Transport* transport) {
        session_->setTransport(transport);
        if (transport) {
            rememberCable();
        }
    });
    project_ = std::make_unique<ProjectCommands>(state_, history_, *prompter_, *fileDialogs_, this,
                                                 RecentFileList::pathBeside(parameterPath_));
    channelFiles_ =
        std::make_unique<ChannelFileCommands>(state_, history_, *project_, *prompter_, *fileDialogs_, this);
    plans_ = std::make_unique<PlanCommands>(state_, *project_, *prompter_, *fileDialogs_, this);
    languages_ = std::make_unique<LanguageController>(state_.channels);
    calibrationLock_ = std::make_unique<CalibrationLock>(state_);

    buildWindow();
    connectCommands();
    startUp();
}

MainWindow::~MainWindow() {
    // Running transfers end before the ports and the prompter they use.
    delete fleetDialog_;
    transfers_.reset();
    // The undo stack announces its clearing as it goes, after the members the
    // window's slots use are gone.
    QObject::disconnect(&history_.stack(), nullptr, this, nullptr);
    // The widgets that show the editing state go before the state itself.
    delete takeCentralWidget();
}

void MainWindow::buildWindow() {
    actions_ = createMainActions(*this);
    new MenuBarGuard(menuBar());
    recentFilesMenu_ = new RecentFilesMenu(
        actions_.recentFilesMenu, actions_.clearRecentFilesAction, *project_,
        [this](const QString& path) { openRecentFile(path); }, this);
    setAcceptDrops(true);
    portMenu_ = new PortMenu(actions_.communicationPortMenu, *ports_, this, portLister_);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    grid_ = new ChannelGrid(state_, history_, *prompter_, central);
    bandFrame_ = new BandFrame(central);
    functionPanel_ = new FunctionPanel(state_.functionSettings, history_, central);

    statusLine_ = new StatusLine(central);
    progressBar_ = new QProgressBar(central);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    progressBar_->setMinimumWidth(220);
    progressBar_->hide();
    // Ends a running transfer; shown only while one runs.
    cancelButton_ =
        new QPushButton(designedText(QStringLiteral("Form1"), QStringLiteral("cmdCancelTransfer")), central);
    cancelButton_->setObjectName(QStringLiteral("cmdCancelTransfer"));
    cancelButton_->setFocusPolicy(Qt::NoFocus);
    cancelButton_->hide();
    // The row keeps the height of the button it shows during a transfer.
    statusLine_->setMinimumHeight(cancelButton_->sizeHint().height());
    ownerLabel_ = new LinkLabel(central);
    ownerLabel_->setObjectName(QStringLiteral("Label2"));

    auto* side = new QVBoxLayout;
    side->addWidget(bandFrame_);
    side->addWidget(functionPanel_);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    // The table takes the room the window gains; the band and settings keep their width.
    grid_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    top->addWidget(grid_, 1);
    top->addLayout(side, 0);
    // The status line takes the room left beside the owner's name (and, during a
    // transfer, the progress bar and the Cancel button); a text longer than that
    // is cut, never the window widened.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLine_, 1);
    bottom->addWidget(progressBar_);
    bottom->addWidget(cancelButton_);
    bottom->addWidget(ownerLabel_);
    auto* root = new QVBoxLayout(central);
    root->addLayout(top, 1);
    root->addLayout(bottom);
    setCentralWidget(central);

    languages_->addWindow(this);
    // The setting dialogs exist, hidden, from here to the end of the program;
    // the language applied at start-up reaches them like every other window.
    dialogs_ = std::make_unique<DialogSet>(state_, *calibrationLock_, *prompter_, this);
    dialogs_->setHistory(&history_);
    // A dialog made on first use takes the window's language as it joins.
    dialogs_->setCreationHook([this](QWidget* dialog) { languages_->addWindow(dialog); });
    TransferParts parts;
    parts.state = &state_;
    parts.history = &history_;
    parts.project = project_.get();
    parts.prompter = prompter_;
    parts.statusLine = statusLine_;
    parts.progressBar = progressBar_;
    parts.cancelButton = cancelButton_;
    parts.window = this;
    parts.focusOnStart = bandFrame_->bandList();
    parts.backupFolder = backupFolder_;
    transfers_ = std::make_unique<TransferController>(*session_, parts);
    connect(transfers_.get(), &TransferController::busyChanged, this,
            [this](bool busy) { applyCommandsEnabled(!busy); });
    connect(transfers_.get(), &TransferController::backupKept, this, [this] {
        if (backupsDialog_ && backupsDialog_->isVisible()) {
            backupsDialog_->refresh();
        }
    });
}

AboutBox* MainWindow::aboutBox() {
    // Made on first use: it joins the languages in the one shown then.
    if (!aboutBox_) {
        aboutBox_ = new AboutBox(this);
        languages_->addWindow(aboutBox_);
    }
    return aboutBox_;
}

FleetWriteDialog* MainWindow::fleetWriteDialog() {
    // Made on first use, as the about box.
    if (!fleetDialog_) {
        fleetDialog_ = new FleetWriteDialog(
            *ports_, *prompter_, [this] { return transfers_->fleetWriteSource(); }, this);
        languages_->addWindow(fleetDialog_);
    }
    return fleetDialog_;
}

BackupsDialog* MainWindow::backupsDialog() {
    // Made on first use, as the about box.
    if (!backupsDialog_) {
        backupsDialog_ = new BackupsDialog(
            backupFolder_, [this](const QString& path) { return openBackup(path); }, *prompter_, this);
        languages_->addWindow(backupsDialog_);
    }
    return backupsDialog_;
}

void MainWindow::showBackups() {
    grid_->finishEdit();
    backupsDialog()->present();
}

bool MainWindow::openBackup(const QString& path) {
    grid_->finishEdit();
    // A write sends the image it began with: the window must keep showing it.
    if (transfers_->busy()) {
        prompter_->localMessageBox(
            localText(
                QStringLiteral("正在与对讲机通信。请等传输结束（或按 Esc 取消）后再打开备份。"),
                QStringLiteral("A transfer with the radio is running. Wait for it to end, or press Escape "
                               "to cancel it, then open the backup.")),
            MessageType::Information, {});
        return false;
    }
    if (!project_->confirmDiscardChanges()) {
        return false;
    }
    const bool opened = project_->openCopy(path);
    if (opened) {
        refreshSettings();
    }
    return opened;
}

void MainWindow::connectCommands() {
    const MainActions& a = actions_;
    for (QAction* action : {a.newAction, a.buttonNew}) {
        connect(action, &QAction::triggered, this, &MainWindow::newProject);
    }
    for (QAction* action : {a.openAction, a.buttonOpen}) {
        connect(action, &QAction::triggered, this, &MainWindow::openProject);
    }
    for (QAction* action : {a.saveAction, a.buttonSave}) {
        connect(action, &QAction::triggered, this, &MainWindow::saveProject);
    }
    connect(a.saveAsAction, &QAction::triggered, this, &MainWindow::saveProjectAs);
    connect(a.backupsAction, &QAction::triggered, this, &MainWindow::showBackups);
    connect(a.importChannelsAction, &QAction::triggered, this, &MainWindow::importChannels);
    connect(a.exportChannelsAction, &QAction::triggered, this, &MainWindow::exportChannels);
    connect(a.printAction, &QAction::triggered, this, &MainWindow::printPlan);
    connect(a.exportPdfAction, &QAction::triggered, this, &MainWindow::exportPlanPdf);
    connect(project_.get(), &ProjectCommands::documentChanged, this, &MainWindow::updateWindowTitle);
    connect(&history_.stack(), &QUndoStack::indexChanged, this, &MainWindow::updateModifiedMark);
    connect(languages_.get(), &LanguageController::languageChanged, this, &MainWindow::updateWindowTitle);
    for (QAction* action : {a.readAction, a.buttonRead}) {
        connect(action, &QAction::triggered, this, &MainWindow::readRadio);
    }
    for (QAction* action : {a.writeAction, a.buttonWrite}) {
        connect(action, &QAction::triggered, this, &MainWindow::writeRadio);
    }
    connect(a.writeVerifyAction, &QAction::triggered, this, &MainWindow::writeAndVerify);
    connect(a.writeFleetAction, &QAction::triggered, this, &MainWindow::writeToSeveralRadios);
    connect(a.quitAction, &QAction::triggered, this, &QWidget::close);
    connect(a.undoAction, &QAction::triggered, this, &MainWindow::undo);
    connect(a.redoAction, &QAction::triggered, this, &MainWindow::redo);
    QUndoStack& steps = history_.stack();
    connect(&steps, &QUndoStack::indexChanged, this, &MainWindow::updateEditTexts);
    connect(&steps, &QUndoStack::indexChanged, this, &MainWindow::updateEditCommands);
    connect(languages_.get(), &LanguageController::languageChanged, this, &MainWindow::updateEditTexts);
    connect(a.emptyChannelAction, &QAction::triggered, this, &MainWindow::emptySelectedChannels);
    connect(a.cutAction, &QAction::triggered, this, [this] {
        copyChannels();
        emptySelectedChannels();
    });
    connect(a.copyAction, &QAction::triggered, this, &MainWindow::copyChannels);
    connect(a.pasteAction, &QAction::triggered, this, &MainWindow::pasteChannels);
    connect(a.selectAllAction, &QAction::triggered, grid_, &ChannelGrid::selectAllChannels);
    connect(a.insertChannelAction, &QAction::triggered, this, [this] {
        channelStep(StepName{QStringLiteral("插入信道%1"), QStringLiteral("insert channel %1")},
                    [this](int channel) {
                        if (!insertChannel(state_, channel)) {
                            prompter_->localMessageBox(
                                localText(QStringLiteral("信道16正在使用，无法插入信道：请先删除一个信道。"),
                                          QStringLiteral(
                                              "Channel 16 is in use, so no channel can be inserted. Delete a "
                                              "channel first.")),
                                MessageType::Information, {});
                        }
                        return channel;
                    });
    });
    connect(a.deleteChannelAction, &QAction::triggered, this, [this] {
        channelStep(StepName{QStringLiteral("删除信道%1"), QStringLiteral("delete channel %1")},
                    [this](int channel) {
                        deleteChannel(state_, channel);
                        return channel;
                    });
    });
    connect(a.moveUpAction, &QAction::triggered, this, [this] {
        channelStep(StepName{QStringLiteral("上移信道%1"), QStringLiteral("move channel %1 up")},
                    [this](int channel) { return moveChannel(state_, channel, -1); });
    });
    connect(a.moveDownAction, &QAction::triggered, this, [this] {
        channelStep(StepName{QStringLiteral("下移信道%1"), QStringLiteral("move channel %1 down")},
                    [this](int channel) { return moveChannel(state_, channel, +1); });
    });
    // The grid's context menu: the same items.
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid_->addActions({a.undoAction, a.redoAction, a.copyAction});
    auto* gridSeparator = new QAction(grid_);
    gridSeparator->setSeparator(true);
    grid_->addAction(gridSeparator);
    grid_->addActions(a.channelCommands());
    updateEditTexts();
    updateEditCommands();
    connect(a.optionalFunctionsAction, &QAction::triggered, this,
            [this] { dialogs_->openOptionalFunctions(); });
    connect(a.keySettingsAction, &QAction::triggered, this, [this] { dialogs_->openKeySettings(); });
    connect(a.embeddedInfoAction, &QAction::triggered, this, [this] { dialogs_->openEmbeddedInfo(); });
    connect(a.calibrationAction, &QAction::triggered, this, [this] { dialogs_->openDebugCalibration(); });
    connect(a.testFrequenciesAction, &QAction::triggered, this, [this] { dialogs_->openTestFrequencies(); });
    connect(calibrationLock_.get(), &CalibrationLock::relockButtonVisibleChanged, a.relockButton,
            &QAction::setVisible);
    connect(a.relockButton, &QAction::triggered, this,
            [this] { calibrationLock_->relockClick(calibrationLock_->now()); });
    connect(a.lockAction, &QAction::triggered, this, &MainWindow::setEditingLocked);
    connect(a.simplifiedChineseAction, &QAction::triggered, languages_.get(),
            &LanguageController::chooseSimplified);
    connect(a.englishAction, &QAction::triggered, languages_.get(), &LanguageController::chooseEnglish);
    connect(a.traditionalChineseAction, &QAction::triggered, languages_.get(),
            &LanguageController::chooseTraditional);
    connect(languages_.get(), &LanguageController::languageChanged, this, &MainWindow::syncLanguageMarks);
    connect(a.helpAction, &QAction::triggered, this, &MainWindow::showHelp);
    connect(a.aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(ownerLabel_, &LinkLabel::clicked, this, &openMakerPage);
    connect(bandFrame_, &BandFrame::bandChosen, this, &MainWindow::chooseBand);
    connect(&state_, &EditingState::recordsChanged, this, &MainWindow::refreshSettings);
    connect(&state_.channels, &ChannelTable::channelsEmptied, this,
            &MainWindow::keepScanPriorityOnProgrammedChannel);
}

void MainWindow::startUp() {
    // The channel table is formatted and the time-out list filled by the
    // widgets themselves; then, in order: the parameter file, the start-up
    // values, the language, the saved port, band 0 and the defaults.
    const Parameters parameters = ParameterFile::read(parameterPath_);
    if (parameters.lock == 1) {
        setEditingLocked(true);
    } else if (parameters.lock == 0) {
        setEditingLocked(false);
    }
    ports_->setSelectedPort(parameters.port);

    state_.powerCalibration = PowerCalibration{};
    state_.keySettings = KeySettings{};
    state_.setCalibrationUnlocked(false);

    languages_->applyAtStartUp(static_cast<UiLanguage>(parameters.language));
    tellUnreadableSettings();

    if (const auto failure = ports_->openSavedPort(parameters.port, savedPortName(parameters))) {
        tellSavedPortFailure(*failure);
    }

    restoreWindowGeometry();

    loadBand(state_, 0);
    state_.keySettings.pf1 = KeySettings{}.pf1;
    state_.functionSettings = FunctionSettings{};
    refreshSettings();
    project_->markSaved();
    updateWindowTitle();
}

bool MainWindow::isEditingLocked() const {
    return actions_.lockAction->isChecked();
}

bool MainWindow::hasUnsavedChanges() const {
    return project_->hasUnsavedChanges();
}

void MainWindow::setEditingLocked(bool locked) {
    actions_.lockAction->setChecked(locked);
    updateEditCommands();
    bandFrame_->setEnabled(!locked);
    functionPanel_->setEnabled(!locked);
    grid_->setEnabled(!locked);
}

void MainWindow::refreshSettings() {
    bandFrame_->showBand(state_.functionSettings.model);
    functionPanel_->refresh();
}

void MainWindow::chooseBand(int position) {
    history_.record(StepName{QStringLiteral("频段"), QStringLiteral("band")},
                    [&] { mzc::chooseBand(state_, position, *prompter_); });
    bandFrame_->showBand(state_.functionSettings.model);
}

void MainWindow::keepScanPriorityOnProgrammedChannel() {
    // Part of the step that emptied the channels (a step of its own before a write).
    std::optional<FixedPriorityMove> move;
    history_.record(StepName{QStringLiteral("扫描优先"), QStringLiteral("scan priority")}, [&] {
        move = ScanPriorityRules::keepFixedOnProgrammedChannel(state_.optionalFunctions, state_.channels.rows());
    });
    // An open Optional function dialog may show a fixed channel not yet stored.
    OptionalFunctionsDialog* optional = dialogs_->existingOptionalFunctions();
    const auto shownMove = optional ? optional->keepShownPriorityOnProgrammedChannel() : std::nullopt;
    if (!move) {
        move = shownMove;
    }
    if (move) {
        prompter_->localMessageBox(ScanPriorityRules::moveText(*move), MessageType::Information, {});
    }
}

void MainWindow::undo() {
    grid_->finishEdit();
    const QString step = history_.undoText();
    const int index = history_.stack().index();
    history_.stack().undo();
    if (history_.stack().index() != index) {
        statusLine_->keep(undoneText(step), QTime::currentTime());
    }
}

void MainWindow::redo() {
    grid_->finishEdit();
    const QString step = history_.redoText();
    const int index = history_.stack().index();
    history_.stack().redo();
    if (history_.stack().index() != index) {
        statusLine_->keep(redoneText(step), QTime::currentTime());
    }
}

void MainWindow::updateEditTexts() {
    // The catalogue's caption, followed by the name of the step.
    const auto caption = [](const QString& control, const QString& step) {
        const QString text =
            catalogueText(QStringLiteral("Form1"), control, -1, CaptionProperty::Text, -1, uiLanguage());
        return step.isEmpty() ? text : text + QLatin1Char(' ') + step;
    };
    actions_.undoAction->setText(caption(QStringLiteral("mnuUndo"), history_.undoText()));
    actions_.redoAction->setText(caption(QStringLiteral("mnuRedo"), history_.redoText()));
}

void MainWindow::updateEditCommands() {
    const bool editable = !isEditingLocked();
    actions_.undoAction->setEnabled(editable && history_.stack().canUndo());
    actions_.redoAction->setEnabled(editable && history_.stack().canRedo());
    for (QAction* command : actions_.channelCommands()) {
        command->setEnabled(editable);
    }
    actions_.importChannelsAction->setEnabled(editable);
}

void MainWindow::emptySelectedChannels() {
    grid_->finishEdit();
    const QList<int> channels = grid_->selectedChannels();
    if (channels.isEmpty() || isEditingLocked()) {
        return;
    }
    const StepName name =
        channels.size() == 1
            ? StepName{QStringLiteral("清空信道%1"), QStringLiteral("clear channel %1")}.arg(channels.front())
            : StepName{QStringLiteral("清空%1个信道"), QStringLiteral("clear %1 channels")}.arg(
                  static_cast<int>(channels.size()));
    history_.record(name, [&] {
        for (const int channel : channels) {
            emptyChannel(state_, channel);
        }
    });
}

void MainWindow::copyChannels() {
    grid_->finishEdit();
    const QList<int> channels = grid_->selectedChannels();
    if (channels.isEmpty()) {
        return;
    }
    auto* copied = new QMimeData;
    copied->setText(QString::fromUtf8(writeChannelsCsv(state_.channels.rows(), channels)));
    copied->setData(QString::fromLatin1(channelRowsMimeType),
                    writeChannelClipboard(state_.channels.rows(), channels));
    QGuiApplication::clipboard()->setMimeData(copied);
}

void MainWindow::pasteChannels() {
    const int first = std::max(currentChannel(), 1);
    if (isEditingLocked()) {
        return;
    }
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
    if (!pasted) {
        return;
    }
    const ChannelCsvReadResult result =
        readChannelClipboard(pasted->data(QString::fromLatin1(channelRowsMimeType)), pasted->text().toUtf8(),
                             state_.channels.rows(), bandLimits(state_.functionSettings.model), first);
    if (!result.accepted.empty()) {
        history_.record(
            StepName{QStringLiteral("粘贴到信道%1"), QStringLiteral("paste into channel %1")}.arg(first),
            [&] { state_.channels.setRows(applyChannelCsv(state_.channels.rows(), result)); });
    }
    // What was refused or adjusted, in one message; a long list is cut short.
    QStringList report = channelCsvReport(result);
    constexpr qsizetype shownLines = 20;
    if (report.size() > shownLines) {
        const qsizetype more = report.size() - shownLines;
        report = report.first(shownLines);
        report << localText(QStringLiteral("……另有%1行"), QStringLiteral("… and %1 more lines")).arg(more);
    }
    if (!report.isEmpty()) {
        prompter_->localMessageBox(report.join(QLatin1Char('\n')), MessageType::Information, {});
    }
}

int MainWindow::currentChannel() {
    grid_->finishEdit();
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void MainWindow::channelStep(const StepName& name, const std::function<int(int)>& operation) {
    const int channel = currentChannel();
    if (channel == 0 || isEditingLocked()) {
        return;
    }
    int selected = channel;
    history_.record(name.arg(channel), [&] { selected = operation(channel); });
    const int column = std::max(grid_->currentIndex().column(), 1);
    grid_->setCurrentIndex(state_.channels.index(selected - 1, column));
    grid_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::newProject() {
    grid_->finishEdit();
    project_->newProject();
}

void MainWindow::openProject() {
    grid_->finishEdit();
    if (project_->openProject()) {
        refreshSettings();
    }
}

void MainWindow::saveProject() {
    grid_->finishEdit();
    project_->saveProject();
}

void MainWindow::saveProjectAs() {
    grid_->finishEdit();
    project_->saveProjectAs();
}

bool MainWindow::openFile(const QString& path) {
    grid_->finishEdit();
    if (!project_->confirmDiscardChanges()) {
        return false;
    }
    const bool channelList = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    if (channelList && isEditingLocked()) {
        prompter_->localMessageBox(
            localText(QStringLiteral("编辑已锁定：请先在“设置”菜单中解除锁定，再导入信道。"),
                      QStringLiteral("Editing is locked. Unlock it in the Settings menu, then "
                                     "import the channels.")),
            MessageType::Information, {});
        return false;
    }
    const bool opened = channelList
                            ? channelFiles_->importChannelsFrom(path, ChannelFileCommands::Target::NewProject)
                            : project_->openFile(path);
    if (opened) {
        refreshSettings();
    }
    return opened;
}

void MainWindow::openRecentFile(const QString& path) {
    grid_->finishEdit();
    if (project_->openRecentFile(path)) {
        refreshSettings();
    }
}

void MainWindow::importChannels() {
    grid_->finishEdit();
    if (!isEditingLocked()) {
        channelFiles_->importChannels();
    }
}

void MainWindow::exportChannels() {
    grid_->finishEdit();
    channelFiles_->exportChannels();
}

void MainWindow::printPlan() {
    grid_->finishEdit();
    plans_->print(actions_.planAllChannelsAction->isChecked());
}

void MainWindow::exportPlanPdf() {
    grid_->finishEdit();
    plans_->exportPdf(actions_.planAllChannelsAction->isChecked());
}

void MainWindow::updateWindowTitle() {
    const QString name = project_->displayName();
    // The program's title in the interface language (Traditional converted from Simplified).
    const QString program =
        catalogueText(objectName(), QString(), -1, CaptionProperty::WindowTitle, -1, uiLanguage());
    // "[*]" is where Qt shows the modified mark; a "[*]" of the name itself is doubled to show as such.
    setWindowTitle(QString(name).replace(QLatin1String("[*]"), QLatin1String("[*][*]")) +
                   QStringLiteral("[*] - ") + program);
    updateModifiedMark();
}

void MainWindow::updateModifiedMark() {
    setWindowModified(project_->hasUnsavedChanges());
}

namespace {

// The one local file of a drag, when it is a project file or a channel list.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) {
        return {};
    }
    const QString path = data->urls().front().toLocalFile();
    const QString suffix = QFileInfo(path).suffix();
    const bool known = suffix.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0 ||
                       suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    return known ? path : QString();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty() && !transfers_->busy()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty() && !transfers_->busy()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty() || transfers_->busy()) {
        return;
    }
    event->acceptProposedAction();
    // Questions and messages come once the drop has ended, not from inside it.
    QTimer::singleShot(0, this, [this, path] { openFile(path); });
}

void MainWindow::readRadio() {
    grid_->finishEdit();
    // A successful read replaces the whole editing state.
    if (!project_->confirmDiscardChanges()) {
        return;
    }
    transfers_->readRadio();
}

void MainWindow::writeRadio() {
    grid_->finishEdit();
    // Said before the write rather than changed quietly by the session.
    keepScanPriorityOnProgrammedChannel();
    transfers_->writeRadio();
}

void MainWindow::writeAndVerify() {
    grid_->finishEdit();
    if (transfers_->busy()) {
        return;
    }
    keepScanPriorityOnProgrammedChannel();
    transfers_->writeAndVerify();
}

void MainWindow::writeToSeveralRadios() {
    grid_->finishEdit();
    if (transfers_->busy()) {
        return;
    }
    keepScanPriorityOnProgrammedChannel();
    fleetWriteDialog()->present();
}

void MainWindow::cancelTransfer() {
    transfers_->cancel();
}

void MainWindow::showHelp() {
    openHelp(*prompter_);
}

void MainWindow::showAbout() {
    aboutBox()->present();
}

void MainWindow::syncLanguageMarks() {
    const UiLanguage language = uiLanguage();
    actions_.simplifiedChineseAction->setChecked(language == Language::Simplified);
    actions_.traditionalChineseAction->setChecked(language == Language::Traditional);
    actions_.englishAction->setChecked(language != Language::Simplified && language != Language::Traditional);
}

void MainWindow::applyCommandsEnabled(bool enabled) {
    actions_.toolbar->setEnabled(enabled);
    actions_.programmingMenu->menuAction()->setEnabled(enabled);
    for (QAction* command : actions_.sessionCommands()) {
        command->setEnabled(enabled);
    }
}

void MainWindow::tellSavedPortFailure(const PortSelection::SavedPortFailure& failure) {
    if (failure.error == PortOpenError::NotFound) {
        // A port that is gone is no reason to stop the start: the status line says
        // it until a port opens.
        statusLine_->keepNote(failure.text);
        connect(
            ports_.get(), &PortSelection::transportChanged, statusLine_,
            [this, note = failure.text](Transport* transport) {
                if (transport && !transfers_->busy() && statusLine_->keptText() == note) {
                    statusLine_->release();
                }
            },
            Qt::SingleShotConnection);
        return;
    }
    // Any other failure is a message over the window, once it is up.
    QTimer::singleShot(0, this, [this, text = failure.text] {
        prompter_->localMessageBox(text, MessageType::Information, {});
    });
}

QString MainWindow::savedPortName(const Parameters& parameters) {
    cable_ = RememberedCable::read(RememberedCable::pathBeside(parameterPath_));
    cableAtStartUp_ = cable_;
    if (parameters.portName.isEmpty() || cable_.isEmpty()) {
        return parameters.portName;
    }
    const QList<SerialPortEntry> present = portLister_();
    // The cable is still where it was: nothing to look for.
    if (RememberedCable::identify(parameters.portName, present) == cable_) {
        return parameters.portName;
    }
    // The same cable on another socket has another device name.
    const QString device = RememberedCable::locate(cable_, present);
    return device.isEmpty() ? parameters.portName : device;
}

void MainWindow::rememberCable() {
    const auto open = ports_->checkedPort();
    cable_ = open && open->kind == PortName::Kind::Device
                 ? RememberedCable::identify(open->device, portLister_())
                 : CableIdentity{};
}

QString MainWindow::geometryPath() const {
    return QFileInfo(parameterPath_).dir().filePath(QStringLiteral("window-geometry"));
}

void MainWindow::tellUnreadableSettings() {
    QStringList refused;
    for (const QString& path : {parameterPath_, RecentFileList::pathBeside(parameterPath_),
                                RememberedCable::pathBeside(parameterPath_), geometryPath()}) {
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink()) {
            continue; // not there yet: the defaults, without a word
        }
        if (const auto cause = refusedReadSource(path)) {
            refused << localText(QStringLiteral("“%1”：%2"), QStringLiteral("\"%1\": %2"))
                           .arg(QDir::toNativeSeparators(path), *cause);
        }
    }
    if (refused.isEmpty()) {
        return;
    }
    const QString text =
        localText(
            QStringLiteral("以下设置文件不是普通文件，未读取，程序使用默认设置：\n%1\n"
                           "请删除这些文件或为其改名；程序关闭时会重新保存设置。"),
            QStringLiteral("These settings files are not regular files and were not read; the program "
                           "starts with its defaults:\n%1\nRemove or rename them; the program saves its "
                           "settings again when it closes."))
            .arg(refused.join(u'\n'));
    // Said once the window is up.
    QTimer::singleShot(0, this,
                       [this, text] { prompter_->localMessageBox(text, MessageType::Information, {}); });
}

void MainWindow::restoreWindowGeometry() {
    // The bytes of QWidget::saveGeometry: a few dozen; anything larger is not ours.
    const BoundedFileRead saved = readFileWithin(geometryPath(), 4096);
    if (!saved.failed() && !saved.bytes.isEmpty()) {
        restoreGeometry(saved.bytes);
    }
}

void MainWindow::writeParameters() {
    Parameters p;
    p.lock = isEditingLocked() ? 1 : 0;
    p.port = static_cast<quint8>(ports_->selectedPort());
    p.language = static_cast<quint8>(uiLanguage());
    p.portName = ports_->selectedPortName();
    if (const auto error = ParameterFile::write(parameterPath_, p)) {
        qWarning("Cannot write the parameter file %s: %s", qUtf8Printable(parameterPath_),
                 qUtf8Printable(*error));
    }
    const QString cablePath = RememberedCable::pathBeside(parameterPath_);
    if (cable_ != cableAtStartUp_) {
        if (const auto error = RememberedCable::write(cablePath, cable_)) {
            qWarning("Cannot write the cable file %s: %s", qUtf8Printable(cablePath), qUtf8Printable(*error));
        }
    }
    // The window's size and place for the next start, beside the parameter file.
    const QByteArray geometry = saveGeometry();
    if (const auto error = SharedFileLock::changeUnderLock(
            geometryPath(), [&] { return writeFileAtomically(geometryPath(), geometry); })) {
        qWarning("Cannot write the window geometry %s: %s", qUtf8Printable(geometryPath()),
                 qUtf8Printable(*error));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    grid_->finishEdit();
    if (!project_->confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    writeParameters();
    // Closing the main window ends the program: the other windows go with it.
    for (QWidget* window : languages_->windows()) {
        if (window != this) {
            window->hide();
        }
    }
    event->accept();
    QCoreApplication::quit();
}

} // namespace mzc
