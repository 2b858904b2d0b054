/*
 * Owns the MenuItem objects of one group in an OrderedCollection and passes painting and mouse
 * events to each of them in collection order.
 */
#include "MenuItems.h"

#include "MenuItem.h"
#include "MouseCodes.h"

MenuItems::MenuItems() = default;
MenuItems::~MenuItems() = default;

MenuItem *MenuItems::Add(const QString &sCaption, int lIndex, int lButtonHeight,
                         const QPixmap &picIcon)
{
    // No parent or cache surface is set here, so PaintButton draws nothing until one is given.
    auto item = std::make_unique<MenuItem>();
    item->setCaption(sCaption);
    item->setIndex(lIndex);
    item->setButtonHeight(lButtonHeight);
    item->setButton(picIcon);
    return m_itemList.Add(std::move(item), lIndex);
}

void MenuItems::Delete(int lIndex)
{
    m_itemList.Delete(lIndex);
}

int MenuItems::Paint(int lTopMenuItemDisplayed, int lIconStart, int lMenuCur, int lClipY)
{
    int result = 0;
    // Every item is painted, but only the last item's result is returned.
    for (auto &item : m_itemList)
        result = item->PaintButton(lTopMenuItemDisplayed, lIconStart, lMenuCur, lClipY);
    return result;
}

int MenuItems::MouseProcess(int iMousePosition, int x, int y)
{
    int result = 0;
    // Every item runs HitTest, so borders update on all of them, and the result is the index of
    // the last item hit. A release counts only on the item the last press landed on.
    for (auto &item : m_itemList) {
        if (item->HitTest(iMousePosition, x, y) == 0)
            continue;
        switch (iMousePosition) {
        case MouseCodes::Release:
            if (item->Index() == m_pressedItem)
                result = item->Index();
            break;
        case MouseCodes::Press:
            m_pressedItem = item->Index();
            result = item->Index();
            break;
        default:
            result = item->Index();
            break;
        }
    }
    return result;
}
