#pragma once

#include "gui/app/toolbar_icons.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace mzc {

// How a command's item shows a mark.
enum class CommandCheck {
    None,
    Toggle, // on or off by itself
    Choice, // one of the choices of its menu: choosing one takes the mark from the others
};

// A tool bar button of its own that runs a command: the button keeps its own
// objectName and its tool tip (the catalogue's, by position), and follows the
// command's conditions.
struct ToolbarButton {
    QString name;
    ToolbarIcon icon;
};

// One command of a window, declared once: the menu item, the tool bar button and
// the context menu entry that run it are made from this row. The item's caption
// is the catalogue's text of the window and `name`.
struct CommandRow {
    QString name; // objectName of the item: the catalogue's key, the tests' handle
    // The caption the table sets itself (QT_TRANSLATE_NOOP("mzc::MainWindow", ...)), translated
    // when shown; null: the caption catalogue sets the item's caption.
    const char* caption = nullptr;
    std::function<void()> run; // empty: a Toggle that only keeps its mark, read where it is used
    QList<QKeySequence> shortcuts = {};
    std::function<bool()> enabledWhen = {}; // empty: always enabled
    CommandCheck check = CommandCheck::None;
    std::function<bool()> checkedWhen = {}; // the state the mark shows; empty: the item keeps its own
    std::function<bool()> visibleWhen = {}; // empty: always visible
    // Said after the caption, such as the step that Undo takes back; empty: the caption alone.
    std::function<QString()> captionTail = {};
    std::optional<ToolbarButton> button = {};
    std::optional<ToolbarIcon> icon = {}; // the item's own picture (an item that lives on the tool bar)
    // A key of the whole window that runs the command without being shown in its
    // item (whose caption names the key itself); made as a shortcut named name + "Key".
    QKeySequence windowKey = {};
};

// A place in a menu, a tool bar or a context menu.
struct CommandPlace {
    enum class Kind { Command, Separator, Submenu };
    Kind kind = Kind::Command;
    QString name;                     // the command, or the separator's or submenu's objectName
    QList<CommandPlace> entries = {}; // the submenu's

    static CommandPlace item(const QString& name);
    static CommandPlace line(const QString& name);
    static CommandPlace menu(const QString& name, QList<CommandPlace> entries = {});
};

// The commands of one window: one QAction per row, shared by every menu, tool bar
// and context menu that shows the command. Every command runs through one
// dispatcher, which first does what must happen before any command (ending an
// edit in progress). The conditions of the rows are evaluated again whenever
// something they depend on announces a change (refreshOn).
class CommandTable : public QObject {
    Q_OBJECT

public:
    // `window` owns the actions; its objectName names the catalogue's captions.
    explicit CommandTable(QWidget& window);
    ~CommandTable() override;

    // What happens before every command.
    void setBeforeEachCommand(std::function<void()> before);

    void add(CommandRow row);
    void add(std::vector<CommandRow> rows);

    // Runs `work` as a command: after what must happen before every command.
    void dispatch(const std::function<void()>& work);

    // The item of a command, or the button of its row, by objectName; a name
    // that no row has is a fault of the program and stops it.
    QAction* action(const QString& name) const;
    bool isChecked(const QString& name) const;
    const std::vector<CommandRow>& rows() const { return rows_; }

    // Menus, submenus and separators from places; a menu's title is the
    // catalogue's caption of its name.
    void fillMenuBar(QMenuBar& bar, const QList<CommandPlace>& menus);
    QMenu* menu(const QString& name) const;
    // Buttons in the order of the places, each with the tool tip of its position.
    void fillToolBar(QToolBar& bar, const QList<CommandPlace>& places);
    // The entries of a context menu made from the widget's actions.
    void fillContextMenu(QWidget& widget, const QList<CommandPlace>& places);

    // Evaluates every row's conditions and caption tail again.
    void refresh();
    // Evaluates them again whenever `sender` emits `signal`.
    template <typename Sender, typename Signal> void refreshOn(const Sender* sender, Signal signal) {
        connect(sender, signal, this, &CommandTable::refresh);
    }

private:
    // The actions of one row: its item, and its tool bar button when it has one of its own.
    struct Entry {
        QAction* item = nullptr;
        QAction* button = nullptr;
    };
    const Entry* find(const QString& name) const;
    void fillMenu(QMenu& menu, const QList<CommandPlace>& entries);
    QString caption(const QString& name) const;

    QWidget& window_;
    std::function<void()> before_;
    std::vector<CommandRow> rows_;
    std::vector<Entry> entries_;
    QList<QMenu*> menus_;
};

} // namespace mzc
