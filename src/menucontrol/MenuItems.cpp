#include "MenuItems.h"

#include "MenuItem.h"
#include "MouseCodes.h"

MenuItems::MenuItems() = default;
MenuItems::~MenuItems() = default;

MenuItem *MenuItems::Add(const QString &sCaption, int lIndex, int lButtonHeight,
                         const QPixmap &picIcon)
{
    auto item = std::make_unique<MenuItem>();
    item->setCaption(sCaption);
    item->setIndex(lIndex);
    item->setButtonHeight(lButtonHeight);
    item->setButton(picIcon);
    MenuItem *added = item.get();
    const int count = Count();
    if (count == 0 || lIndex == count + 1)
        m_itemList.push_back(std::move(item));
    else if (lIndex == 1)
        m_itemList.insert(m_itemList.begin(), std::move(item));
    else if (lIndex >= 2 && lIndex - 1 <= count)
        m_itemList.insert(m_itemList.begin() + (lIndex - 1), std::move(item));
    else
        return nullptr;
    return added;
}

void MenuItems::Delete(int lIndex)
{
    if (lIndex >= 1 && lIndex <= Count())
        m_itemList.erase(m_itemList.begin() + (lIndex - 1));
}

MenuItem *MenuItems::Item(int lIndex) const
{
    if (lIndex < 1 || lIndex > Count())
        return nullptr;
    return m_itemList[static_cast<size_t>(lIndex - 1)].get();
}

int MenuItems::Count() const
{
    return static_cast<int>(m_itemList.size());
}

int MenuItems::Paint(int lTopMenuItemDisplayed, int lIconStart, int lMenuCur, int lClipY)
{
    int result = 0;
    for (auto &item : m_itemList)
        result = item->PaintButton(lTopMenuItemDisplayed, lIconStart, lMenuCur, lClipY);
    return result;
}

int MenuItems::MouseProcess(int iMousePosition, int x, int y)
{
    int result = 0;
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
