#include "ChildWindows.h"

#include "ChildFrame.h"
#include "shell/MainModule.h"

#include <QMdiArea>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace {

QPointer<QMdiArea> theArea;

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

QList<QMdiSubWindow *> openFrames()
{
    QList<QMdiSubWindow *> frames;
    for (QMdiSubWindow *f : visibleFrames()) {
        if (!f->isMinimized())
            frames.append(f);
    }
    return frames;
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
    if (frames.isEmpty())
        return;
    const QRect r = theArea->viewport()->rect().adjusted(0, 0, 0, -iconRowHeight());
    const int n = int(frames.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *f = frames.at(i);
        if (f->isMaximized())
            f->showNormal();
        if (horizontally) {
            const int top = r.top() + r.height() * i / n;
            const int bottom = r.top() + r.height() * (i + 1) / n;
            f->setGeometry(r.left(), top, r.width(), bottom - top);
        } else {
            const int left = r.left() + r.width() * i / n;
            const int right = r.left() + r.width() * (i + 1) / n;
            f->setGeometry(left, r.top(), right - left, r.height());
        }
    }
}

} // namespace

void ChildWindows::setArea(QMdiArea *area)
{
    theArea = area;
}

QMdiArea *ChildWindows::area()
{
    return theArea;
}

ChildFrame *ChildWindows::adopt(QWidget *form, Qt::WindowFlags flags)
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
    // A window of fixed size keeps it in every arrangement.
    if (form->minimumSize() == form->maximumSize())
        f->setFixedSize(f->size());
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

void ChildWindows::cascade()
{
    // Each window keeps its size; each one down and right of the one before
    // by the height of a caption bar.
    if (!theArea)
        return;
    const int step = theArea->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, theArea);
    int offset = 0;
    for (QMdiSubWindow *f : openFrames()) {
        if (f->isMaximized())
            f->showNormal();
        f->move(offset, offset);
        f->raise();
        offset += step;
    }
    if (QMdiSubWindow *active = theArea->activeSubWindow(); active && !active->isMinimized())
        active->raise();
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
