#include "ReferenceWalk.h"
#include "common/NumberFormat.h"
#include "common/StepFailure.h"
#include "loan/LoanFormulas.h"

#include <QRandomGenerator>
#include <QtTest>

class TstLoanFormulas : public QObject
{
    Q_OBJECT
private slots:
    void rataMutuo_data();
    void rataMutuo();
    void zeroRateOrCountFails();
    void importoMutuo();
    void numeroRate_data();
    void numeroRate();
    void tassoAnnuo_data();
    void tassoAnnuo();
    void tassoAnnuoMatchesTheWalk_data();
    void tassoAnnuoMatchesTheWalk();
    void tassoAnnuoMatchesTheWalkOnRandomLoans();
    void gridRates();
};

void TstLoanFormulas::rataMutuo_data()
{
    QTest::addColumn<double>("tasso");
    QTest::addColumn<int>("rateAnno");
    QTest::addColumn<double>("importo");
    QTest::addColumn<double>("numRate");
    QTest::addColumn<QString>("rata");
    QTest::newRow("100.000 in 240 at 5 %") << 5.0 << 12 << 100000.0 << 240.0 << "659,96";
    QTest::newRow("1.000 in 4 at 12 %") << 12.0 << 12 << 1000.0 << 4.0 << "256,28";
    QTest::newRow("quarterly") << 6.0 << 4 << 20000.0 << 20.0 << "1.164,91";
    QTest::newRow("yearly, one instalment") << 10.0 << 1 << 1000.0 << 1.0 << "1.100,00";
}

void TstLoanFormulas::rataMutuo()
{
    QFETCH(double, tasso);
    QFETCH(int, rateAnno);
    QFETCH(double, importo);
    QFETCH(double, numRate);
    QFETCH(QString, rata);
    const auto r = LoanFormulas::RataMutuo(tasso, rateAnno, importo, numRate);
    QCOMPARE(NumberFormat::format(r.rata, QStringLiteral("#,#0.00")), rata);
    QCOMPARE(r.tassoPeriodo, tasso / 100 / rateAnno);
}

void TstLoanFormulas::zeroRateOrCountFails()
{
    QVERIFY_THROWS_EXCEPTION(StepFailure, LoanFormulas::RataMutuo(0, 12, 1000, 12));
    QVERIFY_THROWS_EXCEPTION(StepFailure, LoanFormulas::RataMutuo(5, 12, 1000, 0));
    QVERIFY_THROWS_EXCEPTION(StepFailure, LoanFormulas::ImportoMutuo(0, 12, 12, 100));
    QVERIFY_THROWS_EXCEPTION(StepFailure, LoanFormulas::ImportoMutuo(5, 12, 0, 100));
    QVERIFY_THROWS_EXCEPTION(StepFailure, LoanFormulas::TassoAnnuo(1000, 0, 100, 12));
}

void TstLoanFormulas::importoMutuo()
{
    const double a = LoanFormulas::ImportoMutuo(5, 12, 240, 659.96);
    QCOMPARE(NumberFormat::format(a, QStringLiteral("#,#0.00")), QStringLiteral("100.000,65"));
}

void TstLoanFormulas::numeroRate_data()
{
    QTest::addColumn<double>("tasso");
    QTest::addColumn<double>("rata");
    QTest::addColumn<double>("importo");
    QTest::addColumn<double>("count"); // -1: impossible
    QTest::newRow("240 instalments") << 5.0 << 659.96 << 100000.0 << 240.0;
    QTest::newRow("4 instalments") << 12.0 << 256.28 << 1000.0 << 4.0;
    QTest::newRow("instalment below the interest") << 5.0 << 659.96 << 200000.0 << -1.0;
    QTest::newRow("instalment equal to the interest") << 12.0 << 10.0 << 1000.0 << -1.0;
    QTest::newRow("zero rate") << 0.0 << 100.0 << 1000.0 << -1.0;
    // -1200 % a year is -100 % a month: the logarithm of 1 + i has no value.
    QTest::newRow("rate of -100 % a period") << -1200.0 << 100.0 << 1000.0 << -1.0;
}

void TstLoanFormulas::numeroRate()
{
    QFETCH(double, tasso);
    QFETCH(double, rata);
    QFETCH(double, importo);
    QFETCH(double, count);
    const auto n = LoanFormulas::NumeroRate(tasso, 12, rata, importo);
    if (count < 0) {
        QVERIFY(!n);
    } else {
        QVERIFY(n);
        QCOMPARE(*n, count);
    }
}

void TstLoanFormulas::tassoAnnuo_data()
{
    QTest::addColumn<double>("importo");
    QTest::addColumn<double>("numRate");
    QTest::addColumn<double>("rata");
    QTest::addColumn<int>("passo"); // 0: none within the grid
    QTest::addColumn<QString>("box");
    // 5,0001 is the first grid rate whose instalment reaches 659,96.
    QTest::newRow("the 5 % loan") << 100000.0 << 240.0 << 659.96 << 45001 << "5";
    QTest::newRow("one euro more gives 5,018") << 100000.0 << 240.0 << 660.96 << 45182 << "5,018";
    QTest::newRow("12 % loan, instalment rounded down") << 1000.0 << 4.0 << 256.28 << 114980 << "11,998";
    QTest::newRow("reached at the first rate") << 1000.0 << 4.0 << 100.0 << 1 << "0,5";
    QTest::newRow("out of reach") << 100000.0 << 240.0 << 1.0e7 << 0 << "";
    QTest::newRow("zero amount, zero instalment") << 0.0 << 12.0 << 0.0 << 1 << "0,5";
    QTest::newRow("zero amount, positive instalment") << 0.0 << 12.0 << 5.0 << 0 << "";
}

void TstLoanFormulas::tassoAnnuo()
{
    QFETCH(double, importo);
    QFETCH(double, numRate);
    QFETCH(double, rata);
    QFETCH(int, passo);
    QFETCH(QString, box);
    const auto k = LoanFormulas::TassoAnnuo(importo, numRate, rata, 12);
    if (passo == 0) {
        QVERIFY(!k);
        return;
    }
    QVERIFY(k);
    QCOMPARE(*k, passo);
    QCOMPARE(NumberFormat::plain(LoanFormulas::tassoTagliato(*k)), box);
}

void TstLoanFormulas::tassoAnnuoMatchesTheWalk_data()
{
    QTest::addColumn<double>("importo");
    QTest::addColumn<double>("numRate");
    QTest::addColumn<double>("rata");
    QTest::addColumn<int>("rateAnno");
    QTest::newRow("5 % monthly") << 100000.0 << 240.0 << 659.96 << 12;
    QTest::newRow("one euro more") << 100000.0 << 240.0 << 660.96 << 12;
    QTest::newRow("short loan") << 1000.0 << 4.0 << 258.28 << 12;
    QTest::newRow("yearly") << 50000.0 << 10.0 << 6000.0 << 1;
    QTest::newRow("half-yearly") << 80000.0 << 30.0 << 3500.0 << 2;
    QTest::newRow("30 years") << 250000.0 << 360.0 << 1500.0 << 12;
    QTest::newRow("32767 instalments") << 10000.0 << 32767.0 << 60.0 << 12;
    QTest::newRow("fractional count") << 100000.0 << 240.4 << 659.96 << 12;
    QTest::newRow("one instalment") << 1000.0 << 1.0 << 1010.0 << 4;
    QTest::newRow("near the top of the grid") << 1000.0 << 12.0 << 189.0 << 12;
    QTest::newRow("just past the grid") << 1000.0 << 12.0 << 200.0 << 12;
    QTest::newRow("first rate") << 1000.0 << 12.0 << 80.0 << 12;
    QTest::newRow("negative amount") << -1000.0 << 12.0 << -100.0 << 12;
}

void TstLoanFormulas::tassoAnnuoMatchesTheWalk()
{
    QFETCH(double, importo);
    QFETCH(double, numRate);
    QFETCH(double, rata);
    QFETCH(int, rateAnno);
    QCOMPARE(LoanFormulas::TassoAnnuo(importo, numRate, rata, rateAnno),
             ReferenceWalk::tassoAnnuo(importo, numRate, rata, rateAnno));
}

void TstLoanFormulas::tassoAnnuoMatchesTheWalkOnRandomLoans()
{
    QRandomGenerator rng(20110315);
    const int perYear[] = {12, 6, 4, 3, 2, 1};
    for (int t = 0; t < 200; ++t) {
        const int rateAnno = perYear[rng.bounded(6)];
        const double importo = 1000.0 * (1 + rng.bounded(500));
        const double numRate = 1 + rng.bounded(480);
        const double tasso = 0.5 + rng.bounded(2500) / 100.0;
        // an instalment rounded to cents, as the box holds it
        const double rata =
            std::round(LoanFormulas::RataMutuo(tasso, rateAnno, importo, numRate).rata * 100) / 100;
        const auto fast = LoanFormulas::TassoAnnuo(importo, numRate, rata, rateAnno);
        const auto walk = ReferenceWalk::tassoAnnuo(importo, numRate, rata, rateAnno);
        if (fast != walk)
            QFAIL(qPrintable(QStringLiteral("loan %1 / %2 / %3 (%4 a year)").arg(importo).arg(numRate).arg(rata).arg(rateAnno)));
    }
}

void TstLoanFormulas::gridRates()
{
    // Each rate of the grid comes from its step number, so no error piles up.
    QCOMPARE(LoanFormulas::tassoDelPasso(1), 0.5001);
    QCOMPARE(LoanFormulas::tassoDelPasso(45001), 5.0001);
    QCOMPARE(LoanFormulas::tassoDelPasso(LoanFormulas::PassiTasso), 200.5);
    QCOMPARE(LoanFormulas::tassoTagliato(45182), 5.018);
    QCOMPARE(LoanFormulas::tassoTagliato(5009), 1.0);
    QCOMPARE(LoanFormulas::tassoTagliato(5010), 1.001);
}

QTEST_GUILESS_MAIN(TstLoanFormulas)
#include "tst_loanformulas.moc"
