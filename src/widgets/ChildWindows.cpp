#include "ChildWindows.h"

#include "ChildFrame.h"
#include "WindowArrangement.h"
#include "shell/MainModule.h"

#include <QMdiArea>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace {

QPointer<QMdiArea> theArea;
// The place in the cascade of new windows that the next one takes.
int nextPlace = 0;

QList<QMdiSubWindow *> visibleFrames()
{
    QList<QMdiSubWindow *> frames;
    if (!theArea)
        return frames;
    const auto all = theArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *f : all) {
        if (f->isVisible())
            frames.append(f);
    }
    return frames;
}

// The windows that are neither closed nor minimised, from the back to the
// front, those that stay behind first.
QList<QMdiSubWindow *> openFrames()
{
    QList<QMdiSubWindow *> behind;
    QList<QMdiSubWindow *> others;
    if (!theArea)
        return others;
    for (QMdiSubWindow *f : theArea->subWindowList(QMdiArea::StackingOrder)) {
        if (!f->isVisible() || f->isMinimized())
            continue;
        auto *child = qobject_cast<ChildFrame *>(f);
        (child && child->staysBehind() ? behind : others).append(f);
    }
    return behind + others;
}

// The step of a cascade: the height of a caption bar.
int cascadeStep()
{
    return theArea->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, theArea);
}

// The windows to arrange, restored when maximised, with their own sizes.
QList<WindowArrangement::Window> toArrange(const QList<QMdiSubWindow *> &frames)
{
    QList<WindowArrangement::Window> windows;
    for (QMdiSubWindow *f : frames) {
        if (f->isMaximized())
            f->showNormal();
        auto *child = qobject_cast<ChildFrame *>(f);
        QSize own = child && child->ownSize().isValid() ? child->ownOuterSize() : f->size();
        own = own.expandedTo(f->minimumSize());
        windows.append({own, f->maximumSize().expandedTo(own)});
    }
    return windows;
}

// Gives the windows their places and sizes, and puts them back in the
// order given, the last in front.
void arrange(const QList<QMdiSubWindow *> &frames, const QList<QRect> &places)
{
    for (qsizetype i = 0; i < frames.size(); ++i) {
        frames.at(i)->setGeometry(places.at(i));
        frames.at(i)->raise();
    }
}

// The height the minimised windows need at the bottom of the area.
int iconRowHeight()
{
    int h = 0;
    for (QMdiSubWindow *f : visibleFrames()) {
        if (f->isMinimized())
            h = std::max(h, f->height());
    }
    return h;
}

void tile(bool horizontally)
{
    if (!theArea)
        return;
    const QList<QMdiSubWindow *> frames = openFrames();
    const QRect r = theArea->viewport()->rect().adjusted(0, 0, 0, -iconRowHeight());
    arrange(frames, WindowArrangement::tile(toArrange(frames), r, horizontally));
}

} // namespace

void ChildWindows::setArea(QMdiArea *area)
{
    theArea = area;
    nextPlace = 0;
}

QMdiArea *ChildWindows::area()
{
    return theArea;
}

ChildFrame *ChildWindows::adopt(QWidget *form, Qt::WindowFlags flags, Placing placing)
{
    MainModule::instance().registraFinestra(form);
    if (!theArea) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        return nullptr;
    }
    const QSize inner = form->size();
    const bool sized = form->testAttribute(Qt::WA_Resized);
    auto *f = new ChildFrame(form, flags);
    theArea->addSubWindow(f, flags);
    // The frame adds its borders and caption bar, its contents margins once
    // it stands in the area, to the window's own size.
    if (sized)
        f->resize(inner.grownBy(f->contentsMargins()));
    f->setOwnSize(f->contentsRect().size());
    // A window of fixed size keeps it in every arrangement.
    if (form->minimumSize() == form->maximumSize())
        f->setFixedSize(f->size());
    if (placing == Placing::Next)
        f->move(WindowArrangement::cascadePlace(nextPlace, f->size(), theArea->viewport()->size(), cascadeStep()));
    return f;
}

QWidget *ChildWindows::frame(const QWidget *form)
{
    if (!form)
        return nullptr;
    if (auto *f = qobject_cast<ChildFrame *>(form->parentWidget()))
        return f;
    return const_cast<QWidget *>(form);
}

void ChildWindows::keepBehind(QWidget *form)
{
    if (auto *f = qobject_cast<ChildFrame *>(frame(form)))
        f->setStaysBehind(true);
}

void ChildWindows::closeBoxOnly(QWidget *form)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame(form)))
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint);
}

void ChildWindows::show(QWidget *form)
{
    QWidget *f = frame(form);
    if (!f)
        return;
    f->show();
    bringToFront(form);
}

void ChildWindows::bringToFront(QWidget *form)
{
    QWidget *f = frame(form);
    if (!f)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(f); sub && theArea) {
        if (!sub->isVisible())
            sub->show();
        sub->raise();
        theArea->setActiveSubWindow(sub);
        return;
    }
    f->show();
    f->raise();
    f->activateWindow();
}

void ChildWindows::close(QWidget *form)
{
    if (QWidget *f = frame(form))
        f->close();
}

QSize ChildWindows::mainSize()
{
    if (!theArea)
        return {};
    const QWidget *main = theArea->window();
    const QSize s = main->frameGeometry().size();
    if (s.width() <= 0 || s.height() <= 0)
        return {};
    return s;
}

QSize ChildWindows::outerSize(const QWidget *form)
{
    const QWidget *f = frame(form);
    if (!f)
        return {};
    return f->isWindow() ? f->frameGeometry().size() : f->size();
}

bool ChildWindows::place(QWidget *form, const std::function<QPoint(QSize, QSize)> &where)
{
    QWidget *f = frame(form);
    if (!f || f->isMinimized() || f->isMaximized())
        return false;
    const QSize main = mainSize();
    const QSize own = outerSize(form);
    if (!main.isValid() || own.isEmpty())
        return false;
    f->move(where(main, own));
    return true;
}

bool ChildWindows::placeInside(QWidget *form, const std::function<QPoint(QSize, QSize)> &where)
{
    return place(form, [form, &where](QSize main, QSize own) {
        const QPoint at = where(main, own);
        const QWidget *f = frame(form);
        if (!theArea || f->parentWidget() != theArea->viewport())
            return at;
        return WindowArrangement::inside(at, own, theArea->viewport()->size());
    });
}

void ChildWindows::cascade()
{
    // Each window at its own size, down and right of the one before by the
    // height of a caption bar.
    if (!theArea)
        return;
    const QList<QMdiSubWindow *> frames = openFrames();
    arrange(frames, WindowArrangement::cascade(toArrange(frames), theArea->viewport()->size(), cascadeStep()));
}

void ChildWindows::tileHorizontally()
{
    tile(true);
}

void ChildWindows::tileVertically()
{
    tile(false);
}

void ChildWindows::arrangeIcons()
{
    if (!theArea)
        return;
    const QRect r = theArea->viewport()->rect();
    int x = r.left();
    int bottom = r.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *f : visibleFrames()) {
        if (!f->isMinimized())
            continue;
        const QSize s = f->size();
        if (x > r.left() && x + s.width() > r.right() + 1) {
            x = r.left();
            bottom -= rowHeight;
            rowHeight = 0;
        }
        f->move(x, bottom - s.height());
        x += s.width();
        rowHeight = std::max(rowHeight, s.height());
    }
}
