/*
 * Places, draws and hit-tests one menu item on its parent surface. PaintButton works out the 32 ×
 * 32 icon box from the item's place below the first visible item, copies the icon from the cache
 * surface and prints the caption under it, cutting both at the clip line. It also stores the hit
 * and border rectangles and m_isPainted, which HitTest and DrawBorder rely on, so an item must be
 * painted before mouse events mean anything to it. DrawBorder records the border it drew in
 * m_state, and HitTest reads that to decide what to draw next.
 */
#include "MenuItem.h"

#include "EdgePainter.h"
#include "MouseCodes.h"
#include "PictureBox.h"

#include <QColor>

void MenuItem::setLeft(int x)
{
    m_left = x;
    m_right = x + 32;
}

void MenuItem::setTop(int y)
{
    m_top = y;
    m_bottom = y + 32;
}

int MenuItem::PaintButton(int lTopMenuItemDisplayed, int lIconStart, int lMenuCur, int lClipY)
{
    // Items above the first visible one are not drawn and report -1, the same as a fully drawn
    // item.
    if (m_index < lTopMenuItemDisplayed) {
        m_isPainted = false;
        return -1;
    }
    if (!m_parent)
        return 0;
    PictureBox &surface = *m_parent;
    const int w = surface.ScaleWidth();
    // p is 1 for the first visible item. Items sit 64 rows apart, starting 32 rows down, below the
    // headers of groups 1..lMenuCur-1. With lMenuCur 2 and 20-row headers, p = 2 gives a top of
    // 128 - 32 + 20 = 116.
    const int p = m_index - lTopMenuItemDisplayed + 1;
    setTop(64 * p - 32 + (lMenuCur - 1) * m_buttonHeight);
    setLeft(w / 2 - 16);
    // No part of the icon is above the clip line, so the item is hidden and HitTest and DrawBorder
    // ignore it.
    if (lClipY < m_top) {
        m_isPainted = false;
        return 0;
    }
    int bottom = m_bottom;
    // A clip line inside the icon shortens the copied icon and ends both rectangles there, and no
    // caption is drawn.
    const bool cut = lClipY < m_bottom;
    if (cut)
        bottom = lClipY;

    m_isPainted = true;
    const int textHeight = surface.TextHeight(m_caption);
    m_captionX = w / 2 - surface.TextWidth(m_caption) / 2;
    m_captionY = m_top + 36;
    // The hit area reaches 6 pixels around the icon and down past the caption. The border sits 2
    // pixels around the icon, 36 rows high when uncut.
    m_hitRect = PixelRect(m_left - 6, m_top - 6, m_right + 6,
                          cut ? lClipY : m_bottom + textHeight + 5);
    m_borderRect = PixelRect(m_left - 2, m_top - 2, m_right + 2, cut ? lClipY : m_bottom + 2);

    // The icon's row in the cache: two header heights, then 32 rows for
    // each item counted over all groups.
    if (m_cache)
        surface.copyBlock(m_left, m_top, 32, bottom - m_top, *m_cache, 0,
                          2 * m_buttonHeight + 32 * (p + lIconStart));
    if (cut)
        return 0;

    const QColor oldColour = surface.ForeColor();
    surface.setForeColor(Qt::white);
    int result;
    // The caption counts as fully drawn only when the clip line is strictly below its last row;
    // otherwise it is printed clipped at lClipY and 0 is returned.
    if (lClipY > m_captionY + textHeight) {
        surface.print(m_captionX, m_captionY, m_caption);
        result = -1;
    } else {
        const PixelRect clip(0, m_captionY, w, lClipY);
        surface.print(m_captionX, m_captionY, m_caption, &clip);
        result = 0;
    }
    surface.setForeColor(oldColour);
    return result;
}

int MenuItem::HitTest(int iMousePosition, int x, int y)
{
    if (!m_isPainted)
        return 0;
    if (iMousePosition != MouseCodes::Release && iMousePosition != MouseCodes::Press
        && iMousePosition != MouseCodes::Move)
        return 0;
    if (!m_hitRect.contains(x, y)) {
        // Elsewhere: a press or a release ends the item's press, and any
        // border goes.
        if (iMousePosition != MouseCodes::Move)
            m_pressed = false;
        if (m_state != 0)
            DrawBorder(0);
        return 0;
    }
    // On the item, a release raises the border unless it is already raised, and a press sinks it
    // once. A move over a borderless item shows it sunken if it was pressed earlier and not yet
    // released, otherwise raised.
    switch (iMousePosition) {
    case MouseCodes::Release:
        if (m_state == -1 || m_state == 0)
            DrawBorder(1);
        m_pressed = false;
        break;
    case MouseCodes::Press:
        if (m_state != -1) {
            DrawBorder(-1);
            m_pressed = true;
        }
        break;
    default:
        if (m_state == 0)
            DrawBorder(m_pressed ? -1 : 1);
        break;
    }
    return -1;
}

void MenuItem::DrawBorder(int iDirection)
{
    if (!m_isPainted || !m_parent)
        return;
    m_state = iDirection;
    PictureBox &surface = *m_parent;
    const PixelRect &r = m_borderRect;
    // An uncut border rectangle spans 36 rows (32 + 2 + 2). A shorter one was cut at the clip
    // line, so its bottom side is left undrawn.
    const bool whole = r.height() == 36;
    const int sides = whole ? EdgePainter::AllSides
                            : (EdgePainter::Left | EdgePainter::Top | EdgePainter::Right);
    if (iDirection == 1) {
        surface.drawEdge(r, EdgePainter::RaisedOuter, sides);
    } else if (iDirection == -1) {
        surface.drawEdge(r, EdgePainter::SunkenInner, sides);
    } else if (whole) {
        surface.box(r.left, r.top, r.right - 1, r.bottom - 1, surface.BackColor());
    } else {
        surface.line(r.left, r.top, r.right - 1, r.top, surface.BackColor());
        surface.line(r.left, r.top, r.left, r.bottom, surface.BackColor());
        surface.line(r.right - 1, r.top, r.right - 1, r.bottom, surface.BackColor());
    }
}
