/*
 * Checks NumberFormat's Italian writers against fixed texts and against PatternReference. The
 * fixed rows cover grouping dots, the decimal comma, rounding half away from zero on the decimal
 * text, the plain form used for an empty pattern, float input and the @ text pattern. The
 * remaining tests pass the numbers of manyNumbers() and many random binary values through both
 * writers and require the same text. They also cover patterns that change from call to call and a
 * Pattern object that reads its text once and is reused.
 */
#include "PatternReference.h"
#include "common/NumberFormat.h"

#include <QRandomGenerator>
#include <QtTest>

#include <limits>
#include <vector>

namespace {

// Numbers of every kind for a pattern: whole amounts in cents, halves at
// every decimal place, random digits at every magnitude, and the odd ones.
std::vector<double> manyNumbers()
{
    // Hand-picked values for rounding carries, digits beyond the 15th, extreme magnitudes,
    // negative zero, infinities and NaN. The reference writes the last three kinds as zero.
    std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 2.675, 999.995, 0.9999995, 99999999999999.5,
                             1e15, 1e16, 123456789012345678.0, 1e300, -1e300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    QRandomGenerator rng(20110315);
    for (int i = 0; i < 400; ++i) {
        // Whole cents up to 19,999,999.99, each taken with both signs.
        const double cents = double(rng.bounded(2000000000)) / 100;
        v.push_back(cents);
        v.push_back(-cents);
    }
    for (int places = 0; places <= 6; ++places) {
        // A half at each decimal place: at 2 places, a value such as 123.45 plus 0.005.
        const double half = 0.5 / std::pow(10.0, places);
        for (int i = 0; i < 40; ++i) {
            const double whole = double(rng.bounded(100000)) / std::pow(10.0, places);
            v.push_back(whole + half);
            v.push_back(-(whole + half));
        }
    }
    // Twenty values at each power of ten from 1e-20 to 1e25, with alternating signs.
    for (int e = -20; e <= 25; ++e) {
        for (int i = 0; i < 20; ++i)
            v.push_back((1 + rng.generateDouble() * 9) * std::pow(10.0, e) * (i % 2 ? -1 : 1));
    }
    return v;
}

} // namespace

class TstNumberFormat : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void single_data();
    void single();
    void plain_data();
    void plain();
    void text();
    void sameAsThePlainWriter_data();
    void sameAsThePlainWriter();
    void patternsInTurn();
    void patternReadOnce();
    void everyDigitAsTheDecimalText();
};

void TstNumberFormat::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // One value at 0 to 4 decimals. It rounds up at 0 and 1 decimals, down at 2, and is padded
    // with a zero at 4.
    const double n = 1234567.891;
    QTest::newRow("0 decimals") << n << "#,###,###,##0" << "1.234.568";
    QTest::newRow("1 decimal") << n << "#,###,###,##0.0" << "1.234.567,9";
    QTest::newRow("2 decimals") << n << "#,###,###,##0.00" << "1.234.567,89";
    QTest::newRow("3 decimals") << n << "#,###,###,##0.000" << "1.234.567,891";
    QTest::newRow("4 decimals") << n << "#,###,###,##0.0000" << "1.234.567,8910";
    QTest::newRow("euro") << 1234.5 << "###,###,##0.00" << "1.234,50";
    QTest::newRow("lire rounds down") << 1234.4 << "#,###,###,##0" << "1.234";
    QTest::newRow("lire half up") << 1000.5 << "#,###,###,##0" << "1.001";
    QTest::newRow("lire 1000,40") << 1000.40 << "#,###,###,##0" << "1.000";
    // The double nearest 2.675 lies just below it, but rounding works on its 15-digit text 2.675
    // and so gives 2,68.
    QTest::newRow("half away from zero on decimal text") << 2.675 << "#0.00" << "2,68";
    QTest::newRow("negative half away") << -2.675 << "#0.00" << "-2,68";
    // A negative value that rounds to zero loses its minus sign.
    QTest::newRow("negative rounding to zero") << -0.001 << "#0.00" << "0,00";
    QTest::newRow("loan instalment") << 659.955739 << "#,#0.00" << "659,96";
    QTest::newRow("loan thousands") << 100000.0 << "#,#0.00" << "100.000,00";
    QTest::newRow("loan small") << 0.5 << "#,#0.00" << "0,50";
    QTest::newRow("amount pattern") << 1234.5 << "#,###,##0.00" << "1.234,50";
    QTest::newRow("two decimals") << 12.5 << "#0.00" << "12,50";
    QTest::newRow("rate 3 decimals") << 5.0 << "#0.000" << "5,000";
    QTest::newRow("rate 10") << 10.0 << "#0.000" << "10,000";
    QTest::newRow("component") << 0.0 << "##0.000" << "0,000";
    QTest::newRow("component big") << 123.4567 << "##0.000" << "123,457";
    // With no 0 before the point, no integer digit is forced, so 0.5 is written as ,500.
    QTest::newRow("no leading zero ##.000") << 0.5 << "##.000" << ",500";
    QTest::newRow("mean ##.000") << 9.7175 << "##.000" << "9,718";
    QTest::newRow("threshold ##.00") << 19.625 << "##.00" << "19,63";
    QTest::newRow("threshold 18,75") << 18.75 << "##.00" << "18,75";
    QTest::newRow("#.0000") << 0.12345 << "#.0000" << ",1235";
    QTest::newRow("#.0000 big") << 12.5 << "#.0000" << "12,5000";
    QTest::newRow("no leading zero #,###.00") << 0.5 << "#,###.00" << ",50";
    QTest::newRow("#,###.00 grouped") << 1234.567 << "#,###.00" << "1.234,57";
    QTest::newRow("APR") << 5.13 << "#,###.00" << "5,13";
    QTest::newRow("APR zero") << 0.0 << "#,###.00" << ",00";
    QTest::newRow("hash whole") << 240.0 << "#" << "240";
    QTest::newRow("hash no grouping") << 12345.6 << "#" << "12346";
    // A lone # writes zero as empty text.
    QTest::newRow("hash zero") << 0.0 << "#" << "";
    QTest::newRow("carry into new digit") << 999.995 << "#,##0.00" << "1.000,00";
    QTest::newRow("tiny rounds to zero") << 0.0004 << "#0.00" << "0,00";
    QTest::newRow("small rounds up") << 0.005 << "#0.00" << "0,01";
    QTest::newRow("empty pattern is plain") << 17.8 << "" << "17,8";
}

void TstNumberFormat::format()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::format(value, pattern), text);
}

void TstNumberFormat::single_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // The float 9.7175f is not exactly 9.7175, but its 7-digit text is, and so it rounds up to
    // 9,718.
    QTest::newRow("single mean") << 9.7175f << "##.000" << "9,718";
    QTest::newRow("stored rate") << 11.87f << "##.000" << "11,870";
    QTest::newRow("stored rate two decimals") << 12.5f << "#0.00" << "12,50";
}

void TstNumberFormat::single()
{
    QFETCH(float, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::formatSingle(value, pattern), text);
}

void TstNumberFormat::plain_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("17.8") << 17.8 << "17,8";
    // plain shows up to 15 significant digits, so the error left by subtracting 17.8 from 18.234
    // is visible.
    QTest::newRow("difference") << 18.234 - 17.8 << "0,434000000000001";
    QTest::newRow("literal") << 0.434000000000001 << "0,434000000000001";
    QTest::newRow("whole") << 36500.0 << "36500";
    QTest::newRow("negative") << -4.25 << "-4,25";
    QTest::newRow("zero") << 0.0 << "0";
    // Large values switch to the E form.
    QTest::newRow("large") << 1e20 << "1E+20";
    QTest::newRow("one third") << 1.0 / 3.0 << "0,333333333333333";
}

void TstNumberFormat::plain()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::plain(value), text);
}

void TstNumberFormat::text()
{
    // Each @ is one character of width, filled from the left with blanks, and a longer text is
    // kept whole.
    QCOMPARE(NumberFormat::formatText(QStringLiteral("12"), QStringLiteral("@@@@@")), QStringLiteral("   12"));
    QCOMPARE(NumberFormat::formatText(QStringLiteral("1234567"), QStringLiteral("@@@@@")), QStringLiteral("1234567"));
    // plainSingle works from 7 significant digits, so 11.87f shows as 11,87 and not as its longer
    // binary value.
    QCOMPARE(NumberFormat::plainSingle(11.87f), QStringLiteral("11,87"));
    QCOMPARE(NumberFormat::plainSingle(9.7175f), QStringLiteral("9,7175"));
}

void TstNumberFormat::sameAsThePlainWriter_data()
{
    QTest::addColumn<QString>("pattern");
    // The application's patterns come first, then odd ones: no integer part, a lone comma or dot,
    // a comma between #s, and wide runs of digits on both sides of the point.
    for (const char *p : {"#,###,###,##0.00", "#,###,###,##0", "#,###,###,##0.0", "#,###,###,##0.000",
                          "#,###,###,##0.0000", "###,###,##0.00", "#,###,##0.00", "#,#0.00", "#0.00", "#0.000",
                          "##0.000", "##.000", "##.00", "#.0000", "#,###.00", "#", "0", "000", "0.#", "#.##",
                          "0.0#0#", ".00", ",", ".", "#,##0.###############", "##,##", "0000000000.0000000000"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TstNumberFormat::sameAsThePlainWriter()
{
    QFETCH(QString, pattern);
    for (const double x : manyNumbers()) {
        const QString expected = PatternReference::format(x, pattern);
        // The failure message shows the number to 17 significant digits, enough to tell any two
        // doubles apart.
        if (NumberFormat::format(x, pattern) != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                 .arg(x, 0, 'g', 17).arg(NumberFormat::format(x, pattern), expected)));
        // Each number is also tried as a float, against the reference at 7 digits.
        const float f = float(x);
        const QString expectedSingle = PatternReference::formatSingle(f, pattern);
        if (NumberFormat::formatSingle(f, pattern) != expectedSingle)
            QFAIL(qPrintable(QStringLiteral("single %1: %2 instead of %3")
                                 .arg(double(f), 0, 'g', 9)
                                 .arg(NumberFormat::formatSingle(f, pattern), expectedSingle)));
    }
}

// More patterns than format() keeps read, many of the same length, taken in
// turn: each number still gets its own pattern.
void TstNumberFormat::patternsInTurn()
{
    const QStringList patterns = {"#0.00", "##.00", "#.000", "0.0#0", "#0.0", "#,#0", "00.0", "#0.000", "##.000",
                                  "#.0000", "#,#0.00", "#", "0", "##0.000", "#,###.00"};
    const auto numbers = manyNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (qsizetype k = 0; k < patterns.size(); ++k) {
            // Each pattern a copy of its own characters.
            const QString &p = patterns.at((k * 7 + qsizetype(i)) % patterns.size());
            const QString pattern(p.constData(), p.size());
            QCOMPARE(NumberFormat::format(numbers[i], pattern), PatternReference::format(numbers[i], pattern));
        }
    }
}

void TstNumberFormat::patternReadOnce()
{
    // A Pattern reads its text once, when built, and applies it on every call.
    const NumberFormat::Pattern euro(u"#,#0.00");
    QCOMPARE(euro.format(1234567.891), QStringLiteral("1.234.567,89"));
    QCOMPARE(euro.format(-0.001), QStringLiteral("0,00"));
    QCOMPARE(euro.formatSingle(12.5f), QStringLiteral("12,50"));
    QString row = QStringLiteral("rata: ");
    // append adds to the end of the given string with no separator, so the two amounts run
    // together as 659,96 followed by 0,50.
    euro.append(row, 659.955739);
    euro.append(row, 0.5);
    QCOMPARE(row, QStringLiteral("rata: 659,960,50"));
    // A Pattern built without text writes the plain form, as an empty pattern does for format().
    const NumberFormat::Pattern plain;
    QCOMPARE(plain.format(17.8), QStringLiteral("17,8"));
    QCOMPARE(plain.formatSingle(11.87f), QStringLiteral("11,87"));
    plain.append(row, 1e20);
    QCOMPARE(row, QStringLiteral("rata: 659,960,501E+20"));
    for (const double x : manyNumbers())
        QCOMPARE(NumberFormat::Pattern(u"#,###.00").format(x), NumberFormat::format(x, QStringLiteral("#,###.00")));
}

// Every digit that a number shows, in a pattern with room for 30
// decimals, against its decimal text: random binary values from 1e-18 to
// 1e17 (single precision: 1e-18 to 1e9), and values that lie exactly half
// way between two texts of 15 (7) digits.
void TstNumberFormat::everyDigitAsTheDecimalText()
{
    // Thirty optional decimals: no digit is forced, so every digit of a value up to the thirtieth
    // decimal shows.
    const QString pattern = QStringLiteral("#.##############################");
    QRandomGenerator rng(20240601);
    std::vector<double> doubles;
    std::vector<float> singles;
    for (int i = 0; i < 100000; ++i) {
        // A mantissa from 0.5 to 1 times 2 to a power from -60 to 57 spans about 1e-18 to 1e17.
        // For floats the power stops at 30, which is about 1e9.
        doubles.push_back(std::ldexp(0.5 + rng.generateDouble() / 2, -60 + int(rng.bounded(118))));
        singles.push_back(std::ldexp(0.5f + float(rng.generateDouble()) / 2, -60 + int(rng.bounded(91))));
    }
    for (int i = 0; i < 20000; ++i) {
        // Fifteen-digit whole numbers from 1e14 up. Each appears alone, plus 0.5, and tenfold plus
        // 5, so its 16th digit is a 5 or a zero. The float rows do the same with 7-digit numbers.
        const double whole = double(100000000000000LL + qint64(rng.bounded(900000000000000.0)));
        doubles.insert(doubles.end(), {whole + 0.5, whole, whole * 10 + 5});
        singles.push_back(float(1000000 + rng.bounded(9000000)) + 0.5f);
        singles.push_back(float(1000000 + rng.bounded(9000000)) * 10 + 5);
    }
    // Each power of ten, with its neighbouring doubles below and above and two products just under
    // it, where the digit count changes or a carry begins.
    for (double x = 1e-18; x < 1e17; x *= 10)
        doubles.insert(doubles.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300), x * 0.9999999999999999,
                                       x * 0.99999999999999994});
    for (const double x : doubles) {
        const QString expected = PatternReference::format(x, pattern);
        if (NumberFormat::format(x, pattern) != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                 .arg(x, 0, 'g', 17).arg(NumberFormat::format(x, pattern), expected)));
    }
    for (const float f : singles) {
        const QString expected = PatternReference::formatSingle(f, pattern);
        if (NumberFormat::formatSingle(f, pattern) != expected)
            QFAIL(qPrintable(QStringLiteral("single %1: %2 instead of %3")
                                 .arg(double(f), 0, 'g', 9).arg(NumberFormat::formatSingle(f, pattern), expected)));
    }
}

QTEST_APPLESS_MAIN(TstNumberFormat)
#include "tst_numberformat.moc"
