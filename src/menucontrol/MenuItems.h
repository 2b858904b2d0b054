#pragma once

#include "OrderedCollection.h"
#include "lumbra_export.h"

#include <QPixmap>
#include <QString>


class MenuItem;

// The items of one menu group, in order; positions are 1-based.
class LUMBRA_EXPORT MenuItems {
public:
    MenuItems();
    ~MenuItems();
    MenuItems(const MenuItems &) = delete;
    MenuItems &operator=(const MenuItems &) = delete;

    // Creates an item and puts it at position lIndex (see
    // OrderedCollection::Add for the rule); nullptr when that position
    // cannot be reached.
    MenuItem *Add(const QString &sCaption, int lIndex, int lButtonHeight, const QPixmap &picIcon);
    void Delete(int lIndex);
    MenuItem *Item(int lIndex) const { return m_itemList.Item(lIndex); }
    int Count() const { return m_itemList.Count(); }
    int PressedItem() const { return m_pressedItem; }

    int Paint(int lTopMenuItemDisplayed, int lIconStart, int lMenuCur, int lClipY);
    int MouseProcess(int iMousePosition, int x, int y);

private:
    OrderedCollection<MenuItem> m_itemList;
    int m_pressedItem = 0;
};
