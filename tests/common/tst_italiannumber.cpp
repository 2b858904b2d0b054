/*
 * Checks ItalianNumber's readers against tables of texts. tryRead and read accept only a whole
 * Italian number, with dots between groups and a comma before the decimals, and they agree:
 * tryRead gives no value exactly where read throws StepFailure. leading reads only the number at
 * the start, in dot-decimal form, and gives 0 where there is none. count takes Italian text and
 * rounds half to even into the range -32768 to 32767, throwing StepFailure otherwise.
 */
#include "common/ItalianNumber.h"
#include "common/StepFailure.h"

#include <QtTest>

class TstItalianNumber : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void leading_data();
    void leading();
    void count_data();
    void count();
};

void TstItalianNumber::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("grouped with decimals") << "1.234,56" << true << 1234.56;
    QTest::newRow("plain decimals") << "1234,5" << true << 1234.5;
    QTest::newRow("blanks around") << "  12,5\t" << true << 12.5;
    QTest::newRow("minus") << "-3,25" << true << -3.25;
    QTest::newRow("plus") << "+7" << true << 7.0;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    // Dots in the integer part are dropped wherever they stand, so 1.2.3 reads as 123.
    QTest::newRow("dots anywhere in the integer part") << "1.2.3" << true << 123.0;
    QTest::newRow("big grouped") << "1.000.000,40" << true << 1000000.4;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    // A comma needs a digit on at least one side of it.
    QTest::newRow("lone comma") << "," << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    // No dot may follow the comma.
    QTest::newRow("dot after comma") << "1,2.3" << false << 0.0;
    QTest::newRow("leading dot") << ".5" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("blank inside") << "1 234" << false << 0.0;
    // This reader has no exponent form, unlike leading().
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("text NN") << "NN" << false << 0.0;
    // Four hundred 9s are past the largest double and are refused.
    QTest::newRow("beyond a double") << QString(400, QLatin1Char('9')) << false << 0.0;
}

void TstItalianNumber::read()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // For valid text both entry points must give the same value.
    const auto got = ItalianNumber::tryRead(text);
    QCOMPARE(got.has_value(), ok);
    if (ok) {
        QCOMPARE(*got, value);
        QCOMPARE(ItalianNumber::read(text), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(StepFailure, ItalianNumber::read(text));
    }
}

void TstItalianNumber::leading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("comma ends the number") << "2,5" << 2.0;
    QTest::newRow("dot is the decimal point") << "2.5" << 2.5;
    // Here the dot is the decimal point and the comma stops the number, so an Italian amount reads
    // as 1.234.
    QTest::newRow("Italian amount") << "1.234,56" << 1.234;
    QTest::newRow("zero with decimals") << "0,50" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("leading blanks") << "  20" << 20.0;
    QTest::newRow("minus") << "-4.5x" << -4.5;
    QTest::newRow("second dot stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "9e9" << 9e9;
    // An e with no digits after it is not an exponent, and reading stops before it.
    QTest::newRow("bare e stops") << "5e" << 5.0;
}

void TstItalianNumber::leading()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ItalianNumber::leading(text), value);
}

void TstItalianNumber::count_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("whole") << "240" << true << 240;
    // Halves go to the even neighbour: 2,5 to 2, 3,5 to 4, and -2,5 to -2.
    QTest::newRow("half to even down") << "2,5" << true << 2;
    QTest::newRow("half to even up") << "3,5" << true << 4;
    QTest::newRow("rounds") << "7,6" << true << 8;
    QTest::newRow("negative half") << "-2,5" << true << -2;
    QTest::newRow("largest") << "32.767" << true << 32767;
    QTest::newRow("smallest") << "-32768" << true << -32768;
    // 32767,5 rounds to the even 32768, one past the largest allowed value, so it fails even
    // though its integer part fits.
    QTest::newRow("just above") << "32767,5" << false << 0;
    QTest::newRow("too big") << "40000" << false << 0;
    QTest::newRow("not a number") << "abc" << false << 0;
}

void TstItalianNumber::count()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    if (ok)
        QCOMPARE(int(ItalianNumber::count(text)), value);
    else
        QVERIFY_THROWS_EXCEPTION(StepFailure, ItalianNumber::count(text));
}

QTEST_APPLESS_MAIN(TstItalianNumber)
#include "tst_italiannumber.moc"
