/*
 * Implements the pixel primitives of the off-screen surface on a QImage. The resize call makes and
 * clears the image, and every drawing call returns at once when the image is null, so a surface of
 * no pixels ignores all drawing. Each primitive opens its own QPainter on the image, so nothing
 * carries from one call to the next except the stored colours and font. Animations draw through
 * these calls and then call showStep, which passes each frame to the owner's handler.
 */
#include "PictureBox.h"

#include "EdgePainter.h"
#include "SystemColours.h"

#include <QFontMetrics>
#include <QPainter>

PictureBox::PictureBox()
    : m_backColor(SystemColours::buttonShadow()), m_foreColor(SystemColours::buttonText())
{
}

void PictureBox::resize(int width, int height)
{
    // A zero or negative size leaves a null image, so every later drawing call does nothing; any
    // other size gets a new image that Cls then fills with the background colour.
    if (width <= 0 || height <= 0) {
        m_image = QImage();
        return;
    }
    m_image = QImage(width, height, QImage::Format_RGB32);
    Cls();
}

void PictureBox::setBackColor(const QColor &c)
{
    // The colour is only stored: the pixels keep their old colour until the next Cls or resize.
    m_backColor = c;
}

void PictureBox::Cls()
{
    if (!m_image.isNull())
        m_image.fill(m_backColor);
}

void PictureBox::copyBlock(int dx, int dy, int w, int h, const PictureBox &source, int sx, int sy)
{
    if (m_image.isNull() || source.m_image.isNull() || w <= 0 || h <= 0)
        return;
    const QRect wanted(sx, sy, w, h);
    // The wanted block is clipped to the source image and the target is shifted by the same
    // amount. For example, sx = -3 with w = 10 copies source columns 0 to 6 to dx + 3 onwards.
    const QRect from = wanted & source.m_image.rect();
    if (from.isEmpty())
        return;
    // Copying the block out first is what lets source be this same surface with overlapping
    // rectangles.
    const QImage block = source.m_image.copy(from);
    QPainter p(&m_image);
    // Source mode writes the pixels as they are instead of blending them over what is already
    // there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dx + (from.x() - sx), dy + (from.y() - sy), block);
}

void PictureBox::fillRect(const PixelRect &r, const QColor &c)
{
    if (m_image.isNull() || r.width() <= 0 || r.height() <= 0)
        return;
    QPainter p(&m_image);
    p.fillRect(QRect(r.left, r.top, r.width(), r.height()), c);
}

void PictureBox::line(int x1, int y1, int x2, int y2, const QColor &c)
{
    if (m_image.isNull())
        return;
    QPainter p(&m_image);
    // The end point itself is not drawn.
    if (y1 == y2 && x1 != x2) {
        // The horizontal run covers the start point and stops before the end point. From (10, 5)
        // to (4, 5) it fills x = 5 to 10.
        const int from = x2 > x1 ? x1 : x2 + 1;
        const int to = x2 > x1 ? x2 - 1 : x1;
        p.fillRect(QRect(from, y1, to - from + 1, 1), c);
    } else if (x1 == x2 && y1 != y2) {
        const int from = y2 > y1 ? y1 : y2 + 1;
        const int to = y2 > y1 ? y2 - 1 : y1;
        p.fillRect(QRect(x1, from, 1, to - from + 1), c);
    } else if (x1 != x2 || y1 != y2) {
        // Any other line goes to QPainter; a line from a point to itself draws nothing.
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    }
}

void PictureBox::box(int x1, int y1, int x2, int y2, const QColor &c)
{
    if (m_image.isNull())
        return;
    // The corners are ordered first, so the two points may come in either order; each side is a
    // one-pixel fill that includes both corners.
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    QPainter p(&m_image);
    p.fillRect(QRect(l, t, r - l + 1, 1), c);
    p.fillRect(QRect(l, b, r - l + 1, 1), c);
    p.fillRect(QRect(l, t, 1, b - t + 1), c);
    p.fillRect(QRect(r, t, 1, b - t + 1), c);
}

void PictureBox::drawEdge(const PixelRect &r, int edge, int sides)
{
    EdgePainter::drawEdge(m_image, r, edge, sides);
}

void PictureBox::drawPicture(const QPixmap &picture, int x, int y, int w, int h)
{
    if (m_image.isNull() || picture.isNull())
        return;
    QPainter p(&m_image);
    // With no size the pixmap is drawn at its own size; with one it is scaled smoothly into the w
    // x h box.
    if (w <= 0 || h <= 0)
        p.drawPixmap(x, y, picture);
    else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(x, y, w, h), picture);
    }
}

void PictureBox::print(int x, int y, const QString &text, const PixelRect *clip)
{
    if (m_image.isNull() || text.isEmpty())
        return;
    QPainter p(&m_image);
    if (clip) {
        // A clip rectangle with no area draws nothing at all.
        if (clip->width() <= 0 || clip->height() <= 0)
            return;
        p.setClipRect(QRect(clip->left, clip->top, clip->width(), clip->height()));
    }
    p.setFont(m_font);
    p.setPen(m_foreColor);
    const QFontMetrics fm(m_font);
    // drawText takes the baseline, so the ascent is added to make y the top of the text.
    p.drawText(x, y + fm.ascent(), text);
}

int PictureBox::TextWidth(const QString &text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text);
}

int PictureBox::TextHeight(const QString &) const
{
    // The line height of the font, whatever the text.
    return QFontMetrics(m_font).height();
}

void PictureBox::showStep() const
{
    // Nothing happens until a step handler is set.
    if (m_stepHandler)
        m_stepHandler();
}
