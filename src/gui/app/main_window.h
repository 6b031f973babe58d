#pragma once

#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/link/port_selection.h"
#include "core/link/serial_port_list.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace mzc {

class AppearanceChoice;

class AboutBox;
class BackupsDialog;
class BandFrame;
class CableWatch;
class CalibrationLock;
class ChannelFileCommands;
class ChannelSetCommands;
class CheckPanel;
class ChannelRowCommands;
class CommandTable;
class RecentFilesMenu;
class SerialDeviceWatcher;
class StatusLine;
class DialogSet;
class DiagnoseDialog;
class DoctorRunner;
class SupportBundleCommand;
class ChannelGrid;
class FileDialogs;
class FunctionPanel;
class LanguageController;
class LinkSession;
class LinkLabel;
class PlanCommands;
class PortMenu;
class ProjectCommands;
class Prompter;
class FleetWriteDialog;
struct FleetWriteSource;
class BenchDialog;
struct BenchSource;
class CompareRadioDialog;
class LogDatabaseDialog;
class RadioUpdateDialog;
struct LogEntry;
class ProgrammingLogDialog;
class TransferLog;
class WindowLog;
class TransferController;
class UndoCommands;
class WindowSettings;

// What the main window uses that tests replace. Null or empty members take the
// program's own: message boxes owned by the window, the system's file dialogs,
// the parameter file in the per-user configuration folder, the system's ports.
struct MainWindowServices {
    Prompter* prompter = nullptr;
    FileDialogs* fileDialogs = nullptr;
    QString parameterPath;
    PortSelection::Opener portOpener; // empty: serial devices and the virtual radio
    SerialPortLister portLister;      // empty: the serial ports present on this computer
    QString backupFolder;             // empty: the per-user data folder's backups
    // Folders of by-id style links whose ports count as plugged in (a virtual
    // radio announces itself there); empty: those named by MZC216_WATCH_DIR.
    QStringList watchFolders;
};

// The main window "Form1": the channel grid, the band and function-settings
// frames, menus, tool bar, status line and progress bar. It owns the editing
// state of the radio and the radio link, restores the editing lock, the port and
// the interface language from the parameter file when it opens, keeps every
// successful read as a backup, and saves them
// when it closes. A USB cable is remembered by what it is (its serial number or
// stable name), so the next start finds it on whatever socket it is plugged into.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    using Services = MainWindowServices;
    explicit MainWindow(const Services& services = Services(), QWidget* parent = nullptr);
    ~MainWindow() override;

    EditingState& editingState() { return state_; }
    EditHistory& history() { return history_; }
    Prompter& prompter() { return *prompter_; }
    LanguageController& languages() { return *languages_; }
    // View → light, dark or the desktop's appearance.
    AppearanceChoice& appearance() { return *appearance_; }
    LinkSession& session() { return *session_; }
    PortSelection& ports() { return *ports_; }
    PortMenu& portMenu() { return *portMenu_; }
    // Serial devices plugged in and pulled out while the window is open.
    SerialDeviceWatcher& deviceWatcher() { return *deviceWatcher_; }
    // Every command of the menus, the tool bar and the grid's context menu.
    CommandTable& commands() const { return *commands_; }
    ChannelGrid* grid() const { return grid_; }
    BandFrame* bandFrame() const { return bandFrame_; }
    FunctionPanel* functionPanel() const { return functionPanel_; }
    // The about box, made when first asked for.
    AboutBox* aboutBox();
    ProjectCommands& projectCommands() { return *project_; }
    ChannelFileCommands& channelFileCommands() { return *channelFiles_; }
    // File → New from channel set.
    ChannelSetCommands& channelSetCommands() { return *channelSets_; }
    // The plan check's dock.
    CheckPanel* checkPanel() const { return checkPanel_; }
    ChannelRowCommands& channelRowCommands() { return *channelRows_; }
    RecentFilesMenu& recentFilesMenu() { return *recentFilesMenu_; }
    DialogSet& dialogs() { return *dialogs_; }
    CalibrationLock& calibrationLock() { return *calibrationLock_; }

    bool isEditingLocked() const;
    bool hasUnsavedChanges() const;

    // Opens a project file, or imports a channel list (".csv") into a new project,
    // after the unsaved-changes question: a file named at start-up or dropped on
    // the window. A file that cannot be opened is said; the window stays as it was.
    bool openFile(const QString& path);
    // The transfer commands; the command table has ended any open edit before them.
    void readRadio();
    void writeRadio();
    // Writes, then reads the radio back and says whether it holds what was written.
    void writeAndVerify();
    // The dialog that writes the current image to one radio after another, or to several at once.
    void writeToSeveralRadios();
    // Ends the running read, write or write and verify (Cancel, Escape).
    void cancelTransfer();
    TransferController& transfers() { return *transfers_; }
    // The dialog of Write to several radios, made when first asked for.
    FleetWriteDialog* fleetWriteDialog();
    // File → Backups…: the reads kept as backups.
    void showBackups();
    // The backups dialog, made when first asked for.
    BackupsDialog* backupsDialog();
    // Opens a backup after the unsaved-changes question; the project has no file afterwards.
    bool openBackup(const QString& path);
    // Where the reads are kept.
    const QString& backupFolder() const { return backupFolder_; }
    // The programming log every transfer of the window is kept in.
    WindowLog& programmingLog() { return *log_; }
    // File → Programming log…: the records of the log.
    void showProgrammingLog();
    ProgrammingLogDialog* programmingLogDialog();
    // Programming → Programming log database…: where the log is kept.
    void chooseLogDatabase();
    LogDatabaseDialog* logDatabaseDialog();
    // Writes the editor's plan with the unit values of a record to the window's
    // port, verified and logged (Program this unit again).
    bool programUnitAgain(const LogEntry& entry);
    // Programming → Bench…: the window's plan programmed into a job's units, radio after radio.
    void programBench();
    BenchDialog* benchDialog();
    // Programming → Update channels…: the plan written to a radio that keeps its own values.
    void updateChannels();
    RadioUpdateDialog* radioUpdateDialog();
    // Programming → Compare with radio: the radio's differences from the editor, the editor unchanged.
    void compareWithRadio();
    CompareRadioDialog* compareRadioDialog();
    // Locks or unlocks the editing of the table, the band and the function settings.
    void setEditingLocked(bool locked);
    // Whether the commands that talk to the radio may start (no session runs).
    bool sessionCommandsEnabled() const { return sessionCommandsEnabled_; }
    void showHelp();
    // Communication port → Diagnose…: the connection doctor for a port.
    void diagnoseConnection();
    DiagnoseDialog* diagnoseDialog();
    // Runs the connection doctor without holding up the window.
    DoctorRunner& doctorRunner() { return *doctorRunner_; }
    // Help → Save support bundle….
    void saveSupportBundle();
    SupportBundleCommand& supportBundle() { return *supportBundle_; }
    // Whether the window's reads and writes are traced (kept beside the parameter file).
    bool tracesSessions() const;
    void setTracesSessions(bool on);

    // Shows the function settings and the band of the editing state again
    // (after a read, an open or a loaded document).
    void refreshSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    void buildCommands();
    void connectParts();
    void startUp();
    void chooseBand(int position);
    void keepScanPriorityOnProgrammedChannel();
    // The read and write commands on while no transfer is busy.
    void applyCommandsEnabled(bool enabled);
    void writeParameters();
    void tellSavedPortFailure(const PortSelection::SavedPortFailure& failure);
    // The title: the project's file name (or Untitled), then the program's title,
    // with the modified mark while there are unsaved changes.
    void updateWindowTitle();
    void updateModifiedMark();
    void openRecentFile(const QString& path);
    // What a bench programs, or nothing after saying why (no project file, frequencies out of band).
    std::optional<BenchSource> benchSource();
    // The project file's full path for a record, when the window holds what it holds.
    QString savedProjectFile() const;

    EditingState state_;
    EditHistory history_{state_};
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_ = nullptr;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_ = nullptr;
    QString backupFolder_;
    // Before the settings and the port menu, which list the ports through it.
    std::unique_ptr<SerialDeviceWatcher> deviceWatcher_;
    std::unique_ptr<WindowSettings> settings_;

    CommandTable* commands_ = nullptr;
    std::unique_ptr<ChannelRowCommands> channelRows_;
    std::unique_ptr<UndoCommands> undo_;
    bool editingLocked_ = false;
    bool sessionCommandsEnabled_ = true;
    QToolBar* toolBar_ = nullptr;
    ChannelGrid* grid_ = nullptr;
    BandFrame* bandFrame_ = nullptr;
    FunctionPanel* functionPanel_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    LinkLabel* ownerLabel_ = nullptr;
    AboutBox* aboutBox_ = nullptr;

    std::unique_ptr<LanguageController> languages_;
    std::unique_ptr<AppearanceChoice> appearance_;
    std::unique_ptr<PortSelection> ports_;
    std::unique_ptr<LinkSession> session_;
    PortMenu* portMenu_ = nullptr;
    CableWatch* cableWatch_ = nullptr;
    std::unique_ptr<ProjectCommands> project_;
    std::unique_ptr<ChannelFileCommands> channelFiles_;
    std::unique_ptr<ChannelSetCommands> channelSets_;
    CheckPanel* checkPanel_ = nullptr;
    std::unique_ptr<PlanCommands> plans_;
    RecentFilesMenu* recentFilesMenu_ = nullptr;
    // The lock outlives the dialogs that use it; both go before the editing state.
    std::unique_ptr<CalibrationLock> calibrationLock_;
    std::unique_ptr<DialogSet> dialogs_;
    std::unique_ptr<TransferController> transfers_;
    FleetWriteDialog* fleetDialog_ = nullptr;
    BackupsDialog* backupsDialog_ = nullptr;
    std::unique_ptr<WindowLog> log_;
    TransferLog* transferLog_ = nullptr;
    ProgrammingLogDialog* logDialog_ = nullptr;
    LogDatabaseDialog* logDatabaseDialog_ = nullptr;
    BenchDialog* benchDialog_ = nullptr;
    RadioUpdateDialog* updateDialog_ = nullptr;
    CompareRadioDialog* compareDialog_ = nullptr;
    DoctorRunner* doctorRunner_ = nullptr;
    DiagnoseDialog* diagnoseDialog_ = nullptr;
    SupportBundleCommand* supportBundle_ = nullptr;
};

} // namespace mzc
