#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

#include <functional>

class ChildFrame;
class QMdiArea;
class QWidget;

// The child windows of the main window: each lives in a ChildFrame inside
// the main window's area. This class puts a window there, shows, raises and
// closes it, places it by the rules of the windows (which work on the outer
// sizes of the main window and of the child), and arranges all of them.
class ChildWindows
{
public:
    // The area of the main window; while there is none, windows are shown
    // on their own.
    static void setArea(QMdiArea *area);
    static QMdiArea *area();

    // Where a newly adopted window opens: at the next place of the cascade
    // of new windows, or where the window puts itself.
    enum class Placing { Next, OwnPlace };

    // Puts a newly created window into a frame of the area and registers it
    // as loaded. The frame keeps the window's own size as its inner size.
    // A window with no place of its own opens at the next place of a
    // cascade, wholly inside the visible part of the area when it fits
    // there. Closing the frame releases both.
    static ChildFrame *adopt(QWidget *form, Qt::WindowFlags flags = {}, Placing placing = Placing::Next);
    // The frame of a window, or the window itself when it has none.
    static QWidget *frame(const QWidget *form);

    // The frame of `form` stays behind the windows opened later: closing
    // another window never brings it to the front.
    static void keepBehind(QWidget *form);

    // The frame of a window of fixed size: a caption with the close box and
    // no minimise or maximise button.
    static void closeBoxOnly(QWidget *form);

    static void show(QWidget *form);
    static void bringToFront(QWidget *form);
    static void close(QWidget *form);

    // The outer size of the main window in pixels; invalid when there is no
    // main window or it cannot be measured.
    static QSize mainSize();
    // The outer size of a window's frame in pixels.
    static QSize outerSize(const QWidget *form);
    // Moves the frame of `form` to where `where(main outer size, own outer
    // size)` says, in the coordinates of the area. A window that is
    // minimised or maximised, or that cannot be measured, is not moved;
    // the result says whether it was moved.
    static bool place(QWidget *form, const std::function<QPoint(QSize main, QSize own)> &where);
    // As place, then moved as little as needed for the frame to stand
    // wholly in the visible part of the area (caption bar included), or at
    // its top left where the frame is larger than that part.
    static bool placeInside(QWidget *form, const std::function<QPoint(QSize main, QSize own)> &where);

    // The arrangements of the "Finestra" menu, on every child window. They
    // take the windows from the back to the front, those that stay behind
    // first, and leave them in that order; no window goes below its own size.
    static void cascade();          // one below and right of the other, each at its own size
    static void tileHorizontally(); // one above the other, each as wide as the area
    static void tileVertically();   // side by side, each as high as the area
    static void arrangeIcons();     // minimised windows in rows along the bottom
};
