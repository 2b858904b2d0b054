/*
 * Checks AmortisationPlan::PianoAmm, which turns the loan's boxes into the text lines of an
 * amortisation plan, the formatted instalment and totals, and the working values left in a Valori.
 * Short loans are compared line by line with texts built here by r and row. Longer ones are
 * compared with ReferenceWalk::piano, which rewrites the totals after every row. Plans of 32767
 * instalments are compared with a SHA-256 digest of all their lines. rigaRata is also checked
 * against its pieces formatted by NumberFormat and aligned by LoanHelpers::Tabulasin.
 */
#include "ReferenceWalk.h"
#include "common/NumberFormat.h"
#include "common/StepFailure.h"
#include "loan/AmortisationPlan.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// Pads on the left to the given width; rightJustified does not cut longer text by default, so a
// value wider than its column stays whole.
QString r(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

// One row as the plan writes it, from its column texts.
QString row(int k, const QString &date, const QString &interest, const QString &principal, const QString &charge,
            const QString &instalment, const QString &residual)
{
    // The widths 5 + 3 + 1 + 10 + 2 + 12 + 1 + 12 + 1 + 7 + 1 + 12 + 1 + 13 add up to 81
    // characters, the length each instalment row is checked for.
    return QStringLiteral("     ") + r(QString::number(k), 3) + QLatin1Char(' ') + date + QStringLiteral("  ")
        + r(interest, 12) + QLatin1Char(' ') + r(principal, 12) + QLatin1Char(' ') + r(charge, 7) + QLatin1Char(' ')
        + r(instalment, 12) + QLatin1Char(' ') + r(residual, 13);
}

// Boxes for a loan starting 15/03/2011 with no initial charge, so with one month between
// instalments the first falls due on 15/04/2011.
AmortisationPlan::Caselle loan(const QString &importo, const QString &numRate, const QString &tasso,
                               const QString &spesaM = QStringLiteral("0"))
{
    AmortisationPlan::Caselle c;
    c.importo = importo;
    c.numRate = numRate;
    c.tasso = tasso;
    c.data = QStringLiteral("15/03/2011");
    c.spesaUT = QStringLiteral("0");
    c.spesaM = spesaM;
    return c;
}

} // namespace

class TstAmortisationPlan : public QObject
{
    Q_OBJECT
private slots:
    void shortLoanRowByRow();
    void chargePerInstalment();
    void twentyYears();
    void centsCarriedForward();
    void notADate();
    void chargesThatAreNotNumbers();
    void chargeTooLargeForCents();
    void countThatIsNotACount_data();
    void countThatIsNotACount();
    void sameAsRewritingTheTotalsAfterEveryRow_data();
    void sameAsRewritingTheTotalsAfterEveryRow();
    void rowAsItsPiecesWrittenOneByOne_data();
    void rowAsItsPiecesWrittenOneByOne();
    void longPlansKeepTheirText_data();
    void longPlansKeepTheirText();
};

void TstAmortisationPlan::shortLoanRowByRow()
{
    AmortisationPlan::Valori v;
    // One month between instalments and 12 a year: 12 % a year gives 1 % a period, so the first
    // interest part is 1.000 × 0,01 = 10,00 and the principal part is 256,28 − 10,00 = 246,28.
    const auto p = AmortisationPlan::PianoAmm(loan("1.000,00", "4", "12"), 1, 12, v);
    QVERIFY(p.costruito);
    // Eleven header lines, indices 0 to 10, come before the rows; the interest total 25,12 is
    // 10,00 + 7,54 + 5,05 + 2,53, and the general total adds it to the 1.000 lent.
    const QStringList expected = {
        " ",
        "                      PIANO D'AMMORTAMENTO IN EURO",
        "                      ============================",
        " ",
        "     IMPORTO MUTUO          : " + r("1.000,00", 16) + "   NUMERO RATE   : " + r("4", 3),
        "     RATA FISSA             : " + r("256,28", 16) + "   TASSO ANNUALE : " + r("12,000", 13),
        "     TOTALE QUOTA INTERESSI : " + r("25,12", 16) + "   TOTALE SPESE  : " + r("0,00", 12),
        "     TOTALE GENERALE        : " + r("1.025,12", 16) + "   SPESE INIZIALI: " + r("0,00", 12),
        " ",
        "     N.   SCADENZA   Q.INTERESSI   Q.CAPITALE    SPESE   TOTALE RATA   DEB.RESIDUO   ",
        "     --- ---------- ------------- ------------ -------- ------------- ------------- ",
        row(1, "15/04/2011", "10,00", "246,28", "0,00", "256,28", "753,72"),
        row(2, "15/05/2011", "7,54", "248,74", "0,00", "256,28", "504,98"),
        row(3, "15/06/2011", "5,05", "251,23", "0,00", "256,28", "253,75"),
        row(4, "15/07/2011", "2,53", "253,75", "0,00", "256,28", "0,00"),
    };
    QCOMPARE(p.righe, expected);
    // Only the instalment rows, from index 11 on, are held to the 81 characters that row builds.
    for (int k = 11; k < p.righe.size(); ++k)
        QCOMPARE(p.righe.at(k).size(), 81);
    QCOMPARE(p.rata, QStringLiteral("256,28"));
    QCOMPARE(p.totMutuo, QStringLiteral("1.025,12"));
    QCOMPARE(p.totInteressi, QStringLiteral("25,12"));
    QCOMPARE(p.totSpese, QStringLiteral("0,00"));
    // v keeps what the last row left: the typed rate, the period rate 0,01 that gave the first
    // row's 10,00, and the whole amount repaid.
    QCOMPARE(v.Tasso, 12.0);
    QCOMPARE(v.TassoPeriodo, 0.01);
    QCOMPARE(v.CapitaleRimborsato, 1000.0);
}

void TstAmortisationPlan::chargePerInstalment()
{
    AmortisationPlan::Valori v;
    // A charge of 2 per instalment and 1.000 up front: the instalment grows to 256,28 + 2 = 258,28
    // and the charges total 4 × 2 = 8,00, while the loan total 1.025,12 leaves both out and the
    // initial charge shows only beside the general total.
    auto c = loan("1.000,00", "4", "12", "2");
    c.spesaUT = QStringLiteral("1.000");
    const auto p = AmortisationPlan::PianoAmm(c, 1, 12, v);
    QCOMPARE(p.rata, QStringLiteral("258,28"));
    // Characters 30 to 45 are the 16-wide value field after the 30-character label "     RATA
    // FISSA             : ".
    QCOMPARE(p.righe.at(5).mid(30, 16), r("258,28", 16));
    QCOMPARE(p.righe.at(6), "     TOTALE QUOTA INTERESSI : " + r("25,12", 16) + "   TOTALE SPESE  : " + r("8,00", 12));
    QCOMPARE(p.righe.at(7), "     TOTALE GENERALE        : " + r("1.025,12", 16) + "   SPESE INIZIALI: " + r("1.000,00", 12));
    QCOMPARE(p.righe.at(11), row(1, "15/04/2011", "10,00", "246,28", "2,00", "258,28", "753,72"));
    QCOMPARE(p.righe.at(14), row(4, "15/07/2011", "2,53", "253,75", "2,00", "258,28", "0,00"));
    QCOMPARE(p.totSpese, QStringLiteral("8,00"));
    QCOMPARE(p.totMutuo, QStringLiteral("1.025,12"));
}

void TstAmortisationPlan::twentyYears()
{
    AmortisationPlan::Valori v;
    const auto p = AmortisationPlan::PianoAmm(loan("100.000,00", "240", "5"), 1, 12, v);
    QCOMPARE(p.righe.size(), 11 + 240);
    QCOMPARE(p.rata, QStringLiteral("659,96"));
    QCOMPARE(p.righe.at(4), "     IMPORTO MUTUO          : " + r("100.000,00", 16) + "   NUMERO RATE   : 240");
    QCOMPARE(p.righe.at(5), "     RATA FISSA             : " + r("659,96", 16) + "   TASSO ANNUALE : " + r("5,000", 13));
    QCOMPARE(p.righe.at(11), row(1, "15/04/2011", "416,67", "243,29", "0,00", "659,96", "99.756,71"));
    QCOMPARE(p.righe.at(12), row(2, "15/05/2011", "415,65", "244,31", "0,00", "659,96", "99.512,40"));
    // Row 239 falls on 15/02/2031, 239 months after the start date, and the last row leaves a
    // residual of 0,00.
    QCOMPARE(p.righe.at(249), row(239, "15/02/2031", "5,46", "654,50", "0,00", "659,96", "655,49"));
    QCOMPARE(p.righe.at(250), row(240, "15/03/2031", "4,47", "655,49", "0,00", "659,96", "0,00"));
    QCOMPARE(p.totInteressi, QStringLiteral("58.390,41"));
    QCOMPARE(p.totMutuo, QStringLiteral("158.390,41"));
    QCOMPARE(p.righe.at(7), "     TOTALE GENERALE        : " + r("158.390,41", 16) + "   SPESE INIZIALI: " + r("0,00", 12));
    // Rounded to cents, the amount repaid after the last row is the whole 100.000.
    QCOMPARE(LoanHelpers::ArrEuro(v.CapitaleRimborsato), 100000.0);
}

void TstAmortisationPlan::centsCarriedForward()
{
    // 1.000 in 5 monthly instalments at 10 %: the interest parts lose
    // 0,0033, 0,0042 and 0,0013 to rounding; the fourth one loses 0,0048
    // more, the remainder passes 0,01 and one cent goes back into it.
    AmortisationPlan::Valori v;
    const auto p = AmortisationPlan::PianoAmm(loan("1.000,00", "5", "10"), 1, 12, v);
    QCOMPARE(p.righe.at(11), row(1, "15/04/2011", "8,33", "196,70", "0,00", "205,03", "803,30"));
    QCOMPARE(p.righe.at(12), row(2, "15/05/2011", "6,69", "198,34", "0,00", "205,03", "604,96"));
    QCOMPARE(p.righe.at(13), row(3, "15/06/2011", "5,04", "199,99", "0,00", "205,03", "404,97"));
    // The fourth interest 404,97 × 0,10 / 12 = 3,37475 rounds to 3,37; the parts lost so far now
    // sum to about 0,0136, above 0,01, so 3,38 is shown and about 0,0036 is carried on.
    QCOMPARE(p.righe.at(14), row(4, "15/07/2011", "3,38", "201,65", "0,00", "205,03", "203,32"));
    // The last interest is what the instalment leaves after the remaining 203,32: 205,03 − 203,32
    // = 1,71.
    QCOMPARE(p.righe.at(15), row(5, "15/08/2011", "1,71", "203,32", "0,00", "205,03", "0,00"));
}

void TstAmortisationPlan::notADate()
{
    AmortisationPlan::Valori v;
    auto c = loan("1.000,00", "4", "12");
    // The date 1/4/2011 is expected to be refused, so no line and none of the texts come back.
    c.data = QStringLiteral("1/4/2011");
    const auto p = AmortisationPlan::PianoAmm(c, 1, 12, v);
    QVERIFY(!p.costruito);
    QVERIFY(p.righe.isEmpty());
    QVERIFY(!p.rata && !p.totMutuo && !p.totInteressi && !p.totSpese);
}

void TstAmortisationPlan::chargesThatAreNotNumbers()
{
    AmortisationPlan::Valori v;
    // An emptied charge per instalment and an initial charge that is not a number both count as 0,
    // giving the plan of the first case.
    auto c = loan("1.000,00", "4", "12", QString());
    c.spesaUT = QStringLiteral("abc");
    const auto p = AmortisationPlan::PianoAmm(c, 1, 12, v);
    QCOMPARE(p.rata, QStringLiteral("256,28"));
    QCOMPARE(p.righe.at(11), row(1, "15/04/2011", "10,00", "246,28", "0,00", "256,28", "753,72"));
    QCOMPARE(p.righe.at(7), "     TOTALE GENERALE        : " + r("1.025,12", 16) + "   SPESE INIZIALI: " + r("0,00", 12));
}

void TstAmortisationPlan::chargeTooLargeForCents()
{
    // A charge that cannot be rounded to cents fails the step of every row:
    // the header and the totals are written, the rows are not.
    AmortisationPlan::Valori v;
    // 307 nines read as a finite double close to 1e307.
    const auto p = AmortisationPlan::PianoAmm(loan("1.000,00", "4", "12", QString(307, QLatin1Char('9'))), 1, 12, v);
    QVERIFY(p.costruito);
    QCOMPARE(p.righe.size(), 11);
    QCOMPARE(p.righe.at(6), "     TOTALE QUOTA INTERESSI : " + r("25,12", 16) + "   TOTALE SPESE  : " + r("0.000.000,00", 12));
    QCOMPARE(p.totInteressi, QStringLiteral("25,12"));
    // Even without rows, the amount repaid in v reaches the whole 1.000.
    QCOMPARE(v.CapitaleRimborsato, 1000.0);
}

void TstAmortisationPlan::countThatIsNotACount_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("not a number") << "abc";
    // 32767 is the longest count the other cases use; 40000, like "abc", must end in a StepFailure
    // instead of a plan.
    QTest::newRow("above 32767") << "40000";
}

void TstAmortisationPlan::countThatIsNotACount()
{
    QFETCH(QString, count);
    AmortisationPlan::Valori v;
    QVERIFY_THROWS_EXCEPTION(StepFailure, AmortisationPlan::PianoAmm(loan("1.000,00", count, "12"), 1, 12, v));
}

void TstAmortisationPlan::sameAsRewritingTheTotalsAfterEveryRow_data()
{
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("numRate");
    QTest::addColumn<QString>("tasso");
    QTest::addColumn<QString>("spesaM");
    QTest::addColumn<int>("mesi");
    // mesi is the months between instalments and 12 / mesi the instalments a year, so 1, 3 and 12
    // give 12, 4 and 1.
    QTest::newRow("20 years") << "100.000,00" << "240" << "5" << "0" << 1;
    QTest::newRow("quarterly with charges") << "35.500,50" << "40" << "7,25" << "3,5" << 3;
    QTest::newRow("yearly") << "12.345,67" << "15" << "3,125" << "0" << 12;
    QTest::newRow("fractional count") << "10.000,00" << "24,4" << "6" << "0" << 1;
    // The longest count used, with a charge on each instalment.
    QTest::newRow("32767 monthly") << "5.000.000,00" << "32767" << "4" << "1" << 1;
}

void TstAmortisationPlan::sameAsRewritingTheTotalsAfterEveryRow()
{
    QFETCH(QString, importo);
    QFETCH(QString, numRate);
    QFETCH(QString, tasso);
    QFETCH(QString, spesaM);
    QFETCH(int, mesi);
    auto c = loan(importo, numRate, tasso, spesaM);
    // An initial charge, so the general total line that shows it is compared too.
    c.spesaUT = QStringLiteral("250");
    AmortisationPlan::Valori v1;
    AmortisationPlan::Valori v2;
    const auto p = AmortisationPlan::PianoAmm(c, mesi, 12 / mesi, v1);
    // Same boxes but a separate Valori, so the working values of each can be compared, down to the
    // exact double of the amount repaid.
    const auto ref = ReferenceWalk::piano(c, mesi, 12 / mesi, v2);
    QCOMPARE(p.righe, ref.righe);
    QCOMPARE(p.rata, ref.rata);
    QCOMPARE(p.totMutuo, ref.totMutuo);
    QCOMPARE(p.totInteressi, ref.totInteressi);
    QCOMPARE(p.totSpese, ref.totSpese);
    QCOMPARE(v1.CapitaleRimborsato, v2.CapitaleRimborsato);
}

void TstAmortisationPlan::rowAsItsPiecesWrittenOneByOne_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QDate>("scadenza");
    QTest::addColumn<double>("interessi");
    QTest::addColumn<double>("capitale");
    QTest::addColumn<double>("spesa");
    QTest::addColumn<double>("totale");
    QTest::addColumn<double>("residuo");
    // The rows reach the edges of the row's fields: counts of more than three digits, amounts too
    // wide for their column, negative parts, five-digit years, year one and a year before it.
    QTest::newRow("first") << 1 << QDate(2011, 4, 15) << 416.6666 << 243.29 << 0.0 << 659.96 << 99756.714;
    QTest::newRow("three digits") << 999 << QDate(2094, 12, 31) << 0.005 << 1.0 << 2.0 << 3.0 << 0.004;
    // 32767 appears as 767 in the three-wide count column, as in the last rows of the long plans
    // below.
    QTest::newRow("count cut to its last three digits") << 32767 << QDate(4741, 10, 15) << 4983333.333
                                                        << 5000000.0 << 2.0 << 16668.67 << 0.0;
    QTest::newRow("ten millions lose their first digit") << 1000 << QDate(2100, 1, 1) << 12345678.9 << 98765432.1
                                                         << 1234567.0 << 12345678.91 << 123456789012.0;
    QTest::newRow("negative parts") << 7 << QDate(2011, 2, 28) << -0.125 << -1234.565 << -0.004 << -1.0 << -0.5;
    QTest::newRow("five-digit year") << 766 << QDate(34777, 1, 31) << 200000.0 << 0.0 << 2.0 << 200002.0
                                     << 5000000.0;
    QTest::newRow("year one") << 5 << QDate(1, 6, 1) << 1.0 << 1.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("before Christ") << 5 << QDate(-3, 6, 1) << 1.0 << 1.0 << 1.0 << 1.0 << 1.0;
}

// A row written in one go is the row of its pieces, each written apart and
// right-aligned by Tabulasin, as the plan has always shown it.
void TstAmortisationPlan::rowAsItsPiecesWrittenOneByOne()
{
    QFETCH(int, k);
    QFETCH(QDate, scadenza);
    QFETCH(double, interessi);
    QFETCH(double, capitale);
    QFETCH(double, spesa);
    QFETCH(double, totale);
    QFETCH(double, residuo);
    using H = LoanHelpers;
    const QString euro = QStringLiteral("#,#0.00");
    // Interest, principal, charge and residual are rounded to cents before formatting, while the
    // instalment total is formatted as given.
    const QString expected = QStringLiteral("     ") + H::Tabulasin(QString::number(k), 3) + QLatin1Char(' ')
        + scadenza.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ")
        + H::Tabulasin(NumberFormat::format(H::ArrEuro(interessi), euro), 12) + QLatin1Char(' ')
        + H::Tabulasin(NumberFormat::format(H::ArrEuro(capitale), euro), 12) + QLatin1Char(' ')
        + H::Tabulasin(NumberFormat::format(H::ArrEuro(spesa), euro), 7) + QLatin1Char(' ')
        + H::Tabulasin(NumberFormat::format(totale, euro), 12) + QLatin1Char(' ')
        + H::Tabulasin(NumberFormat::format(H::ArrEuro(residuo), euro), 13);
    QCOMPARE(AmortisationPlan::rigaRata(k, scadenza, interessi, capitale, spesa, totale, residuo), expected);
}

void TstAmortisationPlan::longPlansKeepTheirText_data()
{
    QTest::addColumn<AmortisationPlan::Caselle>("caselle");
    QTest::addColumn<int>("mesi");
    QTest::addColumn<QByteArray>("sha256");
    QTest::addColumn<QString>("lastRow");
    // Boxes of a 32767-instalment plan; only the amount, rate, start date and charges differ
    // between rows.
    auto c = [](const char *importo, const char *tasso, const char *data, const char *spesaUT, const char *spesaM) {
        AmortisationPlan::Caselle c;
        c.importo = QString::fromLatin1(importo);
        c.numRate = QStringLiteral("32767");
        c.tasso = QString::fromLatin1(tasso);
        c.data = QString::fromLatin1(data);
        c.spesaUT = QString::fromLatin1(spesaUT);
        c.spesaM = QString::fromLatin1(spesaM);
        return c;
    };
    // 32767 months are 2730 years and 7 months, so the last monthly instalment from 15/03/2011
    // falls on 15/10/4741.
    QTest::newRow("monthly") << c("5.000.000,00", "4", "15/03/2011", "20.000", "2") << 1
                             << QByteArray("e518f225965c2666e88cf67971af292bf5fb939122d47703b56a5cfc17c9652c")
                             << "     767 15/10/4741  4.983.333,33 5.000.000,00    2,00    16.668,67          0,00";
    // 32767 yearly instalments from 31/01/2011 end in the year 2011 + 32767 = 34778.
    QTest::newRow("yearly from 31 January") << c("5.000.000,00", "4", "31/01/2011", "20.000", "2") << 12
                                            << QByteArray("b062f08ce27848d53ed9f7038099460e31e89ceb5979e65fc4d1183a3596d0e8")
                                            << "     767 31/01/34778  4.800.000,00 5.000.000,00    2,00   200.002,00          0,00";
    // 32767 quarters are 98301 months, that is 8191 years and 9 months, moving 29/02/2012 to
    // 29/11/10203.
    QTest::newRow("quarterly from 29 February") << c("123.456.789,00", "9,5", "29/02/2012", "0", "0") << 3
                                                 << QByteArray("7e762797b2969819b5b6d38f9a9b88823a9ad733e8bc38b0e6e762b83a9fc733")
                                                 << "     767 29/11/10203  0.524.690,26 3.456.789,00    0,00 2.932.098,74          0,00";
}

// Plans of 32767 instalments, every line as the plan wrote it before it was
// made faster (the digest of all lines, one after the other with a line
// feed each, in UTF-8).
void TstAmortisationPlan::longPlansKeepTheirText()
{
    QFETCH(AmortisationPlan::Caselle, caselle);
    QFETCH(int, mesi);
    QFETCH(QByteArray, sha256);
    QFETCH(QString, lastRow);
    AmortisationPlan::Valori v;
    const auto p = AmortisationPlan::PianoAmm(caselle, mesi, 12 / mesi, v);
    QCOMPARE(p.righe.size(), 11 + 32767);
    QCOMPARE(p.righe.last(), lastRow);
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &l : p.righe) {
        h.addData(l.toUtf8());
        h.addData("\n");
    }
    // toHex gives lowercase hex digits, the form the digests are written in.
    QCOMPARE(h.result().toHex(), sha256);
}

QTEST_GUILESS_MAIN(TstAmortisationPlan)
#include "tst_amortisationplan.moc"
