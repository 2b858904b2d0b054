#pragma once

#include <QPainter>
#include <QRect>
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
