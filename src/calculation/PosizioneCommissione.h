#pragma once

struct ContoCorrenteDati;

// Where the maximum-overdraft commission is counted: with the interest (the
// box `ComMS`) or with the charges (the box `ComMS2`). Each placement runs
// when its box changes; it does nothing while the box holds exactly "0" (an
// empty box or "0,00" count as holding a commission). It moves the connector
// line and sums the components, as they stand, into the interest side `TInt`
// and the charges side `TSpes`; a sum over a box that is not a number is
// skipped and its box keeps its text.
class PosizioneCommissione
{
public:
    static void latoInteressi(ContoCorrenteDati &d);
    static void latoSpese(ContoCorrenteDati &d);
};
