#include "gui/app/menu_bar_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace mzc {

MenuBarGuard::MenuBarGuard(QMenuBar* bar)
    : QObject(bar)
    , bar_(bar) {
    bar_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == bar_ && old && old != bar_ && old->window() == bar_->window()) {
            previousFocus_ = old;
        }
    });
}

bool MenuBarGuard::isPlainTyping(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        return false; // Alt with a letter: the menu's own gesture
    }
    switch (key.key()) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    // Walking the menu bar: to the next menu, into it, out of the menu bar.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

bool MenuBarGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::KeyPress && bar_->hasFocus()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isPlainTyping(*key)) {
            handBack(*key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MenuBarGuard::handBack(const QKeyEvent& key) {
    QWidget* target = previousFocus_.data();
    const bool usable =
        target && target->isVisible() && target->isEnabled() && target->window() == bar_->window();
    // Leaving the menu bar ends its keyboard mode (no menu stays highlighted).
    if (usable) {
        target->setFocus(Qt::OtherFocusReason);
    } else {
        bar_->clearFocus();
    }
    QWidget* receiver = QApplication::focusWidget();
    if (!receiver || receiver == bar_ || receiver->window() != bar_->window()) {
        return; // nobody to take the key: it is dropped, not turned into a menu
    }
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(receiver, &copy);
}

} // namespace mzc
