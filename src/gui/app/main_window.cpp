/*
 * Builds and runs the program's main window. The constructor takes each injected service or makes
 * its own prompter, file dialogs, device watcher and settings. It then builds the widgets, the
 * command table and the signal connections, and applies the saved parameters in startUp. Every
 * part shares one editing state (state_) and one undo history (history_); the transfer controller,
 * dialogs and command helpers read and change them through references. Secondary dialogs are made
 * on first use by accessor methods, and the destructor tears parts down in a fixed order so
 * running checks and transfers end before what they use.
 */
#include "gui/app/main_window.h"

#include "core/bench/bench_radio_result.h"
#include "core/bench/log_detail.h"
#include "core/bench/known_radio.h"
#include "core/bench/log_site.h"
#include "core/bench/program_again.h"
#include "core/project/project_file.h"
#include "core/editor/band_choice.h"
#include "core/editor/calibration_lock.h"
#include "core/editor/channel_band_check.h"
#include "core/i18n/interface_texts.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/link/link_session.h"
#include "core/link/port_selection.h"
#include "core/link/serial_device_watcher.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/backup_store.h"
#include "core/project/parameter_file.h"
#include "core/project/recent_file_list.h"
#include "core/records/band_list.h"
#include "core/records/plan_check_gate.h"
#include "core/records/radio_identity.h"
#include "core/records/scan_priority_rules.h"
#include "gui/access/accessible_names.h"
#include "gui/app/about_box.h"
#include "gui/app/appearance.h"
#include "gui/app/band_frame.h"
#include "gui/app/cable_watch.h"
#include "gui/app/channel_file_commands.h"
#include "gui/app/channel_row_commands.h"
#include "gui/app/channel_set_commands.h"
#include "gui/app/check_panel.h"
#include "gui/app/command_table.h"
#include "gui/app/desktop_links.h"
#include "gui/app/doctor_runner.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/function_panel.h"
#include "gui/app/link_label.h"
#include "gui/app/main_commands.h"
#include "gui/app/menu_bar_guard.h"
#include "gui/app/plan_commands.h"
#include "gui/app/port_menu.h"
#include "gui/app/project_commands.h"
#include "gui/app/save_before_writing.h"
#include "gui/app/recent_files_menu.h"
#include "gui/app/status_line.h"
#include "gui/app/support_bundle_command.h"
#include "gui/app/transfer_controller.h"
#include "gui/app/transfer_log.h"
#include "gui/app/undo_commands.h"
#include "gui/app/window_log.h"
#include "gui/app/window_settings.h"
#include "gui/dialogs/backups_dialog.h"
#include "gui/dialogs/bench_dialog.h"
#include "gui/dialogs/compare_radio_dialog.h"
#include "gui/dialogs/diagnose_dialog.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/dialogs/log_database_dialog.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/dialogs/programming_log_dialog.h"
#include "gui/dialogs/radio_update_dialog.h"
#include "gui/dialogs/scrolling_panel.h"
#include "gui/editor/channel_grid.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/language_controller.h"
#include "gui/i18n/local_message_box.h"
#include "link_texts/link_texts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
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

namespace mzc {

// Member order matters here: languages_ and calibrationLock_ must exist before buildWindow, which
// adds windows to the language controller and gives the lock to the dialog set.
MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    // A prompter passed in is used as is; otherwise the window makes a message box prompter and
    // owns it through ownPrompter_, while prompter_ points at whichever one is used.
    if (services.prompter) {
        prompter_ = services.prompter;
    } else {
        ownPrompter_ = std::make_unique<LocalMessageBox>(this);
        prompter_ = ownPrompter_.get();
    }
    // Same choice as for the prompter: injected file dialogs, or system ones owned by the window.
    if (services.fileDialogs) {
        fileDialogs_ = services.fileDialogs;
    } else {
        ownFileDialogs_ = std::make_unique<SystemFileDialogs>();
        fileDialogs_ = ownFileDialogs_.get();
    }
    // The watcher lists ports through the injected lister when one is given and through the
    // system's port list otherwise; an empty folder list means the watched folders come from the
    // environment.
    deviceWatcher_ = std::make_unique<SerialDeviceWatcher>(
        services.portLister ? services.portLister : SerialPortLister(&availableSerialPorts),
        services.watchFolders.isEmpty() ? SerialDeviceWatcher::foldersFromEnvironment()
                                        : services.watchFolders);
    // An empty parameter path means the default one; the settings also get the watcher's lister,
    // so both see the same ports.
    settings_ = std::make_unique<WindowSettings>(
        services.parameterPath.isEmpty() ? ParameterFile::defaultPath() : services.parameterPath,
        deviceWatcher_->lister());
    backupFolder_ = services.backupFolder.isEmpty() ? BackupStore::defaultFolder() : services.backupFolder;

    session_ = std::make_unique<LinkSession>();
    ports_ = std::make_unique<PortSelection>(*prompter_);
    if (services.portOpener) {
        ports_->setOpener(services.portOpener);
    }
    // Every new transport reaches the session, including a null one. Only a non-null transport,
    // meaning a port that opened, is remembered as the cable in the settings, so closing a port
    // keeps the last remembered one.
    connect(ports_.get(), &PortSelection::transportChanged, this, [this](Transport* transport) {
        session_->setTransport(transport);
        if (transport) {
            settings_->rememberCable(ports_->checkedPort());
        }
    });
    // The recent file list is kept beside the parameter file, so a different parameter path moves
    // that list with it.
    project_ = std::make_unique<ProjectCommands>(state_, history_, *prompter_, *fileDialogs_, this,
                                                 RecentFileList::pathBeside(settings_->parameterPath()));
    channelFiles_ =
        std::make_unique<ChannelFileCommands>(state_, history_, *project_, *prompter_, *fileDialogs_, this);
    channelSets_ =
        std::make_unique<ChannelSetCommands>(state_, *project_, *channelFiles_, *prompter_,
                                             channelSetFolder(QCoreApplication::applicationDirPath()));
    plans_ = std::make_unique<PlanCommands>(state_, *project_, *prompter_, *fileDialogs_, this);
    languages_ = std::make_unique<LanguageController>(state_.channels);
    // The appearance choice is stored in a file named "appearance" in the parameter file's folder.
    appearance_ = std::make_unique<AppearanceChoice>(
        QFileInfo(settings_->parameterPath()).dir().filePath(QStringLiteral("appearance")));
    calibrationLock_ = std::make_unique<CalibrationLock>(state_);

    // The order is required: buildWindow makes the grid, status line and transfer controller that
    // buildCommands refers to, and startUp calls setEditingLocked, which refreshes commands_ and
    // so needs buildCommands done first.
    buildWindow();
    buildCommands();
    connectParts();
    startUp();
}

MainWindow::~MainWindow() {
    // No device arriving or leaving is handled while the window goes.
    delete cableWatch_;
    // A check still running ends before the ports it may open again.
    delete diagnoseDialog_;
    // The support bundle and doctor runner go after the diagnose dialog, which was given the
    // runner.
    delete supportBundle_;
    delete doctorRunner_;
    // Running transfers end before the ports and the prompter they use.
    delete fleetDialog_;
    // These dialogs are made on first use and may still be null here; deleting a null pointer does
    // nothing.
    delete benchDialog_;
    delete updateDialog_;
    delete compareDialog_;
    // Reset here rather than by member destruction, so the controller ends while the status line,
    // progress bar and cancel button it was given still exist.
    transfers_.reset();
    // The undo stack announces its clearing as it goes, after the members the
    // window's slots use are gone.
    QObject::disconnect(&history_.stack(), nullptr, this, nullptr);
    QObject::disconnect(&history_.stack(), nullptr, commands_, nullptr);
    // The widgets that show the editing state go before the state itself.
    delete checkPanel_;
    // takeCentralWidget hands the central widget back to the caller, so deleting it destroys the
    // grid, band frame and function panel now; QMainWindow's own destruction runs only after the
    // members, state_ and history_ among them, are gone.
    delete takeCentralWidget();
}

void MainWindow::buildWindow() {
    setAcceptDrops(true);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    // The grid edits the shared state and records its edits in the shared history.
    grid_ = new ChannelGrid(state_, history_, *prompter_, central);
    bandFrame_ = new BandFrame(central);
    functionPanel_ = new FunctionPanel(state_.functionSettings, history_, central);

    statusLine_ = new StatusLine(central);
    progressBar_ = new QProgressBar(central);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    progressBar_->setMinimumWidth(220);
    // Hidden until needed; it is passed to the transfer controller below together with the cancel
    // button.
    progressBar_->hide();
    followLanguage(progressBar_, [this] { progressBar_->setAccessibleName(tr("读写进度")); });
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
    // On a large font or a 200 % screen the band and settings scroll rather than
    // make the window taller than the screen.
    auto* sidePanel = new ScrollingPanel(side, central);
    sidePanel->setObjectName(QStringLiteral("SidePanel"));
    // Stretch 0 against the grid's 1: every extra pixel of width goes to the grid.
    top->addWidget(sidePanel, 0);
    // The status line takes the room left beside the owner's name (and, during a
    // transfer, the progress bar and the Cancel button); a text longer than that
    // is cut, never the window widened.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLine_, 1);
    bottom->addWidget(progressBar_);
    bottom->addWidget(cancelButton_);
    bottom->addWidget(ownerLabel_);
    auto* root = new QVBoxLayout(central);
    // Narrow margins, so that the window fits a 1920 x 1080 screen at 200 %.
    root->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(2);
    root->addLayout(top, 1);
    root->addLayout(bottom);
    setCentralWidget(central);
    // Docked outside the central widget, so the destructor deletes it separately.
    checkPanel_ = new CheckPanel(state_, history_, *grid_, this);
    addDockWidget(Qt::BottomDockWidgetArea, checkPanel_);

    languages_->addWindow(this);
    // The setting dialogs exist, hidden, from here to the end of the program;
    // the language applied at start-up reaches them like every other window.
    dialogs_ = std::make_unique<DialogSet>(state_, *calibrationLock_, *prompter_, this);
    dialogs_->setHistory(&history_);
    // A dialog made on first use takes the window's language as it joins.
    dialogs_->setCreationHook([this](QWidget* dialog) { languages_->addWindow(dialog); });
    // TransferParts holds plain pointers; all of them must outlive transfers_, which the
    // destructor ensures by resetting transfers_ before the central widget is deleted.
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
    // busyChanged(true) turns the session commands off through applyCommandsEnabled(false);
    // busyChanged(false) turns them back on.
    connect(transfers_.get(), &TransferController::busyChanged, this,
            [this](bool busy) { applyCommandsEnabled(!busy); });
    // The log is kept beside the parameter file, as the window's other settings.
    log_ = std::make_unique<WindowLog>(
        QFileInfo(settings_->parameterPath()).dir().filePath(QStringLiteral("programming-log.conf")),
        *prompter_);
    // The transfer log gets two callbacks, both called at record time. The first builds the site
    // from the checked port (an empty name when none is checked) and the watcher's present ports.
    // The second returns the image a write of the current state would send, with calibration
    // included when it is unlocked.
    transferLog_ = new TransferLog(
        *session_, *transfers_, *log_,
        [this] {
            const auto port = ports_->checkedPort();
            // The cable as the port menu knows it: the watcher's list of ports.
            LogSite site = LogSite::ofPort(port ? port->displayName() : QString(),
                                           deviceWatcher_->presentPorts());
            site.projectFile = savedProjectFile();
            return site;
        },
        [this] { return WriteRequest::of(state_.snapshot(), state_.calibrationUnlocked()).image; }, this);
    // After a read, the decoded image's identity is looked up in the programming log; a radio
    // programmed before gets a note about its last programming, and any other read gets an empty
    // note. With no log open (log() is null) there is never a note.
    transfers_->setReadNote([this](const SessionOutcome& outcome) {
        ProgrammingLog* programmingLog = log_->log();
        if (!programmingLog) {
            return QString();
        }
        const auto last = lastProgrammingOf(*programmingLog, identityOf(decodeImage(outcome.readImage())));
        return last ? recognitionNote(*last) : QString();
    });
    // Tracing starts as the settings say; setTracesSessions later changes the tracer and the
    // setting together.
    transfers_->tracer().setEnabled(settings_->traceSessions());
    // The busy callback tests transfers_ before using it, so it answers "not busy" whenever
    // transfers_ holds nothing.
    doctorRunner_ = new DoctorRunner(
        *ports_, deviceWatcher_->lister(), [this] { return transfers_ && transfers_->busy(); }, this);
    supportBundle_ = new SupportBundleCommand({*this, *prompter_, *fileDialogs_, *ports_, *doctorRunner_,
                                               transfers_->tracer(), *statusLine_, backupFolder_},
                                              this);
    // A transfer that kept a backup refreshes the backups list only when that dialog has been made
    // and is visible.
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
        // The dialog asks transfers_->fleetWriteSource() for what to write each time it needs it.
        fleetDialog_ = new FleetWriteDialog(
            *ports_, *prompter_, [this] { return transfers_->fleetWriteSource(); }, this);
        // Every radio written there is one record of the log.
        fleetDialog_->setWriteRecorder([this](const QString& port, const CodeplugImage& image,
                                              const PortWrite::Result& result, bool verifyRequested) {
            LogSite site = LogSite::ofPort(port, deviceWatcher_->presentPorts());
            site.projectFile = savedProjectFile();
            // A successful write gets an empty message and no detail code; a failed one gets the
            // port write message and a detail code, both depending on whether verifying was asked
            // for.
            LogEntry entry = logEntryFor(
                LogAction::Write, site, image, logOutcomeOf(result), logVerifiedOf(result, verifyRequested),
                result.succeeded() ? QString() : LinkTexts::portWriteMessage(result, verifyRequested));
            if (!result.succeeded()) {
                entry.detailCode = logDetailCode(result, verifyRequested);
            }
            log_->record(std::move(entry));
        });
        languages_->addWindow(fleetDialog_);
    }
    return fleetDialog_;
}

BackupsDialog* MainWindow::backupsDialog() {
    // Made on first use, as the about box.
    if (!backupsDialog_) {
        // Backups are opened through openBackup, so the busy check and the unsaved-changes
        // question apply there too.
        backupsDialog_ = new BackupsDialog(
            backupFolder_, [this](const QString& path) { return openBackup(path); }, *prompter_, this);
        languages_->addWindow(backupsDialog_);
    }
    return backupsDialog_;
}

ProgrammingLogDialog* MainWindow::programmingLogDialog() {
    // Made on first use; it retranslates itself.
    if (!logDialog_) {
        // The log dialog can program a unit again through programUnitAgain and choose another log
        // through the log database dialog.
        logDialog_ = new ProgrammingLogDialog(
            *log_, *prompter_, *fileDialogs_, [this](const LogEntry& entry) { programUnitAgain(entry); },
            [this] { chooseLogDatabase(); }, this);
        // A log chosen there is listed at once.
        connect(logDatabaseDialog(), &QDialog::accepted, logDialog_, &ProgrammingLogDialog::refresh);
    }
    return logDialog_;
}

void MainWindow::showProgrammingLog() {
    programmingLogDialog()->present();
}

LogDatabaseDialog* MainWindow::logDatabaseDialog() {
    if (!logDatabaseDialog_) {
        logDatabaseDialog_ = new LogDatabaseDialog(*log_, *prompter_, *fileDialogs_, this);
        // Application-modal: while the log choice is open, no other window of the program takes
        // input.
        logDatabaseDialog_->setWindowModality(Qt::ApplicationModal);
    }
    return logDatabaseDialog_;
}

void MainWindow::chooseLogDatabase() {
    logDatabaseDialog()->present();
}

// Example: an untitled project gives an empty path, and so does a saved file edited since its last
// save; only a saved file without changes gives its absolute path.
QString MainWindow::savedProjectFile() const {
    // A record names the project file only for content that file holds.
    return project_->filePath().isEmpty() || project_->hasUnsavedChanges()
               ? QString()
               : QFileInfo(project_->filePath()).absoluteFilePath();
}

// Returns true only when a write has started. Each refusal (busy, not saved, no plan, no port,
// answer No, plan check) returns false before anything is sent.
bool MainWindow::programUnitAgain(const LogEntry& entry) {
    // An edit still open in a cell goes into the state before the save check reads it.
    grid_->finishEdit();
    if (transfers_->busy()) {
        return false;
    }
    if (!saveBeforeWriting(*project_, *prompter_, toolNameOf(QCoreApplication::translate("mzc::ProgrammingLogDialog", "再次编程此单元(&P)")), false)) {
        return false;
    }
    // The plan is built from the log entry and the folder of the current project file (empty for
    // an untitled project); the variant holds either a refusal reason as text or the plan.
    const auto planned =
        programAgainPlan(entry, project_->filePath().isEmpty() ? QString() : QFileInfo(project_->filePath()).path());
    if (const auto* reason = std::get_if<QString>(&planned)) {
        prompter_->localMessageBox(*reason, MessageType::Warning, {});
        return false;
    }
    const ProgramAgainPlan& plan = std::get<ProgramAgainPlan>(planned);
    const auto port = ports_->checkedPort();
    if (!port) {
        prompter_->localMessageBox(
            QCoreApplication::translate("mzc::MainWindow",
                                        "没有选择通信端口。请在“通信端口”菜单中选择连接对讲机的端口，再次编程此单元。"),
            MessageType::Information, {});
        return false;
    }
    const UnitValues& unit = entry.unitValues;
    QStringList who{unit.unit.isEmpty() ? QCoreApplication::translate("mzc::MainWindow", "这条记录的单元")
                                        : QCoreApplication::translate("mzc::MainWindow", "单元 %1").arg(unit.unit)};
    if (!unit.idCode.isEmpty()) {
        who << QCoreApplication::translate("mzc::MainWindow", "ID 码 %1").arg(unit.idCode);
    }
    if (!unit.infoLine1.isEmpty()) {
        who << QCoreApplication::translate("mzc::MainWindow", "信息行 1 “%1”").arg(unit.infoLine1);
    }
    QString question =
        QCoreApplication::translate("mzc::MainWindow",
                                    "把%1写入端口 %2 上的对讲机吗？\n工程文件：%3\n客户：%4　任务：%5")
            .arg(who.join(QCoreApplication::translate("mzc::MainWindow", "，")), port->displayName(),
                 QDir::toNativeSeparators(plan.job.projectPath), entry.customer, entry.job);
    // When the project file changed after this unit was programmed, the question adds a warning
    // with the record's time, shown in local time in the interface language's short format.
    if (plan.fileChanged) {
        question += u'\n' + QCoreApplication::translate(
                                "mzc::MainWindow",
                                "注意：这个工程文件在 %1 为此单元编程之后已被修改，对讲机将得到它现在的内容。")
                                .arg(QLocale(interfaceLocale(uiLanguage()))
                                         .toString(entry.at.toLocalTime(), QLocale::ShortFormat));
    }
    // The second button is the default, so Enter answers No; only an explicit Yes goes on.
    if (prompter_->localMessageBox(question, MessageType::YesNoQuestion + MessageType::SecondButtonDefault, {}) !=
        ButtonId::Yes) {
        return false;
    }
    // The plan is checked against the job's values for index 0, the same values the request below
    // sends.
    if (!planAllowsWrite(checkPlan(plan.job.valuesFor(0)), *prompter_)) {
        return false;
    }
    WriteRequest request;
    request.values = plan.job.valuesFor(0);
    request.image = plan.image;
    // The transfer log learns the unit, customer, job and project of the next write before it
    // starts; if writeAndVerify refuses to start, the note is cleared so a later write is not
    // recorded under these names.
    transferLog_->setNextWrite(
        TransferLog::NextWrite{plan.image, unit.unit, entry.customer, entry.job, plan.job.projectPath});
    if (!transfers_->writeAndVerify(request)) {
        transferLog_->setNextWrite(std::nullopt);
        return false;
    }
    return true;
}

// The last argument to saveBeforeWriting is true here and false in the other callers.
std::optional<BenchSource> MainWindow::benchSource() {
    if (!saveBeforeWriting(*project_, *prompter_, toolNameOf(commands_->action(QStringLiteral("mnuBench"))->text()), true)) {
        return std::nullopt;
    }
    // The rule of a write, checked once for the job (each radio's band is checked again).
    if (!transfers_->fleetWriteSource()) {
        return std::nullopt;
    }
    // The radios get what the saved file holds, which is what the log names.
    const QString path = project_->filePath();
    StateSnapshot saved;
    // The file is read from disk rather than taken from state_, so a file that fails to read stops
    // the bench with its failure text.
    const ProjectFile::ReadResult read = ProjectFile::open(path, saved);
    if (read.error != ProjectFile::ReadError::None) {
        prompter_->localMessageBox(ProjectFile::readFailureText(path, read), MessageType::Warning, {});
        return std::nullopt;
    }
    // The calibration flag follows the current unlock state, even though the values come from the
    // saved file.
    const WriteRequest request = WriteRequest::of(saved, state_.calibrationUnlocked());
    return BenchSource{QFileInfo(path).absoluteFilePath(), request.values, request.sendCalibration};
}

DiagnoseDialog* MainWindow::diagnoseDialog() {
    // Made on first use; it retranslates itself.
    if (!diagnoseDialog_) {
        // The diagnose dialog reads and switches session tracing through this window's getter and
        // setter.
        diagnoseDialog_ = new DiagnoseDialog(
            *doctorRunner_, *ports_, deviceWatcher_->lister(),
            {[this] { return tracesSessions(); }, [this](bool on) { setTracesSessions(on); }}, this);
    }
    return diagnoseDialog_;
}

void MainWindow::diagnoseConnection() {
    diagnoseDialog()->present();
}

void MainWindow::saveSupportBundle() {
    supportBundle_->save();
}

bool MainWindow::tracesSessions() const {
    return transfers_->tracer().enabled();
}

// Nothing happens when the value does not change. Otherwise the tracer switches at once; if saving
// the setting fails, that is only logged, and the tracer keeps the new value for this run.
void MainWindow::setTracesSessions(bool on) {
    if (on == tracesSessions()) {
        return;
    }
    transfers_->tracer().setEnabled(on);
    if (const auto error = settings_->setTraceSessions(on)) {
        qWarning("Cannot keep the trace setting: %s", qUtf8Printable(*error));
    }
}

BenchDialog* MainWindow::benchDialog() {
    // Made on first use; it retranslates itself.
    if (!benchDialog_) {
        benchDialog_ = new BenchDialog(
            *ports_, *prompter_, *fileDialogs_, *log_, [this] { return benchSource(); }, this);
        // The bench dialog follows serial devices arriving and leaving through the same watcher as
        // the port menu.
        benchDialog_->followDevices(*deviceWatcher_);
    }
    return benchDialog_;
}

// The scan priority rule runs (and may show its message) before the dialog opens.
void MainWindow::programBench() {
    if (transfers_->busy()) {
        return;
    }
    keepScanPriorityOnProgrammedChannel();
    benchDialog()->present();
}

RadioUpdateDialog* MainWindow::radioUpdateDialog() {
    if (!updateDialog_) {
        // The update source is the current state, not the saved file, with calibration never sent
        // (false); the project path is given only when savedProjectFile() finds the file matches
        // the state.
        updateDialog_ = new RadioUpdateDialog(
            *ports_, *prompter_, *log_, backupFolder_,
            [this] {
                return std::optional<UpdateSource>(
                    UpdateSource{WriteRequest::of(state_.snapshot(), false).values, savedProjectFile()});
            },
            this);
        // A finished update refreshes the backups list only when that dialog has been made and is
        // visible.
        connect(updateDialog_, &RadioUpdateDialog::updateFinished, this, [this] {
            if (backupsDialog_ && backupsDialog_->isVisible()) {
                backupsDialog_->refresh();
            }
        });
    }
    return updateDialog_;
}

// The order is: refuse while busy, apply the scan priority rule, require a save, then open the
// dialog.
void MainWindow::updateChannels() {
    if (transfers_->busy()) {
        return;
    }
    keepScanPriorityOnProgrammedChannel();
    if (!saveBeforeWriting(*project_, *prompter_,
                           toolNameOf(commands_->action(QStringLiteral("mnuUpdateChannels"))->text()), false)) {
        return;
    }
    radioUpdateDialog()->present();
}

CompareRadioDialog* MainWindow::compareRadioDialog() {
    if (!compareDialog_) {
        // The comparison is taken against a snapshot of the current editing state, unsaved edits
        // included.
        compareDialog_ = new CompareRadioDialog(
            *ports_, *prompter_, [this] { return state_.snapshot(); }, this);
    }
    return compareDialog_;
}

void MainWindow::compareWithRadio() {
    if (transfers_->busy()) {
        return;
    }
    compareRadioDialog()->compare();
}

void MainWindow::showBackups() {
    backupsDialog()->present();
}

bool MainWindow::openBackup(const QString& path) {
    grid_->finishEdit();
    // A write sends the image it began with: the window must keep showing it.
    if (transfers_->busy()) {
        prompter_->localMessageBox(
            QCoreApplication::translate("mzc::MainWindow",
                                        "正在与对讲机通信。请等传输结束（或按 Esc 取消）后再打开备份。"),
            MessageType::Information, {});
        return false;
    }
    if (!project_->confirmDiscardChanges()) {
        return false;
    }
    // On success the band frame and function panel are redrawn from the newly opened state.
    const bool opened = project_->openCopy(path);
    if (opened) {
        refreshSettings();
    }
    return opened;
}

void MainWindow::buildCommands() {
    // Row commands ask isEditingLocked each time they need it instead of keeping a copy of the
    // lock.
    channelRows_ = std::make_unique<ChannelRowCommands>(state_, history_, *grid_, *prompter_,
                                                        [this] { return isEditingLocked(); });
    undo_ = std::make_unique<UndoCommands>(history_, *statusLine_);
    commands_ = new CommandTable(*this);
    // An edit in progress in the grid ends before any command reads or changes the state.
    commands_->setBeforeEachCommand([this] { grid_->finishEdit(); });
    addMainCommands(*commands_, {*this, *project_, *channelFiles_, *plans_, *channelRows_, *undo_, history_,
                                 *dialogs_, *languages_, *calibrationLock_});
    // The menu bar is filled from the places mainMenus() lists; the tool bar and the grid's
    // context menu follow the same way below.
    commands_->fillMenuBar(*menuBar(), mainMenus());
    new MenuBarGuard(menuBar());
    // Fixed tool bar: it cannot be moved, floated or hidden, either through its toggle action or
    // through a context menu.
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("Toolbar1"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->toggleViewAction()->setVisible(false);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar_->setIconSize(QSize(24, 24));
    commands_->fillToolBar(*toolBar_, mainToolBar());
    commands_->fillContextMenu(*grid_, gridContextMenu());
    // A recent file is opened through commands_->dispatch, the same way as the table's own
    // commands, rather than by calling openRecentFile directly.
    recentFilesMenu_ = new RecentFilesMenu(
        commands_->menu(QStringLiteral("mnuRecent")), commands_->action(QStringLiteral("mnuRecentClear")),
        *project_,
        [this](const QString& path) { commands_->dispatch([this, path] { openRecentFile(path); }); }, this);
    // The port menu fills the "mnucom" menu; the diagnose command stays after the listed ports.
    portMenu_ =
        new PortMenu(commands_->menu(QStringLiteral("mnucom")), *ports_, this, settings_->portLister());
    portMenu_->setTrailingActions({commands_->action(QStringLiteral("mnuDiagnose"))});
    // The cable watch asks the same busy question as the doctor runner, with the same null check.
    cableWatch_ = new CableWatch({*deviceWatcher_, *ports_, *portMenu_, *statusLine_, *settings_,
                                  [this] { return transfers_ && transfers_->busy(); }},
                                 this);
    // Once every action exists, one refresh sets their enabled states.
    commands_->refresh();
}

void MainWindow::connectParts() {
    connect(project_.get(), &ProjectCommands::documentChanged, this, &MainWindow::updateWindowTitle);
    connect(&history_.stack(), &QUndoStack::indexChanged, this, &MainWindow::updateModifiedMark);
    connect(languages_.get(), &LanguageController::languageChanged, this, &MainWindow::updateWindowTitle);
    connect(ownerLabel_, &LinkLabel::clicked, this, &openMakerPage);
    connect(bandFrame_, &BandFrame::bandChosen, this, &MainWindow::chooseBand);
    // Any change of the records redraws the band frame and the function panel.
    connect(&state_, &EditingState::recordsChanged, this, &MainWindow::refreshSettings);
    // Emptying the channels runs the scan priority rule, which may move a fixed priority channel
    // and say so.
    connect(&state_.channels, &ChannelTable::channelsEmptied, this,
            &MainWindow::keepScanPriorityOnProgrammedChannel);
}

void MainWindow::startUp() {
    // The channel table is formatted and the time-out list filled by the
    // widgets themselves; then, in order: the parameter file, the start-up
    // values, the language, the saved port, band 0 and the defaults.
    const Parameters parameters = settings_->readParameters();
    // 1 locks, 0 unlocks, and any other stored value leaves the lock as it is.
    if (parameters.lock == 1) {
        setEditingLocked(true);
    } else if (parameters.lock == 0) {
        setEditingLocked(false);
    }
    ports_->setSelectedPort(parameters.port);

    // Power calibration and key settings start from their defaults, and calibration always starts
    // locked, whatever the parameter file holds.
    state_.powerCalibration = PowerCalibration{};
    state_.keySettings = KeySettings{};
    state_.setCalibrationUnlocked(false);

    languages_->applyAtStartUp(static_cast<UiLanguage>(parameters.language));
    appearance_->applySaved();
    // The message waits for a zero-time timer, so it appears only after the event loop runs and
    // the window is shown.
    if (const QString unreadable = settings_->unreadableFilesText(); !unreadable.isEmpty()) {
        // Said once the window is up.
        QTimer::singleShot(0, this, [this, unreadable] {
            prompter_->localMessageBox(unreadable, MessageType::Information, {});
        });
    }

    // Opening the saved port can fail; tellSavedPortFailure decides between a status note and a
    // message.
    if (const auto failure = ports_->openSavedPort(parameters.port, settings_->savedPortName(parameters))) {
        tellSavedPortFailure(*failure);
    }

    // The first start fills most of the screen it needs (all channels where they fit);
    // later starts take the size and place the window had.
    resizeWithinScreen(*this, sizeHint());
    settings_->restoreGeometry(*this);

    loadBand(state_, 0);
    // These resets come after loadBand, so they override any value loadBand put in PF1 or the
    // function settings.
    state_.keySettings.pf1 = KeySettings{}.pf1;
    state_.functionSettings = FunctionSettings{};
    refreshSettings();
    // The start-up values count as saved, so a fresh start has no unsaved changes and no modified
    // mark.
    project_->markSaved();
    updateWindowTitle();
}

bool MainWindow::isEditingLocked() const {
    return editingLocked_;
}

bool MainWindow::hasUnsavedChanges() const {
    return project_->hasUnsavedChanges();
}

void MainWindow::setEditingLocked(bool locked) {
    editingLocked_ = locked;
    // The refresh runs first, so commands that read the lock follow it; then the band frame,
    // function panel and grid are turned off or on to match.
    commands_->refresh();
    bandFrame_->setEnabled(!locked);
    functionPanel_->setEnabled(!locked);
    grid_->setEnabled(!locked);
}

void MainWindow::refreshSettings() {
    bandFrame_->showBand(state_.functionSettings.model);
    functionPanel_->refresh();
}

void MainWindow::chooseBand(int position) {
    // The whole band choice is one undo step; the band frame is then redrawn from the model the
    // state holds afterwards.
    history_.record(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "频段")},
                    [&] { mzc::chooseBand(state_, position, *prompter_); });
    bandFrame_->showBand(state_.functionSettings.model);
}

void MainWindow::keepScanPriorityOnProgrammedChannel() {
    // Part of the step that emptied the channels (a step of its own before a write).
    std::optional<FixedPriorityMove> move;
    // move is set only when the stored rule moved the fixed priority channel.
    history_.record(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "扫描优先")}, [&] {
        move =
            ScanPriorityRules::keepFixedOnProgrammedChannel(state_.optionalFunctions, state_.channels.rows());
    });
    // An open Optional function dialog may show a fixed channel not yet stored.
    OptionalFunctionsDialog* optional = dialogs_->existingOptionalFunctions();
    // The open dialog's shown value is checked even when the stored rule already moved something,
    // but only one message is shown, and the stored move takes precedence.
    const auto shownMove = optional ? optional->keepShownPriorityOnProgrammedChannel() : std::nullopt;
    if (!move) {
        move = shownMove;
    }
    if (move) {
        prompter_->localMessageBox(ScanPriorityRules::moveText(*move), MessageType::Information, {});
    }
}

bool MainWindow::openFile(const QString& path) {
    grid_->finishEdit();
    if (!project_->confirmDiscardChanges()) {
        return false;
    }
    // Example: "list.CSV" counts as a channel list, because the suffix test ignores case; such a
    // file is imported into a new project, and any other file is opened as a project.
    const bool channelList = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    if (channelList && isEditingLocked()) {
        prompter_->localMessageBox(
            QCoreApplication::translate("mzc::MainWindow",
                                        "编辑已锁定：请先在“设置”菜单中解除锁定，再导入信道。"),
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
    if (project_->openRecentFile(path)) {
        refreshSettings();
    }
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
    // Example: dropping two files, a web link, or "notes.txt" gives an empty path; one local
    // "radio.DAT" gives its path.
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
    // Refused drags show as refused while a transfer runs, because no proposed action is accepted.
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
    // Checked again at the drop itself, since a transfer may have started during the drag.
    if (path.isEmpty() || transfers_->busy()) {
        return;
    }
    event->acceptProposedAction();
    // Questions and messages come once the drop has ended, not from inside it.
    QTimer::singleShot(0, this, [this, path] { openFile(path); });
}

void MainWindow::readRadio() {
    // A successful read replaces the whole editing state.
    if (!project_->confirmDiscardChanges()) {
        return;
    }
    transfers_->readRadio();
}

void MainWindow::writeRadio() {
    // Said before the write rather than changed quietly by the session.
    keepScanPriorityOnProgrammedChannel();
    transfers_->writeRadio();
}

void MainWindow::writeAndVerify() {
    if (transfers_->busy()) {
        return;
    }
    keepScanPriorityOnProgrammedChannel();
    transfers_->writeAndVerify();
}

void MainWindow::writeToSeveralRadios() {
    if (transfers_->busy()) {
        return;
    }
    keepScanPriorityOnProgrammedChannel();
    // The save comes after the scan priority rule, so a channel it moved is part of the saved
    // file.
    if (!saveBeforeWriting(*project_, *prompter_,
                           toolNameOf(commands_->action(QStringLiteral("mnuWriteFleet"))->text()), false)) {
        return;
    }
    // Checked once for the whole run: the dialog is modal, the plan stays as it is.
    if (transfers_->planAllowsWrite()) {
        fleetWriteDialog()->present();
    }
}

void MainWindow::cancelTransfer() {
    transfers_->cancel();
}

void MainWindow::showHelp() {
    openHelp(*prompter_);
}

void MainWindow::applyCommandsEnabled(bool enabled) {
    // The flag is stored first, then the tool bar and the whole "mnupro" menu are turned off or
    // on, and commands_->refresh() recomputes the table's states.
    sessionCommandsEnabled_ = enabled;
    toolBar_->setEnabled(enabled);
    commands_->menu(QStringLiteral("mnupro"))->menuAction()->setEnabled(enabled);
    commands_->refresh();
}

void MainWindow::tellSavedPortFailure(const PortSelection::SavedPortFailure& failure) {
    if (failure.error == PortOpenError::NotFound) {
        // A port that is gone is no reason to stop the start: the status line says
        // it until a port opens.
        statusLine_->keepNote(failure.text);
        // Single-shot: only the first transport change after start is checked. The note is
        // released only when a port opened, no transfer runs, and the status line still keeps this
        // same note; otherwise it stays.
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

void MainWindow::writeParameters() {
    Parameters p;
    // The lock is written as 1 or 0, the two values startUp reads; the port and language are
    // narrowed to quint8.
    p.lock = isEditingLocked() ? 1 : 0;
    p.port = static_cast<quint8>(ports_->selectedPort());
    p.language = static_cast<quint8>(uiLanguage());
    p.portName = ports_->selectedPortName();
    settings_->save(p, *this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    grid_->finishEdit();
    // Declining to discard changes ignores the event, so the window stays open and the parameters
    // are not written.
    if (!project_->confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    // Parameters are written only once closing is certain.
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
