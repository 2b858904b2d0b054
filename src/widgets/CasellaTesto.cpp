#include "CasellaTesto.h"

#include "FiltroNumeri.h"
#include "RegolaNumero.h"

#include <QFocusEvent>
#include <QKeyEvent>

CasellaTesto::CasellaTesto(const QString &nome, const QString &testo, QWidget *parent) : QLineEdit(testo, parent)
{
    setObjectName(nome);
}

void CasellaTesto::setFiltro(Filtro filtro)
{
    filtro_ = filtro;
    RegolaNumero *regola = RegolaNumero::di(this);
    if (filtro == Filtro::Importo && !regola) {
        RegolaNumero::applica(this);
    } else if (filtro != Filtro::Importo && regola) {
        setValidator(nullptr);
        delete regola;
        setMaxLength(32767);
    }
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
