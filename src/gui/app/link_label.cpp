/*
 * Makes a label act like a link. It paints its text in the palette's link colour, turns a
 * left-button release inside it or a bare Space key into clicked(), and draws the style's focus
 * frame over the plain label while it has the focus.
 */
#include "gui/app/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace mzc {

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the label but a mouse click does not focus it, so the focus frame appears only
    // when the keyboard is used.
    setFocusPolicy(Qt::TabFocus);
    useLinkColor();
}

void LinkLabel::useLinkColor() {
    const QColor link = palette().color(QPalette::Link);
    // setPalette sends a PaletteChange that comes back through changeEvent. This comparison ends
    // that round after one pass instead of recursing.
    if (palette().color(QPalette::WindowText) != link) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, link);
        setPalette(p);
    }
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        useLinkColor();
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the label and released outside it is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // Enter is left to the window (a dialog's default button); Space opens the link.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

} // namespace mzc
