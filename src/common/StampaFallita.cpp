/*
 * Builds the message: the sentence alone when there is no reason, else the sentence, an empty line
 * and the reason.
 */
#include "StampaFallita.h"

QString stampaFallita(const QString &stampato, const QString &motivo, const QString &aCapo)
{
    QString testo = QStringLiteral("Non è stato possibile stampare ") + stampato + QLatin1Char('.');
    if (!motivo.isEmpty())
        testo += aCapo + aCapo + motivo;
    return testo;
}
