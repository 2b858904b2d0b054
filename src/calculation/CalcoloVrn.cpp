#include "CalcoloVrn.h"

#include "ContoCorrenteDati.h"
#include "GrigliaTassi.h"
#include "ImmissioneConto.h"
#include "PosizioneCommissione.h"
#include "SceltaSoglia.h"
#include "common/Arith.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

namespace {

const QString Zero = QStringLiteral("0");

double n(const QString &text)
{
    return ItalianNumber::read(text);
}

// a × b / c, the product first
double perDiviso(double a, double b, double c)
{
    return Arith::div(Arith::checked(a * b), c);
}

QString tasso(double value)
{
    return NumberFormat::format(value, QStringLiteral("#0.000"));
}

QString testo(double value)
{
    return NumberFormat::plain(value);
}

// The statement figures, each read on its own: one that cannot be read
// counts as 0. An empty `ASpese` becomes "0" first. Then the interest and
// the charges totals.
struct Importi
{
    double I = 0;  // debit interest
    double C1 = 0; // commission counted with the interest
    double E = 0;  // other interest
    double O = 0;  // other charges
    double S = 0;  // fees
    double C2 = 0; // commission counted with the charges
    double TI = 0; // interest total
    double TC = 0; // charges total
};

Importi leggiImporti(ContoCorrenteDati &d)
{
    Importi a;
    Step::run([&] { a.I = n(d.intDare); });
    Step::run([&] { a.C1 = n(d.ComMS); });
    Step::run([&] { a.C2 = n(d.ComMS2); });
    Step::run([&] { a.E = n(d.extrafido); });
    if (d.ASpese.isEmpty())
        d.ASpese = Zero;
    Step::run([&] { a.O = n(d.ASpese); });
    Step::run([&] { a.S = n(d.speseN); });
    Step::run([&] { a.TI = Arith::checked(a.I + a.C1 + a.E); });
    Step::run([&] { a.TC = Arith::checked(a.O + a.S + a.C2); });
    return a;
}

// What both formulas do first with the period: the day base of its start
// date (as the box shows it since the date was set) and the quarterly grid,
// reset and filled. Returns the quarters the lookup found.
GrigliaTassi::Trovati periodo(ContoCorrenteDati &d, const RateTable &tabella)
{
    Step::run([&] { d.ga = ImmissioneConto::baseGiorni(d.dal); });
    return GrigliaTassi::compila(d, tabella);
}

bool commissioneInEntrambe(const ContoCorrenteDati &d)
{
    return PosizioneCommissione::presente(d.ComMS) && PosizioneCommissione::presente(d.ComMS2);
}

} // namespace

QString CalcoloVrn::messaggioAccordatoZero()
{
    return QStringLiteral("Attenzione il valore dell'accordato non può essere zero, inserisci un valore valido");
}

QString CalcoloVrn::messaggioAccordatoVuoto()
{
    return QStringLiteral("Attenzione il valore dell'accordato non può essere vuoto, inseridùsci un valore valido");
}

CalcoloVrn::Messaggio CalcoloVrn::messaggioCommissioneDoppia()
{
    return {QStringLiteral("La commissione di massimo scoperto è scritta sia negli interessi sia nelle spese: "
                           "lasciala in una sola delle due caselle."),
            QStringLiteral("ATTENZIONE")};
}

CalcoloVrn::Messaggio CalcoloVrn::formulaBancaItalia(ContoCorrenteDati &d, const RateTable &tabella,
                                                     const QString &formatoImporti)
{
    if (commissioneInEntrambe(d))
        return messaggioCommissioneDoppia();
    auto importo = [&](double v) { return NumberFormat::format(v, formatoImporti); };

    // Reset: the drawing with the charges term, no threshold, no excess.
    d.disegno = ContoCorrenteDati::Disegno::BancaItalia;
    d.soglia.clear();
    d.Diff.clear();
    d.TotalSpese = Zero;

    const GrigliaTassi::Trovati trovati = periodo(d, tabella);

    // The credit line as a number: "0,00" (a "0" left under the euro
    // pattern) is zero as "0" is, and a text that is no number would count
    // as 0; either would leave the charges out of the rate.
    if (d.fido.trimmed().isEmpty())
        return {messaggioAccordatoVuoto(), QString()};
    if (ItalianNumber::tryRead(d.fido).value_or(0) == 0)
        return {messaggioAccordatoZero(), QString()};

    // Totals.
    const Importi a = leggiImporti(d);
    Step::run([&] { d.TotalSpese = importo(a.TC); });
    Step::run([&] { d.totInt = importo(a.TI); });
    Step::run([&] { d.tspe = importo(a.TC); });
    d.totint2 = d.totInt;
    Step::run([&] { d.SpeInt = importo(Arith::checked(n(d.tspe) + a.TI)); });

    // Rate: the interest as shown in the amount pattern over the debit
    // numbers, the charges (fees, other charges and the commission counted
    // with them) over the credit line.
    double R1 = 0, R2 = 0, F = 0;
    Step::run([&] { R1 = perDiviso(n(d.totint2), n(d.ga), n(d.indMed2)); });
    Step::run([&] { F = n(d.fido); });
    Step::run([&] { R2 = perDiviso(a.TC, 100, F); });
    Step::run([&] { d.VrnTXT = tasso(R1 + R2); });

    // Components.
    double cInt = 0, cCms = 0, cEcc = 0, cSpese = 0, cOneri = 0;
    Step::run([&] { cInt = perDiviso(a.I, n(d.ga), n(d.indMed2)); });
    Step::run([&] { d.IntSc = tasso(cInt); });
    // The commission with the interest over the debit numbers, the one with
    // the charges over the credit line in its place; with neither the
    // component is written 0, not left from an earlier click.
    if (PosizioneCommissione::presente(d.ComMS))
        Step::run([&] { cCms = perDiviso(a.C1, n(d.ga), n(d.indMed2)); });
    if (PosizioneCommissione::presente(d.ComMS2))
        Step::run([&] { cCms = perDiviso(a.C2, 100, F); });
    Step::run([&] { d.CMSc = tasso(cCms); });
    Step::run([&] { cEcc = perDiviso(a.E, n(d.ga), n(d.indMed2)); });
    Step::run([&] { d.ECCSC = tasso(cEcc); });
    Step::run([&] { cSpese = perDiviso(a.S, 100, F); });
    Step::run([&] { d.SpeseSc = tasso(cSpese); });
    Step::run([&] { cOneri = perDiviso(a.O, 100, F); });
    Step::run([&] { d.OneriSc = tasso(cOneri); });
    Step::run([&] { d.VRN2 = tasso(Arith::checked(cInt + cCms + cEcc + cSpese + cOneri)); });

    // Where the commission is counted.
    PosizioneCommissione::dopoCalcolo(d);

    return {SceltaSoglia::applica(d, trovati), QString()};
}

CalcoloVrn::Messaggio CalcoloVrn::formulaGlobale(ContoCorrenteDati &d, const RateTable &tabella,
                                                 const QString &formatoImporti)
{
    if (commissioneInEntrambe(d))
        return messaggioCommissioneDoppia();
    auto importo = [&](double v) { return NumberFormat::format(v, formatoImporti); };

    // Reset: the drawing without the charges term.
    d.disegno = ContoCorrenteDati::Disegno::Globale;
    d.TotalSpese = Zero;
    d.soglia.clear();
    d.Diff.clear();
    d.tspe.clear();
    d.TInt.clear();

    const GrigliaTassi::Trovati trovati = periodo(d, tabella);

    // Totals; the credit line plays no part.
    const Importi a = leggiImporti(d);
    Step::run([&] { d.totInt = importo(a.TI); });
    Step::run([&] { d.tspe = importo(a.TC); });
    // the interest as shown in the amount pattern, the charges unrounded
    Step::run([&] { d.totint2 = testo(Arith::checked(a.TC + n(d.totInt))); });
    Step::run([&] { d.SpeInt = importo(Arith::checked(n(d.tspe) + a.TI)); });

    // Rate: interest and charges together over the debit numbers. The total
    // is read back as it was written, in the exponent form from 10^15 up.
    double R = 0;
    Step::run([&] { R = perDiviso(ItalianNumber::readPlain(d.totint2), n(d.ga), n(d.indMed2)); });
    Step::run([&] { d.VrnTXT = tasso(R); });

    // Components, each amount over the debit numbers.
    auto componente = [&](double importo) { return perDiviso(importo, n(d.ga), n(d.indMed2)); };
    double cInt = 0, cCms = 0, cEcc = 0, cSpese = 0, cOneri = 0;
    Step::run([&] { cInt = componente(a.I); });
    Step::run([&] { d.IntSc = tasso(cInt); });
    if (PosizioneCommissione::presente(d.ComMS))
        Step::run([&] { cCms = componente(a.C1); });
    else
        Step::run([&] { cCms = componente(a.C2); });
    Step::run([&] { d.CMSc = tasso(cCms); });
    Step::run([&] { cEcc = componente(a.E); });
    Step::run([&] { d.ECCSC = tasso(cEcc); });
    Step::run([&] { cSpese = componente(a.S); });
    Step::run([&] { d.SpeseSc = tasso(cSpese); });
    Step::run([&] { cOneri = componente(a.O); });
    Step::run([&] { d.OneriSc = tasso(cOneri); });
    Step::run([&] { d.VRN2 = tasso(Arith::checked(cInt + cCms + cEcc + cSpese + cOneri)); });

    // Where the commission is counted.
    PosizioneCommissione::dopoCalcolo(d);

    return {SceltaSoglia::applica(d, trovati), QString()};
}
