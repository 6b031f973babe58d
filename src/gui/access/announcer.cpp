/*
 * Lets an invisible Announcer widget speak through accessibility events. The first Announcer
 * constructed installs, once per process, a factory that gives each Announcer a Notification
 * interface whose name is its last text. announce stores the text before raising NameChanged, so a
 * reader that fetches the name gets the new one. Announcer::of climbs from a widget's window
 * through its parent windows, and AnnouncingPrompter uses it to voice each message before passing
 * it on.
 */
#include "gui/access/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace mzc {

namespace {

// The announcer as assistive technology sees it: a notification named by its text.
class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(object())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcerFactory(const QString& className, QObject* object) {
    // Any other class gets null, which leaves it to Qt's own interfaces.
    if (className == QLatin1String("mzc::Announcer") && object && object->isWidgetType()) {
        return new AccessibleAnnouncer(static_cast<Announcer*>(object));
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
}

void Announcer::announce(const QString& text) {
    text_ = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit announced(text);
}

Announcer* Announcer::of(const QWidget* widget) {
    if (!widget) {
        return nullptr;
    }
    // The main window's announcer serves its dialogs too.
    for (const QWidget* w = widget->window(); w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (auto* announcer = w->findChild<Announcer*>()) {
            return announcer;
        }
    }
    return nullptr;
}

void Announcer::announceFrom(const QWidget* widget, const QString& text) {
    if (Announcer* announcer = of(widget)) {
        announcer->announce(text);
    }
}

int AnnouncingPrompter::localMessageBox(const QString& text, int type, const QString& title) {
    // from_ is a QPointer: once that widget is destroyed, data() is null, of returns null, and the
    // message is only passed on.
    Announcer::announceFrom(from_.data(), text);
    return inner_.localMessageBox(text, type, title);
}

} // namespace mzc
