#pragma once

#include <QString>

// What the rate-table window's boxes do when they are left. Each average box
// TMk has its threshold box TUk beside it.
class CaselleTassi
{
public:
    // Leaving an average box: a number is rewritten "#0.00"; an empty box
    // becomes "0" (unless `restaVuota`, the box of the commission, which
    // stays empty); then the threshold gets 1.5 times the average, "#0.00".
    // A text that is not a number stays as it is, and so does the threshold.
    static void medioLasciato(QString &medio, QString &soglia, bool restaVuota);

    // Leaving a threshold box: a number is rewritten "#0.00"; its average is
    // never touched.
    static void sogliaLasciata(QString &soglia);

    // 1.5 times an average, the threshold the window derives.
    static double sogliaDi(double medio) { return medio * 1.5; }
};
