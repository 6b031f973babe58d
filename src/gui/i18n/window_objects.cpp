#include "gui/i18n/window_objects.h"

#include <QWidget>

namespace mzc {

namespace {

// The window an object belongs to: that of its nearest widget. Menus and
// drop-down lists are windows of their own but belong to the window they drop
// from.
const QWidget* owningWindow(const QObject* o) {
    for (; o; o = o->parent()) {
        if (!o->isWidgetType()) {
            continue;
        }
        const QWidget* window = static_cast<const QWidget*>(o)->window();
        if (window->windowType() != Qt::Popup || !window->parentWidget()) {
            return window;
        }
        o = window;
    }
    return nullptr;
}

} // namespace

QList<QObject*> windowObjects(QWidget* window) {
    QList<QObject*> out;
    for (QObject* o : window->findChildren<QObject*>()) {
        if (owningWindow(o) == window) {
            out << o;
        }
    }
    return out;
}

QList<QWidget*> windowWidgets(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (owningWindow(w) == window) {
            out << w;
        }
    }
    return out;
}

} // namespace mzc
