/*
 * Checks, character by character, the two texts RigheReport builds from one ContoCorrenteDati: the
 * fixed-width report row of a calculation and the list of summary lines with its rate-formula
 * drawing. The helper esempio fills every field the row reads, so single tests change one field
 * and look at the columns or summary lines it reaches. Amounts follow the format pattern passed
 * in, while rates and their components get three decimals. Texts that are not numbers are written
 * as they stand. Summary lines are checked by index, so the count of lines before each block
 * matters.
 */
#include "calculation/ContoCorrenteDati.h"
#include "calculation/RigheReport.h"
#include "reports/ReportHeaders.h"

#include <QtTest>

// The report row and the summary of a calculation, character by character.
class TstRigheReport : public QObject
{
    Q_OBJECT
private slots:
    void quarterCode_data();
    void quarterCode();
    void row();
    void rowFields_data();
    void rowFields();
    void rowBeforeAnyCalculation();
    void wideAverageDebtPushesTheRow();
    void textsThatAreNoNumbers();
    void commission_data();
    void commission();
    void summaryBankOfItaly();
    void summaryGlobalFormula();
    void drawingWritesTheDayBase_data();
    void drawingWritesTheDayBase();
    void comparisonRatesHaveThreeDecimals_data();
    void comparisonRatesHaveThreeDecimals();
    void chargesLessTheCommission_data();
    void chargesLessTheCommission();
    void smallRate();

private:
    // Two decimals with thousands grouped; this is the amount pattern used unless a test passes
    // another.
    static const QString Euro;
    static ContoCorrenteDati esempio();
    static QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
    // A label of the comparison, right-aligned in 54, and the two blanks
    // before its value.
    static QString confronto(const char *text) { return QString::fromLatin1(text).rightJustified(54) + "  "; }
};

const QString TstRigheReport::Euro = QStringLiteral("###,###,##0.00");

// A calculation in the second quarter of 2011 whose row fields hold distinct values, so each can
// be found in its columns. The components are given with fewer than three decimals to show the
// padding.
ContoCorrenteDati TstRigheReport::esempio()
{
    ContoCorrenteDati d;
    d.dal = QDate(2011, 5, 15);
    d.al = QDate(2011, 6, 30);
    d.IndMedio = QStringLiteral("100.000,00");
    d.VrnTXT = QStringLiteral("12,345");
    d.soglia = QStringLiteral("15,75");
    d.Diff = QStringLiteral("0");
    d.intDare = QStringLiteral("1.234,56");
    d.IntSc = QStringLiteral("1,5");
    // The commission is on the interest side only, so the row and the summary show 0,50.
    d.ComMS = QStringLiteral("0,50");
    d.ComMS2 = QStringLiteral("0");
    d.CMSc = QStringLiteral("0");
    d.extrafido = QStringLiteral("10");
    d.ECCSC = QStringLiteral("0,1");
    d.speseN = QStringLiteral("50");
    d.SpeseSc = QStringLiteral("0,2");
    d.ASpese = QStringLiteral("5");
    d.OneriSc = QStringLiteral("0,05");
    return d;
}

void TstRigheReport::quarterCode_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("code");
    // The code is the two-digit quarter, a blank, and the last two digits of the year: October
    // 1999 gives 04 99.
    QTest::newRow("January") << 1 << 2011 << "01 11";
    QTest::newRow("March") << 3 << 2011 << "01 11";
    QTest::newRow("April") << 4 << 2011 << "02 11";
    QTest::newRow("June") << 6 << 2009 << "02 09";
    QTest::newRow("July") << 7 << 2010 << "03 10";
    QTest::newRow("September") << 9 << 2000 << "03 00";
    QTest::newRow("October") << 10 << 1999 << "04 99";
    QTest::newRow("December") << 12 << 2026 << "04 26";
}

void TstRigheReport::quarterCode()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, code);
    QCOMPARE(RigheReport::codiceTrimestre(month, year), code);
}

void TstRigheReport::row()
{
    // Fifteen fields, each right-aligned to a fixed width after a blank. Rates such as 15,75 and
    // 1,5 come out with three decimals, and amounts such as 10 with two.
    const QString expected = QStringLiteral(" 02 11") + "    100.000,00" + "  12,345" + " 15,750" + "  0,000"
                             + "      1.234,56" + "   1,500" + "         0,50" + "   0,000" + "      10,00"
                             + "  0,100" + "      50,00" + "  0,200" + "       5,00" + "  0,050";
    const QString row = RigheReport::RigaReport(esempio(), Euro);
    QCOMPARE(row, expected);
    // With every field fitting its width, the row is 139 characters.
    QCOMPARE(row.size(), 139);
    QVERIFY(row.startsWith(QStringLiteral(" 02 11 ")));
}

void TstRigheReport::rowFields_data()
{
    // Columns count from 1, with both ends included. The blank before a field is checked at
    // 0-based index first - 2.
    QTest::addColumn<int>("first"); // 1-based
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("text");
    QTest::newRow("quarter") << 2 << 6 << "02 11";
    QTest::newRow("average debt") << 8 << 20 << "100.000,00";
    QTest::newRow("rate") << 22 << 28 << "12,345";
    QTest::newRow("threshold") << 30 << 35 << "15,750";
    QTest::newRow("excess") << 37 << 42 << "0,000";
    QTest::newRow("interest") << 44 << 56 << "1.234,56";
    QTest::newRow("interest component") << 58 << 64 << "1,500";
    QTest::newRow("commission") << 66 << 77 << "0,50";
    QTest::newRow("commission component") << 79 << 85 << "0,000";
    QTest::newRow("other interest") << 87 << 96 << "10,00";
    QTest::newRow("other-interest component") << 98 << 103 << "0,100";
    QTest::newRow("fees") << 105 << 114 << "50,00";
    QTest::newRow("fees component") << 116 << 121 << "0,200";
    QTest::newRow("other charges") << 123 << 132 << "5,00";
    QTest::newRow("other-charges component") << 134 << 139 << "0,050";
}

// Each field ends at its column, right-aligned; the characters between the
// fields are blanks.
void TstRigheReport::rowFields()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, text);
    const QString row = RigheReport::RigaReport(esempio(), Euro);
    QCOMPARE(row.mid(first - 1, last - first + 1), text.rightJustified(last - first + 1));
    QCOMPARE(row.at(first - 2), QLatin1Char(' '));
}

void TstRigheReport::rowBeforeAnyCalculation()
{
    ContoCorrenteDati d; // the design texts: "0" everywhere, the rate empty
    d.dal = QDate(2011, 1, 1);
    const QString row = RigheReport::RigaReport(d, Euro);
    QCOMPARE(row.size(), 139);
    QCOMPARE(row.mid(21, 7), blanks(7)); // the empty rate
    // Default texts still go through the formats: 0 becomes 0,00 as an amount and 0,000 as a
    // threshold.
    QCOMPARE(row.mid(7, 13), QStringLiteral("0,00").rightJustified(13));
    QCOMPARE(row.mid(29, 6), QStringLiteral("0,000").rightJustified(6));
}

void TstRigheReport::wideAverageDebtPushesTheRow()
{
    ContoCorrenteDati d = esempio();
    // Seventeen characters go into a 13-wide field. The field is not cut, and everything after it
    // shifts 4 to the right, so the row ends the same way.
    d.IndMedio = QStringLiteral("12345678901,5");
    const QString row = RigheReport::RigaReport(d, Euro);
    QCOMPARE(row.mid(7, 17), QStringLiteral("12.345.678.901,50"));
    QCOMPARE(row.size(), 139 + 4);
    QVERIFY(row.endsWith(QStringLiteral("  0,050")));
}

void TstRigheReport::textsThatAreNoNumbers()
{
    ContoCorrenteDati d = esempio();
    d.IndMedio = QStringLiteral("abc");
    // A lone comma does not read as a number either, so it is written as is.
    d.VrnTXT = QStringLiteral(",");
    d.tspe = QStringLiteral("x");
    // The charges total x is not a number, so the charges-side commission of 3 is not taken off
    // it.
    d.ComMS2 = QStringLiteral("3");
    const QString row = RigheReport::RigaReport(d, Euro);
    QCOMPARE(row.mid(7, 13), QStringLiteral("abc").rightJustified(13));
    QCOMPARE(row.mid(21, 7), QStringLiteral(",").rightJustified(7));
    const QStringList summary = RigheReport::Riepilogo(d, Euro);
    QCOMPARE(summary.at(13), QStringLiteral("   Totale Spese").leftJustified(30) + QStringLiteral("x").rightJustified(16));
}

void TstRigheReport::commission_data()
{
    QTest::addColumn<QString>("interestSide");
    QTest::addColumn<QString>("chargesSide");
    QTest::addColumn<QString>("shown");
    // The interest side is used when it reads as a nonzero amount. A value of 0, 0,00 or empty
    // falls back to the charges side, which is formatted with two decimals: 200 shows as 200,00.
    QTest::newRow("0,50 is a commission") << "0,50" << "0" << "0,50";
    QTest::newRow("0,00 is none") << "0,00" << "200" << "200,00";
    QTest::newRow("amount on the interest side") << "1.234,56" << "0" << "1.234,56";
    QTest::newRow("amount on the charges side") << "0" << "200" << "200,00";
    QTest::newRow("empty interest side") << "" << "7,5" << "7,50";
}

void TstRigheReport::commission()
{
    QFETCH(QString, interestSide);
    QFETCH(QString, chargesSide);
    QFETCH(QString, shown);
    ContoCorrenteDati d = esempio();
    d.ComMS = interestSide;
    d.ComMS2 = chargesSide;
    QCOMPARE(RigheReport::RigaReport(d, Euro).mid(65, 12), shown.rightJustified(12));
    QCOMPARE(RigheReport::Riepilogo(d, Euro).at(11),
             QStringLiteral("   Commissioni Max scoperto").leftJustified(30) + shown.rightJustified(16));
}

void TstRigheReport::summaryBankOfItaly()
{
    ContoCorrenteDati d;
    d.dal = QDate(2011, 4, 1);
    d.al = QDate(2011, 6, 30);
    // indMed2 feeds both the debit-numbers line and the drawing's denominator, written as given;
    // IndMedio feeds the average-debt line.
    d.indMed2 = QStringLiteral("9.100.000,00");
    d.IndMedio = QStringLiteral("100.000,00");
    // The Totale Interessi line reads intDare, while the drawing's figures read totInt; both hold
    // 2.500,00 here.
    d.intDare = QStringLiteral("2.500,00");
    d.tspe = QStringLiteral("150,00");
    d.VrnTXT = QStringLiteral("10,178");
    d.totInt = QStringLiteral("2.500,00");
    // The credit line is the denominator of the charges term: 150,00 x 100 over 50.000,00.
    d.fido = QStringLiteral("50.000,00");
    d.soglia = QStringLiteral("15,75");
    d.Diff = QStringLiteral("0");
    d.ga = QStringLiteral("36600"); // a leap year: the drawing writes its base
    d.disegno = ContoCorrenteDati::Disegno::BancaItalia;

    // The separator is three blanks and 72 dashes. Labels are left-aligned in 30 characters and
    // values right-aligned in 16.
    const QString dashes = blanks(3) + QString(72, QLatin1Char('-'));
    auto label = [](const char *text) { return QString::fromLatin1(text).leftJustified(30); };
    const QStringList expected{
        " ",
        "  RIEPILOGO ELEMENTI CALCOLO V.R.N.",
        "  ",
        "   Periodo: dal 01/04/2011  al: 30/06/2011",
        "  ",
        label("   Numeri debitori") + "    9.100.000,00",
        "  ",
        label("   Indebitamento medio") + "      100.000,00",
        " ",
        label("   Totale Interessi") + "        2.500,00",
        " ",
        label("   Commissioni Max scoperto") + "            0,00",
        " ",
        label("   Totale Spese") + "          150,00",
        dashes,
        label("   V.R.N.") + "          10,178",
        dashes,
        "  ",
        "   Formula calcolo V.R.N.",
        "  ",
        "  ",
        "              36.600 x Totale interessi           Totale spese x 100",
        "   V.R.N. = ------------------------------  +  ------------------------",
        "                   numeri debitori                   accordato",
        "  ",
        "  ",
        "  ",
        "  ",
        blanks(10) + blanks(6) + "36.600 x 2.500,00" + blanks(6) + blanks(9) + "150,00 x 100",
        "   V.R.N. = --------------------------  +  ---------------------- = 10,178",
        blanks(10) + blanks(9) + "9.100.000,00" + blanks(11) + blanks(10) + "50.000,00",
        "  ",
        dashes,
        "  ",
        confronto("Tasso medio ufficiale del periodo:") + "15,750",
        "  ",
        confronto("V.R.N. calcolato nel periodo:") + "10,178",
        "  ",
        confronto("Supero del VRN rispetto al Tasso medio del periodo:") + "0,000",
        "  ",
        dashes,
        "  ",
        "  ",
    };
    // 43 lines: the elements block, the formula with names, the same formula with figures, then
    // the comparison of rates.
    const QStringList summary = RigheReport::Riepilogo(d, Euro);
    QCOMPARE(summary.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(summary.at(i), expected.at(i));
}

void TstRigheReport::summaryGlobalFormula()
{
    ContoCorrenteDati d;
    d.dal = QDate(2012, 1, 1);
    d.al = QDate(2012, 12, 31);
    d.indMed2 = QStringLiteral("1.000.000");
    d.totint2 = QStringLiteral("300");
    d.totInt = QStringLiteral("999"); // not this drawing's
    d.VrnTXT = QStringLiteral("10,95");
    d.disegno = ContoCorrenteDati::Disegno::Globale;
    const QStringList summary = RigheReport::Riepilogo(d, Euro);
    // The Globale drawing takes 12 lines from index 20: one fraction, with interest and charges
    // together, over the debit numbers. Its figures use totint2, written as 300,00, and the rate
    // is padded from 10,95 to 10,950.
    const QStringList drawing = summary.mid(20, 12);
    const QStringList expected{
        "  ",
        "              36.500 x Totale interessi + totale spese ",
        "   V.R.N. = --------------------------------------------  ",
        "                          numeri debitori ",
        "  ",
        "  ",
        "  ",
        "  ",
        blanks(10) + blanks(7) + "36.500 x 300,00",
        "   V.R.N. = --------------------------  = 10,950",
        blanks(10) + blanks(10) + "1.000.000",
        "  ",
    };
    QCOMPARE(drawing, expected);
    // 20 lines before the drawing, 12 in it and 12 after: one line more than the Bank of Italy
    // summary, with the separator at index 33.
    QCOMPARE(summary.size(), 20 + 12 + 12);
    QCOMPARE(summary.at(32), QStringLiteral("  "));
    QCOMPARE(summary.at(33), blanks(3) + QString(72, QLatin1Char('-')));
}

// Both drawings write the day base that the rate used, in the line of
// names and in the line of figures.
void TstRigheReport::drawingWritesTheDayBase_data()
{
    QTest::addColumn<bool>("globale");
    QTest::addColumn<QString>("ga");
    QTest::addColumn<QString>("base");
    QTest::newRow("Bank of Italy, leap year") << false << "36600" << "36.600";
    QTest::newRow("Bank of Italy, common year") << false << "36500" << "36.500";
    QTest::newRow("global, leap year") << true << "36600" << "36.600";
    QTest::newRow("global, common year") << true << "36500" << "36.500";
}

void TstRigheReport::drawingWritesTheDayBase()
{
    QFETCH(bool, globale);
    QFETCH(QString, ga);
    QFETCH(QString, base);
    ContoCorrenteDati d = esempio();
    d.ga = ga;
    d.totInt = d.totint2 = QStringLiteral("1.000,00");
    d.disegno = globale ? ContoCorrenteDati::Disegno::Globale : ContoCorrenteDati::Disegno::BancaItalia;
    const QStringList summary = RigheReport::Riepilogo(d, Euro);
    QVERIFY(summary.at(21).startsWith(blanks(14) + base + QStringLiteral(" x Totale interessi ")));
    QVERIFY(summary.at(28).contains(base + QStringLiteral(" x 1.000,00")));
    const QString other = base == QStringLiteral("36.500") ? QStringLiteral("36.600") : QStringLiteral("36.500");
    // The other base must appear on no line, so neither drawing writes a fixed base.
    for (const QString &line : summary)
        QVERIFY2(!line.contains(other), qPrintable(line));
}

// The comparison writes its three rates with three decimals whatever the
// amount format (0 decimals before the settings are saved), while the
// amounts keep it; an empty box stays empty.
void TstRigheReport::comparisonRatesHaveThreeDecimals_data()
{
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("soglia");
    QTest::addColumn<QString>("diff");
    QTest::addColumn<QStringList>("scritti"); // threshold, rate, excess
    QTest::addColumn<QString>("interessi");
    QTest::newRow("no decimals") << "#,###,###,##0" << "17,8" << "0,43"
                                 << QStringList{"17,800", "18,230", "0,430"} << "1.235";
    QTest::newRow("euro") << "###,###,##0.00" << "17,8" << "0,43" << QStringList{"17,800", "18,230", "0,430"}
                          << "1.234,56";
    // A raw difference with a floating-point residue is cut to 0,430.
    QTest::newRow("four decimals") << "#,###,###,##0.0000" << "17,8" << "0,430000000000001"
                                   << QStringList{"17,800", "18,230", "0,430"} << "1.234,5600";
    // An empty threshold and an empty excess leave their values empty, while the rate is still
    // written.
    QTest::newRow("no threshold, no excess") << "#,###,###,##0" << "" << "" << QStringList{"", "18,230", ""}
                                             << "1.235";
}

void TstRigheReport::comparisonRatesHaveThreeDecimals()
{
    QFETCH(QString, formato);
    QFETCH(QString, soglia);
    QFETCH(QString, diff);
    QFETCH(QStringList, scritti);
    QFETCH(QString, interessi);
    ContoCorrenteDati d = esempio();
    d.soglia = soglia;
    d.VrnTXT = QStringLiteral("18,230");
    d.Diff = diff;
    // The comparison lines are counted from the end, at n - 9, n - 7 and n - 5, so they do not
    // depend on the length of the drawing above.
    const QStringList summary = RigheReport::Riepilogo(d, formato);
    const int n = int(summary.size());
    QCOMPARE(summary.at(n - 9), confronto("Tasso medio ufficiale del periodo:") + scritti[0]);
    QCOMPARE(summary.at(n - 7), confronto("V.R.N. calcolato nel periodo:") + scritti[1]);
    QCOMPARE(summary.at(n - 5), confronto("Supero del VRN rispetto al Tasso medio del periodo:") + scritti[2]);
    // Interest keeps the amount format: 1.234,56 rounds to 1.235 with no decimals and becomes
    // 1.234,5600 with four.
    QCOMPARE(summary.at(9), QStringLiteral("   Totale Interessi").leftJustified(30) + interessi.rightJustified(16));
}

void TstRigheReport::chargesLessTheCommission_data()
{
    QTest::addColumn<QString>("charges");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<QString>("shown");
    // A charges-side commission is taken off the charges total: 1.000,00 - 200,00 = 800,00. A
    // commission of 0 or 0,00 takes nothing off.
    QTest::newRow("counted with the charges") << "1.000,00" << "200,00" << "800,00";
    QTest::newRow("not counted with the charges") << "1.000,00" << "0" << "1.000,00";
    QTest::newRow("0,50 is a commission") << "1.000,00" << "0,50" << "999,50";
    QTest::newRow("0,00 is none") << "1.000,00" << "0,00" << "1.000,00";
}

void TstRigheReport::chargesLessTheCommission()
{
    QFETCH(QString, charges);
    QFETCH(QString, commission);
    QFETCH(QString, shown);
    ContoCorrenteDati d = esempio();
    d.tspe = charges;
    // The interest side is zero, so the commission counts with the charges.
    d.ComMS = QStringLiteral("0");
    d.ComMS2 = commission;
    QCOMPARE(RigheReport::Riepilogo(d, Euro).at(13),
             QStringLiteral("   Totale Spese").leftJustified(30) + shown.rightJustified(16));
}

void TstRigheReport::smallRate()
{
    ContoCorrenteDati d = esempio();
    d.VrnTXT = QStringLiteral("0,5");
    // The row writes 0,5 as 0,500, right-aligned in 7. The summary's rate line and the figures
    // line of the drawing write ,500 without the leading zero.
    QCOMPARE(RigheReport::RigaReport(d, Euro).mid(21, 7), QStringLiteral("  0,500"));
    const QStringList summary = RigheReport::Riepilogo(d, Euro);
    QCOMPARE(summary.at(15), QStringLiteral("   V.R.N.").leftJustified(30) + QStringLiteral(",500").rightJustified(16));
    QVERIFY(summary.at(29).endsWith(QStringLiteral("---------------------- = ,500")));
}

// The tests build no application object; they use only strings and dates.
QTEST_APPLESS_MAIN(TstRigheReport)
#include "tst_righereport.moc"
