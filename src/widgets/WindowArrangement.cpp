/*
 * Computes where windows go in an area. cascade steps them diagonally from the top left, starting
 * again at the corner when the next one would overflow. inside pulls a point back so a window
 * stays in the area, and tile lines windows up side by side or one above the other.
 */
#include "WindowArrangement.h"

#include <algorithm>

namespace WindowArrangement {

// next is the cascade index carried between calls. With step 30 and next 3 the window goes at
// (90,90), unless it would overflow; then it goes at (0,0) and next becomes 1. A window at index 0
// is placed even when too big, which ends the recursion.
QPoint cascadePlace(int &next, QSize window, QSize area, int step)
{
    const int offset = next * step;
    if (next > 0 && (offset + window.width() > area.width() || offset + window.height() > area.height())) {
        next = 0;
        return cascadePlace(next, window, area, step);
    }
    ++next;
    return QPoint(offset, offset);
}

QPoint inside(QPoint at, QSize window, QSize area)
{
    // max is taken after min, so a window larger than the area is pinned at 0, not negative.
    return QPoint(std::max(0, std::min(at.x(), area.width() - window.width())),
                  std::max(0, std::min(at.y(), area.height() - window.height())));
}

QList<QRect> cascade(const QList<Window> &windows, QSize area, int step)
{
    QList<QRect> places;
    int next = 0;
    for (const Window &w : windows)
        places.append(QRect(cascadePlace(next, w.own, area, step), w.own));
    return places;
}

QList<QRect> tile(const QList<Window> &windows, const QRect &area, bool oneAboveTheOther)
{
    const int n = int(windows.size());
    QList<QRect> places;
    if (n == 0)
        return places;
    // The length along which the windows follow one another, and across.
    auto along = [oneAboveTheOther](QSize s) { return oneAboveTheOther ? s.height() : s.width(); };
    auto across = [oneAboveTheOther](QSize s) { return oneAboveTheOther ? s.width() : s.height(); };
    const int length = along(area.size());
    const int breadth = across(area.size());

    // Integer shares that add up to exactly length: 100 over 3 gives 33, 33, 34.
    auto share = [length, n](int i) { return length * (i + 1) / n - length * i / n; };
    bool inShares = true;
    int total = 0;
    for (int i = 0; i < n; ++i) {
        inShares = inShares && along(windows.at(i).own) <= share(i);
        total += along(windows.at(i).own);
    }

    QList<int> starts;
    QList<int> lengths;
    if (inShares) {
        for (int i = 0; i < n; ++i) {
            starts.append(length * i / n);
            // Each window fills its share only up to its largest length.
            lengths.append(std::min(share(i), along(windows.at(i).largest)));
        }
    } else if (total <= length) {
        // What the area has beyond their own lengths goes to them in equal
        // parts, as far as each can grow.
        const int spare = length - total;
        int start = 0;
        for (int i = 0; i < n; ++i) {
            const Window &w = windows.at(i);
            const int part = spare * (i + 1) / n - spare * i / n;
            starts.append(start);
            // The max keeps a window from ever shrinking below its own length.
            lengths.append(std::min(along(w.own) + part, std::max(along(w.own), along(w.largest))));
            start += along(w.own) + part;
        }
    } else {
        // The windows overlap at their own lengths, and step shrinks until the one at i*step ends
        // inside the area. For length 300 and three windows of 200: min(100, 100, 50) = 50, giving
        // starts 0, 50, 100.
        int step = length / n;
        for (int i = 1; i < n; ++i) {
            const int own = along(windows.at(i).own);
            if (own <= length)
                step = std::min(step, (length - own) / i);
        }
        step = std::max(step, 0);
        for (int i = 0; i < n; ++i) {
            starts.append(i * step);
            lengths.append(along(windows.at(i).own));
        }
    }

    for (int i = 0; i < n; ++i) {
        const Window &w = windows.at(i);
        // Across, a window fills the breadth up to its largest, never less than its own.
        const int wide = std::max(across(w.own), std::min(breadth, across(w.largest)));
        if (oneAboveTheOther)
            places.append(QRect(area.left(), area.top() + starts.at(i), wide, lengths.at(i)));
        else
            places.append(QRect(area.left() + starts.at(i), area.top(), lengths.at(i), wide));
    }
    return places;
}

} // namespace WindowArrangement
