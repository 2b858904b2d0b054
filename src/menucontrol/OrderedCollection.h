#pragma once

#include <memory>
#include <vector>

// The owned objects of a menu, at positions counted from 1: the groups of a
// menu and the items of a group are kept this way. Asking for a position
// that does not exist gives nothing and changes nothing.
template <class T>
class OrderedCollection {
public:
    // Puts the object at position lIndex: appended when the collection is
    // empty or lIndex is one past its end, put first when lIndex is 1,
    // otherwise after the object at lIndex - 1. nullptr, and the object
    // dropped, when that position cannot be reached.
    T *Add(std::unique_ptr<T> object, int lIndex)
    {
        T *added = object.get();
        const int count = Count();
        if (count == 0 || lIndex == count + 1)
            m_list.push_back(std::move(object));
        else if (lIndex == 1)
            m_list.insert(m_list.begin(), std::move(object));
        else if (lIndex >= 2 && lIndex - 1 <= count)
            m_list.insert(m_list.begin() + (lIndex - 1), std::move(object));
        else
            return nullptr;
        return added;
    }

    void Delete(int lIndex)
    {
        if (lIndex >= 1 && lIndex <= Count())
            m_list.erase(m_list.begin() + (lIndex - 1));
    }

    T *Item(int lIndex) const
    {
        if (lIndex < 1 || lIndex > Count())
            return nullptr;
        return m_list[static_cast<size_t>(lIndex - 1)].get();
    }

    int Count() const { return static_cast<int>(m_list.size()); }

    // In order, first to last.
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

private:
    std::vector<std::unique_ptr<T>> m_list;
};
