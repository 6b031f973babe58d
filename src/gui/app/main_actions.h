#pragma once

#include <QList>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace mzc {

// The menu bar and the tool bar of the main window. Every menu, item and tool
// bar button carries its control name as objectName; their captions come from
// the catalogue.
struct MainActions {
    QMenu* fileMenu = nullptr; // "mnuFile"
    QAction* newAction = nullptr; // "mnuNew"
    QAction* openAction = nullptr; // "mnuOpen"
    QMenu* recentFilesMenu = nullptr; // "mnuRecent": the recent files, then Clear list
    QAction* clearRecentFilesAction = nullptr; // "mnuRecentClear"
    QAction* saveAction = nullptr; // "mnuAssave"
    QAction* saveAsAction = nullptr; // "mnuSaveAs"
    QAction* backupsAction = nullptr; // "mnuBackups": the reads kept as backups
    QAction* importChannelsAction = nullptr; // "mnuImportChannels"
    QAction* exportChannelsAction = nullptr; // "mnuExportChannels"
    QAction* printAction = nullptr; // "mnuPrint": the channel plan
    QAction* exportPdfAction = nullptr; // "mnuExportPdf"
    QAction* planAllChannelsAction = nullptr; // "mnuPlanAllChannels": the plan lists free channels too
    QAction* quitAction = nullptr; // "mnuQuit"
    // Edit: undo and redo of the editing state's steps, and whole channels.
    QMenu* editMenu = nullptr;            // "mnuEdit"
    QAction* undoAction = nullptr;        // "mnuUndo"
    QAction* redoAction = nullptr;        // "mnuRedo"
    QAction* cutAction = nullptr;         // "mnuCut"
    QAction* copyAction = nullptr;        // "mnuCopy"
    QAction* pasteAction = nullptr;       // "mnuPaste"
    QAction* selectAllAction = nullptr;   // "mnuSelectAll"
    QAction* emptyChannelAction = nullptr; // "mnuEmptyChannel"
    QAction* insertChannelAction = nullptr; // "mnuInsertChannel"
    QAction* deleteChannelAction = nullptr; // "mnuDeleteChannel"
    QAction* moveUpAction = nullptr;      // "mnuMoveUp"
    QAction* moveDownAction = nullptr;    // "mnuMoveDown"
    QMenu* programmingMenu = nullptr; // "mnupro"
    QAction* readAction = nullptr; // "mnureadFre"
    QAction* writeAction = nullptr; // "mnuwriteFre"
    QAction* writeVerifyAction = nullptr; // "mnuWriteVerify": write, read back, compare
    QAction* writeFleetAction = nullptr; // "mnuWriteFleet": the dialog that writes to several radios
    // The setting dialogs.
    QAction* optionalFunctionsAction = nullptr; // "mnudtmf"
    QAction* keySettingsAction = nullptr; // "Key_enactment"
    QAction* embeddedInfoAction = nullptr; // "mnusetin"
    QAction* calibrationAction = nullptr; // "mnudebug"
    QAction* testFrequenciesAction = nullptr; // "mnutestfre"
    QMenu* settingsMenu = nullptr; // "mnuset"
    QAction* lockAction = nullptr; // "mnulock"
    QMenu* communicationPortMenu = nullptr; // "mnucom"
    QMenu* languageMenu = nullptr; // "mnuLanguage"
    QAction* simplifiedChineseAction = nullptr; // "mnuChineseJ"
    QAction* traditionalChineseAction = nullptr; // "mnuChineseF"
    QAction* englishAction = nullptr; // "mnuEnglish"
    QMenu* helpMenu = nullptr; // "mnuhelp"
    QAction* helpAction = nullptr; // "mnumainhelp"
    QAction* aboutAction = nullptr; // "mnuabout"

    // Tool bar "Toolbar1": buttons by position 1..7, the fourth a separator.
    QToolBar* toolbar = nullptr;
    QAction* buttonNew = nullptr;
    QAction* buttonOpen = nullptr;
    QAction* buttonSave = nullptr;
    QAction* buttonRead = nullptr;
    QAction* buttonWrite = nullptr;
    QAction* relockButton = nullptr; // "buttonTAnMa", hidden until the calibration lock opens

    // The read and write commands of the menu and the tool bar (a session runs: off).
    QList<QAction*> sessionCommands() const;
    // The Edit menu's items that change the table (the editing lock disables them).
    QList<QAction*> channelCommands() const;
};

// Creates the menus and the tool bar of the window, with designed (Simplified)
// captions, shortcuts and tool bar icons.
MainActions createMainActions(QMainWindow& window);

} // namespace mzc
