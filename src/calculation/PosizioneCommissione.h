#pragma once

#include <QString>

struct ContoCorrenteDati;

// Where the maximum-overdraft commission is counted: with the interest (the
// box `ComMS`) or with the charges (the box `ComMS2`). Placing it moves the
// connector line of the commission component and sums the components, as
// they stand, into the interest side `TInt` and the charges side `TSpes`; a
// sum over a box that is not a number is skipped and its box keeps its text.
class PosizioneCommissione
{
public:
    // Whether a commission box holds a commission: its text reads as a
    // number in the Italian notation other than zero. 0,50 is a commission;
    // "0", "0,00", an empty box and a text that is no number (which the
    // totals count as 0) are none.
    static bool presente(const QString &casella);

    // The last placement of a rate button: the charges side when `ComMS2`
    // holds a commission, then the interest side when `ComMS` does, so that
    // with both boxes filled the interest side stands; with neither the
    // interest-side sums alone.
    static void dopoCalcolo(ContoCorrenteDati &d);

    // The placement when a commission box changes: nothing while the box
    // holds no commission.
    static void latoInteressi(ContoCorrenteDati &d);
    static void latoSpese(ContoCorrenteDati &d);

private:
    enum class Lato { Interessi, Spese };

    // The order in which the three components of the side that counts the
    // commission are added, from left to right. The rate buttons add the
    // commission last to the interest and the other interest, and put it
    // between the fees and the other charges (they add it before the fees,
    // which comes to the same); the commission boxes do the reverse: between
    // the interest and the other interest, last after the fees and the other
    // charges. The sides are written with 15 significant digits, and with
    // more digits than that in the components (a component typed with many
    // decimals, or amounts in the thousands of billions) the two orders can
    // differ in the last digit shown, so each keeps its own.
    enum class Ordine { PulsantiCalcolo, CaselleCommissione };

    // The connector line to `lato`, then the sums of both sides with the
    // commission on `lato`.
    static void colloca(ContoCorrenteDati &d, Lato lato, Ordine ordine);

    // The sums of both sides with the commission on `lato`; the lines stay.
    static void somme(ContoCorrenteDati &d, Lato lato, Ordine ordine);
};
