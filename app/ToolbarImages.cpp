/*
 * Draws each toolbar picture on a transparent 16 by 16 pixmap with antialiasing, using one drawing
 * function per command, and wraps the result in a QIcon. Coordinates ending in .5 put the
 * one-pixel outlines on pixel centres.
 */
#include "app/ToolbarImages.h"

#include "res/Menus.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// This is the side length of every picture. DrawArrow also uses it to mirror the arrow vertically.
constexpr int kSide = 16;

const QColor kOutline(64, 64, 64);

void DrawFolder(QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {8.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(252, 226, 130));
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {14.5, 13.5}}));
}

void DrawDisk(QPainter& p) {
    p.setPen(QPen(QColor(30, 50, 110), 1));
    p.setBrush(QColor(60, 100, 190));
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(4, 2, 8, 5)); // the label
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(4, 9, 8, 5)); // the shutter
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(9, 10, 2, 3));
}

void DrawConnector(QPainter& p) {
    // A nine-pin serial connector seen from the front.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(190, 190, 200));
    p.drawPolygon(QPolygonF({{0.5, 4.5}, {15.5, 4.5}, {13.5, 11.5}, {2.5, 11.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // The top row has five pins at x 3, 5, 7, 9 and 11. The bottom row has four at x 4, 6, 8 and
    // 10. Each pin is a 1 by 1 square.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(3 + 2 * i, 6, 1, 1));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(4 + 2 * i, 9, 1, 1));
}

void DrawArrow(QPainter& p, bool down, const QColor& colour) {
    // The arrow is drawn pointing down. For up, each y becomes kSide minus y, so the tip at y 14.5
    // moves to 1.5 and the tail at 1.5 moves to 14.5.
    QPolygonF arrow({{5.5, 1.5}, {10.5, 1.5}, {10.5, 7.5}, {14.5, 7.5}, {8, 14.5}, {1.5, 7.5}, {5.5, 7.5}});
    if (!down) {
        for (QPointF& pt : arrow)
            pt.setY(kSide - pt.y());
    }
    // darker(160) divides the fill colour's brightness by 1.6 to make the outline.
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPolygon(arrow);
}

void DrawInformation(QPainter& p) {
    p.setPen(QPen(QColor(20, 60, 140), 1));
    p.setBrush(QColor(50, 110, 210));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6.5, 3, 3, 3));
    p.drawRect(QRectF(6.5, 7, 3, 6));
}

} // namespace

QIcon ToolbarImage(unsigned commandId) {
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    switch (commandId) {
    case res::ID_FILE_OPEN:
        DrawFolder(p);
        break;
    case res::ID_FILE_SAVE:
        DrawDisk(p);
        break;
    case res::ID_COMMUNICATION_PORT:
        DrawConnector(p);
        break;
    case res::ID_READ_FROM_RADIO:
        DrawArrow(p, true, QColor(40, 160, 60));
        break;
    case res::ID_WRITE_TO_RADIO:
        DrawArrow(p, false, QColor(220, 110, 30));
        break;
    case res::ID_APP_ABOUT:
        DrawInformation(p);
        break;
    // Any other command returns an empty icon at once, and the painter is closed by its
    // destructor.
    default:
        return QIcon();
    }
    // The painter is ended before the pixmap is copied into the icon, so the drawing is finished
    // when the copy is made.
    p.end();
    return QIcon(picture);
}
