/*
 * Declares the state one scroll arrow keeps between Show, DrawBorder, HitTest and Hide: where it
 * is, whether it is shown, and how it was last drawn.
 */
#pragma once

#include "PixelRect.h"
#include "lumbra_export.h"

#include <QPixmap>

class PictureBox;

// A 16 x 16 scroll arrow of a menu group.
class LUMBRA_EXPORT Arrow {
public:
    QPixmap Bitmap() const { return m_bitmap; }
    void setBitmap(const QPixmap &pic) { m_bitmap = pic; }
    void setParent(PictureBox *surface) { m_parent = surface; }
    short ArrowType() const { return m_arrowType; }
    void setArrowType(short t) { m_arrowType = t; }
    void setButtonHeight(int h) { m_buttonHeight = h; }

    bool IsDisplayed() const { return m_isDisplayed; }
    PixelRect ArrowRect() const { return m_arrowRect; }
    int DrawnState() const { return m_drawnState; }
    bool Pressed() const { return m_pressed; }

    void Show(int iDirection, int MenusAtTop, int MenusAtBottom, int TotalMenus);
    void Hide();
    void DrawBorder(int iDirection);
    // -1 when the point is on a shown arrow; draws the border changes.
    int HitTest(int iMousePosition, int x, int y);

private:
    QPixmap m_bitmap;
    PictureBox *m_parent = nullptr;
    bool m_isDisplayed = false;
    PixelRect m_arrowRect;
    // 1 places the arrow below the top menus; any other value places it above the bottom menus.
    short m_arrowType = 0;
    int m_buttonHeight = 0;
    // 0 before any drawing, then 1 for raised and -1 for sunken, as DrawBorder last drew it.
    int m_drawnState = 0;
    bool m_pressed = false;
};
