#include "CasellaGiorni.h"

#include "common/NumberFormat.h"

#include <QFocusEvent>
#include <QRegularExpression>

CasellaGiorni::CasellaGiorni(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CasellaGiorni::testoModificato);
}

QString CasellaGiorni::formato(const QString &testo)
{
    static const QRegularExpression intero(QStringLiteral("^-?[0-9]{1,15}$"));
    if (!intero.match(testo).hasMatch())
        return testo;
    return NumberFormat::format(testo.toDouble(), QStringLiteral("#,##0"));
}

void CasellaGiorni::testoModificato(const QString &testo)
{
    if (mostrando_)
        return;
    testo_ = testo;
    emit cambiato();
    if (!hasFocus())
        mostra(formato(testo_));
}

void CasellaGiorni::mostra(const QString &testo)
{
    if (text() == testo)
        return;
    mostrando_ = true;
    setText(testo);
    mostrando_ = false;
}

void CasellaGiorni::focusInEvent(QFocusEvent *event)
{
    mostra(testo_);
    QLineEdit::focusInEvent(event);
}

void CasellaGiorni::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        mostra(formato(testo_));
}
