#pragma once

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

// Small drawing helpers for the explanatory pictures of the property pages.
namespace PageDrawing {

// A sunken divider: a dark grey line 2 pixels wide beside a white one.
inline void verticalDivider(QPainter &p, int x, int top, int bottom)
{
    p.fillRect(QRect(x, top, 2, bottom - top), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(x + 2, top, 1, bottom - top), Qt::white);
}

inline void horizontalDivider(QPainter &p, int y, int left, int right)
{
    p.fillRect(QRect(left, y, right - left, 1), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(left, y + 1, right - left, 1), Qt::white);
}

// Where the explanatory picture of a page stands, right of its divider: the
// menu drawn as a column from `left`, `width` wide, and the captions that
// explain it from `textLeft`, `textWidth` wide.
struct Diagram {
    int left;
    int width;
    int textLeft;
    int textWidth;
};

// Draws the divider of a page at x and gives the picture's place: the
// column starts `gap` pixels after the divider, the captions 14 pixels
// after the column and end 4 pixels before the page's right edge.
inline Diagram diagram(QPainter &p, int x, int gap, int columnWidth, const QSize &page)
{
    verticalDivider(p, x, 8, page.height() - 8);
    const int left = x + gap;
    const int textLeft = left + columnWidth + 14;
    return {left, columnWidth, textLeft, page.width() - textLeft - 4};
}

// The grey sides of the menu column between its upper and lower headers.
inline void columnSides(QPainter &p, const Diagram &d, int top, int bottom)
{
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(d.left, top, d.left, bottom);
    p.drawLine(d.left + d.width, top, d.left + d.width, bottom);
}

// A header button with its caption.
inline void header(QPainter &p, const QRect &r, const QString &caption)
{
    p.fillRect(r, QColor(0xd4, 0xd0, 0xc8));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, caption);
}

// A caption, wrapped within its rectangle, with a pointer line from its
// left side to the point it explains.
inline void pointer(QPainter &p, const QRect &textRect, const QString &text, const QPoint &to)
{
    p.setPen(Qt::black);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    p.drawLine(QPoint(textRect.left() - 2, textRect.center().y()), to);
}

} // namespace PageDrawing
