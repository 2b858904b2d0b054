/*
 * Builds a grid cell's name: threshold, bracket 1, quarter 0 gives "TU1b".
 */
#include "ContoCorrenteDati.h"

QString ContoCorrenteDati::nomeGriglia(bool soglia, int fascia, int trimestre)
{
    static const char *const suffissi[] = {"", "b", "c"};
    return QLatin1String(soglia ? "TU" : "TS") + QString::number(trimestre + 1) + QLatin1String(suffissi[fascia]);
}
