#pragma once

// A main window for widget tests: its own configuration folder, messages
// answered from a script, file names from a script, shown and active.

#include "common/file_bytes.h"
#include "common/scripted_prompter.h"
#include "core/project/parameter_file.h"
#include "gui/app/command_table.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/main_window.h"
#include "gui/editor/channel_grid.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

namespace mzc::test {

// File names handed to the project commands instead of the system's dialogs.
class ScriptedFileDialogs : public FileDialogs {
public:
    QStringList openAnswers;
    QStringList saveAnswers;
    int openCalls = 0;
    int saveCalls = 0;
    QStringList filters;
    QStringList titles;

    QString openFileName(QWidget*, const QString& title, const QString& filter) override {
        ++openCalls;
        titles << title;
        filters << filter;
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFileName(QWidget*, const QString& title, const QString& filter, const QString&) override {
        ++saveCalls;
        titles << title;
        filters << filter;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
};

struct WindowFixture {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    PortSelection::Opener portOpener;
    // The ports the system lists (none: the window's lists hold sim and COM1..COM8 only).
    SerialPortLister portLister = [] { return QList<SerialPortEntry>{}; };
    // Folders where virtual radios announce themselves as plugged-in cables.
    QStringList watchFolders;
    std::unique_ptr<MainWindow> window;

    QString parameterPath() const { return dir.filePath(QStringLiteral("config/parameter")); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Where the window keeps the reads (a Chinese name, which a Traditional window must not convert).
    QString backupFolder() const { return dir.filePath(QStringLiteral("data/备份")); }

    void writeParameters(const QByteArray& bytes) const {
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
        QFile f(parameterPath());
        if (f.open(QIODevice::WriteOnly)) {
            f.write(bytes);
        }
    }

    QByteArray parameterBytes() const { return readAll(parameterPath()); }

    // The window's choice of programming log, beside the parameter file, and the
    // log of the fixture's own that it names unless a test wrote another choice.
    QString logSettingPath() const { return dir.filePath(QStringLiteral("config/programming-log.conf")); }
    QString logPath() const { return dir.filePath(QStringLiteral("data/programming-log.sqlite")); }

    MainWindow& start() {
        if (!QFile::exists(logSettingPath())) {
            QDir().mkpath(dir.filePath(QStringLiteral("config")));
            QFile setting(logSettingPath());
            if (setting.open(QIODevice::WriteOnly)) {
                setting.write(logPath().toUtf8() + '\n');
            }
        }
        window = std::make_unique<MainWindow>(MainWindowServices{
            &prompter, &dialogs, parameterPath(), portOpener, portLister, backupFolder(), watchFolders});
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qWarning("the main window did not become active");
        }
        return *window;
    }

    ChannelGrid* grid() const { return window->grid(); }
};

// A command of the window (its menu item, or a tool bar button), by objectName.
inline QAction* command(const MainWindow& window, const char* name) {
    return window.commands().action(QString::fromLatin1(name));
}

// Chooses an interface language as the user does, from the Language menu.
inline void chooseFromLanguageMenu(const MainWindow& window, int language) {
    QAction* item = language == Language::Simplified    ? command(window, "mnuChineseJ")
                    : language == Language::Traditional ? command(window, "mnuChineseF")
                                                        : command(window, "mnuEnglish");
    item->trigger();
    QCOMPARE(uiLanguage(), static_cast<UiLanguage>(language));
}

// A menu of the menu bar (or a submenu), by objectName.
inline QMenu* menu(const MainWindow& window, const char* name) {
    return window.findChild<QMenu*>(QString::fromLatin1(name));
}

inline QToolBar* toolBar(const MainWindow& window) {
    return window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
}

// The line under the table where the window says what happened.
inline QLabel* statusLine(MainWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("Label"));
}

// Gestures a user makes on the channel grid and its editors.
inline QPoint cellCenter(ChannelGrid* grid, int channel, int column) {
    return grid->visualRect(grid->model()->index(channel - 1, column)).center();
}

inline void clickCell(ChannelGrid* grid, int channel, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid->viewport(), button, {}, cellCenter(grid, channel, column));
}

// Keys go where the keyboard focus is, as they do for a user.
inline void typeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

inline void pressKey(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Types a frequency into a free or used channel's cell and presses Enter.
inline void enterFrequency(ChannelGrid* grid, int channel, int column, const QString& text) {
    clickCell(grid, channel, column);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(text);
    pressKey(Qt::Key_Return);
}

} // namespace mzc::test
