#include "LoanApr.h"

#include "GridSearch.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

#include <cmath>

double LoanApr::quattroDecimali(double x)
{
    // Written in the pattern "#.0000" and read back, as the rate always
    // rounded; a value that cannot be written stays as it is.
    if (!std::isfinite(x))
        return x;
    return ItalianNumber::tryRead(NumberFormat::format(x, QStringLiteral("#.0000"))).value_or(x);
}

LoanApr::Dati LoanApr::leggi(const Caselle &c, int rateAnno)
{
    Dati d;
    d.rateAnno = rateAnno;
    if (const auto importo = ItalianNumber::tryRead(c.importo))
        d.netto = quattroDecimali(*importo - ItalianNumber::tryRead(c.spesaUT).value_or(0));
    d.rata = ItalianNumber::tryRead(c.rata).value_or(0);
    d.nominale = ItalianNumber::tryRead(c.tasso).value_or(0) / 100;
    Step::run([&] { d.numRate = ItalianNumber::count(c.numRate); });
    return d;
}

double LoanApr::valoreAttuale(double rata, double tassoPeriodo, int numRate)
{
    double s = 0;
    for (int k = 1; k <= numRate; ++k) {
        const double termine = rata / std::pow(1 + tassoPeriodo, k);
        if (std::isfinite(termine)) // a term that has no value adds nothing
            s = s + termine;
    }
    return quattroDecimali(s);
}

double LoanApr::valoreAttualeStimato(double rata, double tassoPeriodo, int numRate)
{
    if (numRate <= 0)
        return 0;
    if (tassoPeriodo == 0)
        return rata * numRate;
    // 1 - (1 + i)^-n without the loss of digits of a small rate.
    return rata * -std::expm1(-numRate * std::log1p(tassoPeriodo)) / tassoPeriodo;
}

bool LoanApr::raggiuntoStimato(const Dati &d, int passo)
{
    const double ip = nominaleDelPasso(d, passo) / d.rateAnno;
    const double s = valoreAttualeStimato(d.rata, ip, d.numRate);
    return std::round(s * 10000) / 10000 - d.netto <= 0;
}

bool LoanApr::raggiunto(const Dati &d, int passo)
{
    const double ip = nominaleDelPasso(d, passo) / d.rateAnno;
    return valoreAttuale(d.rata, ip, d.numRate) - d.netto <= 0;
}

double LoanApr::effettivo(const Dati &d, int passo)
{
    const double ip = nominaleDelPasso(d, passo) / d.rateAnno;
    return (std::pow(1 + ip, d.rateAnno) - 1) * 100;
}

std::optional<int> LoanApr::passo(const Dati &d)
{
    if (d.rateAnno <= 0)
        return std::nullopt;
    // The present value moves steadily with the rate only while the periodic
    // rate stays above -100 %; a rate pasted far below zero starts the
    // halving at the first grid rate above it, after testing the first step.
    int primo = 1;
    const double limite = -double(d.rateAnno);
    if (d.nominale <= limite) {
        if (raggiunto(d, 1))
            return 1;
        const double salto = std::floor((limite - d.nominale) / 0.0001) + 1;
        if (salto > Passi)
            return std::nullopt;
        primo = int(salto);
        while (primo <= Passi && nominaleDelPasso(d, primo) <= limite)
            ++primo;
    }
    const auto stima = GridSearch::first(primo, Passi, [&](int j) { return raggiuntoStimato(d, j); });
    return GridSearch::around(primo, Passi, stima, [&](int j) { return raggiunto(d, j); });
}

std::optional<double> LoanApr::CalcolaTaeg(const Dati &d)
{
    const auto j = passo(d);
    if (!j)
        return std::nullopt;
    const double taeg = effettivo(d, *j);
    if (!std::isfinite(taeg))
        return std::nullopt;
    return taeg;
}

QString LoanApr::testo(const std::optional<double> &taeg)
{
    return taeg ? NumberFormat::format(*taeg, QStringLiteral("#,###.00")) : QString();
}
