#include "ChildFrame.h"

#include "shell/MainModule.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>

#include <utility>

ChildFrame::ChildFrame(QWidget *form, Qt::WindowFlags flags) : QMdiSubWindow(nullptr, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(form->objectName() + QStringLiteral("_frame"));
    setWindowTitle(form->windowTitle());
    setWindowIcon(form->windowIcon());
    setWidget(form);
    connect(form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
}

void ChildFrame::closeEvent(QCloseEvent *event)
{
    QWidget *w = form();
    // The area picks the next window to activate by its own order, which can
    // bring up a window from the bottom of the pile: the pile as it stands
    // now is put back once this frame is gone.
    QMdiArea *area = mdiArea();
    QList<QPointer<QMdiSubWindow>> pile;
    bool inFront = false;
    if (area) {
        for (QMdiSubWindow *f : area->subWindowList(QMdiArea::StackingOrder)) {
            if (f != this)
                pile.append(f);
        }
        inFront = area->activeSubWindow() == this;
    }

    QMdiSubWindow::closeEvent(event); // asks the window itself first
    if (!event->isAccepted())
        return;
    if (w)
        MainModule::instance().rimuoviFinestra(w);

    if (area) {
        // The window below this one, skipping icons and the frames that stay
        // behind; none when only those are left.
        QMdiSubWindow *next = nullptr;
        for (auto it = pile.crbegin(); it != pile.crend() && !next; ++it) {
            QMdiSubWindow *f = *it;
            auto *child = qobject_cast<ChildFrame *>(f);
            if (f && f->isVisible() && !f->isMinimized() && !(child && child->staysBehind()))
                next = f;
        }
        if (inFront && next != area->activeSubWindow())
            area->setActiveSubWindow(next);
        // Activation raises windows: the pile is put back as it stood, with
        // the window now in front on top.
        for (QMdiSubWindow *f : std::as_const(pile)) {
            if (f)
                f->raise();
        }
        if (inFront && next)
            next->raise();
    }
    emit closed();
}
