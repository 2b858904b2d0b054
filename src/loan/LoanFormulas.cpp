#include "LoanFormulas.h"

#include "GridSearch.h"
#include "common/Arith.h"

#include <cmath>

LoanFormulas::Rata LoanFormulas::RataMutuo(double tasso, int rateAnno, double importo, double numRate)
{
    Rata r;
    r.tassoPeriodo = Arith::div(Arith::div(tasso, 100), rateAnno);
    const double i = r.tassoPeriodo;
    r.rata = Arith::div(importo * i, 1 - std::pow(1 + i, -numRate));
    return r;
}

double LoanFormulas::ImportoMutuo(double tasso, int rateAnno, double numRate, double rata)
{
    const double i = Arith::div(Arith::div(tasso, 100), rateAnno);
    const double p = Arith::checked(std::pow(1 + i, numRate));
    return Arith::div(rata, Arith::div(p, p - 1) * i);
}

std::optional<double> LoanFormulas::NumeroRate(double tasso, int rateAnno, double rata, double importo)
{
    if (rateAnno == 0)
        return std::nullopt;
    const double i = tasso / 100 / rateAnno;
    const double quoziente = rata / (rata - importo * i);
    // Neither logarithm has a value for zero or less (a rate of -100 % a
    // period makes 1 + i zero).
    if (!std::isfinite(quoziente) || quoziente <= 0 || 1 + i <= 0)
        return std::nullopt;
    const double n = std::log(quoziente) / std::log(1 + i);
    if (!std::isfinite(n))
        return std::nullopt;
    const double arrotondato = std::floor((n * 100 + 50) / 100);
    if (!std::isfinite(arrotondato))
        return std::nullopt;
    return arrotondato;
}

std::optional<int> LoanFormulas::TassoAnnuo(double importo, double numRate, double rata, int rateAnno)
{
    // The instalment rises with the rate, so the first grid rate that
    // reaches it is found by halving the range of steps.
    return GridSearch::first(1, PassiTasso, [&](int passo) {
        return RataMutuo(tassoDelPasso(passo), rateAnno, importo, numRate).rata >= rata;
    });
}
