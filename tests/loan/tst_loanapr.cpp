/*
 * Checks LoanApr: leggi reads the loan's boxes into a Dati, passo finds the grid step of the
 * annual percentage rate, and CalcolaTaeg with testo turns it into the rate's text. The step found
 * is compared with ReferenceWalk::passoTaeg, which tries one step after the other, on fixed,
 * seeded random and odd loans. The net amount that leggi derives is checked on its own. So is the
 * closeness of valoreAttualeStimato, in closed form, to the summed valoreAttuale.
 */
#include "ReferenceWalk.h"
#include "loan/LoanApr.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

LoanApr::Caselle boxes(const QString &importo, const QString &spesaUT, const QString &rata, const QString &tasso,
                       const QString &numRate)
{
    // Braces fill the members in their declared order, so the parameters must keep that order.
    return LoanApr::Caselle{importo, spesaUT, rata, tasso, numRate};
}

} // namespace

class TstLoanApr : public QObject
{
    Q_OBJECT
private slots:
    void rate_data();
    void rate();
    void netAmount_data();
    void netAmount();
    void sameStepAsTheWalk_data();
    void sameStepAsTheWalk();
    void sameStepAsTheWalkOnRandomLoans();
    void sameStepAsTheWalkOnOddLoans_data();
    void sameStepAsTheWalkOnOddLoans();
    void sameStepAsTheWalkOnRandomLongerLoans();
    void closedFormNearTheSum_data();
    void closedFormNearTheSum();
};

void TstLoanApr::rate_data()
{
    QTest::addColumn<LoanApr::Caselle>("caselle");
    QTest::addColumn<int>("rateAnno");
    QTest::addColumn<int>("passo"); // 0: no rate
    QTest::addColumn<QString>("taeg");
    QTest::newRow("100.000 at 5 %, no charges")
        << boxes("100.000,00", "0", "659,96", "5", "240") << 12 << 2 << "5,13";
    QTest::newRow("with charges 1.000 and 2 a month")
        << boxes("100.000,00", "1.000,00", "661,96", "5", "240") << 12 << 17 << "5,28";
    QTest::newRow("1.000 at 12 %, no charges")
        << boxes("1.000,00", "0", "256,28", "12", "4") << 12 << 1 << "12,68";
    QTest::newRow("1.000 at 12 %, 2 a month")
        << boxes("1.000,00", "0", "258,28", "12", "4") << 12 << 381 << "17,00";
    // Only the amount typed: the text is ",00", with no digit before the comma.
    QTest::newRow("first press, only the amount")
        << boxes("100.000", "0", "", "", "") << 12 << 1 << ",00";
    QTest::newRow("below one percent") << boxes("1.000", "0", "", "0,5", "") << 1 << 1 << ",50";
    // The walk's step, near the end of the grid.
    QTest::newRow("199,98 %, yearly") << boxes("0,50", "0", "100,50", "0", "1") << 1 << 1999801 << "19.998,00";
    // An instalment of 1.000.000 on 1.000 lent is reached at no step, and the rate's text is
    // empty.
    QTest::newRow("no rate within the grid")
        << boxes("1.000,00", "0", "1.000.000,00", "5", "12") << 12 << 0 << "";
    QTest::newRow("amount not a number: no net amount, no rate")
        << boxes("abc", "0", "256,28", "12", "4") << 12 << 0 << "";
    // A count that is not a number leaves nothing to pay, so the first step is already reached.
    QTest::newRow("count not a count: nothing to pay")
        << boxes("1.000,00", "0", "256,28", "12", "x") << 12 << 1 << "12,68";
}

void TstLoanApr::rate()
{
    QFETCH(LoanApr::Caselle, caselle);
    QFETCH(int, rateAnno);
    QFETCH(int, passo);
    QFETCH(QString, taeg);
    const auto d = LoanApr::leggi(caselle, rateAnno);
    const auto j = LoanApr::passo(d);
    // value_or(0) turns no step into the 0 of the data.
    QCOMPARE(j.value_or(0), passo);
    QCOMPARE(LoanApr::testo(LoanApr::CalcolaTaeg(d)), taeg);
}

void TstLoanApr::netAmount_data()
{
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("spesaUT");
    QTest::addColumn<double>("netto");
    QTest::newRow("amount less charges") << "100.000,00" << "1.000,00" << 99000.0;
    // 1.000,123456 − 0,000051 = 1.000,123405, which four decimals make 1.000,1234.
    QTest::newRow("rounded to four decimals") << "1.000,123456" << "0,000051" << 1000.1234;
    QTest::newRow("charges emptied count as 0") << "1.000,00" << "" << 1000.0;
    QTest::newRow("charges not a number count as 0") << "1.000,00" << "abc" << 1000.0;
    QTest::newRow("amount not a number") << "" << "10" << 0.0;
}

void TstLoanApr::netAmount()
{
    QFETCH(QString, importo);
    QFETCH(QString, spesaUT);
    QFETCH(double, netto);
    // Instalment, rate and count are fixed; only the net amount is checked.
    QCOMPARE(LoanApr::leggi(boxes(importo, spesaUT, "100", "5", "12"), 12).netto, netto);
}

void TstLoanApr::sameStepAsTheWalk_data()
{
    QTest::addColumn<LoanApr::Caselle>("caselle");
    QTest::addColumn<int>("rateAnno");
    QTest::newRow("5,13") << boxes("100.000,00", "0", "659,96", "5", "240") << 12;
    QTest::newRow("5,28") << boxes("100.000,00", "1.000,00", "661,96", "5", "240") << 12;
    QTest::newRow("17,00") << boxes("1.000,00", "0", "258,28", "12", "4") << 12;
    QTest::newRow("360 instalments, heavy charges")
        << boxes("150.000,00", "3.500,00", "1.120,00", "4,5", "360") << 12;
    QTest::newRow("32767 instalments") << boxes("5.000.000,00", "20.000,00", "17.000,00", "4", "32767") << 12;
    QTest::newRow("yearly") << boxes("20.000,00", "500,00", "2.700,00", "6", "10") << 1;
    QTest::newRow("quarterly, rate 0") << boxes("20.000,00", "0", "1.100,00", "", "20") << 4;
    QTest::newRow("no rate") << boxes("1.000,00", "0", "60.000,00", "5", "1") << 12;
    QTest::newRow("negative instalment") << boxes("1.000,00", "0", "-5,00", "5", "12") << 12;
}

void TstLoanApr::sameStepAsTheWalk()
{
    QFETCH(LoanApr::Caselle, caselle);
    QFETCH(int, rateAnno);
    const auto d = LoanApr::leggi(caselle, rateAnno);
    // Both searches get the same Dati, so any difference lies in the search alone.
    QCOMPARE(LoanApr::passo(d), ReferenceWalk::passoTaeg(d));
}

void TstLoanApr::sameStepAsTheWalkOnRandomLoans()
{
    // A fixed seed draws the same loans on every run, so a failing loan, printed in the message,
    // can be repeated.
    QRandomGenerator rng(20110415);
    const int perYear[] = {12, 6, 4, 3, 2, 1};
    for (int t = 0; t < 60; ++t) {
        const int rateAnno = perYear[rng.bounded(6)];
        // Amounts from 1.000 to 300.000 in steps of 1.000, 1 to 120 instalments and rates from 0,5
        // to 15,49 %.
        const double importo = 1000.0 * (1 + rng.bounded(300));
        const int numRate = 1 + int(rng.bounded(120));
        const double tasso = 0.5 + rng.bounded(1500) / 100.0;
        // The instalment is the one the rate gives plus 0 to 49, then rounded to cents; the net
        // amount is the amount less 0 to 1.999.
        const double rata = LoanFormulas::RataMutuo(tasso, rateAnno, importo, numRate).rata + rng.bounded(50);
        LoanApr::Dati d;
        d.netto = importo - rng.bounded(2000);
        d.rata = std::round(rata * 100) / 100;
        // The rate goes in as a fraction: 5 % is 0,05.
        d.nominale = tasso / 100;
        d.rateAnno = rateAnno;
        d.numRate = numRate;
        if (LoanApr::passo(d) != ReferenceWalk::passoTaeg(d))
            QFAIL(qPrintable(QStringLiteral("loan %1 / %2 / %3 %% / %4 (%5 a year)")
                                 .arg(d.netto).arg(numRate).arg(tasso).arg(d.rata).arg(rateAnno)));
    }
}

void TstLoanApr::sameStepAsTheWalkOnOddLoans_data()
{
    QTest::addColumn<double>("netto");
    QTest::addColumn<double>("rata");
    QTest::addColumn<double>("nominale");
    QTest::addColumn<int>("rateAnno");
    QTest::addColumn<int>("numRate");
    // 10.000 / 120 = 83,3333 is the instalment at rate zero, so these two rows sit on either side
    // of it.
    QTest::newRow("rate crossing zero at the step found") << 10000.0 << 83.3333 << -0.02 << 12 << 120;
    QTest::newRow("rate crossing zero, just short of it") << 10000.0 << 83.3334 << -0.02 << 12 << 120;
    // -11,9 / 12 ≈ -0,99 and -13 / 12 ≈ -1,08 a period, on either side of -100 %.
    QTest::newRow("periodic rate near -100 %") << 1000.0 << 400.0 << -11.9 << 12 << 3;
    QTest::newRow("periodic rate below -100 %") << 1000.0 << 400.0 << -13.0 << 12 << 3;
    QTest::newRow("tiny instalment") << 1000.0 << 0.01 << 0.05 << 12 << 12;
    QTest::newRow("tiny rate, 32767 instalments") << 1000000.0 << 34.9 << 0.0001 << 12 << 32767;
    QTest::newRow("no count") << 1000.0 << 100.0 << 0.05 << 12 << 0;
    QTest::newRow("negative count") << 1000.0 << 100.0 << 0.05 << 12 << -5;
    QTest::newRow("negative net amount, no count") << -1.0 << 100.0 << 0.05 << 12 << 0;
    QTest::newRow("nothing to pay, negative net amount") << -1.0 << 0.0 << 0.05 << 12 << 12;
    QTest::newRow("negative instalment, negative net amount") << -1000.0 << -90.0 << 0.05 << 12 << 12;
    QTest::newRow("present value on a rounding edge") << 1000.0 << 256.281234 << 0.12 << 12 << 4;
}

// Loans where the present value in closed form and the sum of the
// instalments may part: a rate through zero, rates near -100 % a period,
// no count.
void TstLoanApr::sameStepAsTheWalkOnOddLoans()
{
    QFETCH(double, netto);
    QFETCH(double, rata);
    QFETCH(double, nominale);
    QFETCH(int, rateAnno);
    QFETCH(int, numRate);
    LoanApr::Dati d;
    d.netto = netto;
    d.rata = rata;
    d.nominale = nominale;
    d.rateAnno = rateAnno;
    d.numRate = numRate;
    QCOMPARE(LoanApr::passo(d), ReferenceWalk::passoTaeg(d));
}

void TstLoanApr::sameStepAsTheWalkOnRandomLongerLoans()
{
    QRandomGenerator rng(19990101);
    const int perYear[] = {12, 6, 4, 3, 2, 1};
    for (int t = 0; t < 40; ++t) {
        const int rateAnno = perYear[rng.bounded(6)];
        // Amounts from 100 to 10.000.000, up to 600 instalments and rates from -3 % to 24,99 %,
        // zero included.
        const double importo = 100.0 * (1 + rng.bounded(100000));
        const int numRate = 1 + int(rng.bounded(600));
        const double tasso = -3 + rng.bounded(2800) / 100.0;
        // At rate 0 the instalment is the amount split evenly over the count.
        const double rata = tasso == 0 ? importo / numRate
                                       : LoanFormulas::RataMutuo(tasso, rateAnno, importo, numRate).rata;
        LoanApr::Dati d;
        // Net amount up to 20 % below the amount, kept to four decimals as leggi keeps it; the
        // instalment up to 5 % above, in cents.
        d.netto = LoanApr::quattroDecimali(importo * (1 - rng.bounded(0.2)));
        d.rata = std::round(rata * (1 + rng.bounded(0.05)) * 100) / 100;
        d.nominale = tasso / 100;
        d.rateAnno = rateAnno;
        d.numRate = numRate;
        if (LoanApr::passo(d) != ReferenceWalk::passoTaeg(d))
            QFAIL(qPrintable(QStringLiteral("loan %1 / %2 / %3 %% / %4 (%5 a year)")
                                 .arg(d.netto).arg(numRate).arg(tasso).arg(d.rata).arg(rateAnno)));
    }
}

void TstLoanApr::closedFormNearTheSum_data()
{
    QTest::addColumn<double>("rata");
    QTest::addColumn<double>("tassoPeriodo");
    QTest::addColumn<int>("numRate");
    QTest::newRow("20 years at 5 %") << 659.96 << 0.05 / 12 << 240;
    QTest::newRow("32767 instalments") << 17000.0 << 0.0401 / 12 << 32767;
    QTest::newRow("tiny rate") << 100.0 << 1e-12 << 360;
    QTest::newRow("rate 0") << 100.0 << 0.0 << 360;
    QTest::newRow("negative rate") << 100.0 << -0.01 / 12 << 360;
    QTest::newRow("no count") << 100.0 << 0.01 << 0;
}

// The guess is only as good as the closed form is near the sum.
void TstLoanApr::closedFormNearTheSum()
{
    QFETCH(double, rata);
    QFETCH(double, tassoPeriodo);
    QFETCH(int, numRate);
    const double somma = LoanApr::valoreAttuale(rata, tassoPeriodo, numRate);
    const double stima = LoanApr::valoreAttualeStimato(rata, tassoPeriodo, numRate);
    // The closed form may differ from the sum by 0,0001 plus a ten-billionth of the sum: for a sum
    // of 100.000 that is about 0,00011.
    QVERIFY2(std::fabs(stima - somma) <= 1e-4 + 1e-10 * std::fabs(somma),
             qPrintable(QStringLiteral("%1 against %2").arg(stima, 0, 'f', 6).arg(somma, 0, 'f', 6)));
}

QTEST_GUILESS_MAIN(TstLoanApr)
#include "tst_loanapr.moc"
