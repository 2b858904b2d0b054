/*
 * Turns a plain Enter on a focused push or tool button into a click, through one event filter on
 * the application object. The filter passes every other event on, and leaves Enter to buttons that
 * click on it themselves.
 */
#include "InvioSuiPulsanti.h"

#include "FiltroNumeri.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

void InvioSuiPulsanti::installa()
{
    QCoreApplication *app = QCoreApplication::instance();
    // A filter of this class already among the application's direct children means installa
    // already ran; the application, as its parent, owns the filter.
    if (!app || app->findChild<InvioSuiPulsanti *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new InvioSuiPulsanti(app));
}

bool InvioSuiPulsanti::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Enter with any modifier but the keypad's is a shortcut and goes on to the widget.
    if (!tastoInvio(key) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    QAbstractButton *pulsante = qobject_cast<QToolButton *>(watched);
    if (auto *p = qobject_cast<QPushButton *>(watched)) {
        if (p->autoDefault() || p->isDefault())
            return false;
        pulsante = p;
    }
    if (!pulsante || !pulsante->isEnabled())
        return false;
    // A repeated Enter is still consumed, so a held key clicks only once.
    if (!key->isAutoRepeat())
        pulsante->click();
    return true;
}
