/*
 * Shows in the help box the sentence of the control under the mouse. The add method hooks the
 * control and its children as they are at that moment; the filter writes the owner's sentence.
 */
#include "ContextHelp.h"

#include <QEvent>
#include <QTextEdit>
#include <QWidget>

ContextHelp::ContextHelp(QTextEdit *helpBox, QObject *parent) : QObject(parent), helpBox_(helpBox) {}

void ContextHelp::add(QWidget *control, const QString &sentence)
{
    sentences_.insert(control, sentence);
    watch(control, control);
    const auto children = control->findChildren<QWidget *>();
    for (QWidget *child : children)
        watch(child, control);
}

void ContextHelp::watch(QWidget *w, QWidget *control)
{
    // A child that already has a sentence of its own keeps it, and is not taken over by a later
    // control that contains it.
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
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter
        || event->type() == QEvent::HoverMove) {
        const QWidget *control = owner_.value(watched);
        if (control && helpBox_) {
            const QString text = sentences_.value(control);
            // Rewriting only on a change stops every mouse move from resetting the box's text and
            // scroll.
            if (helpBox_->toPlainText() != text)
                helpBox_->setPlainText(text);
        }
    }
    return QObject::eventFilter(watched, event);
}
