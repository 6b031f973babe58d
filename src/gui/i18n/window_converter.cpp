/*
 * Converts a window's visible texts to Traditional Chinese and can undo the conversion.
 * convertibleTexts gathers a getter and setter for the window title and for each text of its
 * controls, skipping controls marked keepsTextProperty. convert stores two things on the owning
 * object, in a pair of dynamic properties named after the text's part: the text before conversion
 * and the converted result. restore compares the current text with that stored result, so a text
 * set by other code in the meantime is kept. Lists are compared item by item.
 */
#include "gui/i18n/window_converter.h"

#include "core/i18n/traditional.h"
#include "gui/i18n/window_objects.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVariant>
#include <functional>

namespace mzc {

namespace {

// Dynamic properties that keep a control's text from before the conversion and
// the converted text that was set, one pair per converted text of the control.
constexpr char designedProperty[] = "mzcDesignedText";
// Property names become "mzcDesignedText.text", "mzcConvertedText.toolTip" and so on, so two texts
// of one object, such as a button's text and its tip, are kept apart.
constexpr char convertedProperty[] = "mzcConvertedText";

using Getter = std::function<QVariant()>;
using Setter = std::function<void(const QVariant&)>;

QByteArray propertyName(const char* base, const char* part) {
    return QByteArray(base) + '.' + part;
}

// A text of a control that conversion changes: a single string or a list of them.
struct ConvertibleText {
    // The object that stores the remembered texts; for a header row this is the view, while the
    // texts themselves live in its model.
    QObject* owner;
    const char* part;
    Getter get;
    Setter set;
};

QVariant converted(const QVariant& value) {
    // A string list is converted element by element and stays a list; any other value is taken as
    // one string.
    if (value.typeId() == QMetaType::QStringList) {
        QStringList out;
        for (const QString& s : value.toStringList()) {
            out << toTraditional(s);
        }
        return out;
    }
    return toTraditional(value.toString());
}

// Lists (combo items, header rows) are handled item by item, so that an item
// set by someone else keeps its text while its neighbours are restored.
QStringList asList(const QVariant& v) {
    return v.typeId() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
}

QVariant sameShape(const QVariant& like, const QStringList& items) {
    // Puts items back in the shape of like: a list stays a list, while a single text takes item 0,
    // or an empty string when items is empty.
    return like.typeId() == QMetaType::QStringList ? QVariant(items) : QVariant(items.value(0));
}

void convert(const ConvertibleText& t) {
    const QByteArray designedName = propertyName(designedProperty, t.part);
    const QByteArray doneName = propertyName(convertedProperty, t.part);
    const QVariant current = t.get();
    const QStringList now = asList(current);
    const QStringList done = asList(t.owner->property(doneName.constData()));
    const QStringList designedBefore = asList(t.owner->property(designedName.constData()));
    // An item that is still the one an earlier conversion set keeps its designed
    // text; any other item is its own new designed text.
    QStringList designed;
    for (qsizetype i = 0; i < now.size(); ++i) {
        // Example: a first conversion turns A into B, so designed is A and done is B. Converting
        // again finds B, equal to done, and A stays the designed text, so restore still reaches A.
        // Had other code set C in the meantime, C would become the designed text.
        const bool unchanged = i < done.size() && i < designedBefore.size() && done.at(i) == now.at(i);
        designed << (unchanged ? designedBefore.at(i) : now.at(i));
    }
    // The converted value is stored even when it equals the current one, so a later restore can
    // recognise every item.
    const QVariant result = converted(current);
    t.owner->setProperty(designedName.constData(), sameShape(current, designed));
    t.owner->setProperty(doneName.constData(), result);
    if (result != current) {
        t.set(result);
    }
}

void restore(const ConvertibleText& t) {
    const QByteArray designedName = propertyName(designedProperty, t.part);
    const QByteArray doneName = propertyName(convertedProperty, t.part);
    const QVariant designedValue = t.owner->property(designedName.constData());
    // No designed property means this text was never converted or has already been restored.
    if (!designedValue.isValid()) {
        return;
    }
    const QVariant current = t.get();
    QStringList items = asList(current);
    const QStringList designed = asList(designedValue);
    const QStringList done = asList(t.owner->property(doneName.constData()));
    // Only items still equal to what the conversion set go back; an item changed since, or one
    // past the shortest of the three lists, keeps its current text.
    for (qsizetype i = 0; i < items.size() && i < designed.size() && i < done.size(); ++i) {
        if (items.at(i) == done.at(i)) {
            items[i] = designed.at(i);
        }
    }
    const QVariant restored = sameShape(current, items);
    if (restored != current) {
        t.set(restored);
    }
    // Both properties are cleared, so a second restore does nothing until the next conversion.
    t.owner->setProperty(designedName.constData(), QVariant());
    t.owner->setProperty(doneName.constData(), QVariant());
}

void collectMenu(const QList<QAction*>& actions, QList<ConvertibleText>& out) {
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        // The lambdas capture raw pointers; the list they sit in lives only for one convertWindow
        // or restoreDesignedTexts call.
        out.append({action, "text", [action] { return QVariant(action->text()); },
                    [action](const QVariant& v) { action->setText(v.toString()); }});
        // Submenus are walked recursively, so items at any depth are converted.
        if (QMenu* sub = action->menu()) {
            collectMenu(sub->actions(), out);
        }
    }
}

QStringList comboItems(const QComboBox* combo) {
    QStringList items;
    items.reserve(combo->count());
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

void setComboItems(QComboBox* combo, const QStringList& items) {
    // Stops at the shorter of the combo and the list, so items added since the texts were read are
    // left alone, and only items whose text differs are set. Header rows below follow the same
    // rule for columns.
    for (int i = 0; i < combo->count() && i < items.size(); ++i) {
        if (combo->itemText(i) != items.at(i)) {
            combo->setItemText(i, items.at(i));
        }
    }
}

QStringList headerRow(const QAbstractItemModel* model) {
    QStringList row;
    for (int c = 0; c < model->columnCount(); ++c) {
        row << model->headerData(c, Qt::Horizontal).toString();
    }
    return row;
}

void setHeaderRow(QAbstractItemModel* model, const QStringList& row) {
    for (int c = 0; c < model->columnCount() && c < row.size(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString() != row.at(c)) {
            model->setHeaderData(c, Qt::Horizontal, row.at(c));
        }
    }
}

// The texts of a window that conversion changes: its title, then its controls' texts
// in the window's control order.
QList<ConvertibleText> convertibleTexts(QWidget* window) {
    QList<ConvertibleText> out;
    out.append({window, "windowTitle", [window] { return QVariant(window->windowTitle()); },
                [window](const QVariant& v) { window->setWindowTitle(v.toString()); }});
    for (QWidget* w : windowWidgets(window)) {
        // The mark is checked before the control's type, so a marked label, combo or grid alike
        // contributes no text at all.
        if (w->property(keepsTextProperty).toBool()) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            out.append({label, "text", [label] { return QVariant(label->text()); },
                        [label](const QVariant& v) { label->setText(v.toString()); }});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Tool bar buttons show their action: only the tool bar's own tip converts.
            const auto* tool = qobject_cast<QToolButton*>(button);
            if (!tool || !tool->defaultAction()) {
                out.append({button, "text", [button] { return QVariant(button->text()); },
                            [button](const QVariant& v) { button->setText(v.toString()); }});
                // A tip is tracked only when the button has one, so buttons without tips get no
                // properties for it.
                if (!button->toolTip().isEmpty()) {
                    out.append({button, "toolTip", [button] { return QVariant(button->toolTip()); },
                                [button](const QVariant& v) { button->setToolTip(v.toString()); }});
                }
            }
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            out.append({frame, "title", [frame] { return QVariant(frame->title()); },
                        [frame](const QVariant& v) { frame->setTitle(v.toString()); }});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // An empty combo contributes nothing, so its items are only tracked once it has some.
            if (combo->count() > 0) {
                out.append({combo, "items", [combo] { return QVariant(comboItems(combo)); },
                            [combo](const QVariant& v) { setComboItems(combo, v.toStringList()); }});
            }
        } else if (auto* grid = qobject_cast<QAbstractItemView*>(w);
                   grid && (qobject_cast<QTableView*>(w) || qobject_cast<QTreeView*>(w))) {
            // Grids and lists with column headers.
            QAbstractItemModel* model = grid->model();
            // The getter and setter capture the model found now; a view without a model or columns
            // has no header row to convert.
            if (model && model->columnCount() > 0) {
                out.append({grid, "header", [model] { return QVariant(headerRow(model)); },
                            [model](const QVariant& v) { setHeaderRow(model, v.toStringList()); }});
            }
        } else if (auto* bar = qobject_cast<QToolBar*>(w)) {
            out.append({bar, "toolTip", [bar] { return QVariant(bar->toolTip()); },
                        [bar](const QVariant& v) { bar->setToolTip(v.toString()); }});
            // The tips of the bar's buttons are their actions' tips.
            for (QAction* action : bar->actions()) {
                // Separators are skipped; every other action's tip is stored on the action itself
                // rather than on the bar.
                if (!action->isSeparator()) {
                    out.append({action, "toolTip", [action] { return QVariant(action->toolTip()); },
                                [action](const QVariant& v) { action->setToolTip(v.toString()); }});
                }
            }
        } else if (auto* menuBar = qobject_cast<QMenuBar*>(w)) {
            // Menu bar items and all their submenus go through collectMenu.
            collectMenu(menuBar->actions(), out);
        }
    }
    return out;
}

} // namespace

void convertWindow(QWidget* window) {
    if (!window) {
        return;
    }
    // The texts are gathered afresh on each call, so controls added since an earlier conversion
    // are included.
    for (const ConvertibleText& t : convertibleTexts(window)) {
        convert(t);
    }
}

void restoreDesignedTexts(QWidget* window) {
    if (!window) {
        return;
    }
    // Walks the same collection as convertWindow; a text added after the conversion has no
    // designed property and is passed over by restore.
    for (const ConvertibleText& t : convertibleTexts(window)) {
        restore(t);
    }
}

} // namespace mzc
