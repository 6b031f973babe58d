#pragma once

#include "gui/app/command_table.h"

namespace mzc {

class CalibrationLock;
class ChannelFileCommands;
class ChannelRowCommands;
class DialogSet;
class EditHistory;
class LanguageController;
class MainWindow;
class PlanCommands;
class ProjectCommands;
class UndoCommands;

// What the main window's commands run on.
struct MainCommandParts {
    MainWindow& window;
    ProjectCommands& project;
    ChannelFileCommands& channelFiles;
    PlanCommands& plans;
    ChannelRowCommands& channelRows;
    UndoCommands& undo;
    EditHistory& history;
    DialogSet& dialogs;
    LanguageController& languages;
    CalibrationLock& calibrationLock;
};

// Every command of the main window "Form1", one row each, and the changes
// their conditions follow.
void addMainCommands(CommandTable& table, const MainCommandParts& parts);

// Where the commands are shown: the menu bar, the tool bar "Toolbar1" and the
// channel grid's context menu.
QList<CommandPlace> mainMenus();
QList<CommandPlace> mainToolBar();
QList<CommandPlace> gridContextMenu();

} // namespace mzc
