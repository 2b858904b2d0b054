/*
 * Implements one menu group. The group owns its item collection and its two scroll arrows, and
 * passes its header height and drawing surface on to both arrows. Each item it adds gets the
 * surface and image cache the group holds at that time. Headers are hit-tested against the
 * rectangle set by setButtonTop, and the arrows through MouseProcessForArrows. PaintItems draws
 * the visible items, then shows or hides each arrow.
 */
#include "VMenu.h"

#include "Arrow.h"
#include "MenuItem.h"
#include "MenuItems.h"
#include "MouseCodes.h"
#include "PictureBox.h"

VMenu::VMenu()
    : m_menuItems(std::make_unique< ::MenuItems>()),
      m_upArrow(std::make_unique<Arrow>()),
      m_downArrow(std::make_unique<Arrow>())
{
    // Arrow type 1 is the up arrow and -1 the down arrow; PaintItems passes the same signs to
    // Show.
    m_upArrow->setArrowType(1);
    m_downArrow->setArrowType(-1);
}

VMenu::~VMenu() = default;

void VMenu::setButtonHeight(int h)
{
    m_buttonHeight = h;
    m_upArrow->setButtonHeight(h);
    m_downArrow->setButtonHeight(h);
}

int VMenu::TopMenuItem()
{
    // Zero is replaced by 1 in the stored value as well as in the answer.
    if (m_topMenuItem == 0)
        m_topMenuItem = 1;
    return m_topMenuItem;
}

void VMenu::setTopMenuItem(int i)
{
    // A request for 0 is ignored, and the previous top item stays.
    if (i != 0)
        m_topMenuItem = i;
}

void VMenu::setButtonTop(int y)
{
    // Without a surface the header rectangle has no width, so IsMenuSelected never hits it. A
    // header at y = 40, 20 high, on a surface 150 wide covers (0, 40, 150, 60).
    const int width = m_control ? m_control->ScaleWidth() : 0;
    m_buttonRect = PixelRect(0, y, width, y + m_buttonHeight);
}

void VMenu::setControl(PictureBox *surface)
{
    m_control = surface;
    m_upArrow->setParent(surface);
    m_downArrow->setParent(surface);
}

QPixmap VMenu::UpBitmap() const
{
    return m_upArrow->Bitmap();
}

void VMenu::setUpBitmap(const QPixmap &pic)
{
    m_upArrow->setBitmap(pic);
}

QPixmap VMenu::DownBitmap() const
{
    return m_downArrow->Bitmap();
}

void VMenu::setDownBitmap(const QPixmap &pic)
{
    m_downArrow->setBitmap(pic);
}

int VMenu::MenuItemCount() const
{
    return m_menuItems->Count();
}

MenuItem *VMenu::MenuItemItem(int lMenuItemlIndex) const
{
    return m_menuItems->Item(lMenuItemlIndex);
}

void VMenu::AddMenuItem(const QString &sCaption, int lMenuItemlIndex, const QPixmap &picIcon)
{
    m_menuItems->Add(sCaption, lMenuItemlIndex, m_buttonHeight, picIcon);
    // When no item is found at that index afterwards, the surface and cache are not set.
    if (MenuItem *item = m_menuItems->Item(lMenuItemlIndex)) {
        item->setParent(m_control);
        item->setCache(m_imageCache);
    }
}

void VMenu::DeleteMenuItem(int lMenuItemlIndex)
{
    m_menuItems->Delete(lMenuItemlIndex);
}

void VMenu::HideButton(int iThisButton, int)
{
    // Only 1 selects the up arrow; any other value hides the down arrow, and the offset is not
    // used.
    if (iThisButton == 1)
        m_upArrow->Hide();
    else
        m_downArrow->Hide();
}

bool VMenu::IsMenuSelected(int ptX, int ptY) const
{
    return m_buttonRect.contains(ptX, ptY);
}

int VMenu::MouseProcessForArrows(int iMousePosition, int x, int y)
{
    int result = 0;
    // Cell 0 is the down arrow and cell 1 the up arrow, matching ArrowMouseState.
    Arrow *arrows[2] = {m_downArrow.get(), m_upArrow.get()};
    for (int cell = 0; cell < 2; ++cell) {
        int &state = m_arrowMouseState[cell];
        const bool hit = arrows[cell]->HitTest(iMousePosition, x, y) != 0;
        if (hit) {
            if (iMousePosition == MouseCodes::Release) {
                // A release counts as a click only when that arrow was pressed (state -1): the up
                // arrow gives 100 and the down arrow -100.
                if (state == -1)
                    result = cell == 1 ? 100 : -100;
                state = 1;
            } else if (iMousePosition == MouseCodes::Press) {
                state = -1;
            } else if (state != -1) {
                state = 0;
            }
        } else if (iMousePosition == MouseCodes::Release) {
            // A release anywhere off the arrow sets 1, so a press that ends elsewhere never
            // clicks.
            state = 1;
        }
    }
    return result;
}

void VMenu::PaintItems(int lIconStart, int lMenuCur, int lClipY, int lMax)
{
    const int r = m_menuItems->Paint(TopMenuItem(), lIconStart, lMenuCur, lClipY);
    // When the items' Paint returns -1 the down arrow is hidden; otherwise it is shown.
    if (r == -1)
        m_downArrow->Hide();
    else
        m_downArrow->Show(-1, 0, lMax - lMenuCur + 1, lMax);
    // The up arrow shows only when the top item is 2 or more, that is, when items above it are
    // scrolled out of view.
    if (TopMenuItem() < 2)
        m_upArrow->Hide();
    else
        m_upArrow->Show(1, lMenuCur, 0, lMax);
}
