#pragma once

#include <QString>

#include <optional>

// The annual percentage rate of a loan ("TAEG"): the yearly rate, compounded
// at the instalment frequency, at which the instalments actually paid are
// worth the net amount actually received (the amount less the initial
// charges).
//
// The nominal annual rate is tried on a grid that starts at the loan's own
// rate and grows by 0.0001 (a hundredth of a point) a step, for at most
// Passi steps; the rate found is the effective rate of the first grid rate at
// which the present value of the instalments, rounded to four decimals, is
// not above the net amount.
//
// The present value is the sum of the discounted instalments, one power an
// instalment. The search first guesses the step with the same value in
// closed form (one power a step), then confirms it with the sum at that
// step and at the step before, moving outwards while the sum disagrees.
class LoanApr
{
public:
    static constexpr int Passi = 2000000;

    // The texts of the loan tab's boxes that the rate reads.
    struct Caselle
    {
        QString importo; // txtImporto
        QString spesaUT; // initial charges
        QString rata;    // txtRata: the instalment plus the charge per instalment
        QString tasso;   // txtTasso, annual nominal rate in percent
        QString numRate; // txtNumRate
    };

    // The inputs of the search as numbers, read from the boxes: an amount
    // that is not a number gives a net amount of 0, a charge that is not a
    // number counts as 0, a rate, instalment or count that cannot be read
    // counts as 0.
    struct Dati
    {
        double netto = 0;    // rounded to four decimals
        double rata = 0;
        double nominale = 0; // a fraction (5 % is 0.05)
        int rateAnno = 12;
        int numRate = 0;
    };
    static Dati leggi(const Caselle &caselle, int rateAnno);

    // The grid: the nominal rate of step j (1 = the loan's own rate), the
    // present value of the instalments at a periodic rate, rounded to four
    // decimals, and the test of step j.
    static double nominaleDelPasso(const Dati &d, int passo) { return d.nominale + (passo - 1) * 0.0001; }
    static double valoreAttuale(double rata, double tassoPeriodo, int numRate);
    static double quattroDecimali(double x);
    static bool raggiunto(const Dati &d, int passo);
    static double effettivo(const Dati &d, int passo);

    // The present value in closed form, rata (1 - (1 + i)^-numRate) / i,
    // and the test of step j with it: they differ from the sum by rounding
    // and serve only to guess the step.
    static double valoreAttualeStimato(double rata, double tassoPeriodo, int numRate);
    static bool raggiuntoStimato(const Dati &d, int passo);

    // The first step whose test holds (the present value falls as the rate
    // rises), or nothing within Passi steps: the same step as trying one
    // step after the other.
    static std::optional<int> passo(const Dati &d);
    // The effective annual rate in percent, or nothing.
    static std::optional<double> CalcolaTaeg(const Dati &d);
    // What the "TAEG" box shows: the rate in "#,###.00", empty for none.
    static QString testo(const std::optional<double> &taeg);
};
