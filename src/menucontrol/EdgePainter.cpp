#include "EdgePainter.h"

#include "SystemColours.h"

#include <QImage>
#include <QPainter>

namespace {

void drawRing(QPainter &p, const PixelRect &r, int sides, const QColor &topLeft,
              const QColor &bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (sides & EdgePainter::Top)
        p.fillRect(QRect(r.left, r.top, r.width(), 1), topLeft);
    if (sides & EdgePainter::Left)
        p.fillRect(QRect(r.left, r.top, 1, r.height()), topLeft);
    if (sides & EdgePainter::Bottom)
        p.fillRect(QRect(r.left, r.bottom - 1, r.width(), 1), bottomRight);
    if (sides & EdgePainter::Right)
        p.fillRect(QRect(r.right - 1, r.top, 1, r.height()), bottomRight);
}

PixelRect shrink(PixelRect r, int sides)
{
    if (sides & EdgePainter::Left)
        ++r.left;
    if (sides & EdgePainter::Top)
        ++r.top;
    if (sides & EdgePainter::Right)
        --r.right;
    if (sides & EdgePainter::Bottom)
        --r.bottom;
    return r;
}

} // namespace

void EdgePainter::drawEdge(QImage &image, const PixelRect &rect, int edge, int sides)
{
    if (image.isNull())
        return;
    QPainter p(&image);
    PixelRect r = rect;
    if (edge & RaisedOuter)
        drawRing(p, r, sides, SystemColours::buttonLight(), SystemColours::buttonDarkShadow());
    else if (edge & SunkenOuter)
        drawRing(p, r, sides, SystemColours::buttonShadow(), SystemColours::buttonHighlight());
    if (edge & (RaisedOuter | SunkenOuter))
        r = shrink(r, sides);
    if (edge & RaisedInner)
        drawRing(p, r, sides, SystemColours::buttonHighlight(), SystemColours::buttonShadow());
    else if (edge & SunkenInner)
        drawRing(p, r, sides, SystemColours::buttonDarkShadow(), SystemColours::buttonLight());
    if (edge & (RaisedInner | SunkenInner))
        r = shrink(r, sides);
    if ((sides & Middle) && r.width() > 0 && r.height() > 0)
        p.fillRect(QRect(r.left, r.top, r.width(), r.height()), SystemColours::buttonFace());
}
