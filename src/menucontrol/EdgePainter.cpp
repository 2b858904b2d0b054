/*
 * Paints a two-ring 3D border onto an image. The outer ring is drawn first, then the inner one,
 * each in its light and dark system colours. The rectangle narrows on the drawn sides before the
 * next ring and before the optional button-face fill.
 */
#include "EdgePainter.h"

#include "SystemColours.h"

#include <QImage>
#include <QPainter>

namespace {

// Right and bottom are exclusive: the bottom row is at bottom - 1 and the right column at right -
// 1. They are drawn after top and left, so their colour takes the two shared corners.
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

// Only the sides being drawn move inward.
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
    // The outer ring, then the inner one inside it; each is raised or
    // sunken, or left out.
    const struct {
        int raised;
        int sunken;
        QColor raisedTopLeft, raisedBottomRight;
        QColor sunkenTopLeft, sunkenBottomRight;
    } rings[] = {
        {RaisedOuter, SunkenOuter, SystemColours::buttonLight(), SystemColours::buttonDarkShadow(),
         SystemColours::buttonShadow(), SystemColours::buttonHighlight()},
        {RaisedInner, SunkenInner, SystemColours::buttonHighlight(), SystemColours::buttonShadow(),
         SystemColours::buttonDarkShadow(), SystemColours::buttonLight()},
    };
    QPainter p(&image);
    PixelRect r = rect;
    for (const auto &ring : rings) {
        if (edge & ring.raised)
            drawRing(p, r, sides, ring.raisedTopLeft, ring.raisedBottomRight);
        else if (edge & ring.sunken)
            drawRing(p, r, sides, ring.sunkenTopLeft, ring.sunkenBottomRight);
        // A ring with neither bit neither draws nor narrows the rectangle; with both bits, raised
        // wins. A 16 x 16 square with Raised on all sides gets rings at 0 and 15, then at 1 and
        // 14, leaving 2 to 13 for the middle.
        if (edge & (ring.raised | ring.sunken))
            r = shrink(r, sides);
    }
    if ((sides & Middle) && r.width() > 0 && r.height() > 0)
        p.fillRect(QRect(r.left, r.top, r.width(), r.height()), SystemColours::buttonFace());
}
