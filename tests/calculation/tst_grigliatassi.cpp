/*
 * Tests how GrigliaTassi turns the RateTable singleton's quarterly averages into the TS rate grid,
 * the TU threshold grid (three brackets by four quarters) and the yearly means TSM, TUM, TSM2 and
 * TUM2 of a ContoCorrenteDati. The tests also cover the threshold rule GrigliaTassi::usura and the
 * quarter keys. Each test appends records to the shared table through aggiungi and then calls
 * compila. compila returns one found flag per quarter. init clears the table before every slot, so
 * records never carry over from one test to the next.
 */
#include "calculation/ContoCorrenteDati.h"
#include "calculation/GrigliaTassi.h"
#include "common/NumberFormat.h"
#include "rates/RateTable.h"

#include <QtTest>

class TstGrigliaTassi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void usura_data();
    void usura();
    void usuraReplacesItsArgument();
    void quarterKeys();
    void fullYearCurrentAccount();
    void categoriesAndFields_data();
    void categoriesAndFields();
    void halfYearMeans();
    void zeroAverageHasNoThreshold_data();
    void zeroAverageHasNoThreshold();
    void meansOverAveragesInExponentForm_data();
    void meansOverAveragesInExponentForm();
    void thirdBracketResetWithTheOthers();
    void highestIndexWins();
    void unknownCategoryFillsNothing();
    void resetIncludesThirdBracket();
    void countAboveTableSize();

private:
    // Fills the eight averages as base+0.1 to base+0.8, so a grid value shows which field it came
    // from: with base 10, Medio3 reads 10.3.
    static RecTassi periodo(const QString &key, float base);
    // NumTassi is raised before the write, so the first record goes to index 1 and compila must
    // search up to and including NumTassi.
    void aggiungi(const RecTassi &r);
    // The category is parsed from text, so an unmatched name gives a category that compila fills
    // nothing for.
    static ContoCorrenteDati dati(const QString &categoria, const QDate &dal);
    RateTable &t() { return RateTable::instance(); }
};

// QtTest calls init before each test slot. Resetting the singleton here keeps one test's records
// out of the next.
void TstGrigliaTassi::init()
{
    t().reset();
}

RecTassi TstGrigliaTassi::periodo(const QString &key, float base)
{
    RecTassi r;
    r.setPeriodo(key);
    r.Medio1 = base + 0.1f;
    r.Medio2 = base + 0.2f;
    r.Medio3 = base + 0.3f;
    r.Medio4 = base + 0.4f;
    r.Medio5 = base + 0.5f;
    r.Medio6 = base + 0.6f;
    r.Medio7 = base + 0.7f;
    r.Medio8 = base + 0.8f;
    r.Soglia1 = 99; // never read: thresholds come from the averages
    return r;
}

void TstGrigliaTassi::aggiungi(const RecTassi &r)
{
    ++t().NumTassi;
    t().TabTassi[std::size_t(t().NumTassi)] = r;
}

ContoCorrenteDati TstGrigliaTassi::dati(const QString &categoria, const QDate &dal)
{
    ContoCorrenteDati d;
    d.categoria = ElencoCategorie::categoria(categoria);
    d.dal = dal;
    return d;
}

void TstGrigliaTassi::usura_data()
{
    QTest::addColumn<float>("medio");
    QTest::addColumn<bool>("nuova");
    QTest::addColumn<QString>("soglia");
    // The old rule is 1.5 times the average: 12.5 gives 18.75.
    QTest::newRow("old 12.5") << 12.5f << false << "18,75";
    // 11.87f widens to just under 11.87, so 1.5 times it falls just under 17.805 and rounds to
    // 17.80, printed without the trailing zero.
    QTest::newRow("old stored 11.87 stays below the half") << 11.87f << false << "17,8";
    QTest::newRow("old stored 13.35") << 13.35f << false << "20,03";
    // The new rule is 1.25 times the average plus 4: 15.625 + 4 = 19.625, which rounds up to
    // 19.63.
    QTest::newRow("new 12.5, the half goes up") << 12.5f << true << "19,63";
    QTest::newRow("new stored 15.99") << 15.99f << true << "23,99";
    // 16 × 1.25 + 4 = 24, which equals the cap of 16 + 8.
    QTest::newRow("new 16, both branches") << 16.0f << true << "24";
    // 20 × 1.25 + 4 = 29, which is capped at 20 + 8 = 28.
    QTest::newRow("new 20, eight points") << 20.0f << true << "28";
    // usura itself adds 4 to a zero average; compila still shows "0" for such a quarter, as
    // zeroAverageHasNoThreshold checks.
    QTest::newRow("new 0") << 0.0f << true << "4";
    QTest::newRow("old 0") << 0.0f << false << "0";
}

void TstGrigliaTassi::usura()
{
    QFETCH(float, medio);
    QFETCH(bool, nuova);
    QFETCH(QString, soglia);
    double x = medio; // widened as the lookup does
    QCOMPARE(NumberFormat::plain(GrigliaTassi::usura(x, nuova)), soglia);
}

void TstGrigliaTassi::usuraReplacesItsArgument()
{
    // usura leaves the unrounded threshold in its argument and returns the value rounded to two
    // decimals.
    double x = 12.5;
    QCOMPARE(GrigliaTassi::usura(x, true), 19.63);
    QCOMPARE(x, 19.625);
}

void TstGrigliaTassi::quarterKeys()
{
    // Any date of 2011 yields the four keys of that year: a space, the quarter digit, then the
    // year.
    const auto k = GrigliaTassi::chiaviTrimestre(QDate(2011, 5, 15));
    QCOMPARE(k[0], QStringLiteral(" 12011"));
    QCOMPARE(k[1], QStringLiteral(" 22011"));
    QCOMPARE(k[2], QStringLiteral(" 32011"));
    QCOMPARE(k[3], QStringLiteral(" 42011"));
}

void TstGrigliaTassi::fullYearCurrentAccount()
{
    // A 2010 record must be skipped, because only the year of dal is looked up.
    aggiungi(periodo("12010", 1)); // another year
    for (int q = 1; q <= 4; ++q)
        aggiungi(periodo(QString::number(q) + "2011", float(10 * q)));
    // A July start date still fills all four quarters of the year.
    auto d = dati("Conto Corrente", QDate(2011, 7, 1));
    const GrigliaTassi::Trovati trovati = GrigliaTassi::compila(d, t());

    QCOMPARE(d.TS[0][0], QStringLiteral("10,1"));
    // The default data gives old-rule thresholds: 10.1 × 1.5 = 15.15.
    QCOMPARE(d.TU[0][0], QStringLiteral("15,15"));
    QCOMPARE(d.TS[1][0], QStringLiteral("10,2"));
    QCOMPARE(d.TU[1][0], QStringLiteral("15,3"));
    QCOMPARE(d.TS[0][3], QStringLiteral("40,1"));
    QCOMPARE(d.TU[0][3], QStringLiteral("60,15"));
    QCOMPARE(d.TS[1][3], QStringLiteral("40,2"));
    for (int q = 0; q < 4; ++q) {
        // A current account has no third bracket, so its boxes read "NN" in both grids.
        QCOMPARE(d.TS[2][std::size_t(q)], QStringLiteral("NN"));
        QCOMPARE(d.TU[2][std::size_t(q)], QStringLiteral("NN"));
    }
    // (10,1 + 20,1 + 30,1 + 40,1) / 4 in single precision
    QCOMPARE(d.TSM, QStringLiteral("25,100"));
    // The mean of the thresholds 15.15, 30.15, 45.15 and 60.15 is 37.65, printed with three
    // decimals.
    QCOMPARE(d.TUM, QStringLiteral("37,650"));
    QCOMPARE(d.TSM2, QStringLiteral("25,200"));
    QCOMPARE(d.TUM2, QStringLiteral("37,800"));
    // One flag per quarter, each true because every key of 2011 was found.
    QVERIFY((trovati == GrigliaTassi::Trovati{true, true, true, true}));
}

void TstGrigliaTassi::categoriesAndFields_data()
{
    QTest::addColumn<QString>("categoria");
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QString>("secondo");
    QTest::addColumn<QString>("terzo");
    // A current account reads Medio1 and Medio2.
    QTest::newRow("current account") << "Conto Corrente" << "10,1" << "10,2" << "NN";
    // Surrounding blanks in the name are ignored, and this category reads Medio7 and Medio8.
    QTest::newRow("without credit line, blanks ignored") << "  Conto senza affidamento " << "10,7" << "10,8" << "NN";
    // Advances read Medio3, Medio4 and Medio6 for the three brackets.
    QTest::newRow("advances") << "Conto anticipi" << "10,3" << "10,4" << "10,6";
}

void TstGrigliaTassi::categoriesAndFields()
{
    QFETCH(QString, categoria);
    QFETCH(QString, primo);
    QFETCH(QString, secondo);
    QFETCH(QString, terzo);
    aggiungi(periodo("22011", 10));
    auto d = dati(categoria, QDate(2011, 1, 1));
    GrigliaTassi::compila(d, t());
    QCOMPARE(d.TS[0][1], primo);
    QCOMPARE(d.TS[1][1], secondo);
    QCOMPARE(d.TS[2][1], terzo);
}

void TstGrigliaTassi::halfYearMeans()
{
    RecTassi a = periodo("12011", 0);
    a.Medio1 = 12.5f;
    a.Medio2 = 11.0f;
    RecTassi b = periodo("22011", 0);
    b.Medio1 = 11.87f;
    b.Medio2 = 10.0f;
    aggiungi(a);
    aggiungi(b);
    auto d = dati("Conto Corrente", QDate(2011, 1, 1));
    // A value left by an earlier call, which compila must overwrite.
    d.TS[0][2] = "7"; // an earlier calculation
    const GrigliaTassi::Trovati trovati = GrigliaTassi::compila(d, t());
    // Only the first two quarters exist, so only their flags are true.
    QVERIFY((trovati == GrigliaTassi::Trovati{true, true, false, false}));

    QCOMPARE(d.TS[0][1], QStringLiteral("11,87"));
    QCOMPARE(d.TU[0][1], QStringLiteral("17,8"));
    // The missing third quarter goes back to "0" in every grid box.
    QCOMPARE(d.TS[0][2], QStringLiteral("0"));
    QCOMPARE(d.TU[0][3], QStringLiteral("0"));
    QCOMPARE(d.TS[1][2], QStringLiteral("0"));
    // (12,5 + 11,87) / 2 and (18,75 + 17,8) / 2
    QCOMPARE(d.TSM, QStringLiteral("12,185"));
    // TUM averages the rounded thresholds 18.75 and 17.8, giving 18.275.
    QCOMPARE(d.TUM, QStringLiteral("18,275"));
    // (11 + 10) / 2 = 10.5, and TUM2 is (16.5 + 15) / 2 = 15.75.
    QCOMPARE(d.TSM2, QStringLiteral("10,500"));
    QCOMPARE(d.TUM2, QStringLiteral("15,750"));
}

// An average of 0 is no rate: its threshold shows "0" under either rule
// (not the new rule's 0 + 4), and the means leave both out.
void TstGrigliaTassi::zeroAverageHasNoThreshold_data()
{
    QTest::addColumn<bool>("nuova");
    QTest::addColumn<QString>("TUM");
    // Old rule: the single threshold is 10 × 1.5 = 15.
    QTest::newRow("old rule") << false << "15,000";
    // New rule: 10 × 1.25 + 4 = 16.5.
    QTest::newRow("new rule") << true << "16,500";
}

void TstGrigliaTassi::zeroAverageHasNoThreshold()
{
    QFETCH(bool, nuova);
    QFETCH(QString, TUM);
    RecTassi a = periodo("12011", 0);
    a.Medio1 = 10;
    RecTassi b = periodo("22011", 0);
    // Both averages of the second quarter are zero, so neither bracket of that quarter counts.
    b.Medio1 = 0;
    b.Medio2 = 0;
    aggiungi(a);
    aggiungi(b);
    auto d = dati("Conto Corrente", QDate(2011, 1, 1));
    d.nuovaNorma = nuova;
    GrigliaTassi::compila(d, t());
    QCOMPARE(d.TS[0][1], QStringLiteral("0"));
    QCOMPARE(d.TU[0][1], QStringLiteral("0"));
    QCOMPARE(d.TU[1][1], QStringLiteral("0"));
    // one average, one threshold: 10 and its threshold
    QCOMPARE(d.TSM, QStringLiteral("10,000"));
    QCOMPARE(d.TUM, TUM);
}

// A very small or very large stored average is shown in the exponent form,
// and the yearly mean still reads it.
void TstGrigliaTassi::meansOverAveragesInExponentForm_data()
{
    QTest::addColumn<float>("primo");
    QTest::addColumn<float>("secondo");
    QTest::addColumn<QString>("testoPrimo");
    QTest::addColumn<QString>("media");
    // (1.5e-5 + 12.5) / 2 rounds to 6.250 at three decimals, so the exponent text must be read
    // back correctly.
    QTest::newRow("tiny") << 1.5e-5f << 12.5f << "1,5E-05" << "6,250";
    // (3e7 + 1e7) / 2 = 2e7, and the mean is printed in full, not in exponent form.
    QTest::newRow("large") << 3e7f << 1e7f << "3E+07" << "20000000,000";
}

void TstGrigliaTassi::meansOverAveragesInExponentForm()
{
    QFETCH(float, primo);
    QFETCH(float, secondo);
    QFETCH(QString, testoPrimo);
    QFETCH(QString, media);
    RecTassi a = periodo("12011", 0);
    a.Medio1 = primo;
    RecTassi b = periodo("22011", 0);
    b.Medio1 = secondo;
    aggiungi(a);
    aggiungi(b);
    auto d = dati("Conto Corrente", QDate(2011, 1, 1));
    GrigliaTassi::compila(d, t());
    QCOMPARE(d.TS[0][0], testoPrimo);
    QCOMPARE(d.TSM, media);
}

// "Conto anticipi" computed first, then another category for a year that
// lacks its third and fourth quarters: the third bracket of those quarters
// shows "0", not the figures of the earlier calculation. The grid's own
// filling resets it; no caller has to.
void TstGrigliaTassi::thirdBracketResetWithTheOthers()
{
    for (int q = 1; q <= 4; ++q)
        aggiungi(periodo(QString::number(q) + "2011", float(10 * q)));
    aggiungi(periodo("12012", 5));
    aggiungi(periodo("22012", 6));
    auto d = dati("Conto anticipi", QDate(2011, 1, 1));
    GrigliaTassi::compila(d, t());
    // 30.6 is Medio6 of quarter 3 (base 30), left in place for the second call.
    QCOMPARE(d.TS[2][2], QStringLiteral("30,6"));

    // The same data object is reused with a new category and year, so stale boxes and means must
    // be replaced.
    d.categoria = CategoriaConto::ContoCorrente;
    d.dal = QDate(2012, 1, 1);
    d.TSM = d.TUM2 = "9";
    GrigliaTassi::compila(d, t());
    QCOMPARE(d.TS[2][0], QStringLiteral("NN"));
    QCOMPARE(d.TS[2][1], QStringLiteral("NN"));
    // Quarters 3 and 4 of 2012 are missing, so their third bracket becomes "0", not the earlier
    // 30.6.
    QCOMPARE(d.TS[2][2], QStringLiteral("0"));
    QCOMPARE(d.TU[2][3], QStringLiteral("0"));
    QCOMPARE(d.TS[0][2], QStringLiteral("0"));
    QCOMPARE(d.TU[1][3], QStringLiteral("0"));
    // (5.1 + 6.1) / 2 = 5.6, replacing the stale "9".
    QCOMPARE(d.TSM, QStringLiteral("5,600"));
    // Thresholds 5.2 × 1.5 = 7.8 and 6.2 × 1.5 = 9.3 average to 8.55.
    QCOMPARE(d.TUM2, QStringLiteral("8,550"));
}

void TstGrigliaTassi::highestIndexWins()
{
    aggiungi(periodo("32011", 10));
    // Both records share one key; the later one, at the higher index, supplies the values.
    aggiungi(periodo("32011", 20));
    auto d = dati("Conto Corrente", QDate(2011, 1, 1));
    GrigliaTassi::compila(d, t());
    QCOMPARE(d.TS[0][2], QStringLiteral("20,1"));
}

void TstGrigliaTassi::unknownCategoryFillsNothing()
{
    aggiungi(periodo("12011", 10));
    // "Conto" matches no category that compila fills, so it acts as an unknown category.
    auto d = dati("Conto", QDate(2011, 1, 1));
    d.TS[0][0] = d.TS[2][0] = "8"; // an earlier calculation
    const GrigliaTassi::Trovati trovati = GrigliaTassi::compila(d, t());
    QCOMPARE(d.TS[0][0], QStringLiteral("0"));
    QCOMPARE(d.TS[2][0], QStringLiteral("0"));
    // The mean of no rates is printed as ",000", with no leading zero.
    QCOMPARE(d.TSM, QStringLiteral(",000"));
    QVERIFY((trovati == GrigliaTassi::Trovati{false, false, false, false}));
}

// A period the table lacks: every box of the three brackets goes back to
// "0", and the means are those of no rate.
void TstGrigliaTassi::resetIncludesThirdBracket()
{
    aggiungi(periodo("12011", 10));
    auto d = dati("Conto anticipi", QDate(2012, 1, 1));
    // Every box is preset to "5" so that any box left untouched would show.
    for (auto *riga : {&d.TS, &d.TU})
        for (auto &r : *riga)
            r.fill("5");
    d.TSM = d.TUM = d.TSM2 = d.TUM2 = "5";
    const GrigliaTassi::Trovati trovati = GrigliaTassi::compila(d, t());
    QVERIFY((trovati == GrigliaTassi::Trovati{false, false, false, false}));
    for (const auto *riga : {&d.TS, &d.TU})
        for (std::size_t fascia = 0; fascia < 3; ++fascia)
            for (std::size_t q = 0; q < 4; ++q)
                QCOMPARE((*riga)[fascia][q], QStringLiteral("0"));
    for (const QString &media : {d.TSM, d.TUM, d.TSM2, d.TUM2})
        QCOMPARE(media, QStringLiteral(",000"));
}

void TstGrigliaTassi::countAboveTableSize()
{
    // The count is set to 250, beyond the table's size, while the only record sits at index 200.
    // The search still reaches and finds it.
    t().NumTassi = 250;
    t().TabTassi[200] = periodo("42011", 10);
    auto d = dati("Conto Corrente", QDate(2011, 1, 1));
    GrigliaTassi::compila(d, t());
    QCOMPARE(d.TS[0][3], QStringLiteral("10,1"));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstGrigliaTassi)
#include "tst_grigliatassi.moc"
