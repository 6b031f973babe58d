#include "gui/i18n/window_objects.h"

#include <QWidget>

namespace mzc {

namespace {

// The window an object belongs to: that of its nearest widget.
const QWidget* owningWindow(const QObject* o) {
    for (; o; o = o->parent()) {
        if (o->isWidgetType()) {
            return static_cast<const QWidget*>(o)->window();
        }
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
        if (w->window() == window) {
            out << w;
        }
    }
    return out;
}

} // namespace mzc
