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
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuAssave = nullptr;
    QAction* mnuQuit = nullptr;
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
    QMenu* mnupro = nullptr;
    QAction* mnureadFre = nullptr;
    QAction* mnuwriteFre = nullptr;
    // The setting dialogs.
    QAction* mnudtmf = nullptr;
    QAction* keyEnactment = nullptr; // "Key_enactment"
    QAction* mnusetin = nullptr;
    QAction* mnudebug = nullptr;
    QAction* mnutestfre = nullptr;
    QMenu* mnuset = nullptr;
    QAction* mnulock = nullptr;
    QMenu* mnucom = nullptr;
    QMenu* mnuLanguage = nullptr;
    QAction* mnuChineseJ = nullptr;
    QAction* mnuChineseF = nullptr;
    QAction* mnuEnglish = nullptr;
    QMenu* mnuhelp = nullptr;
    QAction* mnumainhelp = nullptr;
    QAction* mnuabout = nullptr;

    // Tool bar "Toolbar1": buttons by position 1..7, the fourth a separator.
    QToolBar* toolbar = nullptr;
    QAction* buttonNew = nullptr;
    QAction* buttonOpen = nullptr;
    QAction* buttonSave = nullptr;
    QAction* buttonRead = nullptr;
    QAction* buttonWrite = nullptr;
    QAction* buttonTAnMa = nullptr; // hidden until the calibration lock opens

    // The read and write commands of the menu and the tool bar.
    QList<QAction*> sessionCommands() const;
    // The Edit menu's items that change the table (the editing lock disables them).
    QList<QAction*> channelCommands() const;
};

// Creates the menus and the tool bar of the window, with designed (Simplified)
// captions, shortcuts and tool bar icons.
MainActions createMainActions(QMainWindow& window);

} // namespace mzc
