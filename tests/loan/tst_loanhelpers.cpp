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
    void aggiungiMeseAsQDate();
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
    QTest::newRow("29 Feb + 12") << QDate(2012, 2, 29) << 12 << QDate(2013, 2, 28);
    QTest::newRow("29 Feb + 48") << QDate(2012, 2, 29) << 48 << QDate(2016, 2, 29);
    QTest::newRow("none") << QDate(2011, 1, 31) << 0 << QDate(2011, 1, 31);
    QTest::newRow("32767 years of months") << QDate(2011, 1, 31) << 32767 * 12 << QDate(34778, 1, 31);
    QTest::newRow("32767 years from 29 Feb") << QDate(2012, 2, 29) << 32767 * 12 << QDate(34779, 2, 28);
    QTest::newRow("past year 9999") << QDate(9999, 12, 31) << 1 << QDate(10000, 1, 31);
    QTest::newRow("back one month") << QDate(2011, 3, 31) << -1 << QDate(2011, 2, 28);
    QTest::newRow("back across year 0, which is skipped") << QDate(1, 1, 1) << -1 << QDate(-1, 12, 1);
    QTest::newRow("back to a leap day before Christ") << QDate(1, 3, 31) << -13 << QDate(-1, 2, 29);
    QTest::newRow("forward across year 0") << QDate(-1, 12, 31) << 1 << QDate(1, 1, 31);
    QTest::newRow("a hundred million months on") << QDate(2011, 3, 15) << 100000000 << QDate(8335344, 7, 15);
    QTest::newRow("a hundred million months back") << QDate(2011, 3, 15) << -100000000 << QDate(-8331324, 11, 15);
}

void TstLoanHelpers::aggiungiMese()
{
    QFETCH(QDate, start);
    QFETCH(int, months);
    QFETCH(QDate, result);
    QCOMPARE(LoanHelpers::AggiungiMese(start, months), result);
}

// The month arithmetic against QDate::addMonths (which the plan used to call):
// every day of four years around a leap year, from 400 years back to 32767
// years on, and a few days at the ends of the calendar.
void TstLoanHelpers::aggiungiMeseAsQDate()
{
    QCOMPARE(LoanHelpers::AggiungiMese(QDate(), 1), QDate());
    const int offsets[] = {-4800, -1201, -37, -13, -12, -11, -2, -1, 1, 2, 3, 11, 12, 13, 23, 24, 25, 59, 121,
                           1200, 4799, 32767, 32767 * 6, 32767 * 12};
    for (QDate d(2011, 1, 1); d <= QDate(2014, 12, 31); d = d.addDays(1)) {
        for (const int m : offsets) {
            if (LoanHelpers::AggiungiMese(d, m) != d.addMonths(m))
                QFAIL(qPrintable(QStringLiteral("%1 + %2").arg(d.toString(Qt::ISODate)).arg(m)));
        }
    }
    const QDate ends[] = {QDate(1, 1, 1), QDate(1, 2, 28), QDate(-1, 2, 29), QDate(-1, 12, 31), QDate(-4, 2, 29),
                          QDate(9999, 12, 31), QDate(40000, 2, 29)};
    for (const QDate &d : ends) {
        for (int m = -30; m <= 30; ++m)
            QCOMPARE(LoanHelpers::AggiungiMese(d, m), d.addMonths(m));
        QCOMPARE(LoanHelpers::AggiungiMese(d, 32767 * 12), d.addMonths(32767 * 12));
        QCOMPARE(LoanHelpers::AggiungiMese(d, -32767 * 12), d.addMonths(-32767 * 12));
    }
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
