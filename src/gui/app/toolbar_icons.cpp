#include "gui/app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace mzc {

namespace {

// Every picture is drawn on a 24 x 24 grid, at 1x and 2x.
constexpr int gridSize = 24;

void drawSheet(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(5, 2.5);
    sheet.lineTo(14.5, 2.5);
    sheet.lineTo(19.5, 7.5);
    sheet.lineTo(19.5, 21.5);
    sheet.lineTo(5, 21.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(14.5, 2.5);
    fold.lineTo(14.5, 7.5);
    fold.lineTo(19.5, 7.5);
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(fold);
    p.setPen(QPen(QColor(170, 170, 170), 1));
    for (const double y : {11.5, 14.5, 17.5}) {
        p.drawLine(QPointF(8, y), QPointF(16.5, y));
    }
}

void drawFolder(QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(230, 180, 60));
    QPainterPath back;
    back.moveTo(2.5, 5.5);
    back.lineTo(9, 5.5);
    back.lineTo(11, 7.5);
    back.lineTo(19.5, 7.5);
    back.lineTo(19.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 210, 100));
    QPainterPath front;
    front.moveTo(5.5, 10.5);
    front.lineTo(22.5, 10.5);
    front.lineTo(19.5, 19.5);
    front.lineTo(2.5, 19.5);
    front.closeSubpath();
    p.drawPath(front);
}

void drawDisk(QPainter& p) {
    p.setPen(QPen(QColor(20, 50, 110), 1));
    p.setBrush(QColor(50, 100, 190));
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 3.5, 11, 7));
    p.setBrush(QColor(190, 200, 215));
    p.drawRect(QRectF(7.5, 14.5, 9, 6));
    p.setBrush(QColor(20, 50, 110));
    p.drawRect(QRectF(13, 5, 2.5, 4));
}

// An arrow into (down) or out of (up) a tray: reading from and writing to the radio.
void drawTransfer(QPainter& p, bool down, const QColor& color) {
    p.setPen(QPen(QColor(80, 80, 80), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(3, 15);
    tray.lineTo(3, 21);
    tray.lineTo(21, 21);
    tray.lineTo(21, 15);
    p.drawPath(tray);
    QPainterPath arrow;
    if (down) {
        arrow.moveTo(9, 2);
        arrow.lineTo(15, 2);
        arrow.lineTo(15, 10);
        arrow.lineTo(19, 10);
        arrow.lineTo(12, 18);
        arrow.lineTo(5, 10);
        arrow.lineTo(9, 10);
    } else {
        arrow.moveTo(9, 18);
        arrow.lineTo(15, 18);
        arrow.lineTo(15, 10);
        arrow.lineTo(19, 10);
        arrow.lineTo(12, 2);
        arrow.lineTo(5, 10);
        arrow.lineTo(9, 10);
    }
    arrow.closeSubpath();
    p.setPen(QPen(color.darker(150), 1));
    p.setBrush(color);
    p.drawPath(arrow);
}

void drawPadlock(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
    p.drawLine(QPointF(7, 9), QPointF(7, 11));
    p.drawLine(QPointF(17, 9), QPointF(17, 11));
    p.setPen(QPen(QColor(140, 100, 10), 1));
    p.setBrush(QColor(220, 170, 40));
    p.drawRoundedRect(QRectF(4.5, 10.5, 15, 11), 2, 2);
    p.setBrush(QColor(90, 60, 0));
    p.drawEllipse(QPointF(12, 15), 1.6, 1.6);
}

QPixmap render(ToolbarIcon which, int scale) {
    QPixmap pixmap(gridSize * scale, gridSize * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case ToolbarIcon::New:
        drawSheet(p);
        break;
    case ToolbarIcon::Open:
        drawFolder(p);
        break;
    case ToolbarIcon::Save:
        drawDisk(p);
        break;
    case ToolbarIcon::Read:
        drawTransfer(p, true, QColor(60, 170, 70));
        break;
    case ToolbarIcon::Write:
        drawTransfer(p, false, QColor(230, 130, 30));
        break;
    case ToolbarIcon::Relock:
        drawPadlock(p);
        break;
    }
    return pixmap;
}

} // namespace

QIcon toolbarIcon(ToolbarIcon which) {
    QIcon icon;
    icon.addPixmap(render(which, 1));
    icon.addPixmap(render(which, 2));
    return icon;
}

} // namespace mzc
