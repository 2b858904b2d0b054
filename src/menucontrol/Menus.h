#pragma once

#include "OrderedCollection.h"
#include "lumbra_export.h"

#include <QString>

#include <optional>

class PictureBox;
class VMenu;

// The menu model of one control: its groups, in order, and the drawing of
// headers, items and animations on the menu surface.
class LUMBRA_EXPORT Menus {
public:
    Menus();
    ~Menus();
    Menus(const Menus &) = delete;
    Menus &operator=(const Menus &) = delete;

    // Creates a group and puts it at position lIndex: appended when the
    // collection is empty or lIndex is one past its end, put first when
    // lIndex is 1, otherwise after the group at lIndex - 1. nullptr when
    // that position cannot be reached.
    VMenu *Add(const QString &sCaption, int lIndex, PictureBox *picMenu);
    void Delete(int lIndex);
    VMenu *Item(int lIndex) const { return m_menuList.Item(lIndex); }
    int Count() const { return m_menuList.Count(); }
    QString Caption(int lIndex) const;
    void setCaption(int lIndex, const QString &s);

    int ButtonHeight() const { return m_buttonHeight; }
    void setButtonHeight(int h) { m_buttonHeight = h; }
    void setMenu(PictureBox *surface) { m_menu = surface; }
    void setCache(PictureBox *surface) { m_cache = surface; }
    int MenuCorrente() const { return m_menuCorrente; }
    void setMenuCorrente(int i) { m_menuCorrente = i; }
    int PreviousMenu() const { return m_previousMenu; }
    bool NumberOfMenusChanged() const { return m_numberOfMenusChanged; }
    void setNumberOfMenusChanged(bool b) { m_numberOfMenusChanged = b; }
    int TotalMenuItems() const;

    int IsMenuButtonClicked(int ptX, int ptY) const;
    // The group number of a header press, the index of a clicked item, or
    // 0; lHitType is written only on a hit (1 header, 2 item, 3 up arrow,
    // 4 down arrow).
    int MouseProcess(int iMousePosition, int x, int y, int &lHitType);

    void Paint();
    void PaintButtons();
    void SlideToLaterMenu();
    void SlideToEarlierMenu();
    void PaintMenuItems();
    void LayoutButtons();
    void ScrollItemsUp();
    void ScrollItemsDown();
    int FirstIconIndex() const;
    int ItemAreaBottom() const;

private:
    // What every drawing step starts from: the menu surface and the cache,
    // the surface's width and height in pixels, the number of groups, the
    // header height and the cache row that the animations copy into the
    // rows they leave.
    struct Drawing {
        PictureBox &menu;
        PictureBox &cache;
        int w;
        int hs;
        int n;
        int bh;
        int strip;
    };
    // Prepares the menu surface for drawing; nothing when there is nothing
    // to draw on or no group to draw.
    std::optional<Drawing> startDrawing() const;
    // The top of group i's header on a surface hs pixels high: the groups
    // up to the current one stand at the top, the others at the bottom.
    int headerTop(int i, int hs) const;
    // The bottom of the item area while group g is current: the top of the
    // headers below it.
    int itemAreaBottom(int g, int hs) const;
    // Moves the current group's items one place: step -1 brings the item
    // above into view, step 1 the item below, in a short animation.
    void scrollItems(int step);

    OrderedCollection<VMenu> m_menuList;
    PictureBox *m_menu = nullptr;
    PictureBox *m_cache = nullptr;
    int m_buttonHeight = 0;
    int m_previousMenu = 0;
    int m_menuCorrente = 0;
    bool m_numberOfMenusChanged = false;
};
