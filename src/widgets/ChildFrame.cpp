#include "ChildFrame.h"

#include "shell/MainModule.h"

#include <QCloseEvent>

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
    QMdiSubWindow::closeEvent(event); // asks the window itself first
    if (!event->isAccepted())
        return;
    if (w)
        MainModule::instance().rimuoviFinestra(w);
    emit closed();
}
