/*
 * Drives the data-entry helpers of ImmissioneConto and PosizioneCommissione through Qt Test:
 * amount formatting, the day base of a year, setting the period from a choice and a year text,
 * counting days and the average debt, and placing the maximum-overdraft commission. Each helper
 * reads and writes the text fields of one ContoCorrenteDati. Several tests therefore reuse one
 * object across calls and check what a later call leaves unchanged. Amounts are Italian text, with
 * "." grouping thousands and "," before the decimals.
 */
#include "calculation/ContoCorrenteDati.h"
#include "calculation/ImmissioneConto.h"
#include "calculation/PosizioneCommissione.h"

#include <QtTest>

namespace {
// Amount patterns: the Euro one writes two decimals and the Lire one none, and both group
// thousands.
const QString Euro = QStringLiteral("###,###,##0.00");
const QString Lire = QStringLiteral("#,###,###,##0");
} // namespace

class TstImmissioneConto : public QObject
{
    Q_OBJECT
private slots:
    void amountFormat_data();
    void amountFormat();
    void dayBase_data();
    void dayBase();
    void periods_data();
    void periods();
    void periodWithoutYear();
    void daysAndAverageDebt();
    void averageDebtAsCreditLine();
    void negativeAndZeroDays();
    void leavingDays_data();
    void leavingDays();
    void commissionPlacement();
};

void TstImmissioneConto::amountFormat_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("atteso");
    // The input may carry a comma decimal and no grouping. The output adds the points and pads or
    // rounds to the pattern's decimals: 1234,4 in lire gives 1.234, and 1.234,60 gives 1.235.
    QTest::newRow("euro") << "1234,5" << Euro << "1.234,50";
    QTest::newRow("lire") << "1234,4" << Lire << "1.234";
    QTest::newRow("lire half up") << "1.234,60" << Lire << "1.235";
    QTest::newRow("debit numbers") << "1234567,8" << Euro << "1.234.567,80";
    QTest::newRow("zero") << "0" << Euro << "0,00";
    // Empty text and a lone comma come back as given, not formatted as zero.
    QTest::newRow("empty stays") << "" << Euro << "";
    QTest::newRow("lone comma stays") << "," << Euro << ",";
}

void TstImmissioneConto::amountFormat()
{
    QFETCH(QString, testo);
    QFETCH(QString, formato);
    QFETCH(QString, atteso);
    QCOMPARE(ImmissioneConto::formattaImporto(testo, formato), atteso);
}

void TstImmissioneConto::dayBase_data()
{
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QString>("base");
    // The base follows the start date's year: 36600 for a leap year and 36500 otherwise, so 2000
    // counts as leap and 1900 does not.
    QTest::newRow("2011") << QDate(2011, 1, 1) << "36500";
    QTest::newRow("2012") << QDate(2012, 12, 31) << "36600";
    QTest::newRow("2000") << QDate(2000, 4, 1) << "36600";
    QTest::newRow("1900") << QDate(1900, 3, 1) << "36500";
    QTest::newRow("2008") << QDate(2008, 10, 1) << "36600";
}

void TstImmissioneConto::dayBase()
{
    QFETCH(QDate, dal);
    QFETCH(QString, base);
    QCOMPARE(ImmissioneConto::baseGiorni(dal), base);
}

void TstImmissioneConto::periods_data()
{
    QTest::addColumn<int>("periodo");
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QDate>("al");
    // Periodo values 0 to 3 are the quarters, 4 and 5 the halves, and 6 the whole year.
    QTest::newRow("I° Trim.") << 0 << QDate(2011, 1, 1) << QDate(2011, 3, 31);
    QTest::newRow("II° Trim.") << 1 << QDate(2011, 4, 1) << QDate(2011, 6, 30);
    QTest::newRow("III° Trim.") << 2 << QDate(2011, 7, 1) << QDate(2011, 9, 30);
    QTest::newRow("IV° Trim.") << 3 << QDate(2011, 10, 1) << QDate(2011, 12, 31);
    QTest::newRow("I° Sem.") << 4 << QDate(2011, 1, 1) << QDate(2011, 6, 30);
    QTest::newRow("II° Sem.") << 5 << QDate(2011, 7, 1) << QDate(2011, 12, 31);
    QTest::newRow("anno") << 6 << QDate(2011, 1, 1) << QDate(2011, 12, 31);
}

void TstImmissioneConto::periods()
{
    QFETCH(int, periodo);
    QFETCH(QDate, dal);
    QFETCH(QDate, al);
    ContoCorrenteDati d;
    // The year text carries a leading blank, which the helper accepts.
    ImmissioneConto::impostaPeriodo(d, ImmissioneConto::Periodo(periodo), " 2011");
    QCOMPARE(d.dal, dal);
    QCOMPARE(d.al, al);
}

void TstImmissioneConto::periodWithoutYear()
{
    ContoCorrenteDati d;
    d.dal = d.al = QDate(2020, 5, 5);
    // A blank or non-numeric year text leaves both dates as they were.
    ImmissioneConto::impostaPeriodo(d, ImmissioneConto::Periodo::Anno, "  ");
    QCOMPARE(d.dal, QDate(2020, 5, 5));
    ImmissioneConto::impostaPeriodo(d, ImmissioneConto::Periodo::Anno, "abc");
    QCOMPARE(d.al, QDate(2020, 5, 5));
}

void TstImmissioneConto::daysAndAverageDebt()
{
    ContoCorrenteDati d;
    d.dal = QDate(2011, 4, 1);
    d.al = QDate(2011, 6, 30);
    d.NumeriD = "9.100.000";
    // Days count both ends: 30 + 31 + 30 = 91 from 1 April to 30 June. The average debt is the
    // debit numbers over the days, 9.100.000 / 91 = 100.000,00.
    ImmissioneConto::giorniEIndebitamento(d, Euro);
    QCOMPARE(d.Giorni, QStringLiteral("91"));
    QCOMPARE(d.IndMedio, QStringLiteral("100.000,00"));
    QCOMPARE(d.fido, QStringLiteral("0")); // "Fido" chosen: the credit line stays

    // a leap year's first quarter
    d.dal = QDate(2012, 1, 1);
    d.al = QDate(2012, 3, 31);
    // With blank debit numbers the days are recounted, 31 + 29 + 31 = 91, but the average debt
    // keeps the value from the call before.
    d.NumeriD = " ";
    ImmissioneConto::giorniEIndebitamento(d, Euro);
    QCOMPARE(d.Giorni, QStringLiteral("91"));
    QCOMPARE(d.IndMedio, QStringLiteral("100.000,00"));
}

void TstImmissioneConto::averageDebtAsCreditLine()
{
    ContoCorrenteDati d;
    d.dal = QDate(2011, 4, 1);
    d.al = QDate(2011, 6, 30);
    d.NumeriD = "9.100.000";
    // With this flag set, the average debt also becomes the credit line and Acc, written in the
    // given format.
    d.indebitamentoMedio = true;
    ImmissioneConto::giorniEIndebitamento(d, Lire);
    QCOMPARE(d.IndMedio, QStringLiteral("100.000"));
    QCOMPARE(d.fido, QStringLiteral("100.000"));
    QCOMPARE(d.Acc, QStringLiteral("100.000"));
}

void TstImmissioneConto::negativeAndZeroDays()
{
    ContoCorrenteDati d;
    d.dal = QDate(2011, 4, 10);
    // An end before the start gives 8 - 10 + 1 = -1 days, and the division still happens: 1.000 /
    // -1 = -1.000,00.
    d.al = QDate(2011, 4, 8);
    d.NumeriD = "1.000";
    ImmissioneConto::giorniEIndebitamento(d, Euro);
    QCOMPARE(d.Giorni, QStringLiteral("-1"));
    QCOMPARE(d.IndMedio, QStringLiteral("-1.000,00"));

    // Zero days means no division, so the average debt keeps the 5 set beforehand.
    d.al = QDate(2011, 4, 9);
    d.IndMedio = "5";
    ImmissioneConto::giorniEIndebitamento(d, Euro);
    QCOMPARE(d.Giorni, QStringLiteral("0"));
    QCOMPARE(d.IndMedio, QStringLiteral("5"));
}

void TstImmissioneConto::leavingDays_data()
{
    QTest::addColumn<QString>("giorni");
    QTest::addColumn<QString>("numeri");
    QTest::addColumn<QString>("medio");
    QTest::newRow("days") << "50" << "1.000.000" << "20.000,00";
    // Zero days in either spelling, blank numbers, a non-number or a count too large each leave
    // the average debt at 7 and the credit line at 0.
    QTest::newRow("zero days") << "0" << "1.000.000" << "7";
    QTest::newRow("zero days written otherwise") << "0,0" << "1.000.000" << "7";
    QTest::newRow("no debit numbers") << "50" << "" << "7";
    QTest::newRow("not a number") << "x" << "1.000.000" << "7";
    QTest::newRow("beyond 16 bits") << "40000" << "1.000.000" << "7";
}

void TstImmissioneConto::leavingDays()
{
    QFETCH(QString, giorni);
    QFETCH(QString, numeri);
    QFETCH(QString, medio);
    ContoCorrenteDati d;
    d.Giorni = giorni;
    d.NumeriD = numeri;
    d.IndMedio = "7";
    d.indebitamentoMedio = true;
    ImmissioneConto::uscitaGiorni(d, Euro);
    QCOMPARE(d.IndMedio, medio);
    // The credit line follows the average debt only when one was computed.
    QCOMPARE(d.fido, medio == "7" ? QStringLiteral("0") : medio);
}

void TstImmissioneConto::commissionPlacement()
{
    ContoCorrenteDati d;
    // Components: interest 10, other interest 1, commission 2, fees 0,5, other charges 0,25.
    d.IntSc = "10,000";
    d.ECCSC = "1,000";
    d.CMSc = "2,000";
    d.SpeseSc = "0,500";
    d.OneriSc = "0,250";

    d.ComMS2 = "5";
    // On the charges side the commission component joins the charges: interest is 10 + 1 = 11 and
    // charges 2 + 0,5 + 0,25 = 2,75, and Line27 is marked rather than Line22.
    PosizioneCommissione::latoSpese(d);
    QVERIFY(d.Line27);
    QVERIFY(!d.Line22);
    QCOMPARE(d.TInt, QStringLiteral("11"));
    QCOMPARE(d.TSpes, QStringLiteral("2,75"));

    // "0" places nothing
    d.ComMS = "0";
    PosizioneCommissione::latoInteressi(d);
    QVERIFY(d.Line27);

    // "0,00" reads as zero: no commission either
    d.ComMS = "0,00";
    PosizioneCommissione::latoInteressi(d);
    QVERIFY(d.Line27);
    QCOMPARE(d.TInt, QStringLiteral("11"));

    // 0,50 is a commission
    d.ComMS = "0,50";
    // A nonzero commission on the interest side moves its component there: interest is 10 + 1 + 2
    // = 13, charges 0,5 + 0,25 = 0,75, and the two marks swap.
    PosizioneCommissione::latoInteressi(d);
    QVERIFY(d.Line22);
    QVERIFY(!d.Line27);
    QCOMPARE(d.TInt, QStringLiteral("13"));
    QCOMPARE(d.TSpes, QStringLiteral("0,75"));

    // a component that is not a number leaves its sum as it was
    d.CMSc = "x";
    // The interest sum is rebuilt without the commission, 10 + 1 = 11, while the charges sum,
    // which needs the non-numeric component, keeps 0,75.
    PosizioneCommissione::latoSpese(d);
    QCOMPARE(d.TInt, QStringLiteral("11"));
    QCOMPARE(d.TSpes, QStringLiteral("0,75"));
}

QTEST_GUILESS_MAIN(TstImmissioneConto)
#include "tst_immissioneconto.moc"
