/*
 * Holds the menu groups (VMenu) and lays them out on one surface. Headers up to the current group
 * stack at the top, the rest stack at the bottom, and the current group's items fill the space
 * between. Paint either draws the headers in place or slides the headers between the old and new
 * current group one row per step. It then paints the items and records each header's top, and
 * m_previousMenu remembers the last group shown. MouseProcess sends an event to the headers, the
 * items and the scroll arrows, and reports the kind of hit in lHitType.
 */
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

void Menus::Delete(int lIndex)
{
    m_menuList.Delete(lIndex);
}

int Menus::TotalMenuItems() const
{
    int total = 0;
    for (const auto &group : m_menuList)
        total += group->MenuItemCount();
    return total;
}

// Groups are checked in collection order and the first hit wins; 0 means no header was hit.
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
    // Headers are tested only on a press. A header hit (lHitType 1) keeps the items from seeing
    // the event, but the arrows still see it.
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
        // An item counts only on a release over the item pressed before (lHitType 2). Presses and
        // moves only redraw borders, and lHitType stays as passed in when nothing matches.
        if (iMousePosition == MouseCodes::Release && r > 0) {
            lHitType = 2;
            result = r;
        }
    }
    const int scroll = current->MouseProcessForArrows(iMousePosition, x, y);
    // The arrows report 100 or -100. Scrolling sets lHitType to 3 or 4 without changing the
    // returned index.
    if (scroll == 100) {
        ScrollItemsUp();
        lHitType = 3;
    } else if (scroll == -100) {
        ScrollItemsDown();
        lHitType = 4;
    }
    return result;
}

std::optional<Menus::Drawing> Menus::startDrawing() const
{
    if (!m_menu)
        return std::nullopt;
    m_menu->setForeColor(SystemColours::buttonText());
    if (Count() == 0 || !m_menu->hasSurface() || !m_cache || !m_cache->hasSurface())
        return std::nullopt;
    // strip is cache row bh + 3, the one-row fill copied into rows that a slide or scroll
    // uncovers.
    return Drawing{*m_menu, *m_cache, m_menu->ScaleWidth(), m_menu->ScaleHeight(), Count(),
                   m_buttonHeight, m_buttonHeight + 3};
}

int Menus::headerTop(int i, int hs) const
{
    // Take 4 groups, 20-row headers, a 300-row surface and group 2 current. Headers 1 and 2 sit at
    // 0 and 20, and headers 3 and 4 at 300 - 2×20 = 260 and 280.
    if (i > m_menuCorrente)
        return hs - (Count() - i + 1) * m_buttonHeight;
    return (i - 1) * m_buttonHeight;
}

int Menus::itemAreaBottom(int group, int hs) const
{
    // The top of header group+1 in its bottom place: in that example, itemAreaBottom(2) = 300 -
    // 2×20 = 260.
    return hs - (Count() - group) * m_buttonHeight;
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
    const auto d = startDrawing();
    if (!d)
        return;
    const auto &[menu, cache, w, hs, n, bh, strip] = *d;
    auto drawHeader = [&](int i) {
        const int y = headerTop(i, hs);
        menu.copyBlock(0, y, w, bh, cache, 0, 0);
        const QString caption = Caption(i);
        menu.print(w / 2 - menu.TextWidth(caption) / 2, y + 2, caption);
    };
    // Headers are drawn from both ends towards the current group. Each copies the header
    // background from cache row 0 and centres the caption 2 rows down.
    for (int i = 1; i <= m_menuCorrente && i <= n; ++i)
        drawHeader(i);
    for (int i = n; i >= m_menuCorrente + 1 && i >= 1; --i)
        drawHeader(i);
}

void Menus::SlideToLaterMenu()
{
    const auto d = startDrawing();
    if (!d)
        return;
    const auto &[menu, cache, w, hs, n, bh, strip] = *d;
    // Headers previous+1..current rise from the bottom to the top. In that layout, going from
    // group 1 to 2 gives y0 = 20, c = 240 and b = 260. The first copy and 218 loop steps lift
    // header 2 from 240 to 21, and the last copy sets it at 20, under header 1.
    const int y0 = m_previousMenu * bh;
    const int c = itemAreaBottom(m_previousMenu, hs);
    const int b = itemAreaBottom(m_menuCorrente, hs);

    menu.copyBlock(0, y0, w, b - y0 - 1, menu, 0, y0 + 1);
    menu.copyBlock(0, b - 1, w, 1, cache, 0, strip);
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
    const auto d = startDrawing();
    if (!d)
        return;
    const auto &[menu, cache, w, hs, n, bh, strip] = *d;
    const int p = m_previousMenu;
    // Headers current+1..previous sink while b, the top of header previous+1, stays fixed. Going
    // from group 3 to 1 gives y0 = 20 and b = 280, and 220 one-row shifts move headers 2 and 3
    // from 20 and 40 to 240 and 260.
    const int y0 = m_menuCorrente * bh;
    const int b = itemAreaBottom(p, hs);

    menu.copyBlock(0, y0 + 1, w, b - y0 - 1, menu, 0, y0);
    menu.copyBlock(0, y0, w, 1, cache, 0, strip);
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
    // Counts the items of all earlier groups, then adds the current group's scrolled-off items.
    // With 3 and 5 items before and TopMenuItem 2, the result is 8 + 1 = 9.
    for (int i = 1; i < m_menuCorrente && i <= Count(); ++i)
        before += Item(i)->MenuItemCount();
    VMenu *current = Item(m_menuCorrente);
    return before + (current ? current->TopMenuItem() : 1) - 1;
}

int Menus::ItemAreaBottom() const
{
    return itemAreaBottom(m_menuCorrente, m_menu ? m_menu->ScaleHeight() : 0);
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
    for (const auto &group : m_menuList)
        group->setButtonTop(headerTop(group->Index(), hs));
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
    // ScrollItemsUp lowers TopMenuItem, so the items slide down and rows at the top are uncovered;
    // ScrollItemsDown does the opposite.
    current->setTopMenuItem(current->TopMenuItem() + step);
    current->HideButton(-step, 0);
    if (const auto d = startDrawing()) {
        const auto &[menu, cache, w, hs, n, bh, strip] = *d;
        const int y1 = m_menuCorrente * bh;
        const int c = ItemAreaBottom();
        // 32 steps of 2 rows move the items 64 rows, one item slot, and each step fills the
        // uncovered rows from the cache strip. PaintMenuItems then redraws the items in their new
        // places.
        for (int i = 0; i < 32; ++i) {
            if (step < 0) {
                menu.copyBlock(0, y1 + 2, w, c - y1 - 2, menu, 0, y1);
                menu.copyBlock(0, y1, w, 2, cache, 0, strip);
            } else {
                menu.copyBlock(0, y1, w, c - y1, menu, 0, y1 + 2);
                menu.copyBlock(0, c - 2, w, 2, cache, 0, strip);
            }
            menu.showStep();
        }
    }
    PaintMenuItems();
    LayoutButtons();
}
