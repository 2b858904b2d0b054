#pragma once

#include "GrigliaTassi.h"

#include <QString>

struct ContoCorrenteDati;

// The threshold that the rate is compared with: the grid's threshold of the
// quarter in which the period starts, in the amount bracket that the
// category, the currency and the credit amount `Acc` select (the classes of
// amounts changed on 1 January 2010), and the excess of the rate over it.
//
// A bound test that cannot be evaluated (an `Acc` that is not a number)
// counts as passed, so its bracket is taken: bracket 1 where the brackets are
// either-or, bracket 3 for "Conto anticipi" from 2010, whose three tests run
// one after the other.
//
// A threshold is given only when it comes from a rate record of its own
// quarter (`trovati`, what the grid lookup of the same press found) in a
// bracket of the chosen category, and neither the average nor the threshold
// of that bracket is 0 (no rate). Otherwise `soglia` and `Diff` stay empty
// and the result is the message that says why; it is empty when the
// threshold was given.
class SceltaSoglia
{
public:
    static QString applica(ContoCorrenteDati &d, const GrigliaTassi::Trovati &trovati);

    static QString messaggioTrimestreMancante(int trimestre, int anno);
    static QString messaggioScaglioneMancante();
    static QString messaggioDataMancante();
};
