#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the child windows of the main window go: the places of new windows
// and the arrangements of the "Finestra" menu, worked out on sizes alone.
// Every size is a window's outer size, every place is in the coordinates of
// the visible part of the area, whose top left is (0, 0).
namespace WindowArrangement {

// The next place of a cascade: `next` steps down and right of the top left,
// or the top left itself when the window would run beyond the area there.
// `next` moves on to the place after the one returned. A window larger than
// the area goes to the top left.
QPoint cascadePlace(int &next, QSize window, QSize area, int step);

// The place nearest to `at` where a window stands wholly in the area: each
// way, no further than the area's far edge allows and never before its
// near edge, so that a window larger than the area goes to its top left.
QPoint inside(QPoint at, QSize window, QSize area);

// A window to arrange: its own size, which the arrangements never go below,
// and the largest it can take (its own for a window of fixed size).
struct Window
{
    QSize own;
    QSize largest;
};

// The cascade: each window at its own size, one step down and right of the
// one before, back at the top left when the next place would not fit.
QList<QRect> cascade(const QList<Window> &windows, QSize area, int step);

// The tiles, one above the other (`oneAboveTheOther`) or side by side, in
// the order given. Each window spans the area across, as far as it can grow.
// Along the other way each gets an equal share of the area when every window
// fits in its share; else each keeps its own length, and they follow one
// another while the area holds them all; else they overlap, each a like
// step beyond the one before, so that every window that fits in the area
// lies wholly inside it. No window goes below its own size.
QList<QRect> tile(const QList<Window> &windows, const QRect &area, bool oneAboveTheOther);

} // namespace WindowArrangement
