#pragma once

#include <QString>

class QDate;

struct ContoCorrenteDati;

// The input side of the current-account tab: amounts formatted when a box is
// left, the day base of the start date's year, the period buttons, and the
// days of the period with the average debt.
class ImmissioneConto
{
public:
    // The text in the amount pattern; a text that is not a number (an empty
    // box, a lone comma) stays as it is.
    static QString formattaImporto(const QString &testo, const QString &formatoImporti);

    // The day base of a period starting on `dal`: that of the start date's
    // year, "36600" in a leap year, else "36500". Both formulas compute over
    // it and the formula box `ga` always shows it, whatever year the year
    // list shows. Throws StepFailure when the date is not valid.
    static QString baseGiorni(const QDate &dal);

    enum class Periodo { PrimoTrimestre, SecondoTrimestre, TerzoTrimestre, QuartoTrimestre,
                         PrimoSemestre, SecondoSemestre, Anno };

    // Sets the period dates within the year of the year list. Does nothing
    // when the year list's text is empty; a year that does not give a date
    // leaves the dates as they were.
    static void impostaPeriodo(ContoCorrenteDati &d, Periodo periodo, const QString &anno);

    // The days of the period (end − start + 1) into `Giorni`; when there
    // are debit numbers, the average debt into `IndMedio`, and into the
    // credit-line boxes when the average debt is chosen as the credit line.
    static void giorniEIndebitamento(ContoCorrenteDati &d, const QString &formatoImporti);

    // Leaving `Giorni`: the average debt again over the typed days, unless
    // they are "0" or there are no debit numbers.
    static void uscitaGiorni(ContoCorrenteDati &d, const QString &formatoImporti);
};
