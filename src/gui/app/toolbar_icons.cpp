/*
 * Draws the tool bar pictures with QPainter on a 24-unit grid and wraps each one in a QIcon backed
 * by a DrawnIconEngine, which draws again on every request. QIcon asks the engine for pixmaps:
 * pixmap and scaledPixmap fill a transparent pixmap and pass through paint, which dims disabled
 * icons and calls draw. draw maps the grid onto the requested square, reads the line colour from
 * the application palette at that moment and picks the helper for the picture.
 */
#include "gui/app/toolbar_icons.h"

#include "gui/editor/readable_colors.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace mzc {

namespace {

// Every picture is drawn on a 24 x 24 grid, scaled to the size shown.
constexpr int gridSize = 24;

// Half-unit coordinates centre the 1-unit pens on pixel rows, so at 24 pixels each outline covers
// exactly one pixel.
void drawSheet(QPainter& p, const QColor& line) {
    QPainterPath sheet;
    sheet.moveTo(5, 2.5);
    sheet.lineTo(14.5, 2.5);
    sheet.lineTo(19.5, 7.5);
    sheet.lineTo(19.5, 21.5);
    sheet.lineTo(5, 21.5);
    sheet.closeSubpath();
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(14.5, 2.5);
    fold.lineTo(14.5, 7.5);
    fold.lineTo(19.5, 7.5);
    // The fold is an open path, but the brush still fills it as the closed triangle under the
    // corner.
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(fold);
    // The pen changes only after both outlines are done, so the three text lines are drawn light
    // grey on the white page.
    p.setPen(QPen(QColor(170, 170, 170), 1));
    for (const double y : {11.5, 14.5, 17.5}) {
        p.drawLine(QPointF(8, y), QPointF(16.5, y));
    }
}

// Fixed colours, not the palette: the front flap is drawn second so that it covers the lower part
// of the back.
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

// Body, white label, grey shutter, then the dark slot inside the label; later shapes cover earlier
// ones.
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
void drawTransfer(QPainter& p, bool down, const QColor& color, const QColor& line) {
    // The tray is left open at the top and drawn without a brush, so it stays three strokes in the
    // palette's line colour.
    p.setPen(QPen(line, 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(3, 15);
    tray.lineTo(3, 21);
    tray.lineTo(21, 21);
    tray.lineTo(21, 15);
    p.drawPath(tray);
    QPainterPath arrow;
    // The two arrows mirror each other about y = 10: the down arrow's tip is at y = 18, inside the
    // tray, and the up arrow's tip is at y = 2.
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

void drawPadlock(QPainter& p, const QColor& line) {
    // Angles are in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse; the
    // short legs carry the shackle down to the body.
    p.setPen(QPen(line, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
    p.drawLine(QPointF(7, 9), QPointF(7, 11));
    p.drawLine(QPointF(17, 9), QPointF(17, 11));
    p.setPen(QPen(QColor(140, 100, 10), 1));
    p.setBrush(QColor(220, 170, 40));
    // The body is drawn after the shackle so that it covers the ends of the legs.
    p.drawRoundedRect(QRectF(4.5, 10.5, 15, 11), 2, 2);
    p.setBrush(QColor(90, 60, 0));
    p.drawEllipse(QPointF(12, 15), 1.6, 1.6);
}

// Draws a picture into a square of the painter; the outlines and the tray take
// the colour that shows on the palette's window.
void draw(QPainter& p, ToolbarIcon which, const QRect& square) {
    // save and restore give the caller back its transform, pen, brush and hints. For example, a
    // 48-pixel square at (10, 0) scales by 2, so grid point (12, 15) lands at (34, 30).
    p.save();
    p.translate(square.topLeft());
    p.scale(square.width() / double(gridSize), square.height() / double(gridSize));
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line = iconLineColor(QGuiApplication::palette());
    switch (which) {
    case ToolbarIcon::New:
        drawSheet(p, line);
        break;
    case ToolbarIcon::Open:
        drawFolder(p);
        break;
    case ToolbarIcon::Save:
        drawDisk(p);
        break;
    case ToolbarIcon::Read:
        drawTransfer(p, true, QColor(60, 170, 70), line);
        break;
    case ToolbarIcon::Write:
        drawTransfer(p, false, QColor(230, 130, 30), line);
        break;
    case ToolbarIcon::Relock:
        drawPadlock(p, line);
        break;
    }
    p.restore();
}

// Draws the picture whenever it is shown, so it follows a change of palette
// (a dark appearance chosen while the program runs).
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(ToolbarIcon which)
        : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Only Disabled changes the look, by multiplying whatever opacity the painter already has;
        // state is ignored.
        if (mode == QIcon::Disabled) {
            painter->setOpacity(painter->opacity() * 0.4);
        }
        draw(*painter, which_, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The pixmap has device pixels but is painted in logical size: 24 x 24 at scale 2 gives 48
        // x 48 pixels with ratio 2.
        QPixmap pixmap((QSizeF(size) * scale).toSize());
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // A drawn picture fits any size, so the requested size is always the actual size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new DrawnIconEngine(which_); }

private:
    ToolbarIcon which_;
};

} // namespace

// QIcon takes ownership of the engine and copies it through clone when needed.
QIcon toolbarIcon(ToolbarIcon which) {
    return QIcon(new DrawnIconEngine(which));
}

} // namespace mzc
