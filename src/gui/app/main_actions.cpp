/*
 * Builds the main window's menu bar and tool bar by hand and returns pointers to every menu and
 * action in a MainActions. Each helper gives its object the control name as objectName and looks
 * up the caption under the form "Form1" by that same name, so the name is both the finding key and
 * the catalogue key. The window owns every action and the language group. Menus appear on the bar
 * in the order they are created. The struct only borrows the objects.
 */
#include "gui/app/main_actions.h"

#include "gui/app/toolbar_icons.h"
#include "gui/i18n/caption_catalogue.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace mzc {

namespace {

// Every caption of the main window is looked up under "Form1", so a control name missing from the
// catalogue shows whatever designedText returns for it.
QString designed(const char* control) {
    return designedText(QStringLiteral("Form1"), QString::fromLatin1(control));
}

// addMenu appends, so the order of these calls below is the order of the menus on the bar.
QMenu* menu(QMainWindow& window, const char* name) {
    auto* m = window.menuBar()->addMenu(designed(name));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// The action's parent is the window, which deletes it; the menu only lists it. The default empty
// key sequence leaves the item without a shortcut.
QAction* item(QMainWindow& window, QMenu* menu, const char* name, const QKeySequence& shortcut = {}) {
    auto* a = new QAction(designed(name), &window);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    menu->addAction(a);
    return a;
}

// Separators get names as well, so they can be found by objectName like the items.
void separator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); }

// The button's text is the bare key, and its tool tip is the catalogue's Toolbar1 entry at
// position. The calls below pass 1, 2, 3 and then 5, 6, 7, because position 4 belongs to the
// separator.
QAction* button(QMainWindow& window, QToolBar* bar, const char* key, ToolbarIcon icon, int position) {
    auto* a = new QAction(toolbarIcon(icon), QString::fromLatin1(key), &window);
    a->setObjectName(QString::fromLatin1(key));
    a->setToolTip(designedText(QStringLiteral("Form1"), QStringLiteral("Toolbar1"), CaptionProperty::ToolTip,
                               position));
    bar->addAction(a);
    return a;
}

} // namespace

// The tool bar's read and write are separate QActions from the menu's, so both pairs are listed to
// switch them off together.
QList<QAction*> MainActions::sessionCommands() const {
    return {readAction, writeAction, writeVerifyAction, writeFleetAction, buttonRead, buttonWrite};
}

// Copy and Select All are left out because they do not change the table.
QList<QAction*> MainActions::channelCommands() const {
    return {cutAction,           pasteAction,         emptyChannelAction, insertChannelAction,
            deleteChannelAction, moveUpAction,        moveDownAction};
}

MainActions createMainActions(QMainWindow& window) {
    MainActions a;
    a.fileMenu = menu(window, "mnuFile");
    a.newAction = item(window, a.fileMenu, "mnuNew", QKeySequence::New);
    a.openAction = item(window, a.fileMenu, "mnuOpen", QKeySequence::Open);
    // A submenu of File rather than of the menu bar, so the menu() helper does not fit and the
    // name is set here.
    a.recentFilesMenu = a.fileMenu->addMenu(designed("mnuRecent"));
    a.recentFilesMenu->setObjectName(QStringLiteral("mnuRecent"));
    a.clearRecentFilesAction = item(window, a.recentFilesMenu, "mnuRecentClear");
    a.saveAction = item(window, a.fileMenu, "mnuAssave", QKeySequence::Save);
    // Save As has no standard key sequence that this code uses, so Ctrl+Shift+S is given
    // explicitly.
    a.saveAsAction = item(window, a.fileMenu, "mnuSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    a.backupsAction = item(window, a.fileMenu, "mnuBackups");
    separator(a.fileMenu, "mnuFileLine1");
    a.importChannelsAction = item(window, a.fileMenu, "mnuImportChannels");
    a.exportChannelsAction = item(window, a.fileMenu, "mnuExportChannels");
    separator(a.fileMenu, "mnuFileLine2");
    a.printAction = item(window, a.fileMenu, "mnuPrint", QKeySequence::Print);
    a.exportPdfAction = item(window, a.fileMenu, "mnuExportPdf");
    a.planAllChannelsAction = item(window, a.fileMenu, "mnuPlanAllChannels");
    // Checkable: the item itself holds the plan choice between runs of the command.
    a.planAllChannelsAction->setCheckable(true);
    separator(a.fileMenu, "mnuline");
    a.quitAction = item(window, a.fileMenu, "mnuQuit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    a.editMenu = menu(window, "mnuEdit");
    a.undoAction = item(window, a.editMenu, "mnuUndo", QKeySequence::Undo);
    a.redoAction = item(window, a.editMenu, "mnuRedo");
    // setShortcuts replaces the empty shortcut set by item(); the first sequence is the one the
    // menu shows.
    a.redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    separator(a.editMenu, "mnuEditLine1");
    a.cutAction = item(window, a.editMenu, "mnuCut", QKeySequence::Cut);
    a.copyAction = item(window, a.editMenu, "mnuCopy", QKeySequence::Copy);
    a.pasteAction = item(window, a.editMenu, "mnuPaste", QKeySequence::Paste);
    // The Delete key empties the current channel rather than removing the row.
    a.emptyChannelAction = item(window, a.editMenu, "mnuEmptyChannel", QKeySequence::Delete);
    a.insertChannelAction = item(window, a.editMenu, "mnuInsertChannel");
    a.deleteChannelAction = item(window, a.editMenu, "mnuDeleteChannel");
    a.moveUpAction = item(window, a.editMenu, "mnuMoveUp", QKeySequence(Qt::CTRL | Qt::Key_Up));
    a.moveDownAction = item(window, a.editMenu, "mnuMoveDown", QKeySequence(Qt::CTRL | Qt::Key_Down));
    separator(a.editMenu, "mnuEditLine2");
    a.selectAllAction = item(window, a.editMenu, "mnuSelectAll", QKeySequence::SelectAll);

    a.programmingMenu = menu(window, "mnupro");
    a.readAction = item(window, a.programmingMenu, "mnureadFre", QKeySequence(Qt::CTRL | Qt::Key_R));
    a.writeAction = item(window, a.programmingMenu, "mnuwriteFre", QKeySequence(Qt::CTRL | Qt::Key_W));
    a.writeVerifyAction = item(window, a.programmingMenu, "mnuWriteVerify");
    a.writeFleetAction = item(window, a.programmingMenu, "mnuWriteFleet");
    separator(a.programmingMenu, "mnuline1");
    a.optionalFunctionsAction = item(window, a.programmingMenu, "mnudtmf");
    a.keySettingsAction = item(window, a.programmingMenu, "Key_enactment");
    a.embeddedInfoAction = item(window, a.programmingMenu, "mnusetin");
    a.calibrationAction = item(window, a.programmingMenu, "mnudebug");
    a.testFrequenciesAction = item(window, a.programmingMenu, "mnutestfre");

    a.settingsMenu = menu(window, "mnuset");
    a.lockAction = item(window, a.settingsMenu, "mnulock");
    a.lockAction->setCheckable(true);

    // Created empty; it gets no items here.
    a.communicationPortMenu = menu(window, "mnucom");

    a.languageMenu = menu(window, "mnuLanguage");
    a.simplifiedChineseAction = item(window, a.languageMenu, "mnuChineseJ");
    a.traditionalChineseAction = item(window, a.languageMenu, "mnuChineseF");
    a.englishAction = item(window, a.languageMenu, "mnuEnglish");
    // A QActionGroup is exclusive by default, so checking one language unchecks the other two.
    auto* languages = new QActionGroup(&window);
    for (QAction* language : {a.simplifiedChineseAction, a.traditionalChineseAction, a.englishAction}) {
        language->setCheckable(true);
        languages->addAction(language);
    }

    a.helpMenu = menu(window, "mnuhelp");
    // The caption names F1 itself, so the key is a window shortcut rather than
    // the item's, which would show it twice.
    a.helpAction = item(window, a.helpMenu, "mnumainhelp");
    // Parented to the window, so F1 works wherever the focus is in it. Connecting to trigger runs
    // the same handlers as choosing the menu item.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    f1->setObjectName(QStringLiteral("mnumainhelpKey"));
    QObject::connect(f1, &QShortcut::activated, a.helpAction, &QAction::trigger);
    a.aboutAction = item(window, a.helpMenu, "mnuabout");

    // Fixed in place: it cannot be moved or floated, and with its toggle action hidden and no
    // context menu the user cannot hide it.
    a.toolbar = window.addToolBar(QString());
    a.toolbar->setObjectName(QStringLiteral("Toolbar1"));
    a.toolbar->setMovable(false);
    a.toolbar->setFloatable(false);
    a.toolbar->toggleViewAction()->setVisible(false);
    a.toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    a.toolbar->setIconSize(QSize(24, 24));
    a.buttonNew = button(window, a.toolbar, "new", ToolbarIcon::New, 1);
    a.buttonOpen = button(window, a.toolbar, "open", ToolbarIcon::Open, 2);
    a.buttonSave = button(window, a.toolbar, "save", ToolbarIcon::Save, 3);
    a.toolbar->addSeparator()->setObjectName(QStringLiteral("Toolbar1Separator"));
    a.buttonRead = button(window, a.toolbar, "read", ToolbarIcon::Read, 5);
    a.buttonWrite = button(window, a.toolbar, "write", ToolbarIcon::Write, 6);
    a.relockButton = button(window, a.toolbar, "TAnMa", ToolbarIcon::Relock, 7);
    // The relock button exists from the start, so it keeps its place as the seventh button when it
    // is shown.
    a.relockButton->setVisible(false);
    return a;
}

} // namespace mzc
