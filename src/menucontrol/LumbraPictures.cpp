/*
 * Draws the control's fixed pictures in code instead of loading them from files. Each public
 * function builds its picture on the first call, keeps it in a function-local static, and returns
 * that same pixmap on every later call. The two arrows share one drawing routine that differs only
 * in which way the triangle points.
 */
#include "LumbraPictures.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace {

// Draws a 16 x 16 grey square with a black triangle. `half` sets how far each row spreads from
// column 7. Pointing up, row 0 (y 6) has half 0, so only x 7 is set. Row 3 (y 9) has half 3, so x
// 4 to 10 are set. Pointing down reverses this, so the 7-pixel row comes first.
QPixmap arrow(bool up)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(QColor(0xc0, 0xc0, 0xc0));
    // A triangle 7 pixels wide and 4 high in the middle rows (6 to 9).
    for (int row = 0; row < 4; ++row) {
        const int half = up ? row : 3 - row;
        for (int x = 7 - half; x <= 7 + half; ++x)
            img.setPixel(x, 6 + row, qRgb(0, 0, 0));
    }
    return QPixmap::fromImage(img);
}

} // namespace

QPixmap LumbraPictures::defaultIcon()
{
    static const QPixmap icon = [] {
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        const QColor paper(0xff, 0xff, 0xff);
        const QColor ink(0, 0, 0);
        const QColor fold(0xc0, 0xc0, 0xc0);
        // The sheet: from x 6 to 25, y 2 to 29, with its top-right corner
        // (7 pixels) turned down.
        const QPolygon sheet({QPoint(6, 2), QPoint(18, 2), QPoint(25, 9), QPoint(25, 29),
                              QPoint(6, 29)});
        // The sheet is drawn twice: first filled with no pen, then outlined with no brush, so the
        // black outline lies over the white paper.
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        p.drawPolygon(sheet);
        p.setPen(ink);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(sheet);
        const QPolygon corner({QPoint(18, 2), QPoint(18, 9), QPoint(25, 9)});
        // The pen is still ink here, so the turned-down corner is filled grey and also outlined in
        // black.
        p.setBrush(fold);
        p.drawPolygon(corner);
        p.end();
        return QPixmap::fromImage(img);
    }();
    return icon;
}

QPixmap LumbraPictures::upArrow()
{
    static const QPixmap pic = arrow(true);
    return pic;
}

QPixmap LumbraPictures::downArrow()
{
    static const QPixmap pic = arrow(false);
    return pic;
}

QPixmap LumbraPictures::controlIcon()
{
    static const QPixmap icon = [] {
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        // A small vertical menu: two headers at the top, one at the
        // bottom, and an icon between them.
        p.fillRect(QRect(2, 1, 28, 30), QColor(0x80, 0x80, 0x80));
        const QColor face(0xd4, 0xd0, 0xc8);
        // Each of the three strips, at y 1, 7 and 25, is 6 pixels high, with a white line on its
        // top row and a black line on its last row (y + 5).
        for (int y : {1, 7, 25}) {
            p.fillRect(QRect(2, y, 28, 6), face);
            p.setPen(Qt::white);
            p.drawLine(2, y, 29, y);
            p.setPen(Qt::black);
            p.drawLine(2, y + 5, 29, y + 5);
        }
        p.fillRect(QRect(11, 14, 10, 8), Qt::white);
        p.setPen(Qt::black);
        // With a one-pixel pen, drawRect of 9 x 7 covers x 11 to 20 and y 14 to 21. That is
        // exactly the area of the white fill above, so the border sits on the fill's edge.
        p.drawRect(QRect(11, 14, 9, 7));
        p.end();
        return QPixmap::fromImage(img);
    }();
    return icon;
}
