// The command table of the main window: every command is reachable from its
// menu under its name, with its keys and its enabled state, and a command
// chosen while a cell is being edited sees the edit ended once before it runs.
#include "common/window_fixture.h"
#include "core/editor/edit_history.h"
#include "core/i18n/ui_language.h"
#include "gui/app/transfer_controller.h"
#include "gui/editor/channel_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QUndoStack>
#include <set>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::StringLiterals;

namespace {

// The menu of the menu bar (or submenu) that holds `action`, searched as a user
// opens them; null when no menu shows it.
QMenu* menuHolding(const QList<QAction*>& entries, const QAction* action) {
    for (QAction* entry : entries) {
        if (QMenu* sub = entry->menu()) {
            if (sub->actions().contains(action)) {
                return sub;
            }
            if (QMenu* deeper = menuHolding(sub->actions(), action)) {
                return deeper;
            }
        }
    }
    return nullptr;
}

// Every command of the window: where it is, its keys, and whether it is enabled
// at start (a new project, nothing to undo, no recent file) and while editing is locked.
struct ExpectedCommand {
    const char* name;
    const char* menu; // "Toolbar1": a button of the tool bar only
    QString keys;     // the item's shortcuts, "; " between them
    bool enabled;
    bool whenLocked;
    bool checkable = false;
};

QString key(QKeySequence::StandardKey standard) {
    return QKeySequence(standard).toString(QKeySequence::PortableText);
}

QList<ExpectedCommand> expectedCommands() {
    return {
        {"mnuNew", "mnuFile", key(QKeySequence::New), true, true},
        {"mnuChannelSetPmr446", "mnuNewFromSet", u""_s, true, false},
        {"mnuChannelSetFrs", "mnuNewFromSet", u""_s, true, false},
        {"mnuOpen", "mnuFile", key(QKeySequence::Open), true, true},
        {"mnuRecentClear", "mnuRecent", u""_s, false, false},
        {"mnuAssave", "mnuFile", key(QKeySequence::Save), true, true},
        {"mnuSaveAs", "mnuFile", u"Ctrl+Shift+S"_s, true, true},
        {"mnuBackups", "mnuFile", u""_s, true, true},
        {"mnuProgrammingLog", "mnuFile", u""_s, true, true},
        {"mnuImportChannels", "mnuFile", u""_s, true, false},
        {"mnuExportChannels", "mnuFile", u""_s, true, true},
        {"mnuPrint", "mnuFile", key(QKeySequence::Print), true, true},
        {"mnuExportPdf", "mnuFile", u""_s, true, true},
        {"mnuPlanAllChannels", "mnuFile", u""_s, true, true, true},
        {"mnuQuit", "mnuFile", u"Ctrl+Q"_s, true, true},
        {"mnuUndo", "mnuEdit", key(QKeySequence::Undo), false, false},
        {"mnuRedo", "mnuEdit", u"Ctrl+Y; Ctrl+Shift+Z"_s, false, false},
        {"mnuCut", "mnuEdit", key(QKeySequence::Cut), true, false},
        {"mnuCopy", "mnuEdit", key(QKeySequence::Copy), true, true},
        {"mnuPaste", "mnuEdit", key(QKeySequence::Paste), true, false},
        {"mnuEmptyChannel", "mnuEdit", key(QKeySequence::Delete), true, false},
        {"mnuInsertChannel", "mnuEdit", u""_s, true, false},
        {"mnuDeleteChannel", "mnuEdit", u""_s, true, false},
        {"mnuMoveUp", "mnuEdit", u"Ctrl+Up"_s, true, false},
        {"mnuMoveDown", "mnuEdit", u"Ctrl+Down"_s, true, false},
        {"mnuSelectAll", "mnuEdit", key(QKeySequence::SelectAll), true, true},
        {"mnuViewPlanCheck", "mnuView", u""_s, true, true, true},
        {"mnuAppearanceDesktop", "mnuView", u""_s, true, true, true},
        {"mnuAppearanceLight", "mnuView", u""_s, true, true, true},
        {"mnuAppearanceDark", "mnuView", u""_s, true, true, true},
        {"mnureadFre", "mnupro", u"Ctrl+R"_s, true, true},
        {"mnuwriteFre", "mnupro", u"Ctrl+W"_s, true, true},
        {"mnuWriteVerify", "mnupro", u""_s, true, true},
        {"mnuWriteFleet", "mnupro", u""_s, true, true},
        {"mnuBench", "mnupro", u""_s, true, true},
        {"mnuUpdateChannels", "mnupro", u""_s, true, true},
        {"mnuCompareRadio", "mnupro", u""_s, true, true},
        {"mnuLogDatabase", "mnupro", u""_s, true, true},
        {"mnudtmf", "mnupro", u""_s, true, true},
        {"Key_enactment", "mnupro", u""_s, true, true},
        {"mnusetin", "mnupro", u""_s, true, true},
        {"mnudebug", "mnupro", u""_s, true, true},
        {"mnutestfre", "mnupro", u""_s, true, true},
        // Hidden (and so off) until the calibration lock opens.
        {"TAnMa", "Toolbar1", u""_s, false, false},
        {"mnulock", "mnuset", u""_s, true, true, true},
        {"mnuChineseJ", "mnuLanguage", u""_s, true, true, true},
        {"mnuChineseF", "mnuLanguage", u""_s, true, true, true},
        {"mnuEnglish", "mnuLanguage", u""_s, true, true, true},
        // F1 is a key of the window: the caption names it already.
        {"mnumainhelp", "mnuhelp", u""_s, true, true},
        {"mnuSupportBundle", "mnuhelp", u""_s, true, true},
        {"mnuabout", "mnuhelp", u""_s, true, true},
        // Below the ports, which the port menu lists itself.
        {"mnuDiagnose", "mnucom", u""_s, true, true},
    };
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(Language::Simplified); }

    void everyCommandIsInItsMenu_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("whenLocked");
        QTest::addColumn<bool>("checkable");
        for (const ExpectedCommand& c : expectedCommands()) {
            QTest::newRow(c.name) << QString::fromLatin1(c.name) << QString::fromLatin1(c.menu) << c.keys
                                  << c.enabled << c.whenLocked << c.checkable;
        }
    }

    void everyCommandIsInItsMenu() {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QString, keys);
        QFETCH(bool, enabled);
        QFETCH(bool, whenLocked);
        QFETCH(bool, checkable);
        WindowFixture f;
        MainWindow& w = f.start();
        // The control a user and the catalogue find by its name is the table's.
        auto* item = w.findChild<QAction*>(name);
        QVERIFY(item);
        QCOMPARE(item, w.commands().action(name));
        if (menu == QLatin1String("Toolbar1")) {
            QVERIFY(toolBar(w)->actions().contains(item));
        } else {
            QMenu* holder = menuHolding(w.menuBar()->actions(), item);
            QVERIFY2(holder, "in no menu of the menu bar");
            QCOMPARE(holder->objectName(), menu);
        }
        QStringList shown;
        for (const QKeySequence& sequence : item->shortcuts()) {
            shown << sequence.toString(QKeySequence::PortableText);
        }
        QCOMPARE(shown.join(QLatin1String("; ")), keys);
        QCOMPARE(item->isCheckable(), checkable);
        QCOMPARE(item->isEnabled(), enabled);
        w.setEditingLocked(true);
        QCOMPARE(item->isEnabled(), whenLocked && enabled);
        w.setEditingLocked(false);
        QCOMPARE(item->isEnabled(), enabled);
    }

    // Each row of the table has its case above: a command added without its
    // place and keys being checked fails here.
    void everyRowIsChecked() {
        WindowFixture f;
        MainWindow& w = f.start();
        std::set<QString> expected;
        for (const ExpectedCommand& c : expectedCommands()) {
            expected.insert(QString::fromLatin1(c.name));
        }
        std::set<QString> declared;
        for (const CommandRow& row : w.commands().rows()) {
            declared.insert(row.name);
        }
        QCOMPARE(declared, expected);
        QCOMPARE(w.commands().rows().size(), expected.size());
    }

    // Tool bar buttons are their own controls (names and tool tips as designed)
    // but run and follow the command of their menu item.
    void toolBarButtonsFollowTheirCommand_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("position");
        QTest::newRow("new") << "new"
                             << "mnuNew" << 1;
        QTest::newRow("open") << "open"
                              << "mnuOpen" << 2;
        QTest::newRow("save") << "save"
                              << "mnuAssave" << 3;
        QTest::newRow("read") << "read"
                              << "mnureadFre" << 5;
        QTest::newRow("write") << "write"
                               << "mnuwriteFre" << 6;
    }

    void toolBarButtonsFollowTheirCommand() {
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(int, position);
        WindowFixture f;
        MainWindow& w = f.start();
        auto* action = w.findChild<QAction*>(button);
        QVERIFY(action);
        QCOMPARE(toolBar(w)->actions().indexOf(action), position - 1);
        QVERIFY(!action->toolTip().isEmpty());
        QVERIFY(action->toolTip() != action->text());
        QCOMPARE(action->isEnabled(), w.commands().action(item)->isEnabled());
        // The read and write buttons go off with their items while a session runs.
        emit w.transfers().busyChanged(true);
        QCOMPARE(action->isEnabled(), w.commands().action(item)->isEnabled());
        emit w.transfers().busyChanged(false);
        QVERIFY(action->isEnabled());
    }

    // A command chosen while a frequency is being typed into a cell ends the
    // edit first, once: the cell holds the text as one step of its own, taken
    // before the command's own step, and the editor is closed.
    void commandEndsTheOpenEditOnce_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("ownSteps"); // steps the command itself adds
        QTest::addColumn<QString>(
            "clipboard"); // what the clipboard then holds, in part; empty: not looked at
        QTest::newRow("copy sees the typed frequency") << "mnuCopy" << 0 << "435.12500";
        QTest::newRow("insert after the edit") << "mnuInsertChannel" << 1 << "";
        QTest::newRow("move down after the edit") << "mnuMoveDown" << 1 << "";
        QTest::newRow("select all") << "mnuSelectAll" << 0 << "";
        QTest::newRow("plan option") << "mnuPlanAllChannels" << 0 << "";
        QTest::newRow("lock") << "mnulock" << 0 << "";
    }

    void commandEndsTheOpenEditOnce() {
        QFETCH(QString, item);
        QFETCH(int, ownSteps);
        QFETCH(QString, clipboard);
        WindowFixture f;
        MainWindow& w = f.start();
        QUndoStack& steps = w.history().stack();
        const int before = steps.count();
        clickCell(w.grid(), 3, 1);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("435.125"));
        QVERIFY(w.grid()->activeEdit());
        QCOMPARE(steps.count(), before);

        w.commands().action(item)->trigger();

        QVERIFY(!w.grid()->activeEdit());
        QCOMPARE(steps.count(), before + 1 + ownSteps);
        if (!clipboard.isEmpty()) {
            QVERIFY2(QGuiApplication::clipboard()->text().contains(clipboard),
                     qPrintable(QGuiApplication::clipboard()->text()));
        }
        // Under the command's own steps lies the edit's one step; under it, the table as it was.
        w.setEditingLocked(false);
        for (int i = 0; i < ownSteps; ++i) {
            steps.undo();
        }
        QCOMPARE(w.history().undoText(), QStringLiteral("信道3 接收频率"));
        QCOMPARE(w.editingState().channels.row(3).rxFrequency, QStringLiteral("435.12500"));
        steps.undo();
        for (int channel = 1; channel <= 16; ++channel) {
            QVERIFY(!w.editingState().channels.row(channel).isProgrammed());
        }
        f.prompter.answers = {ButtonId::No};
    }

    // Items of the recent files list run through the same path: an open edit ends first.
    void recentFileEndsTheOpenEdit() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString file = f.path(QStringLiteral("one.DAT"));
        f.dialogs.saveAnswers = {file};
        command(w, "mnuAssave")->trigger();
        QVERIFY(command(w, "mnuRecentClear")->isEnabled());
        QUndoStack& steps = w.history().stack();
        const int before = steps.count();
        clickCell(w.grid(), 2, 1);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("440"));
        // The edit becomes a step, so the project has unsaved changes: the open asks first (No: keep them).
        f.prompter.answers = {ButtonId::Cancel};
        menu(w, "mnuRecent")->actions().first()->trigger();
        QVERIFY(!w.grid()->activeEdit());
        QCOMPARE(steps.count(), before + 1);
        QCOMPARE(f.prompter.shown.size(), 1);
        command(w, "mnuRecentClear")->trigger();
        QVERIFY(!command(w, "mnuRecentClear")->isEnabled());
        f.prompter.answers = {ButtonId::No};
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
