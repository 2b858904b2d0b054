#include "Menus.h"

#include "MenuItems.h"
#include "MouseCodes.h"
#include "PictureBox.h"
#include "SystemColours.h"
#include "VMenu.h"

Menus::Menus() = default;
Menus::~Menus() = default;

VMenu *Menus::Add(const QString &sCaption, int lIndex, PictureBox *picMenu)
{
    auto group = std::make_unique<VMenu>();
    group->setCaption(sCaption);
    group->setIndex(lIndex);
    group->setControl(picMenu);
    group->setButtonHeight(m_buttonHeight);
    return m_menuList.Add(std::move(group), lIndex);
}

void Menus::Delete(int lIndex)
{
    m_menuList.Delete(lIndex);
}

VMenu *Menus::Item(int lIndex) const
{
    return m_menuList.Item(lIndex);
}

int Menus::Count() const
{
    return m_menuList.Count();
}

QString Menus::Caption(int lIndex) const
{
    const VMenu *group = Item(lIndex);
    return group ? group->Caption() : QString();
}

void Menus::setCaption(int lIndex, const QString &s)
{
    if (VMenu *group = Item(lIndex))
        group->setCaption(s);
}

int Menus::TotalMenuItems() const
{
    int total = 0;
    for (const auto &group : m_menuList)
        total += group->MenuItemCount();
    return total;
}

int Menus::IsMenuButtonClicked(int ptX, int ptY) const
{
    for (const auto &group : m_menuList)
        if (group->IsMenuSelected(ptX, ptY))
            return group->Index();
    return 0;
}

int Menus::MouseProcess(int iMousePosition, int x, int y, int &lHitType)
{
    int result = 0;
    if (iMousePosition == MouseCodes::Press) {
        result = IsMenuButtonClicked(x, y);
        if (result != 0)
            lHitType = 1;
    }
    VMenu *current = Item(m_menuCorrente);
    if (!current)
        return result;
    if (result == 0) {
        const int r = current->MenuItems()->MouseProcess(iMousePosition, x, y);
        if (iMousePosition == MouseCodes::Release && r > 0) {
            lHitType = 2;
            result = r;
        }
    }
    const int scroll = current->MouseProcessForArrows(iMousePosition, x, y);
    if (scroll == 100) {
        ScrollItemsUp();
        lHitType = 3;
    } else if (scroll == -100) {
        ScrollItemsDown();
        lHitType = 4;
    }
    return result;
}

bool Menus::startDrawing() const
{
    if (!m_menu)
        return false;
    m_menu->setForeColor(SystemColours::buttonText());
    return Count() > 0 && m_menu->hasSurface() && m_cache && m_cache->hasSurface();
}

void Menus::Paint()
{
    if (m_previousMenu == 0)
        m_previousMenu = m_menuCorrente;
    // A menu left without groups is painted statically, so that it shows
    // its bare background at once.
    if (m_previousMenu == m_menuCorrente || Count() == 0)
        PaintButtons();
    else if (m_previousMenu < m_menuCorrente)
        SlideToLaterMenu();
    else
        SlideToEarlierMenu();
    PaintMenuItems();
    LayoutButtons();
    m_previousMenu = m_menuCorrente;
}

void Menus::PaintButtons()
{
    if (m_numberOfMenusChanged && m_menu) {
        m_menu->Cls();
        m_numberOfMenusChanged = false;
    }
    if (!startDrawing())
        return;
    PictureBox &menu = *m_menu;
    const int w = menu.ScaleWidth();
    const int hs = menu.ScaleHeight();
    const int n = Count();
    const int c = m_menuCorrente;
    const int bh = m_buttonHeight;
    auto drawHeader = [&](int i, int y) {
        menu.copyBlock(0, y, w, bh, *m_cache, 0, 0);
        const QString caption = Caption(i);
        menu.print(w / 2 - menu.TextWidth(caption) / 2, y + 2, caption);
    };
    for (int i = 1; i <= c && i <= n; ++i)
        drawHeader(i, (i - 1) * bh);
    for (int i = n; i >= c + 1 && i >= 1; --i)
        drawHeader(i, hs - (n - i + 1) * bh);
}

void Menus::SlideToLaterMenu()
{
    if (!startDrawing())
        return;
    PictureBox &menu = *m_menu;
    const int w = menu.ScaleWidth();
    const int hs = menu.ScaleHeight();
    const int n = Count();
    const int bh = m_buttonHeight;
    const int y0 = m_previousMenu * bh;
    const int c = hs - (n - m_previousMenu) * bh;
    const int b = hs - (n - m_menuCorrente) * bh;
    const int strip = bh + 3;

    menu.copyBlock(0, y0, w, b - y0 - 1, menu, 0, y0 + 1);
    menu.copyBlock(0, b - 1, w, 1, *m_cache, 0, strip);
    menu.showStep();
    int step = 1;
    for (; c - step - 1 > y0; ++step) {
        menu.copyBlock(0, y0, w, b - y0 - step, menu, 0, y0 + 1);
        menu.showStep();
    }
    menu.copyBlock(0, y0, w, b - y0 - step, menu, 0, c - step);
    menu.showStep();
}

void Menus::SlideToEarlierMenu()
{
    if (!startDrawing())
        return;
    PictureBox &menu = *m_menu;
    const int w = menu.ScaleWidth();
    const int hs = menu.ScaleHeight();
    const int n = Count();
    const int bh = m_buttonHeight;
    const int p = m_previousMenu;
    const int y0 = m_menuCorrente * bh;
    const int b = hs - (n - p) * bh;
    const int strip = bh + 3;

    menu.copyBlock(0, y0 + 1, w, b - y0 - 1, menu, 0, y0);
    menu.copyBlock(0, y0, w, 1, *m_cache, 0, strip);
    menu.showStep();
    int step = 1;
    for (; p * bh + step < b; ++step) {
        menu.copyBlock(0, y0 + step, w, b - y0 - step, menu, 0, y0 + step - 1);
        menu.showStep();
    }
    // The headers are where they belong: this last copy lands on itself.
    const int band = (p - m_menuCorrente) * bh + 1;
    menu.copyBlock(0, b - (p - m_menuCorrente) * bh - 1, w, band, menu, 0, y0 + step - 1);
}

int Menus::FirstIconIndex() const
{
    int before = 0;
    for (int i = 1; i < m_menuCorrente && i <= Count(); ++i)
        before += Item(i)->MenuItemCount();
    VMenu *current = Item(m_menuCorrente);
    return before + (current ? current->TopMenuItem() : 1) - 1;
}

int Menus::ItemAreaBottom() const
{
    const int hs = m_menu ? m_menu->ScaleHeight() : 0;
    return hs - (Count() - m_menuCorrente) * m_buttonHeight;
}

void Menus::PaintMenuItems()
{
    if (!startDrawing())
        return;
    if (VMenu *current = Item(m_menuCorrente))
        current->PaintItems(FirstIconIndex(), m_menuCorrente, ItemAreaBottom(), Count());
}

void Menus::LayoutButtons()
{
    const int hs = m_menu ? m_menu->ScaleHeight() : 0;
    const int n = Count();
    for (const auto &group : m_menuList) {
        const int i = group->Index();
        if (i > m_menuCorrente)
            group->setButtonTop(hs - (n - i + 1) * m_buttonHeight);
        else
            group->setButtonTop((i - 1) * m_buttonHeight);
    }
}

void Menus::ScrollItemsUp()
{
    scrollItems(-1);
}

void Menus::ScrollItemsDown()
{
    scrollItems(1);
}

void Menus::scrollItems(int step)
{
    VMenu *current = Item(m_menuCorrente);
    if (!current)
        return;
    current->setTopMenuItem(current->TopMenuItem() + step);
    current->HideButton(-step, 0);
    if (startDrawing()) {
        PictureBox &menu = *m_menu;
        const int w = menu.ScaleWidth();
        const int y1 = m_menuCorrente * m_buttonHeight;
        const int c = ItemAreaBottom();
        const int strip = m_buttonHeight + 3;
        for (int i = 0; i < 32; ++i) {
            if (step < 0) {
                menu.copyBlock(0, y1 + 2, w, c - y1 - 2, menu, 0, y1);
                menu.copyBlock(0, y1, w, 2, *m_cache, 0, strip);
            } else {
                menu.copyBlock(0, y1, w, c - y1, menu, 0, y1 + 2);
                menu.copyBlock(0, c - 2, w, 2, *m_cache, 0, strip);
            }
            menu.showStep();
        }
    }
    PaintMenuItems();
    LayoutButtons();
}
