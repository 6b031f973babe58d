#include "gui/dialogs/radio_side_view.h"

#include <QPainter>
#include <QPainterPath>

namespace mzc {

RadioSideView::RadioSideView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(sizeHint());
}

void RadioSideView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in a 113 x 257 frame.
    const QColor body(0x3a, 0x3d, 0x42);
    const QColor edge(0x1e, 0x20, 0x23);
    const QColor key(0x70, 0x74, 0x7a);

    // Antenna and knob on top.
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(0x25, 0x27, 0x2a));
    p.drawRoundedRect(QRectF(62, 6, 11, 70), 5, 5);
    p.setBrush(key);
    p.drawRoundedRect(QRectF(38, 52, 16, 22), 3, 3);

    // Body with a belt clip on the back (right).
    QPainterPath shape;
    shape.addRoundedRect(QRectF(30, 72, 56, 176), 10, 10);
    p.setBrush(body);
    p.drawPath(shape);
    p.setBrush(QColor(0x2c, 0x2e, 0x32));
    p.drawRoundedRect(QRectF(86, 100, 10, 90), 3, 3);

    // Push-to-talk key, then PF1 (red) and PF2 on the front edge (left).
    p.setBrush(key);
    p.drawRoundedRect(QRectF(22, 104, 11, 44), 4, 4);
    p.setBrush(QColor(0xd0, 0x20, 0x20));
    p.drawRoundedRect(QRectF(23, 156, 10, 16), 3, 3);
    p.setBrush(key);
    p.drawRoundedRect(QRectF(23, 178, 10, 16), 3, 3);

    // Labels beside the keys.
    p.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPixelSize(9);
    p.setFont(small);
    p.drawText(QRectF(0, 120, 21, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PTT"));
    p.drawText(QRectF(0, 158, 21, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PF1"));
    p.drawText(QRectF(0, 180, 21, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PF2"));
}

} // namespace mzc
