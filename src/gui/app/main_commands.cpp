/*
 * Describes the main window's commands as data. addMainCommands registers each command under its
 * control name in a CommandTable, with the handler, keys, tool bar button and predicates for
 * enabled, checked and visible. mainMenus, mainToolBar and gridContextMenu only list places by
 * those names, so a command appears wherever its name is placed and behaves the same everywhere.
 * The table re-evaluates the predicates when the signals passed to refreshOn fire, so
 * addMainCommands must run before the place lists are used with that table.
 */
#include "gui/app/main_commands.h"

#include "core/editor/calibration_lock.h"
#include "core/editor/edit_history.h"
#include "core/i18n/ui_language.h"
#include "gui/app/about_box.h"
#include "gui/app/appearance.h"
#include "gui/app/channel_file_commands.h"
#include "gui/app/channel_row_commands.h"
#include "gui/app/channel_set_commands.h"
#include "gui/app/check_panel.h"
#include "gui/app/main_window.h"
#include "gui/app/plan_commands.h"
#include "gui/app/project_commands.h"
#include "gui/app/undo_commands.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/i18n/language_controller.h"

#include <QUndoStack>

namespace mzc {

using namespace Qt::Literals::StringLiterals;
using P = CommandPlace;

void addMainCommands(CommandTable& table, const MainCommandParts& p) {
    // The handlers keep the parts by value: a set of references, not the caller's struct.
    MainWindow& w = p.window;
    // The editing lock, checked when the table evaluates the predicate. It is also handed to the
    // channel-set commands below.
    const auto editable = [&w] { return !w.isEditingLocked(); };
    // True while no read or write session runs; it guards the commands that talk to the radio or
    // build a support bundle.
    const auto sessionIdle = [&w] { return w.sessionCommandsEnabled(); };
    // Shared by cut, paste, empty, insert, delete and the moves. Copy and Select All do not use
    // it, so they stay available when rows cannot change.
    const auto channelRows = [&rows = p.channelRows] { return rows.available(); };
    // Reads the check state of the plan item at the moment Print or Export PDF runs. The table
    // must therefore outlive these handlers.
    const auto plan = [&table] { return table.isChecked(QStringLiteral("mnuPlanAllChannels")); };
    // Builds one checked predicate per language item. The English item is checked whenever the
    // current language is neither Chinese variant, so some item is always checked. For example,
    // with now = Traditional only the Traditional item is true, and with any non-Chinese language
    // only English is true.
    const auto language = [](UiLanguage shown) {
        return [shown] {
            const UiLanguage now = uiLanguage();
            const bool chinese = now == Language::Simplified || now == Language::Traditional;
            return shown == Language::English ? !chinese : now == shown;
        };
    };
    using Check = CommandCheck;
    table.add({
        // File
        {.name = u"mnuNew"_s,
         .run = [p] { p.project.newProject(); },
         .shortcuts = {QKeySequence::New},
         .button = ToolbarButton{u"new"_s, ToolbarIcon::New}},
        {.name = u"mnuOpen"_s,
         .run =
             [p] {
                 // The settings panels are redrawn only when openProject returns true; on cancel
                 // or failure they keep what they showed.
                 if (p.project.openProject()) {
                     p.window.refreshSettings();
                 }
             },
         .shortcuts = {QKeySequence::Open},
         .button = ToolbarButton{u"open"_s, ToolbarIcon::Open}},
        {.name = u"mnuRecentClear"_s,
         .run = [p] { p.project.clearRecentFiles(); },
         .enabledWhen = [p] { return !p.project.recentFiles().entries().isEmpty(); }},
        {.name = u"mnuAssave"_s,
         .run = [p] { p.project.saveProject(); },
         .shortcuts = {QKeySequence::Save},
         .button = ToolbarButton{u"save"_s, ToolbarIcon::Save}},
        {.name = u"mnuSaveAs"_s,
         .run = [p] { p.project.saveProjectAs(); },
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {.name = u"mnuBackups"_s, .run = [&w] { w.showBackups(); }},
        {.name = u"mnuProgrammingLog"_s, .run = [&w] { w.showProgrammingLog(); }},
        {.name = u"mnuImportChannels"_s,
         .run = [p] { p.channelFiles.importChannels(); },
         .enabledWhen = editable},
        {.name = u"mnuExportChannels"_s, .run = [p] { p.channelFiles.exportChannels(); }},
        {.name = u"mnuPrint"_s,
         .run = [p, plan] { p.plans.print(plan()); },
         .shortcuts = {QKeySequence::Print}},
        {.name = u"mnuExportPdf"_s, .run = [p, plan] { p.plans.exportPdf(plan()); }},
        // Whether the plan lists the free channels too: the item keeps the choice.
        {.name = u"mnuPlanAllChannels"_s, .run = {}, .check = Check::Toggle},
        {.name = u"mnuQuit"_s, .run = [&w] { w.close(); }, .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        // Edit
        {.name = u"mnuUndo"_s,
         .caption = QT_TRANSLATE_NOOP("mzc::MainWindow", "撤销"),
         .run = [p] { p.undo.undo(); },
         .shortcuts = {QKeySequence::Undo},
         .enabledWhen = [p, editable] { return editable() && p.undo.canUndo(); },
         .captionTail = [p] { return p.history.undoText(); }},
        {.name = u"mnuRedo"_s,
         .caption = QT_TRANSLATE_NOOP("mzc::MainWindow", "重做"),
         .run = [p] { p.undo.redo(); },
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         .enabledWhen = [p, editable] { return editable() && p.undo.canRedo(); },
         .captionTail = [p] { return p.history.redoText(); }},
        {.name = u"mnuCut"_s,
         .run = [p] { p.channelRows.cut(); },
         .shortcuts = {QKeySequence::Cut},
         .enabledWhen = channelRows},
        {.name = u"mnuCopy"_s, .run = [p] { p.channelRows.copy(); }, .shortcuts = {QKeySequence::Copy}},
        {.name = u"mnuPaste"_s,
         .run = [p] { p.channelRows.paste(); },
         .shortcuts = {QKeySequence::Paste},
         .enabledWhen = channelRows},
        {.name = u"mnuEmptyChannel"_s,
         .run = [p] { p.channelRows.clear(); },
         .shortcuts = {QKeySequence::Delete},
         .enabledWhen = channelRows},
        {.name = u"mnuInsertChannel"_s, .run = [p] { p.channelRows.insert(); }, .enabledWhen = channelRows},
        {.name = u"mnuDeleteChannel"_s, .run = [p] { p.channelRows.remove(); }, .enabledWhen = channelRows},
        {.name = u"mnuMoveUp"_s,
         .run = [p] { p.channelRows.moveUp(); },
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Up)},
         .enabledWhen = channelRows},
        {.name = u"mnuMoveDown"_s,
         .run = [p] { p.channelRows.moveDown(); },
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Down)},
         .enabledWhen = channelRows},
        {.name = u"mnuSelectAll"_s,
         .run = [p] { p.channelRows.selectAll(); },
         .shortcuts = {QKeySequence::SelectAll}},
        // View
        {.name = u"mnuViewPlanCheck"_s,
         .run =
             [&w] {
                 // Toggles by the panel's own visibility rather than the item's check. The checked
                 // predicate then follows the panel even when the panel is closed from its own
                 // title bar.
                 if (w.checkPanel()->isHidden()) {
                     // Showing also moves the focus into the panel.
                     w.checkPanel()->showAndFocus();
                 } else {
                     w.checkPanel()->hide();
                 }
             },
         .check = Check::Toggle,
         .checkedWhen = [&w] { return !w.checkPanel()->isHidden(); }},
        {.name = u"mnuAppearanceDesktop"_s,
         .caption = QT_TRANSLATE_NOOP("mzc::MainWindow", "桌面外观(&D)"),
         .run = [&w] { w.appearance().choose(Appearance::Desktop); },
         .check = Check::Choice,
         .checkedWhen = [&w] { return w.appearance().current() == Appearance::Desktop; }},
        {.name = u"mnuAppearanceLight"_s,
         .caption = QT_TRANSLATE_NOOP("mzc::MainWindow", "浅色外观(&L)"),
         .run = [&w] { w.appearance().choose(Appearance::Light); },
         .check = Check::Choice,
         .checkedWhen = [&w] { return w.appearance().current() == Appearance::Light; }},
        {.name = u"mnuAppearanceDark"_s,
         .caption = QT_TRANSLATE_NOOP("mzc::MainWindow", "深色外观(&K)"),
         .run = [&w] { w.appearance().choose(Appearance::Dark); },
         .check = Check::Choice,
         .checkedWhen = [&w] { return w.appearance().current() == Appearance::Dark; }},
        // Program: the radio, then the setting dialogs.
        {.name = u"mnureadFre"_s,
         .run = [&w] { w.readRadio(); },
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_R)},
         .enabledWhen = sessionIdle,
         .button = ToolbarButton{u"read"_s, ToolbarIcon::Read}},
        {.name = u"mnuwriteFre"_s,
         .run = [&w] { w.writeRadio(); },
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_W)},
         .enabledWhen = sessionIdle,
         .button = ToolbarButton{u"write"_s, ToolbarIcon::Write}},
        {.name = u"mnuWriteVerify"_s, .run = [&w] { w.writeAndVerify(); }, .enabledWhen = sessionIdle},
        {.name = u"mnuWriteFleet"_s, .run = [&w] { w.writeToSeveralRadios(); }, .enabledWhen = sessionIdle},
        {.name = u"mnuBench"_s, .run = [&w] { w.programBench(); }, .enabledWhen = sessionIdle},
        {.name = u"mnuUpdateChannels"_s, .run = [&w] { w.updateChannels(); }, .enabledWhen = sessionIdle},
        {.name = u"mnuCompareRadio"_s, .run = [&w] { w.compareWithRadio(); }, .enabledWhen = sessionIdle},
        {.name = u"mnuLogDatabase"_s, .run = [&w] { w.chooseLogDatabase(); }},
        {.name = u"mnudtmf"_s, .run = [p] { p.dialogs.openOptionalFunctions(); }},
        {.name = u"Key_enactment"_s, .run = [p] { p.dialogs.openKeySettings(); }},
        {.name = u"mnusetin"_s, .run = [p] { p.dialogs.openEmbeddedInfo(); }},
        {.name = u"mnudebug"_s, .run = [p] { p.dialogs.openDebugCalibration(); }},
        {.name = u"mnutestfre"_s, .run = [p] { p.dialogs.openTestFrequencies(); }},
        // The tool bar's seventh button, shown while the calibration lock is open.
        {.name = u"TAnMa"_s,
         .run = [p] { p.calibrationLock.relockClick(p.calibrationLock.now()); },
         .visibleWhen = [p] { return p.calibrationLock.relockButtonVisible(); },
         .icon = ToolbarIcon::Relock},
        // Settings
        {.name = u"mnulock"_s,
         .run = [&w] { w.setEditingLocked(!w.isEditingLocked()); },
         .check = Check::Toggle,
         .checkedWhen = [&w] { return w.isEditingLocked(); }},
        // Language
        {.name = u"mnuChineseJ"_s,
         .run = [p] { p.languages.chooseSimplified(); },
         .check = Check::Choice,
         .checkedWhen = language(Language::Simplified)},
        {.name = u"mnuChineseF"_s,
         .run = [p] { p.languages.chooseTraditional(); },
         .check = Check::Choice,
         .checkedWhen = language(Language::Traditional)},
        {.name = u"mnuEnglish"_s,
         .run = [p] { p.languages.chooseEnglish(); },
         .check = Check::Choice,
         .checkedWhen = language(Language::English)},
        // Help: the caption names F1 itself, so the key is the window's rather than the item's.
        {.name = u"mnumainhelp"_s, .run = [&w] { w.showHelp(); }, .windowKey = QKeySequence(Qt::Key_F1)},
        {.name = u"mnuabout"_s, .run = [&w] { w.aboutBox()->present(); }},
        {.name = u"mnuSupportBundle"_s,
         .caption = QT_TRANSLATE_NOOP("mzc::MainWindow", "保存支持信息包…"),
         .run = [&w] { w.saveSupportBundle(); },
         .enabledWhen = sessionIdle},
        // Communication port: below the ports, which the port menu lists itself.
        {.name = u"mnuDiagnose"_s,
         .caption = QT_TRANSLATE_NOOP("mzc::MainWindow", "诊断连接…"),
         .run = [&w] { w.diagnoseConnection(); },
         .enabledWhen = sessionIdle},
    });
    // The channel-set commands share the editing lock predicate. Their menu places come from
    // channelSetPlaces under mnuNewFromSet.
    addChannelSetCommands(table, w.channelSetCommands(), editable);
    // Keeps the plan check item's mark in step with the panel.
    table.refreshOn(w.checkPanel(), &QDockWidget::visibilityChanged);
    // Each undo or redo moves the stack index, which re-evaluates Undo and Redo: whether they are
    // enabled and the step text appended to their captions.
    table.refreshOn(&p.history.stack(), &QUndoStack::indexChanged);
    // After a language change the language checks and captions are worked out again.
    table.refreshOn(&p.languages, &LanguageController::languageChanged);
    // Clear list is enabled only while the recent list has entries.
    table.refreshOn(&p.project, &ProjectCommands::recentFilesChanged);
    // Shows or hides TAnMa when the calibration lock changes the relock button's visibility.
    table.refreshOn(&p.calibrationLock, &CalibrationLock::relockButtonVisibleChanged);
}

// The menu bar in order, top level first. Every item name must match a name added to the table,
// and lines carry names like items. mnucom is listed with no items.
QList<CommandPlace> mainMenus() {
    return {
        P::menu(u"mnuFile"_s,
                {P::item(u"mnuNew"_s), P::menu(u"mnuNewFromSet"_s, channelSetPlaces()), P::item(u"mnuOpen"_s),
                 P::menu(u"mnuRecent"_s, {P::item(u"mnuRecentClear"_s)}), P::item(u"mnuAssave"_s),
                 P::item(u"mnuSaveAs"_s), P::item(u"mnuBackups"_s), P::item(u"mnuProgrammingLog"_s),
                 P::line(u"mnuFileLine1"_s), P::item(u"mnuImportChannels"_s), P::item(u"mnuExportChannels"_s),
                 P::line(u"mnuFileLine2"_s), P::item(u"mnuPrint"_s), P::item(u"mnuExportPdf"_s),
                 P::item(u"mnuPlanAllChannels"_s), P::line(u"mnuline"_s), P::item(u"mnuQuit"_s)}),
        P::menu(u"mnuEdit"_s,
                {P::item(u"mnuUndo"_s), P::item(u"mnuRedo"_s), P::line(u"mnuEditLine1"_s),
                 P::item(u"mnuCut"_s), P::item(u"mnuCopy"_s), P::item(u"mnuPaste"_s),
                 P::item(u"mnuEmptyChannel"_s), P::item(u"mnuInsertChannel"_s),
                 P::item(u"mnuDeleteChannel"_s), P::item(u"mnuMoveUp"_s), P::item(u"mnuMoveDown"_s),
                 P::line(u"mnuEditLine2"_s), P::item(u"mnuSelectAll"_s)}),
        P::menu(u"mnuView"_s, {P::item(u"mnuViewPlanCheck"_s), P::line(u"mnuViewLine1"_s),
                               P::item(u"mnuAppearanceDesktop"_s), P::item(u"mnuAppearanceLight"_s),
                               P::item(u"mnuAppearanceDark"_s)}),
        P::menu(u"mnupro"_s,
                {P::item(u"mnureadFre"_s), P::item(u"mnuwriteFre"_s), P::item(u"mnuWriteVerify"_s),
                 P::item(u"mnuWriteFleet"_s), P::item(u"mnuBench"_s), P::item(u"mnuUpdateChannels"_s),
                 P::item(u"mnuCompareRadio"_s), P::item(u"mnuLogDatabase"_s), P::line(u"mnuline1"_s),
                 P::item(u"mnudtmf"_s), P::item(u"Key_enactment"_s), P::item(u"mnusetin"_s),
                 P::item(u"mnudebug"_s), P::item(u"mnutestfre"_s)}),
        P::menu(u"mnuset"_s, {P::item(u"mnulock"_s)}),
        // The port menu is filled by the port list.
        P::menu(u"mnucom"_s),
        P::menu(u"mnuLanguage"_s,
                {P::item(u"mnuChineseJ"_s), P::item(u"mnuChineseF"_s), P::item(u"mnuEnglish"_s)}),
        P::menu(u"mnuhelp"_s,
                {P::item(u"mnumainhelp"_s), P::item(u"mnuSupportBundle"_s), P::item(u"mnuabout"_s)}),
    };
}

// The separator holds position 4, so read, write and TAnMa fall on 5, 6 and 7. TAnMa shows only
// while its visibility predicate holds.
QList<CommandPlace> mainToolBar() {
    // Positions 1..7 (the tool tips of the catalogue go by position).
    return {P::item(u"mnuNew"_s),     P::item(u"mnuOpen"_s),
            P::item(u"mnuAssave"_s),  P::line(u"Toolbar1Separator"_s),
            P::item(u"mnureadFre"_s), P::item(u"mnuwriteFre"_s),
            P::item(u"TAnMa"_s)};
}

// Uses the same table commands as the Edit menu, so enabling, keys and undo captions match. Undo,
// Redo and Copy sit above the line and the commands that change rows below it.
QList<CommandPlace> gridContextMenu() {
    return {P::item(u"mnuUndo"_s),         P::item(u"mnuRedo"_s),          P::item(u"mnuCopy"_s),
            P::line(u"gridMenuLine"_s),    P::item(u"mnuCut"_s),           P::item(u"mnuPaste"_s),
            P::item(u"mnuEmptyChannel"_s), P::item(u"mnuInsertChannel"_s), P::item(u"mnuDeleteChannel"_s),
            P::item(u"mnuMoveUp"_s),       P::item(u"mnuMoveDown"_s)};
}

} // namespace mzc
