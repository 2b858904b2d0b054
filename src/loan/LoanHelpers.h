#pragma once

#include <QDate>
#include <QString>

// The small procedures of the amortisation plan: rounding to cents, adding
// months to a date, reading a date text and right-aligning a column.
class LoanHelpers
{
public:
    // Rounded to cents: half a cent and more away from zero, less cut
    // (0.125 gives 0.13, -0.125 gives -0.13, 0.124 gives 0.12). Works on the
    // binary value times 100, as the plan always has. Throws StepFailure when
    // the value is too large to scale.
    static double ArrEuro(double x);

    // The date `piuMese` calendar months after `dataPartenza`; a day that
    // the target month lacks becomes its last day (31/01 + 1 = 28/02 or 29/02).
    static QDate AggiungiMese(const QDate &dataPartenza, int piuMese);

    // A date text of exactly ten characters, day/month/year ("15/03/2011";
    // "-" and "." are taken as separators too). Any other text gives the
    // null date, which stands for "no date".
    static QDate ContrData(const QString &sdat);

    // The last `ssp` characters of `ssp` blanks followed by `sp`: shorter
    // texts are padded on the left, longer ones lose their first characters.
    static QString Tabulasin(const QString &sp, int ssp);
};
