/*
 * Writes translated captions from a catalogue into windows' objects. For each window, the named
 * objects are indexed once and the catalogue entries for that window are picked out. Each entry's
 * target is found by object name and, if given, by control index. The text goes into the property
 * the entry names. Entries that find no target, or whose target takes no such property, come back
 * as readable descriptions.
 */
#include "gui/i18n/caption_applier.h"

#include "gui/i18n/window_objects.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMultiHash>
#include <QToolBar>
#include <QWidget>

namespace mzc {

namespace {

// The types are tried in this order. Any other type of object reports failure.
bool setText(QObject* target, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(target)) {
        frame->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else {
        return false;
    }
    return true;
}

// A negative position means the widget's own tip. A non-negative position on a widget that is not
// a tool bar fails.
bool setToolTip(QObject* target, int position, const QString& text) {
    auto* bar = qobject_cast<QToolBar*>(target);
    if (!bar) {
        // A control's own tip (a tool bar's buttons are counted from 1).
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || position >= 0) {
            return false;
        }
        widget->setToolTip(text);
        return true;
    }
    const QList<QAction*> buttons = bar->actions();
    // Position 1 is the first action. For example, position 3 on a bar with two actions fails.
    if (position < 1 || position > buttons.size()) {
        return false;
    }
    buttons.at(position - 1)->setToolTip(text);
    return true;
}

bool setHeader(QObject* target, int column, const QString& text) {
    auto* view = qobject_cast<QAbstractItemView*>(target);
    // The column must be below the model's column count.
    if (!view || !view->model() || column >= view->model()->columnCount()) {
        return false;
    }
    // The model is only written when the text differs. Its setHeaderData result then decides
    // success, and an unchanged text counts as success.
    if (view->model()->headerData(column, Qt::Horizontal).toString() != text) {
        return view->model()->setHeaderData(column, Qt::Horizontal, text);
    }
    return true;
}

bool setListItem(QObject* target, int index, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(target);
    // An index at or past count() fails.
    if (!combo || index >= combo->count()) {
        return false;
    }
    // As with headers, an equal text counts as applied without writing it.
    if (combo->itemText(index) != text) {
        combo->setItemText(index, text);
    }
    return true;
}

// The named objects of a window, so that a whole window is searched once.
using ObjectIndex = QMultiHash<QString, QObject*>;

// Objects with empty names are skipped. Objects that share a name, like the Combo5 editors, are
// all kept under it.
ObjectIndex indexOf(QWidget* window) {
    ObjectIndex index;
    for (QObject* o : windowObjects(window)) {
        if (!o->objectName().isEmpty()) {
            index.insert(o->objectName(), o);
        }
    }
    return index;
}

QObject* findTarget(QWidget* window, const QList<QObject*>& named, const CatalogueEntry& entry) {
    // An entry without a control addresses the window itself.
    if (entry.control.isEmpty()) {
        return window;
    }
    // QMultiHash returns the latest insertion first: search in creation order.
    for (auto it = named.crbegin(); it != named.crend(); ++it) {
        // With no control index, the earliest created object wins. Otherwise the object whose
        // index property equals it wins; for example, control index 7 picks the Combo5 editor
        // created for column 7.
        if (entry.controlIndex < 0 || (*it)->property(controlIndexProperty).toInt() == entry.controlIndex) {
            return *it;
        }
    }
    return nullptr;
}

// A window title needs no target, so it succeeds even when the lookup found nothing.
bool apply(QWidget* window, QObject* target, const CatalogueEntry& entry, const QString& text) {
    if (entry.property == CaptionProperty::WindowTitle) {
        window->setWindowTitle(text);
        return true;
    }
    if (!target) {
        return false;
    }
    switch (entry.property) {
    case CaptionProperty::Text:
        return setText(target, text);
    case CaptionProperty::ToolTip:
        return setToolTip(target, entry.index, text);
    case CaptionProperty::Header:
        return setHeader(target, entry.index, text);
    case CaptionProperty::ListItem:
        return setListItem(target, entry.index, text);
    case CaptionProperty::WindowTitle:
        break;
    }
    return false;
}

} // namespace

QObject* catalogueTarget(QWidget* window, const CatalogueEntry& entry) {
    QList<QObject*> found;
    for (QObject* o : windowObjects(window)) {
        if (o->objectName() == entry.control) {
            // Prepending gives the same newest-first order as QMultiHash, so findTarget's reverse
            // walk again visits objects in creation order.
            found.prepend(o);
        }
    }
    return findTarget(window, found, entry);
}

// For example, window Main, control Combo5, control index 6 and a list item with index 1 give
// "Main/Combo5[6] item 1".
QString describeEntry(const CatalogueEntry& entry) {
    QString name = entry.window + QLatin1Char('/') +
                   (entry.control.isEmpty() ? QStringLiteral("(window)") : entry.control);
    if (entry.controlIndex >= 0) {
        name += QStringLiteral("[%1]").arg(entry.controlIndex);
    }
    switch (entry.property) {
    case CaptionProperty::WindowTitle:
        return name + QStringLiteral(" caption");
    case CaptionProperty::Text:
        return name + QStringLiteral(" text");
    case CaptionProperty::ToolTip:
        return entry.index < 0 ? name + QStringLiteral(" tool tip")
                               : name + QStringLiteral(" button %1 tool tip").arg(entry.index);
    case CaptionProperty::Header:
        return name + QStringLiteral(" header %1").arg(entry.index);
    case CaptionProperty::ListItem:
        return name + QStringLiteral(" item %1").arg(entry.index);
    }
    return name;
}

// Null windows are skipped. An entry applies to a window when its window name equals the window's
// objectName.
QStringList applyCaptions(const QList<QWidget*>& windows, UiLanguage language) {
    QStringList unmatched;
    for (QWidget* window : windows) {
        if (!window) {
            continue;
        }
        const ObjectIndex index = indexOf(window);
        for (const CatalogueEntry& entry : catalogue()) {
            if (entry.window != window->objectName()) {
                continue;
            }
            // For an entry without a control, values() finds nothing because empty names are not
            // indexed, and findTarget then returns the window.
            QObject* target = findTarget(window, index.values(entry.control), entry);
            // Every entry that fails, for lack of a target or because the target refuses the
            // property, is reported rather than stopping the run.
            if (!apply(window, target, entry, entry.text(language))) {
                unmatched << describeEntry(entry);
            }
        }
    }
    return unmatched;
}

} // namespace mzc
