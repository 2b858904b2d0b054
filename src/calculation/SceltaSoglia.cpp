#include "SceltaSoglia.h"

#include "ContoCorrenteDati.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

#include <QDate>

#include <optional>

QString SceltaSoglia::messaggioTrimestreMancante(int trimestre, int anno)
{
    return QStringLiteral("La tabella dei tassi non contiene il %1° trimestre %2: tasso soglia e supero non sono "
                          "calcolati.")
        .arg(trimestre)
        .arg(anno);
}

QString SceltaSoglia::messaggioScaglioneMancante()
{
    return QStringLiteral("La tabella dei tassi non ha tassi per la categoria di conto e l'accordato scelti: tasso "
                          "soglia e supero non sono calcolati.");
}

QString SceltaSoglia::messaggioDataMancante()
{
    return QStringLiteral("La data di inizio del periodo non è valida: tasso soglia e supero non sono calcolati.");
}

QString SceltaSoglia::applica(ContoCorrenteDati &d, const GrigliaTassi::Trovati &trovati)
{
    d.soglia.clear();
    d.Diff.clear();

    if (d.categoria == CategoriaConto::Nessuna)
        return messaggioScaglioneMancante();
    if (!d.dal.isValid())
        return messaggioDataMancante();
    const int trimestre = (d.dal.month() - 1) / 3 + 1;
    if (!trovati[std::size_t(trimestre - 1)])
        return messaggioTrimestreMancante(trimestre, d.dal.year());

    // The bracket chosen, 0 to 2; none when no currency is chosen.
    std::optional<int> fascia;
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
            fascia = sotto(primo) ? 0 : 1;
            return;
        }
        if (sotto(primo))
            fascia = 0;
        if (traLimiti(primo, secondo))
            fascia = 1;
        if (almeno(secondo))
            fascia = 2;
    };

    // The bounds in lire and in euro. The classes changed on 1 January 2010;
    // before, every category has the bounds of "Conto Corrente".
    const bool dal2010 = d.dal >= QDate(2010, 1, 1);
    struct Limiti
    {
        double lire, secondoLire, euro, secondoEuro;
    };
    Limiti limiti{10000000, 0, 5000, 0};
    if (dal2010 && d.categoria == CategoriaConto::SenzaAffidamento)
        limiti = {2904405, 0, 1500, 0};
    if (dal2010 && d.categoria == CategoriaConto::Anticipi)
        limiti = {10000000, 193627000, 5000, 100000};
    if (d.lira)
        fasce(limiti.lire, limiti.secondoLire);
    if (d.euro)
        fasce(limiti.euro, limiti.secondoEuro);

    // A bracket the category lacks shows "NN", which is no number. An
    // average of 0, or a threshold of 0, is no rate either: the rate-table
    // window keeps "0" in every box the user leaves alone, and older tables
    // hold 0 where a period had no such class.
    std::optional<double> valore;
    if (fascia) {
        const auto f = std::size_t(*fascia);
        const auto q = std::size_t(trimestre - 1);
        valore = ItalianNumber::tryRead(d.TU[f][q]);
        bool medioZero = false;
        Step::run([&] { medioZero = ItalianNumber::readPlain(d.TS[f][q]) == 0; });
        if (medioZero || valore == 0.0)
            valore.reset();
    }
    if (!valore)
        return messaggioScaglioneMancante();

    const double ValoreSoglia = *valore;
    d.soglia = NumberFormat::plain(ValoreSoglia);
    if (Step::test([&] { return ItalianNumber::read(d.VrnTXT) > ValoreSoglia; }))
        Step::run([&] { d.Diff = NumberFormat::plain(ItalianNumber::read(d.VrnTXT) - ValoreSoglia); });
    return QString();
}
