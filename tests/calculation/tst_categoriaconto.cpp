#include "calculation/CategoriaConto.h"
#include "calculation/ContoCorrenteDati.h"
#include "calculation/GrigliaTassi.h"
#include "calculation/SceltaSoglia.h"
#include "rates/RateTable.h"

#include <QtTest>

// Each item of the category list, by its place and its text: the category it
// stands for, the averages of the rate record that fill the grid's three
// brackets, and the bounds of the amount brackets of the threshold from 2010.
class TstCategoriaConto : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void listItem_data();
    void listItem();

private:
    // The threshold chosen for a credit amount in the first quarter of 2011,
    // with the grid's thresholds 11, 12, 13 for brackets 1, 2, 3 (averages
    // 7, 8, 9).
    static QString soglia(CategoriaConto categoria, bool lira, double accordato);
};

void TstCategoriaConto::init()
{
    RateTable::instance().reset();
}

QString TstCategoriaConto::soglia(CategoriaConto categoria, bool lira, double accordato)
{
    ContoCorrenteDati d;
    d.categoria = categoria;
    d.dal = QDate(2011, 1, 1);
    d.lira = lira;
    d.euro = !lira;
    d.Acc = QString::number(accordato, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    for (std::size_t fascia = 0; fascia < 3; ++fascia) {
        d.TS[fascia][0] = QString::number(7 + fascia);
        d.TU[fascia][0] = QString::number(11 + fascia);
    }
    SceltaSoglia::applica(d, {true, true, true, true});
    return d.soglia;
}

void TstCategoriaConto::listItem_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("voce");
    QTest::addColumn<CategoriaConto>("categoria");
    QTest::addColumn<QString>("medi");       // the three brackets of the grid
    QTest::addColumn<QList<double>>("euro"); // the bounds between brackets
    QTest::addColumn<QList<double>>("lire");
    // The record's averages Medio1 to Medio8 are 10,1 to 10,8.
    QTest::newRow("0") << 0 << "Conto Corrente" << CategoriaConto::ContoCorrente << "10,1 10,2 NN"
                       << QList<double>{5000} << QList<double>{10000000};
    QTest::newRow("1") << 1 << "Conto senza affidamento" << CategoriaConto::SenzaAffidamento << "10,7 10,8 NN"
                       << QList<double>{1500} << QList<double>{2904405};
    QTest::newRow("2") << 2 << "Conto anticipi" << CategoriaConto::Anticipi << "10,3 10,4 10,6"
                       << QList<double>{5000, 100000} << QList<double>{10000000, 193627000};
}

void TstCategoriaConto::listItem()
{
    QFETCH(int, indice);
    QFETCH(QString, voce);
    QFETCH(CategoriaConto, categoria);
    QFETCH(QString, medi);
    QFETCH(QList<double>, euro);
    QFETCH(QList<double>, lire);

    QCOMPARE(ElencoCategorie::voci().size(), 3);
    QCOMPARE(ElencoCategorie::voci().at(indice), voce);
    QVERIFY(ElencoCategorie::categoria(voce) == categoria);

    RecTassi r;
    r.setPeriodo(QStringLiteral("12011"));
    r.Medio1 = 10.1f;
    r.Medio2 = 10.2f;
    r.Medio3 = 10.3f;
    r.Medio4 = 10.4f;
    r.Medio5 = 10.5f;
    r.Medio6 = 10.6f;
    r.Medio7 = 10.7f;
    r.Medio8 = 10.8f;
    RateTable &tabella = RateTable::instance();
    tabella.NumTassi = 1;
    tabella.TabTassi[1] = r;
    ContoCorrenteDati d;
    d.categoria = categoria;
    d.dal = QDate(2011, 1, 1);
    GrigliaTassi::compila(d, tabella);
    QCOMPARE(QStringList({d.TS[0][0], d.TS[1][0], d.TS[2][0]}).join(QLatin1Char(' ')), medi);

    // Below each bound the bracket under it, from the bound on the next one.
    for (const bool lira : {false, true}) {
        const QList<double> &limiti = lira ? lire : euro;
        const double sotto = lira ? 1 : 0.01;
        for (int k = 0; k < limiti.size(); ++k) {
            QCOMPARE(soglia(categoria, lira, limiti[k] - sotto), QString::number(11 + k));
            QCOMPARE(soglia(categoria, lira, limiti[k]), QString::number(12 + k));
        }
        QCOMPARE(soglia(categoria, lira, 1e12), QString::number(11 + limiti.size()));
    }
}

QTEST_GUILESS_MAIN(TstCategoriaConto)
#include "tst_categoriaconto.moc"
