#include "SceltaSoglia.h"

#include "ContoCorrenteDati.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"
#include "common/StepFailure.h"

#include <QDate>

void SceltaSoglia::applica(ContoCorrenteDati &d, double &ValoreSoglia)
{
    // No quarter without a start date (its month reads 0).
    const int m = d.dal.month();
    const int trimestre = m >= 1 && m <= 12 ? (m - 1) / 3 + 1 : 0;

    auto prendi = [&](int fascia) {
        Step::run([&] {
            if (trimestre == 0)
                throw StepFailure("no quarter");
            ValoreSoglia = ItalianNumber::read(d.TU[std::size_t(fascia)][std::size_t(trimestre - 1)]);
        });
    };
    auto sotto = [&](double limite) { return Step::test([&] { return ItalianNumber::read(d.Acc) < limite; }); };
    auto traLimiti = [&](double basso, double alto) {
        return Step::test([&] {
            const double a = ItalianNumber::read(d.Acc);
            return a >= basso && a < alto;
        });
    };
    auto almeno = [&](double limite) { return Step::test([&] { return ItalianNumber::read(d.Acc) >= limite; }); };
    // Below the first bound bracket 1. With no second bound (0) bracket 2
    // from the first bound on, the two either-or; with a second bound
    // bracket 2 up to it and bracket 3 from it, each of the three tested on
    // its own.
    auto fasce = [&](double primo, double secondo) {
        if (secondo == 0) {
            if (sotto(primo))
                prendi(0);
            else
                prendi(1);
            return;
        }
        if (sotto(primo))
            prendi(0);
        if (traLimiti(primo, secondo))
            prendi(1);
        if (almeno(secondo))
            prendi(2);
    };

    // The bounds in lire and in euro. The classes changed on 1 January 2010;
    // before, every category has the bounds of "Conto Corrente".
    const bool dal2010 = Step::test([&] {
        if (!d.dal.isValid())
            throw StepFailure("no date");
        return d.dal >= QDate(2010, 1, 1);
    });
    struct Limiti
    {
        double lire, secondoLire, euro, secondoEuro;
    };
    Limiti limiti{10000000, 0, 5000, 0};
    if (dal2010 && d.categoria == CategoriaConto::SenzaAffidamento)
        limiti = {2904405, 0, 1500, 0};
    if (dal2010 && d.categoria == CategoriaConto::Anticipi)
        limiti = {10000000, 193627000, 5000, 100000};
    if (d.categoria != CategoriaConto::Nessuna) {
        if (d.lira)
            fasce(limiti.lire, limiti.secondoLire);
        if (d.euro)
            fasce(limiti.euro, limiti.secondoEuro);
    }

    d.soglia = NumberFormat::plain(ValoreSoglia);
    if (Step::test([&] { return ItalianNumber::read(d.VrnTXT) > ValoreSoglia; }))
        Step::run([&] { d.Diff = NumberFormat::plain(ItalianNumber::read(d.VrnTXT) - ValoreSoglia); });
}
