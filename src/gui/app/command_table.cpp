/*
 * Builds a window's commands from CommandRow declarations and places them. `add` makes one QAction
 * per row, plus an optional separate tool bar button and window-wide shortcut, and routes every
 * trigger through `dispatch` so the before-each-command hook runs first. The fill methods put
 * those same actions into menu bars, submenus, tool bars and context menus by name, so a command
 * shown in several places keeps one enabled, checked and visible state. `rows_` and `entries_`
 * stay paired by index, and `refresh` walks them together. Rows must be added before a fill call
 * names them, since `action` stops the program for an unknown name.
 */
#include "gui/app/command_table.h"

#include "gui/i18n/caption_catalogue.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QWidget>

namespace mzc {

CommandPlace CommandPlace::item(const QString& name) {
    return {Kind::Command, name};
}

CommandPlace CommandPlace::line(const QString& name) {
    return {Kind::Separator, name};
}

CommandPlace CommandPlace::menu(const QString& name, QList<CommandPlace> entries) {
    return {Kind::Submenu, name, std::move(entries)};
}

CommandTable::CommandTable(QWidget& window)
    : QObject(&window)
    , window_(window) {}

CommandTable::~CommandTable() = default;

void CommandTable::setBeforeEachCommand(std::function<void()> before) {
    before_ = std::move(before);
}

void CommandTable::add(std::vector<CommandRow> rows) {
    for (CommandRow& row : rows) {
        add(std::move(row));
    }
}

void CommandTable::add(CommandRow row) {
    // Duplicates are fatal because `find` returns the first entry whose item or button carries the
    // name, so a second row with that name would never be reachable.
    if (find(row.name) || (row.button && find(row.button->name))) {
        qFatal("Two commands are named %s", qUtf8Printable(row.name));
    }
    Entry entry;
    // An explicit caption is translated in the "mzc::MainWindow" context; otherwise the catalogue
    // text for the window and name is used, and an empty result falls back to the raw name so the
    // item is never blank.
    const QString text =
        row.caption ? QCoreApplication::translate("mzc::MainWindow", row.caption) : caption(row.name);
    entry.item = new QAction(text.isEmpty() ? row.name : text, &window_);
    entry.item->setObjectName(row.name);
    entry.item->setShortcuts(row.shortcuts);
    // Toggle and Choice both make the item checkable; the exclusive behaviour of Choice comes only
    // from the QActionGroup that `fillMenu` builds.
    entry.item->setCheckable(row.check != CommandCheck::None);
    if (row.icon) {
        entry.item->setIcon(toolbarIcon(*row.icon));
    }
    if (row.button) {
        // The button's text is its name; what it does is said by its tool tip.
        entry.button = new QAction(toolbarIcon(row.button->icon), row.button->name, &window_);
        entry.button->setObjectName(row.button->name);
    }
    if (!row.windowKey.isEmpty()) {
        // The shortcut triggers the item rather than calling `run`, so the key reaches the command
        // through the item's `triggered` signal and `dispatch`.
        auto* key = new QShortcut(row.windowKey, &window_);
        key->setObjectName(row.name + QStringLiteral("Key"));
        connect(key, &QShortcut::activated, entry.item, &QAction::trigger);
    }
    // Every command goes through the dispatcher, a mark that only keeps its state too.
    const std::function<void()> run = row.run ? row.run : [] {};
    for (QAction* action : {entry.item, entry.button}) {
        if (action) {
            // `run` is captured by value because `row` is moved into `rows_` below; each
            // connection keeps its own copy of the work.
            connect(action, &QAction::triggered, this, [this, run] { dispatch(run); });
        }
    }
    // `rows_` and `entries_` are pushed together so index i in one matches index i in the other,
    // which `refresh` relies on.
    rows_.push_back(std::move(row));
    entries_.push_back(entry);
}

void CommandTable::dispatch(const std::function<void()>& work) {
    if (before_) {
        before_();
    }
    work();
}

const CommandTable::Entry* CommandTable::find(const QString& name) const {
    for (const Entry& entry : entries_) {
        if (entry.item->objectName() == name || (entry.button && entry.button->objectName() == name)) {
            return &entry;
        }
    }
    return nullptr;
}

QAction* CommandTable::action(const QString& name) const {
    const Entry* entry = find(name);
    if (!entry) {
        qFatal("No command is named %s", qUtf8Printable(name));
    }
    // Returns whichever action carries the name: the item, or the row's separate button.
    return entry->item->objectName() == name ? entry->item : entry->button;
}

bool CommandTable::isChecked(const QString& name) const {
    return action(name)->isChecked();
}

QString CommandTable::caption(const QString& name) const {
    // The window's objectName at call time selects the catalogue entry.
    return designedText(window_.objectName(), name);
}

QMenu* CommandTable::menu(const QString& name) const {
    // `menus_` holds both top-level menus and submenus made by the fill methods; the result is
    // null when none has that name.
    for (QMenu* menu : menus_) {
        if (menu->objectName() == name) {
            return menu;
        }
    }
    return nullptr;
}

void CommandTable::fillMenuBar(QMenuBar& bar, const QList<CommandPlace>& menus) {
    for (const CommandPlace& place : menus) {
        QMenu* menu = bar.addMenu(caption(place.name));
        menu->setObjectName(place.name);
        menus_.append(menu);
        fillMenu(*menu, place.entries);
    }
}

void CommandTable::fillMenu(QMenu& menu, const QList<CommandPlace>& entries) {
    // The group is made on the first Choice item and shared by every Choice item at this menu
    // level, even across separators; a submenu gets its own through the recursive call.
    QActionGroup* choices = nullptr;
    for (const CommandPlace& place : entries) {
        switch (place.kind) {
        case CommandPlace::Kind::Command: {
            QAction* item = action(place.name);
            menu.addAction(item);
            // The row is matched on its item name to read its check kind; a place naming a button
            // matches no row and joins no group.
            const auto row = std::find_if(rows_.begin(), rows_.end(),
                                          [&](const CommandRow& r) { return r.name == place.name; });
            if (row != rows_.end() && row->check == CommandCheck::Choice) {
                if (!choices) {
                    // Parented to the menu, so the group goes with it.
                    choices = new QActionGroup(&menu);
                }
                choices->addAction(item);
            }
            break;
        }
        case CommandPlace::Kind::Separator:
            menu.addSeparator()->setObjectName(place.name);
            break;
        case CommandPlace::Kind::Submenu: {
            QMenu* sub = menu.addMenu(caption(place.name));
            sub->setObjectName(place.name);
            menus_.append(sub);
            fillMenu(*sub, place.entries);
            break;
        }
        }
    }
}

void CommandTable::fillToolBar(QToolBar& bar, const QList<CommandPlace>& places) {
    // Position counts every place, separators included, starting at 1, and selects the catalogue's
    // tool tip for that slot. For example, places [open, line, save] give save position 3.
    int position = 0;
    for (const CommandPlace& place : places) {
        ++position;
        if (place.kind == CommandPlace::Kind::Separator) {
            bar.addSeparator()->setObjectName(place.name);
            continue;
        }
        const Entry* entry = find(place.name);
        // A row's own button is preferred; otherwise the menu item itself goes on the bar and
        // receives the tool tip.
        QAction* button = entry && entry->button ? entry->button : action(place.name);
        button->setToolTip(
            designedText(window_.objectName(), bar.objectName(), CaptionProperty::ToolTip, position));
        bar.addAction(button);
    }
}

void CommandTable::fillContextMenu(QWidget& widget, const QList<CommandPlace>& places) {
    // ActionsContextMenu shows the widget's action list as its context menu, so entries are added
    // to the widget rather than to a QMenu.
    widget.setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const CommandPlace& place : places) {
        if (place.kind == CommandPlace::Kind::Separator) {
            // The widget has no addSeparator, so a separator is a QAction flagged as one, owned by
            // the widget.
            auto* line = new QAction(&widget);
            line->setSeparator(true);
            line->setObjectName(place.name);
            widget.addAction(line);
        } else {
            widget.addAction(action(place.name));
        }
    }
}

void CommandTable::refresh() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const CommandRow& row = rows_[i];
        const Entry& entry = entries_[i];
        // Enabled and visible are applied to both item and button so they cannot drift apart; the
        // check mark is set on the item only.
        for (QAction* action : {entry.item, entry.button}) {
            if (!action) {
                continue;
            }
            if (row.enabledWhen) {
                action->setEnabled(row.enabledWhen());
            }
            if (row.visibleWhen) {
                action->setVisible(row.visibleWhen());
            }
        }
        if (row.checkedWhen) {
            entry.item->setChecked(row.checkedWhen());
        }
        // Only rows with an explicit caption are retranslated and get a tail; catalogue captions
        // stay as set in `add`. A tail "Delete" after the caption "Undo" gives "Undo Delete"; an
        // empty tail leaves "Undo".
        if (row.caption) {
            const QString text = QCoreApplication::translate("mzc::MainWindow", row.caption);
            const QString tail = row.captionTail ? row.captionTail() : QString();
            entry.item->setText(tail.isEmpty() ? text : text + QLatin1Char(' ') + tail);
        }
    }
}

} // namespace mzc
