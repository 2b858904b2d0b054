#include "loan/LoanHelpers.h"

#include <QtTest>

class TstLoanHelpers : public QObject
{
    Q_OBJECT
private slots:
    void arrEuro_data();
    void arrEuro();
    void aggiungiMese_data();
    void aggiungiMese();
    void contrData_data();
    void contrData();
    void tabulasin_data();
    void tabulasin();
};

void TstLoanHelpers::arrEuro_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("cents");
    QTest::newRow("half a cent up") << 0.125 << 0.13;
    QTest::newRow("negative half away from zero") << -0.125 << -0.13;
    QTest::newRow("less than half cut") << 0.124 << 0.12;
    QTest::newRow("negative cut") << -0.124 << -0.12;
    QTest::newRow("whole cents") << 10.0 << 10.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("plan interest") << 7.5372 << 7.54;
    QTest::newRow("large") << 123456.785 << 123456.79;
    // The binary value of 1.005 times 100 is 100.4999..., cut as it always was.
    QTest::newRow("binary below half") << 1.005 << 1.0;
}

void TstLoanHelpers::arrEuro()
{
    QFETCH(double, value);
    QFETCH(double, cents);
    QCOMPARE(LoanHelpers::ArrEuro(value), cents);
}

void TstLoanHelpers::aggiungiMese_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("months");
    QTest::addColumn<QDate>("result");
    QTest::newRow("31 Jan + 1, common year") << QDate(2011, 1, 31) << 1 << QDate(2011, 2, 28);
    QTest::newRow("31 Jan + 1, leap year") << QDate(2012, 1, 31) << 1 << QDate(2012, 2, 29);
    QTest::newRow("15 Mar + 12") << QDate(2011, 3, 15) << 12 << QDate(2012, 3, 15);
    QTest::newRow("31 Mar + 3") << QDate(2011, 3, 31) << 3 << QDate(2011, 6, 30);
    QTest::newRow("across the year") << QDate(2011, 11, 15) << 2 << QDate(2012, 1, 15);
    QTest::newRow("beyond a 16-bit month count") << QDate(2011, 3, 15) << 40000 << QDate(5344, 7, 15);
}

void TstLoanHelpers::aggiungiMese()
{
    QFETCH(QDate, start);
    QFETCH(int, months);
    QFETCH(QDate, result);
    QCOMPARE(LoanHelpers::AggiungiMese(start, months), result);
}

void TstLoanHelpers::contrData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dd/mm/yyyy") << "01/01/2011" << QDate(2011, 1, 1);
    QTest::newRow("day first") << "15/03/2011" << QDate(2011, 3, 15);
    QTest::newRow("eight characters") << "1/1/2011" << QDate();
    QTest::newRow("nine characters") << "1/04/2011" << QDate();
    QTest::newRow("ten with a blank") << " 1/04/2011" << QDate(2011, 4, 1);
    QTest::newRow("no such day") << "30/02/2011" << QDate();
    QTest::newRow("month 13") << "01/13/2011" << QDate();
    QTest::newRow("dashes") << "15-03-2011" << QDate(2011, 3, 15);
    QTest::newRow("letters") << "abcdefghij" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TstLoanHelpers::contrData()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const QDate d = LoanHelpers::ContrData(text);
    QCOMPARE(d.isValid(), date.isValid());
    if (date.isValid())
        QCOMPARE(d, date);
}

void TstLoanHelpers::tabulasin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");
    QTest::newRow("padded on the left") << "12" << 3 << " 12";
    QTest::newRow("exact") << "240" << 3 << "240";
    QTest::newRow("longer keeps its last characters") << "1.234.567,89" << 10 << "234.567,89";
    QTest::newRow("empty") << "" << 4 << "    ";
}

void TstLoanHelpers::tabulasin()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, result);
    QCOMPARE(LoanHelpers::Tabulasin(text, width), result);
}

QTEST_GUILESS_MAIN(TstLoanHelpers)
#include "tst_loanhelpers.moc"
