#include "Testo.h"

QString senzaSpazi(const QString &testo)
{
    return senzaAiLati(testo, [](QChar c) { return c == QLatin1Char(' '); }).toString();
}
