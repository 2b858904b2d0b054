/*
 * Places, draws and hit-tests one scroll arrow on its parent picture box. Show works out the
 * arrow's square and draws it raised. HitTest turns mouse presses, moves and releases into raised
 * or sunken redraws. Hide paints the square with the background. Until Show displays the arrow,
 * DrawBorder and HitTest do nothing.
 */
#include "Arrow.h"

#include "EdgePainter.h"
#include "MouseCodes.h"
#include "PictureBox.h"

// Show reads neither its first nor its last parameter.
void Arrow::Show(int, int MenusAtTop, int MenusAtBottom, int)
{
    if (!m_parent || !m_parent->Visible())
        return;
    const int w = m_parent->ScaleWidth();
    const int hs = m_parent->ScaleHeight();
    // The arrow sits 22 pixels in from the right edge: its own 16 plus a 6-pixel gap, so a width
    // of 120 puts it at 98.
    int left = w - 6 - 16;
    int top = 0;
    // Type 1 sits just under the top menus, so 2 menus of 20 pixels give a top of 46; any other
    // type sits just above the bottom menus.
    if (m_arrowType == 1) {
        if (MenusAtTop == 0)
            left = 0;
        else
            top = MenusAtTop * m_buttonHeight + 6;
    } else {
        top = (hs - 6) - m_buttonHeight * MenusAtBottom;
    }
    m_arrowRect = PixelRect(left, top, left + 16, top + 16);
    if (left == 0) {
        // No room for the arrow: it is neither drawn nor does it answer
        // the mouse at its empty place.
        m_isDisplayed = false;
        return;
    }
    m_isDisplayed = true;
    DrawBorder(1);
}

void Arrow::Hide()
{
    // The box is filled from (left, top) to (right, bottom), both corners
    // included: one column and one row more than the arrow's edges cover.
    if (m_isDisplayed && m_parent) {
        const PixelRect &r = m_arrowRect;
        m_parent->fillRect(PixelRect(r.left, r.top, r.right + 1, r.bottom + 1),
                           m_parent->BackColor());
    }
    m_isDisplayed = false;
}

void Arrow::DrawBorder(int iDirection)
{
    if (!m_isDisplayed || !m_parent)
        return;
    const PixelRect &r = m_arrowRect;
    if (iDirection == 1) {
        m_parent->drawPicture(m_bitmap, r.left, r.top);
        m_parent->drawEdge(r, EdgePainter::Raised, EdgePainter::AllSides);
        m_drawnState = 1;
    } else if (iDirection == -1) {
        m_parent->drawPicture(m_bitmap, r.left + 1, r.top + 1, r.width() - 1, r.height() - 1);
        m_parent->drawEdge(r, EdgePainter::Sunken, EdgePainter::AllSides);
        m_drawnState = -1;
    }
}

int Arrow::HitTest(int iMousePosition, int x, int y)
{
    if (!m_isDisplayed)
        return 0;
    const bool inside = m_arrowRect.contains(x, y);
    switch (iMousePosition) {
    case MouseCodes::Release:
        // A release always clears the press, so a later move back over the arrow no longer sinks
        // it.
        if (inside && m_drawnState == -1)
            DrawBorder(1);
        m_pressed = false;
        return inside ? -1 : 0;
    case MouseCodes::Press:
        if (inside) {
            if (m_drawnState != -1)
                DrawBorder(-1);
            m_pressed = true;
            return -1;
        }
        if (m_drawnState == -1)
            DrawBorder(1);
        m_pressed = false;
        return 0;
    case MouseCodes::Move:
        if (inside) {
            // Dragging back over the arrow with the button still down sinks it again; moving off
            // raises it but keeps m_pressed.
            if (m_drawnState == 1 && m_pressed)
                DrawBorder(-1);
            return -1;
        }
        if (m_drawnState == -1)
            DrawBorder(1);
        return 0;
    default:
        return 0;
    }
}
