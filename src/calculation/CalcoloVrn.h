#pragma once

#include <QString>

struct ContoCorrenteDati;
class RateTable;

// The effective global rate of the current account for the period, by the
// Bank of Italy formula (interest over the debit numbers, charges over the
// credit line) or by the global formula (interest and charges together over
// the debit numbers), with its five components, their split into the
// interest and the charges side, the quarterly grid and the threshold with
// the excess.
//
// Both run as a list of steps where a step that fails is skipped: a number
// it would have set stays 0, a box keeps its text. So an unreadable amount
// counts as 0, and debit numbers of zero leave the interest part of the rate
// at 0 and write its components as 0,000.
class CalcoloVrn
{
public:
    // A formula's message and the title of its box; an empty text is no
    // message, an empty title the program's title.
    struct Messaggio
    {
        QString testo;
        QString titolo;
    };

    static QString messaggioAccordatoZero();
    static QString messaggioAccordatoVuoto();
    // The commission written in both rows, under the title "ATTENZIONE".
    static Messaggio messaggioCommissioneDoppia();

    // Each returns the message to show, if any. With a commission in both
    // rows (`ComMS` and `ComMS2` each reading as an amount other than zero)
    // neither formula computes or writes anything: the tab has one box for
    // each place of the commission, and the rate would count both while the
    // decomposition, the report row and the summary show only one.
    //
    // The Bank of Italy formula stops when the credit line is empty or reads
    // as zero ("0", "0,00", or no number at all): the grid is filled by then,
    // nothing else is computed. When the rate table gives no threshold for
    // the period's quarter, the rate is computed and the message says that
    // threshold and excess are not (SceltaSoglia).
    static Messaggio formulaBancaItalia(ContoCorrenteDati &d, const RateTable &tabella, const QString &formatoImporti);

    static Messaggio formulaGlobale(ContoCorrenteDati &d, const RateTable &tabella, const QString &formatoImporti);
};
