#pragma once

#include "PixelRect.h"
#include "lumbra_export.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>

#include <functional>

// An off-screen drawing surface measured in pixels: the menu is drawn on
// one (shown by the control on paint) and the image cache is kept on
// another. Everything the menu draws goes through these primitives:
// block copies, fills, lines, edges, pictures and text.
class LUMBRA_EXPORT PictureBox {
public:
    PictureBox();

    const QImage &image() const { return m_image; }
    // Whether there is anything to draw on (a surface of no pixels has none).
    bool hasSurface() const { return !m_image.isNull(); }

    int ScaleWidth() const { return m_image.width(); }
    int ScaleHeight() const { return m_image.height(); }
    // A new size; the whole surface is cleared to the background colour.
    void resize(int width, int height);

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &c);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &c) { m_foreColor = c; }
    const QFont &Font() const { return m_font; }
    void setFont(const QFont &f) { m_font = f; }
    bool Visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    // Clears the surface to its background colour.
    void Cls();

    // Copies the w x h block at (sx, sy) of source to (dx, dy); the source
    // may be this surface, overlapping blocks are copied as a whole.
    void copyBlock(int dx, int dy, int w, int h, const PictureBox &source, int sx, int sy);
    void fillRect(const PixelRect &r, const QColor &c);
    // A line from (x1, y1) to (x2, y2), the end point not drawn.
    void line(int x1, int y1, int x2, int y2, const QColor &c);
    // The outline of the box from (x1, y1) to (x2, y2), both corners included.
    void box(int x1, int y1, int x2, int y2, const QColor &c);
    void drawEdge(const PixelRect &r, int edge, int sides);
    // The picture at (x, y), at its own size when w or h is 0 or less.
    void drawPicture(const QPixmap &picture, int x, int y, int w = 0, int h = 0);
    // Text whose top-left corner is (x, y), in the fore colour; clipped to
    // clip when one is given.
    void print(int x, int y, const QString &text, const PixelRect *clip = nullptr);

    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;

    // Called after each step of an animation so that the owner can show it.
    void setStepHandler(std::function<void()> handler) { m_stepHandler = std::move(handler); }
    void showStep() const;

private:
    QImage m_image;
    QColor m_backColor;
    QColor m_foreColor;
    QFont m_font;
    bool m_visible = true;
    std::function<void()> m_stepHandler;
};
