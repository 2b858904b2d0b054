/*
 * Tests SceltaSoglia::applica, which picks the threshold rate of a calculation from a grid of
 * threshold and average boxes. It chooses by the start date's quarter, the account category and
 * the bracket of the credit line, then writes the threshold and the excess of the rate over it. It
 * returns an empty text on success and a message otherwise, leaving threshold and excess empty.
 * The tests build one grid whose boxes name their own quarter and bracket, so the chosen box can
 * be read straight from the result. A set of flags tells which quarters the rate lookup found.
 */
#include "calculation/ContoCorrenteDati.h"
#include "calculation/SceltaSoglia.h"

#include <QtTest>

// The grid's threshold boxes hold "<quarter><bracket>": TU2b is 22, TU4c 43;
// each average box two thirds of its threshold.
class TstSceltaSoglia : public QObject
{
    Q_OBJECT
private slots:
    void bracket_data();
    void bracket();
    void quarterWithoutRecord_data();
    void quarterWithoutRecord();
    void noCategoryGivesNoThreshold();
    void noStartDateGivesNoThreshold();
    void thresholdBoxNotANumber();
    void zeroIsNoRate_data();
    void zeroIsNoRate();
    void excess_data();
    void excess();

private:
    // All four quarters are marked as found in the rate table.
    static constexpr GrigliaTassi::Trovati tutti{true, true, true, true};
    static ContoCorrenteDati griglia();
    // The category of the category list's item at `indice` (-1: none).
    static CategoriaConto voce(int indice);
};

// TU[f][q] holds 10 x (q + 1) + f + 1, for bracket f of quarter q: bracket index 1 of the third
// quarter gives 32. TS is that value over 1,5 written with a comma, so no average is zero.
ContoCorrenteDati TstSceltaSoglia::griglia()
{
    ContoCorrenteDati d;
    for (int f = 0; f < 3; ++f) {
        for (int q = 0; q < 4; ++q) {
            const int soglia = 10 * (q + 1) + f + 1;
            d.TU[std::size_t(f)][std::size_t(q)] = QString::number(soglia);
            d.TS[std::size_t(f)][std::size_t(q)] = QString::number(soglia / 1.5).replace('.', ',');
        }
    }
    // A rate below every grid threshold, which leaves no excess.
    d.VrnTXT = "1,000";
    return d;
}

CategoriaConto TstSceltaSoglia::voce(int indice)
{
    // QList::value returns a default-built item for an index outside the list, such as -1.
    return ElencoCategorie::categoria(ElencoCategorie::voci().value(indice));
}

void TstSceltaSoglia::bracket_data()
{
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<int>("categoria");
    QTest::addColumn<bool>("lira");
    QTest::addColumn<QString>("acc");
    QTest::addColumn<QString>("soglia");

    const QDate apr11(2011, 4, 1);
    const QDate oct11(2011, 10, 1);
    // Index 0 is the current account, 1 no credit line and 2 advances, as the rows name them. The
    // current account splits at 5.000 euro or 10.000.000 lire, and the split value itself goes to
    // the upper bracket.
    QTest::newRow("current account euro below 5.000") << apr11 << 0 << false << "4.999,99" << "21";
    QTest::newRow("current account euro 5.000") << apr11 << 0 << false << "5.000,00" << "22";
    QTest::newRow("current account lire 10.000.000") << apr11 << 0 << true << "10.000.000" << "22";
    QTest::newRow("current account lire below") << apr11 << 0 << true << "9.999.999" << "21";
    // Without a credit line, the split falls at 1.500 euro or 2.904.405 lire.
    QTest::newRow("no credit line lire 2.904.405") << oct11 << 1 << true << "2.904.405" << "42";
    QTest::newRow("no credit line lire 2.904.404") << oct11 << 1 << true << "2.904.404" << "41";
    QTest::newRow("no credit line euro 1.500") << oct11 << 1 << false << "1.500" << "42";
    QTest::newRow("no credit line euro below") << oct11 << 1 << false << "1.499,99" << "41";
    // Advances have three brackets, split at 5.000 and 100.000 euro, or at 10.000.000 and
    // 193.627.000 lire.
    QTest::newRow("advances euro 4.999,99") << apr11 << 2 << false << "4.999,99" << "21";
    QTest::newRow("advances euro 5.000") << apr11 << 2 << false << "5.000" << "22";
    QTest::newRow("advances euro 99.999,99") << apr11 << 2 << false << "99.999,99" << "22";
    QTest::newRow("advances euro 100.000") << apr11 << 2 << false << "100.000" << "23";
    QTest::newRow("advances lire 9.999.999") << apr11 << 2 << true << "9.999.999" << "21";
    QTest::newRow("advances lire 10.000.000") << apr11 << 2 << true << "10.000.000" << "22";
    QTest::newRow("advances lire 193.626.999") << apr11 << 2 << true << "193.626.999" << "22";
    QTest::newRow("advances lire 193.627.000") << apr11 << 2 << true << "193.627.000" << "23";
    // Before 2010 every category has two brackets split at 5.000 euro or 10.000.000 lire. So
    // 200.000 of advances falls in bracket 2 and 2.000 without a credit line in bracket 1. The
    // start date decides: 31 December 2009 against 1 January 2010.
    QTest::newRow("advances before 2010 has two brackets") << QDate(2009, 10, 1) << 2 << false << "200.000" << "42";
    QTest::newRow("no credit line from 1 January 2010") << QDate(2010, 1, 1) << 1 << false << "2.000" << "12";
    QTest::newRow("no credit line on 31 December 2009") << QDate(2009, 12, 31) << 1 << false << "2.000" << "41";
    QTest::newRow("before 2010 lire") << QDate(2009, 2, 1) << 1 << true << "10.000.000" << "12";
    QTest::newRow("before 2010 lire below") << QDate(2009, 2, 1) << 0 << true << "9.999.999" << "11";
    QTest::newRow("before 2010 euro 5.000") << QDate(2009, 7, 1) << 0 << false << "5.000,00" << "32";
    QTest::newRow("before 2010 euro below") << QDate(2009, 7, 1) << 2 << false << "4.999,99" << "31";
    // An empty credit line gives bracket 1 for a two-bracket category, but bracket 3 for advances,
    // in euro or in lire.
    QTest::newRow("empty amount, two brackets: the first") << apr11 << 0 << false << "" << "21";
    QTest::newRow("empty amount, advances: the third") << apr11 << 2 << false << "" << "23";
    QTest::newRow("empty amount, advances in lire") << QDate(2011, 9, 30) << 2 << true << "" << "33";
}

void TstSceltaSoglia::bracket()
{
    QFETCH(QDate, dal);
    QFETCH(int, categoria);
    QFETCH(bool, lira);
    QFETCH(QString, acc);
    QFETCH(QString, soglia);
    ContoCorrenteDati d = griglia();
    d.dal = dal;
    d.categoria = voce(categoria);
    d.lira = lira;
    d.euro = !lira;
    d.Acc = acc;
    // Success returns no message, and the threshold is the grid's text as it stands.
    QVERIFY(SceltaSoglia::applica(d, tutti).isEmpty());
    QCOMPARE(d.soglia, soglia);
}

// The threshold of the start date's quarter comes from a rate record or is
// not given: the grid's "0" of a quarter that the lookup did not find is no
// threshold, whatever the other quarters hold.
void TstSceltaSoglia::quarterWithoutRecord_data()
{
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("first quarter 2010")
        << QDate(2010, 1, 1) << 0
        << "La tabella dei tassi non contiene il 1° trimestre 2010: tasso soglia e supero non sono calcolati.";
    QTest::newRow("third quarter 2012, advances")
        << QDate(2012, 9, 30) << 2
        << "La tabella dei tassi non contiene il 3° trimestre 2012: tasso soglia e supero non sono calcolati.";
}

void TstSceltaSoglia::quarterWithoutRecord()
{
    QFETCH(QDate, dal);
    QFETCH(int, categoria);
    QFETCH(QString, messaggio);
    ContoCorrenteDati d = griglia();
    d.dal = dal;
    d.categoria = voce(categoria);
    d.Acc = "200.000";
    d.VrnTXT = "10,027";
    GrigliaTassi::Trovati trovati = tutti;
    // The start date's quarter index is (month - 1) / 3, so September gives 2; only that flag is
    // cleared.
    trovati[std::size_t((dal.month() - 1) / 3)] = false;
    // The message numbers the quarter from 1 and names the year. Threshold and excess are emptied
    // even though the grid box holds a number.
    QCOMPARE(SceltaSoglia::applica(d, trovati), messaggio);
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
}

void TstSceltaSoglia::noCategoryGivesNoThreshold()
{
    ContoCorrenteDati d = griglia();
    d.dal = QDate(2011, 1, 1);
    // Without a category no bracket can be chosen, whatever the dates and amounts.
    d.categoria = CategoriaConto::Nessuna;
    d.VrnTXT = "18,234";
    QCOMPARE(SceltaSoglia::applica(d, tutti),
             QStringLiteral("La tabella dei tassi non ha tassi per la categoria di conto e l'accordato scelti: tasso "
                            "soglia e supero non sono calcolati."));
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
}

void TstSceltaSoglia::noStartDateGivesNoThreshold()
{
    ContoCorrenteDati d = griglia();
    // An invalid date has no quarter to look up.
    d.dal = QDate();
    d.categoria = CategoriaConto::ContoCorrente;
    d.euro = true;
    d.Acc = "100,00";
    QCOMPARE(SceltaSoglia::applica(d, tutti), SceltaSoglia::messaggioDataMancante());
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
}

// A bracket the category lacks ("NN" in the box): no threshold.
void TstSceltaSoglia::thresholdBoxNotANumber()
{
    ContoCorrenteDati d = griglia();
    d.dal = QDate(2011, 1, 1);
    d.categoria = CategoriaConto::Anticipi;
    d.Acc = "200.000";
    // 200.000 of advances falls in bracket 3 of the first quarter, which is the box set here.
    d.TU[2][0] = "NN";
    QCOMPARE(SceltaSoglia::applica(d, tutti), SceltaSoglia::messaggioScaglioneMancante());
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
}

// An average of 0 in the bracket that applies (a period typed for other
// categories only, or a class the period did not have), or a threshold of
// 0: no rate, so no threshold and no excess, whatever the other brackets
// and quarters hold.
void TstSceltaSoglia::zeroIsNoRate_data()
{
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("acc");
    QTest::addColumn<QString>("medio");
    QTest::addColumn<QString>("soglia");
    QTest::newRow("record with threshold 0") << 0 << "1.000" << "8,2" << "0";
    QTest::newRow("average 0, old rule") << 0 << "1.000" << "0" << "0";
    QTest::newRow("average 0, new rule") << 0 << "1.000" << "0" << "4";
    QTest::newRow("advances bracket 3, average 0") << 2 << "200.000" << "0" << "4";
    QTest::newRow("advances bracket 3, average 0,0") << 2 << "200.000" << "0,0" << "0";
}

void TstSceltaSoglia::zeroIsNoRate()
{
    QFETCH(int, categoria);
    QFETCH(QString, acc);
    QFETCH(QString, medio);
    QFETCH(QString, soglia);
    ContoCorrenteDati d = griglia();
    // 1 July 2012 is in the third quarter, index 2. 1.000 on the current account is bracket 1 and
    // 200.000 of advances is bracket 3, which picks the grid row changed below.
    d.dal = QDate(2012, 7, 1);
    d.categoria = voce(categoria);
    d.Acc = acc;
    const std::size_t fascia = categoria == 2 ? 2 : 0;
    d.TS[fascia][2] = medio;
    d.TU[fascia][2] = soglia;
    d.VrnTXT = "12,345";
    // A zero threshold or a zero average, written 0 or 0,0, each give the missing-bracket message.
    QCOMPARE(SceltaSoglia::applica(d, tutti), SceltaSoglia::messaggioScaglioneMancante());
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
}

void TstSceltaSoglia::excess_data()
{
    QTest::addColumn<QString>("tasso");
    QTest::addColumn<QString>("griglia");
    QTest::addColumn<QString>("soglia");
    QTest::addColumn<QString>("supero");
    // The excess is rate minus threshold as a double written with a comma and no rounding: 18,234
    // - 17,8 leaves 0,434000000000001. An equal, lower or non-numeric rate gives an empty excess,
    // not 0.
    QTest::newRow("above") << "18,234" << "17,8" << "17,8" << "0,434000000000001";
    QTest::newRow("equal") << "17,800" << "17,8" << "17,8" << "";
    QTest::newRow("below") << "12,000" << "17,8" << "17,8" << "";
    QTest::newRow("not a number") << "" << "17,8" << "17,8" << "";
}

void TstSceltaSoglia::excess()
{
    QFETCH(QString, tasso);
    QFETCH(QString, griglia);
    QFETCH(QString, soglia);
    QFETCH(QString, supero);
    ContoCorrenteDati d = TstSceltaSoglia::griglia();
    d.dal = QDate(2011, 1, 1);
    d.categoria = CategoriaConto::ContoCorrente;
    d.TU[0][0] = griglia;
    d.VrnTXT = tasso;
    QVERIFY(SceltaSoglia::applica(d, tutti).isEmpty());
    // The threshold is copied from the box as typed, 17,8, with no padding to three decimals.
    QCOMPARE(d.soglia, soglia);
    QCOMPARE(d.Diff, supero);
}

QTEST_GUILESS_MAIN(TstSceltaSoglia)
#include "tst_sceltasoglia.moc"
