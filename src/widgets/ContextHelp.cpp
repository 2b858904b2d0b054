#include "ContextHelp.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <QWidget>

ContextHelp::ContextHelp(QTextEdit *helpBox, QObject *parent) : QObject(parent), helpBox_(helpBox) {}

// A widget of ours carries its control's name; the parts Qt builds inside a
// control (a combo box's edit field, a date box's arrows) carry none, or one
// of Qt's own.
static bool isPartOf(const QWidget *w)
{
    return w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
}

void ContextHelp::add(QWidget *control, const QString &sentence)
{
    sentences_.insert(control, sentence);
    watch(control, control);
    const auto children = control->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // A control inside a frame is not the frame: over it the frame's
        // sentence does not show.
        bool inner = true;
        for (const QWidget *p = child; p && p != control; p = p->parentWidget()) {
            if (!isPartOf(p)) {
                inner = false;
                break;
            }
        }
        if (inner)
            watch(child, control);
    }
}

void ContextHelp::watch(QWidget *w, QWidget *control)
{
    if (owner_.contains(w) && owner_.value(w) != control && owner_.value(w) == w)
        return; // a control with a sentence of its own inside another one
    w->setMouseTracking(true);
    w->installEventFilter(this);
    owner_.insert(w, control);
    connect(w, &QObject::destroyed, this, [this, w] { owner_.remove(w); });
}

QString ContextHelp::sentence(const QWidget *control) const
{
    return sentences_.value(control);
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    QPoint pos;
    if (event->type() == QEvent::MouseMove)
        pos = static_cast<QMouseEvent *>(event)->position().toPoint();
    else if (event->type() == QEvent::HoverMove)
        pos = static_cast<QHoverEvent *>(event)->position().toPoint();
    else
        return QObject::eventFilter(watched, event);

    auto *w = qobject_cast<QWidget *>(watched);
    const QWidget *control = owner_.value(watched);
    if (!w || !control || !helpBox_)
        return QObject::eventFilter(watched, event);
    // A move that a control inside passed on to its container (a button
    // ignores the moves it does not need) is not a move over the container.
    const QWidget *under = w->childAt(pos);
    if (under && owner_.value(under) != control)
        return QObject::eventFilter(watched, event);
    const QString text = sentences_.value(control);
    if (helpBox_->toPlainText() != text)
        helpBox_->setPlainText(text);
    return QObject::eventFilter(watched, event);
}
