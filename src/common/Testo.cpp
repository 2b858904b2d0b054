/*
 * Helpers that trim blanks from the ends of a text or shorten it with an ellipsis.
 */
#include "Testo.h"

QString senzaSpazi(const QString &testo)
{
    return senzaAiLati(testo, [](QChar c) { return c == QLatin1Char(' '); }).toString();
}

QString accorciato(const QString &testo, qsizetype massimo)
{
    if (testo.size() <= massimo)
        return testo;
    qsizetype n = massimo;
    // Example: with massimo 5 and a high surrogate at index 4, four units are kept.
    if (n > 0 && testo.at(n - 1).isHighSurrogate())
        --n;
    return testo.first(n) + QChar(0x2026);
}
