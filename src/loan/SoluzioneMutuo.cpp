#include "SoluzioneMutuo.h"

#include "LoanApr.h"
#include "LoanFormulas.h"
#include "common/Arith.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

using Quantita = SoluzioneMutuo::Quantita;
using Esito = SoluzioneMutuo::Esito;

const QString Crlf = QStringLiteral("\r\n");
const QString CalcoloImpossibile = QStringLiteral("Calcolo impossibile, riprova con altri dati.");
const QString DataNonValida =
    QStringLiteral("La data di erogazione non è valida: scrivila come gg/mm/aaaa.");
const QString PatternEuro = QStringLiteral("#,#0.00");

constexpr std::array<Quantita, 4> Quantita4 = {Quantita::Importo, Quantita::NumeroRate, Quantita::Tasso,
                                               Quantita::Rata};

// The names of the four quantities in the messages.
QString nome(Quantita q)
{
    switch (q) {
    case Quantita::Importo: return QStringLiteral("Importo Mutuo");
    case Quantita::NumeroRate: return QStringLiteral("Numero Rate");
    case Quantita::Tasso: return QStringLiteral("Tasso Annuo");
    case Quantita::Rata: return QStringLiteral("Importo Rata");
    }
    return {};
}

const QString &testo(const MutuoDati &d, Quantita q)
{
    switch (q) {
    case Quantita::Importo: return d.txtImporto;
    case Quantita::NumeroRate: return d.txtNumRate;
    case Quantita::Tasso: return d.txtTasso;
    case Quantita::Rata: break;
    }
    return d.txtRata;
}

double leggi(const MutuoDati &d, Quantita q)
{
    return ItalianNumber::read(testo(d, q));
}

// The instalment that a solve reads: the instalment box, less the charge
// per instalment that the last plan added, as long as the box still shows
// the sum that plan wrote (the user may have changed the charge since; what
// counts is the charge in the sum).
// Throws StepFailure when the box holds no number.
double rataSenzaSpesa(const MutuoDati &d, const AmortisationPlan::Valori &v)
{
    const double rata = ItalianNumber::read(d.txtRata);
    if (!v.RataConSpesa.isEmpty() && d.txtRata == v.RataConSpesa)
        return rata - v.SpesaRata;
    return rata;
}

// A first line, an empty line and the names, one a line.
QString elenco(const QString &primaRiga, const QStringList &nomi)
{
    return primaRiga + Crlf + Crlf + nomi.join(Crlf);
}

// Whether a box holds a number the formulas can use: the count only a
// whole one ("1,5" instalments are no count, "4,0" are four).
bool numeroValido(const MutuoDati &d, Quantita q)
{
    const std::optional<double> v = ItalianNumber::tryRead(testo(d, q));
    if (!v)
        return false;
    return q != Quantita::NumeroRate || *v == std::trunc(*v);
}

// The quantities a formula reads that do not hold a number, as a message.
QString nonNumeri(const MutuoDati &d, std::initializer_list<Quantita> lette)
{
    QStringList nomi;
    for (Quantita q : lette) {
        if (!numeroValido(d, q))
            nomi << nome(q);
    }
    if (nomi.isEmpty())
        return {};
    return elenco(QStringLiteral("I seguenti dati non sono numeri validi:"), nomi);
}

QString controllaNumeroRate(const MutuoDati &d)
{
    qint16 n = 0;
    if (!Step::run([&] { n = ItalianNumber::count(d.txtNumRate); }) || n < 1)
        return QStringLiteral("Il numero delle rate deve essere compreso fra 1 e 32767.");
    return {};
}

QString controllaTasso(const MutuoDati &d)
{
    if (ItalianNumber::read(d.txtTasso) == 0)
        return QStringLiteral("Il tasso annuo non può essere zero.");
    return {};
}

// The checks before a formula: the quantities it reads hold numbers, the
// count is a count, and (when the formula divides by it) the rate is not
// zero. The first message that applies, or an empty text.
QString controllaDati(const MutuoDati &d, std::initializer_list<Quantita> lette, bool tassoDivisore)
{
    QString m = nonNumeri(d, lette);
    if (m.isEmpty())
        m = controllaNumeroRate(d);
    if (m.isEmpty() && tassoDivisore)
        m = controllaTasso(d);
    return m;
}

// The plan from the boxes into the list and the totals. A count that is not
// a whole number of instalments from 1 to 32767, or a date that is not a
// date, gives a message and no plan.
Esito piano(MutuoDati &d, AmortisationPlan::Valori &v, const FrequenzeRata::Voce &f)
{
    if (QString m = controllaNumeroRate(d); !m.isEmpty())
        return {m};
    const AmortisationPlan::Caselle c{.importo = d.txtImporto, .numRate = d.txtNumRate, .tasso = d.txtTasso,
                                      .data = d.txtData, .spesaUT = d.SpesaUT, .spesaM = d.SpesaM};
    AmortisationPlan::Risultato p;
    if (!Step::run([&] { p = AmortisationPlan::PianoAmm(c, f.mesi, f.rateAnno, v); }))
        return {controllaNumeroRate(d)};
    if (!p.costruito)
        return {DataNonValida, true};
    if (p.rata)
        d.txtRata = *p.rata;
    d.LstPianoAmm += p.righe;
    if (p.totMutuo)
        d.totmutuo = *p.totMutuo;
    if (p.totInteressi)
        d.TotIntM = *p.totInteressi;
    if (p.totSpese)
        d.TSpese = *p.totSpese;
    return {};
}

Esito calcolaRata(MutuoDati &d, AmortisationPlan::Valori &v, const FrequenzeRata::Voce &f)
{
    if (QString m = controllaDati(d, {Quantita::Importo, Quantita::NumeroRate, Quantita::Tasso}, true);
        !m.isEmpty())
        return {m};
    const bool fatto = Step::run([&] {
        v.Tasso = leggi(d, Quantita::Tasso);
        const auto r = LoanFormulas::RataMutuo(v.Tasso, f.rateAnno, leggi(d, Quantita::Importo),
                                               leggi(d, Quantita::NumeroRate));
        v.TassoPeriodo = r.tassoPeriodo;
        v.Rata = r.rata;
    });
    if (!fatto)
        return {CalcoloImpossibile};
    // The box holds the instalment alone until the plan adds the charge.
    d.txtRata = NumberFormat::format(v.Rata, PatternEuro);
    v.RataConSpesa.clear();
    return piano(d, v, f);
}

Esito calcolaTasso(MutuoDati &d, AmortisationPlan::Valori &v, const FrequenzeRata::Voce &f)
{
    if (QString m = controllaDati(d, {Quantita::Importo, Quantita::NumeroRate, Quantita::Rata}, false);
        !m.isEmpty())
        return {m};
    std::optional<int> passo;
    Step::run([&] {
        passo = LoanFormulas::TassoAnnuo(leggi(d, Quantita::Importo), leggi(d, Quantita::NumeroRate),
                                         rataSenzaSpesa(d, v), f.rateAnno);
    });
    if (!passo)
        return {CalcoloImpossibile};
    v.Tasso = LoanFormulas::tassoDelPasso(*passo);
    d.txtTasso = NumberFormat::plain(LoanFormulas::tassoTagliato(*passo));
    return piano(d, v, f);
}

Esito calcolaNumeroRate(MutuoDati &d, AmortisationPlan::Valori &v, const FrequenzeRata::Voce &f)
{
    const auto importo = ItalianNumber::tryRead(d.txtImporto);
    std::optional<double> rata;
    Step::run([&] { rata = rataSenzaSpesa(d, v); });
    const auto tasso = ItalianNumber::tryRead(d.txtTasso);
    std::optional<double> NumRateCalcolato;
    if (importo && rata && tasso)
        NumRateCalcolato = LoanFormulas::NumeroRate(*tasso, f.rateAnno, *rata, *importo);
    if (!NumRateCalcolato)
        return {CalcoloImpossibile};
    d.txtNumRate = NumberFormat::plain(*NumRateCalcolato);
    return piano(d, v, f);
}

Esito calcolaImporto(MutuoDati &d, AmortisationPlan::Valori &v, const FrequenzeRata::Voce &f)
{
    if (QString m = controllaDati(d, {Quantita::NumeroRate, Quantita::Tasso, Quantita::Rata}, true); !m.isEmpty())
        return {m};
    double ImportoCalcolato = 0;
    const bool fatto = Step::run([&] {
        ImportoCalcolato = LoanFormulas::ImportoMutuo(leggi(d, Quantita::Tasso), f.rateAnno,
                                                      leggi(d, Quantita::NumeroRate), rataSenzaSpesa(d, v));
    });
    if (!fatto)
        return {CalcoloImpossibile};
    d.txtImporto = NumberFormat::format(ImportoCalcolato, PatternEuro);
    return piano(d, v, f);
}

} // namespace

bool SoluzioneMutuo::presente(const MutuoDati &d, Quantita q)
{
    return !testo(d, q).isEmpty();
}

std::optional<SoluzioneMutuo::Quantita> SoluzioneMutuo::incognita(const MutuoDati &d)
{
    int presenti = 0;
    std::optional<Quantita> vuota;
    for (Quantita q : Quantita4) {
        if (presente(d, q))
            ++presenti;
        else
            vuota = q;
    }
    if (presenti == 4)
        return Quantita::Rata;
    if (presenti == 3)
        return vuota;
    return std::nullopt;
}

QString SoluzioneMutuo::datiMancanti(const MutuoDati &d)
{
    QStringList mancanti;
    for (Quantita q : Quantita4) {
        if (!presente(d, q))
            mancanti << nome(q);
    }
    switch (mancanti.size()) {
    case 4: return elenco(QStringLiteral("Ho bisogno di almeno 3 dei seguenti dati:"), mancanti);
    case 3: return elenco(QStringLiteral("Ho bisogno di almeno 2 dei seguenti dati:"), mancanti);
    case 2: return elenco(QStringLiteral("Ho bisogno di uno dei seguenti dati:"), mancanti);
    default: return {};
    }
}

SoluzioneMutuo::Esito SoluzioneMutuo::Conferma(MutuoDati &d, AmortisationPlan::Valori &valori, const QDate &oggi)
{
    if (d.txtData.isEmpty())
        d.txtData = oggi.toString(QStringLiteral("dd/MM/yyyy"));
    d.LstPianoAmm.clear();
    const FrequenzeRata::Voce &f = FrequenzeRata::di(d.frequenza);
    // What the instalment box shows, and whether it is the sum of the last
    // plan, before the press: a press that ends in a message leaves both.
    const QString rataPrima = d.txtRata;
    const double spesaRataPrima = valori.SpesaRata;
    const QString rataConSpesaPrima = valori.RataConSpesa;
    Esito esito;
    if (const std::optional<Quantita> x = incognita(d); !x) {
        esito = {datiMancanti(d)};
    } else {
        switch (*x) {
        case Quantita::Rata: esito = calcolaRata(d, valori, f); break;
        case Quantita::Tasso: esito = calcolaTasso(d, valori, f); break;
        case Quantita::NumeroRate: esito = calcolaNumeroRate(d, valori, f); break;
        case Quantita::Importo: esito = calcolaImporto(d, valori, f); break;
        }
    }
    // A rate beside a press that went wrong would be the rate of figures the
    // user did not ask for.
    if (!esito.calcolaTaeg()) {
        d.TxtTaeg.clear();
        d.txtRata = rataPrima;
        valori.SpesaRata = spesaRataPrima;
        valori.RataConSpesa = rataConSpesaPrima;
    }
    // No totals beside an empty plan: they would be an earlier loan's.
    if (d.LstPianoAmm.isEmpty()) {
        d.totmutuo.clear();
        d.TotIntM.clear();
        d.TSpese.clear();
    }
    return esito;
}

void SoluzioneMutuo::CalcolaTaeg(MutuoDati &d)
{
    const LoanApr::Caselle c{.importo = d.txtImporto, .spesaUT = d.SpesaUT, .rata = d.txtRata,
                             .tasso = d.txtTasso, .numRate = d.txtNumRate};
    const auto dati = LoanApr::leggi(c, FrequenzeRata::di(d.frequenza).rateAnno);
    d.TxtTaeg = LoanApr::testo(LoanApr::CalcolaTaeg(dati));
}

SoluzioneMutuo::SuggerimentoRate SoluzioneMutuo::numeroRateSuggerito(const QString &anni, Frequenza frequenza)
{
    using Azione = SuggerimentoRate::Azione;
    const int perAnno = FrequenzeRata::di(frequenza).rateAnno;
    SuggerimentoRate s{Azione::Svuota, {}};
    Step::run([&] {
        const double a = ItalianNumber::leading(anni);
        if (a == 0)
            s = {Azione::Lascia, {}};
        else
            s = {Azione::Scrivi, QString::number(Arith::toInt16(a * perAnno))};
    });
    return s;
}
