/*
 * Declares a menu group: its caption, its index, its header rectangle on the drawing surface, the
 * items it owns in order, and an up arrow and a down arrow that it also owns. Callers place the
 * header with setButtonTop, pass mouse codes to MouseProcessForArrows and draw with PaintItems.
 * The top item and the arrow states are kept between those calls, so scrolling and
 * press-then-release clicks can span several events.
 */
#pragma once

#include "PixelRect.h"
#include "lumbra_export.h"

#include <QPixmap>
#include <QString>

#include <memory>

class Arrow;
class MenuItem;
class MenuItems;
class PictureBox;

// One menu group: a header button with its items and two scroll arrows.
class LUMBRA_EXPORT VMenu {
public:
    VMenu();
    ~VMenu();
    VMenu(const VMenu &) = delete;
    VMenu &operator=(const VMenu &) = delete;

    QString Caption() const { return m_caption; }
    void setCaption(const QString &s) { m_caption = s; }
    int Index() const { return m_index; }
    void setIndex(int i) { m_index = i; }
    int ButtonHeight() const { return m_buttonHeight; }
    void setButtonHeight(int h);
    // The first visible item; never below 1 when read.
    int TopMenuItem();
    void setTopMenuItem(int i);
    int ButtonTop() const { return m_buttonRect.top; }
    // Uses the surface width at the time of the call; the rectangle is not updated when the
    // surface is later resized.
    void setButtonTop(int y);
    PixelRect ButtonRect() const { return m_buttonRect; }
    PictureBox *Control() const { return m_control; }
    // Also becomes the parent of both arrows and of items added after this call.
    void setControl(PictureBox *surface);
    QPixmap UpBitmap() const;
    void setUpBitmap(const QPixmap &pic);
    QPixmap DownBitmap() const;
    void setDownBitmap(const QPixmap &pic);
    // Only stored here: it reaches items added later through AddMenuItem, not the items already
    // there.
    void setImageCache(PictureBox *surface) { m_imageCache = surface; }

    ::MenuItems *MenuItems() const { return m_menuItems.get(); }
    int MenuItemCount() const;
    MenuItem *MenuItemItem(int lMenuItemlIndex) const;
    void AddMenuItem(const QString &sCaption, int lMenuItemlIndex, const QPixmap &picIcon);
    void DeleteMenuItem(int lMenuItemlIndex);
    void HideButton(int iThisButton, int lOffset);

    Arrow *UpArrow() const { return m_upArrow.get(); }
    Arrow *DownArrow() const { return m_downArrow.get(); }
    // Last mouse code that counted for the down arrow (cell 0) or the up
    // arrow (cell 1).
    int ArrowMouseState(int cell) const { return (cell == 0 || cell == 1) ? m_arrowMouseState[cell] : 0; }

    bool IsMenuSelected(int ptX, int ptY) const;
    // 100 to scroll up, -100 to scroll down, else 0.
    int MouseProcessForArrows(int iMousePosition, int x, int y);
    void PaintItems(int lIconStart, int lMenuCur, int lClipY, int lMax);

private:
    QString m_caption;
    int m_index = 0;
    // Not owned; the surfaces belong to the caller.
    PictureBox *m_control = nullptr;
    PictureBox *m_imageCache = nullptr;
    int m_buttonHeight = 0;
    std::unique_ptr< ::MenuItems> m_menuItems;
    std::unique_ptr<Arrow> m_upArrow;
    std::unique_ptr<Arrow> m_downArrow;
    // Right and bottom are exclusive; the rectangle is empty until setButtonTop is called.
    PixelRect m_buttonRect;
    int m_topMenuItem = 1;
    // Both start at 0, with no press pending.
    int m_arrowMouseState[2] = {0, 0};
};
