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
    // Two brackets: below the bound bracket 1, from the bound on bracket 2.
    auto dueFasce = [&](double limite) {
        if (sotto(limite))
            prendi(0);
        else
            prendi(1);
    };
    auto treFasce = [&](double primo, double secondo) {
        if (sotto(primo))
            prendi(0);
        if (traLimiti(primo, secondo))
            prendi(1);
        if (almeno(secondo))
            prendi(2);
    };

    const bool dal2010 = Step::test([&] {
        if (!d.dal.isValid())
            throw StepFailure("no date");
        return d.dal >= QDate(2010, 1, 1);
    });
    const int categoria = d.indiceCategoria;
    if (categoria >= 0 && categoria <= 2) {
        if (dal2010) {
            switch (categoria) {
            case 0: // "Conto Corrente"
                if (d.lira)
                    dueFasce(10000000);
                if (d.euro)
                    dueFasce(5000);
                break;
            case 1: // "Conto senza affidamento"
                if (d.lira)
                    dueFasce(2904405);
                if (d.euro)
                    dueFasce(1500);
                break;
            default: // "Conto anticipi"
                if (d.lira)
                    treFasce(10000000, 193627000);
                if (d.euro)
                    treFasce(5000, 100000);
                break;
            }
        } else {
            if (d.lira)
                dueFasce(10000000);
            if (d.euro)
                dueFasce(5000);
        }
    }

    d.soglia = NumberFormat::plain(ValoreSoglia);
    if (Step::test([&] { return ItalianNumber::read(d.VrnTXT) > ValoreSoglia; }))
        Step::run([&] { d.Diff = NumberFormat::plain(ItalianNumber::read(d.VrnTXT) - ValoreSoglia); });
}
