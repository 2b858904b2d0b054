/*
 * Decides whether the maximum-overdraft commission counts with the interest or with the charges,
 * and writes both side totals. colloca switches the connector flags so that only the chosen one of
 * Line22 and Line27 is set, then somme writes `TInt` and `TSpes`, giving `CMSc` only to the side
 * that counts it. Rate buttons and commission boxes reach colloca with different addition orders.
 */
#include "PosizioneCommissione.h"

#include "ContoCorrenteDati.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

namespace {

double n(const QString &text)
{
    return ItalianNumber::read(text);
}

// A side's two own components, and the commission when it counts on that
// side: added last, or between the two.
QString somma(const QString &primo, const QString &secondo, const QString *cms, bool cmsInMezzo)
{
    const double a = n(primo);
    const double b = n(secondo);
    if (!cms)
        return NumberFormat::plain(a + b);
    const double c = n(*cms);
    // The grouping decides the rounding. With a=1, b=2, c=3 in the middle, the sum is (1+3)+2,
    // otherwise (1+2)+3.
    return NumberFormat::plain(cmsInMezzo ? (a + c) + b : (a + b) + c);
}

} // namespace

bool PosizioneCommissione::presente(const QString &casella)
{
    // A text that is not a number counts as 0, so as no commission.
    return ItalianNumber::tryRead(casella).value_or(0) != 0;
}

void PosizioneCommissione::colloca(ContoCorrenteDati &d, Lato lato, Ordine ordine)
{
    d.Line22 = lato == Lato::Interessi;
    d.Line27 = lato == Lato::Spese;
    somme(d, lato, ordine);
}

void PosizioneCommissione::somme(ContoCorrenteDati &d, Lato lato, Ordine ordine)
{
    const bool interessi = lato == Lato::Interessi;
    const bool inMezzoAgliInteressi = ordine == Ordine::CaselleCommissione;
    // With the button order the interest side adds the commission last, while the charges side
    // puts it in the middle through the negated flag.
    Step::run([&] { d.TInt = somma(d.IntSc, d.ECCSC, interessi ? &d.CMSc : nullptr, inMezzoAgliInteressi); });
    Step::run([&] { d.TSpes = somma(d.SpeseSc, d.OneriSc, interessi ? nullptr : &d.CMSc, !inMezzoAgliInteressi); });
}

void PosizioneCommissione::dopoCalcolo(ContoCorrenteDati &d)
{
    const Ordine ordine = Ordine::PulsantiCalcolo;
    const bool interessi = presente(d.ComMS);
    const bool spese = presente(d.ComMS2);
    // The charges side is placed first, so that with both boxes filled the interest placement runs
    // last and stays.
    if (spese)
        colloca(d, Lato::Spese, ordine);
    if (interessi)
        colloca(d, Lato::Interessi, ordine);
    if (!interessi && !spese)
        somme(d, Lato::Interessi, ordine);
}

void PosizioneCommissione::latoInteressi(ContoCorrenteDati &d)
{
    if (presente(d.ComMS))
        colloca(d, Lato::Interessi, Ordine::CaselleCommissione);
}

void PosizioneCommissione::latoSpese(ContoCorrenteDati &d)
{
    if (presente(d.ComMS2))
        colloca(d, Lato::Spese, Ordine::CaselleCommissione);
}
