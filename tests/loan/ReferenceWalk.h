#pragma once

// The loan searches and the plan done the slow way, one grid step or one
// row at a time, as the reference that the halving searches and the plan
// are checked and measured against. Used by tests and benchmarks only.

#include "common/ItalianNumber.h"
#include "common/Step.h"
#include "loan/AmortisationPlan.h"
#include "loan/LoanApr.h"
#include "loan/LoanFormulas.h"
#include "loan/LoanHelpers.h"

#include <optional>

namespace ReferenceWalk {

// The rate search: every grid rate from the first, each computed from its
// step number, until the instalment reaches the box's instalment.
inline std::optional<int> tassoAnnuo(double importo, double numRate, double rata, int rateAnno)
{
    for (int k = 1; k <= LoanFormulas::PassiTasso; ++k) {
        if (LoanFormulas::RataMutuo(LoanFormulas::tassoDelPasso(k), rateAnno, importo, numRate).rata >= rata)
            return k;
    }
    return std::nullopt;
}

// The annual percentage rate search, one step after the other.
inline std::optional<int> passoTaeg(const LoanApr::Dati &d)
{
    for (int j = 1; j <= LoanApr::Passi; ++j) {
        if (LoanApr::raggiunto(d, j))
            return j;
    }
    return std::nullopt;
}

// The plan with its running totals rewritten after every row, the amount
// box read again for every row and the three totals boxes written each time.
inline AmortisationPlan::Risultato piano(const AmortisationPlan::Caselle &c, int mesiRata, int rateAnno,
                                         AmortisationPlan::Valori &v)
{
    using AP = AmortisationPlan;
    using H = LoanHelpers;
    AP::Risultato out;
    const int n = ItalianNumber::count(c.numRate);
    v.CapitaleRimborsato = 0;
    v.QuotaInteressi = 0;
    v.Rata = 0;
    double totInteressi = 0;
    double residuo = 0;
    const QDate data = H::ContrData(c.data);
    const double spesaRata = ItalianNumber::tryRead(c.spesaM).value_or(0);
    const double spesaIniziale = ItalianNumber::tryRead(c.spesaUT).value_or(0);
    const double totaleSpeseRate = spesaRata * n;
    if (!data.isValid())
        return out;
    out.costruito = true;
    Step::run([&] { v.Tasso = ItalianNumber::read(c.tasso); });
    Step::run([&] {
        const auto r = LoanFormulas::RataMutuo(v.Tasso, rateAnno, ItalianNumber::read(c.importo),
                                               ItalianNumber::read(c.numRate));
        v.TassoPeriodo = r.tassoPeriodo;
        v.Rata = r.rata;
    });
    out.rata = AP::euro(spesaRata + v.Rata);
    out.righe = AP::intestazione(c.importo, c.numRate, *out.rata, c.tasso, totaleSpeseRate);
    double A = 0;
    for (int k = 1; k <= ItalianNumber::count(c.numRate); ++k) {
        Step::run([&] { A = ItalianNumber::read(c.importo); });
        v.QuotaInteressi = (A - v.CapitaleRimborsato) * v.TassoPeriodo;
        residuo = residuo + v.QuotaInteressi - H::ArrEuro(v.QuotaInteressi);
        v.QuotaInteressi = H::ArrEuro(v.QuotaInteressi);
        if (residuo > 0.01) {
            residuo = residuo - 0.01;
            v.QuotaInteressi = v.QuotaInteressi + 0.01;
        }
        if (Step::test([&] { return k == ItalianNumber::read(c.numRate); }))
            v.QuotaInteressi = v.Rata - (A - v.CapitaleRimborsato);
        v.QuotaCapitale = v.Rata - H::ArrEuro(v.QuotaInteressi);
        if (A - v.CapitaleRimborsato < v.QuotaCapitale) {
            v.QuotaInteressi = v.QuotaCapitale - (A - v.CapitaleRimborsato) + v.QuotaInteressi;
            v.QuotaCapitale = v.Rata - H::ArrEuro(v.QuotaInteressi);
        }
        totInteressi = totInteressi + H::ArrEuro(v.QuotaInteressi);
        out.righe.append(AP::rigaRata(k, H::AggiungiMese(data, k * mesiRata), v.QuotaInteressi, v.QuotaCapitale,
                                      spesaRata, ItalianNumber::read(*out.rata),
                                      A - (v.CapitaleRimborsato + v.QuotaCapitale)));
        v.CapitaleRimborsato = H::ArrEuro(v.CapitaleRimborsato + v.QuotaCapitale);
        out.righe[AP::LineaTotaleInteressi] = AP::rigaTotaleInteressi(totInteressi, totaleSpeseRate);
        out.righe[AP::LineaTotaleGenerale] = AP::rigaTotaleGenerale(A, totInteressi, spesaIniziale);
        out.totMutuo = AP::euro(A + H::ArrEuro(totInteressi));
        out.totInteressi = AP::euro(H::ArrEuro(totInteressi));
    }
    out.totSpese = AP::euro(totaleSpeseRate);
    return out;
}

} // namespace ReferenceWalk
