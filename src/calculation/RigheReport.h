#pragma once

#include <QString>
#include <QStringList>

struct ContoCorrenteDati;

// The report text of a calculation, read from the current-account tab as the
// formulas left it; nothing is computed again.
//
// RigaReport: one row of 139 characters under the quarterly header, each
// field right-aligned in its width with a blank between fields (a field
// wider than its width pushes the rest of the row to the right).
//
// Riepilogo: the summary for the print preview: period, statement totals,
// the rate, the formula that ran last drawn with the period's figures and
// the day base the rate used, and the comparison with the threshold, whose
// rates have three decimals whatever the amount format.
//
// A box that does not read as a number is written as it stands.
class RigheReport
{
public:
    static QString RigaReport(const ContoCorrenteDati &d, const QString &formatoImporti);
    static QStringList Riepilogo(const ContoCorrenteDati &d, const QString &formatoImporti);

    // "01 " to "04 " by the quarter of the month, then the year's last two
    // digits.
    static QString codiceTrimestre(int mese, int anno);
    // The commission: `ComMS` when it holds a commission (read as a number
    // in the Italian notation, not zero), else `ComMS2`.
    static QString commissione(const ContoCorrenteDati &d);
    // The charges of the summary: `tspe`, less `ComMS2` when the commission
    // is counted with the charges.
    static QString spese(const ContoCorrenteDati &d, const QString &formatoImporti);
};
