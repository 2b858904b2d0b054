#include "CasellaTesto.h"

#include "FiltroNumeri.h"

#include <QFocusEvent>
#include <QKeyEvent>

CasellaTesto::CasellaTesto(const QString &nome, const QString &testo, QWidget *parent) : QLineEdit(testo, parent)
{
    setObjectName(nome);
}

void CasellaTesto::keyPressEvent(QKeyEvent *event)
{
    if (filtro_ == Filtro::Nessuno) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (tastoInvio(event)) {
        event->accept();
        focusNextChild();
        return;
    }
    if (filtro_ == Filtro::Invio) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    if (filtraTastoNumero(this, event))
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

void CasellaTesto::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lasciata();
}
