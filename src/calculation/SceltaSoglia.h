#pragma once

struct ContoCorrenteDati;

// The threshold that the rate is compared with: the grid's threshold of the
// quarter in which the period starts, in the amount bracket that the
// category, the currency and the credit amount `Acc` select (the classes of
// amounts changed on 1 January 2010), and the excess of the rate over it.
//
// A bound test that cannot be evaluated (an `Acc` that is not a number)
// counts as passed, so its bracket is taken: bracket 1 where the brackets are
// either-or, bracket 3 for "Conto anticipi" from 2010, whose three tests run
// one after the other. When no bracket applies, or the chosen box is not a
// number, `ValoreSoglia` keeps what the grid lookup left in it.
class SceltaSoglia
{
public:
    static void applica(ContoCorrenteDati &d, double &ValoreSoglia);
};
