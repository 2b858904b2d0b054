#pragma once

#include <optional>

// The four formulas of a loan repaid in equal instalments at a fixed nominal
// rate (French amortisation). `tasso` is the annual nominal rate in percent,
// `rateAnno` the instalments per year; the rate per period is
// tasso / 100 / rateAnno.
class LoanFormulas
{
public:
    struct Rata
    {
        double tassoPeriodo = 0;
        double rata = 0;
    };

    // The constant instalment of `importo` in `numRate` instalments:
    // A * i / (1 - (1 + i)^-n). Throws StepFailure when it has no value
    // (a zero rate or count divides by zero).
    static Rata RataMutuo(double tasso, int rateAnno, double importo, double numRate);

    // The amount that `numRate` instalments `rata` repay, their present value
    // R / ((1 + i)^n / ((1 + i)^n - 1) * i). Throws StepFailure when it has
    // no value.
    static double ImportoMutuo(double tasso, int rateAnno, double numRate, double rata);

    // The number of instalments `rata` that repay `importo`,
    // ln(R / (R - A * i)) / ln(1 + i) rounded to the nearest whole number, a
    // half upwards; nothing when it has no value (R not above A * i, a zero
    // rate).
    static std::optional<double> NumeroRate(double tasso, int rateAnno, double rata, double importo);

    // The annual rate that gives an instalment: the grid 0.5 + k * 0.0001
    // for k = 1 to PassiTasso, searched for the first rate whose instalment
    // reaches `rata`. Gives the step k, nothing when even the last rate of
    // the grid falls short. Throws StepFailure when an instalment has no
    // value (a zero count).
    static constexpr int PassiTasso = 2000000;
    static std::optional<int> TassoAnnuo(double importo, double numRate, double rata, int rateAnno);
    // The rate of step k of that grid, and the same cut to three decimals.
    static double tassoDelPasso(int passo) { return (5000.0 + passo) / 10000.0; }
    static double tassoTagliato(int passo) { return ((5000 + passo) / 10) / 1000.0; }
};
