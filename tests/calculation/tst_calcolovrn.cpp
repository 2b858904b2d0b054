#include "calculation/CalcoloVrn.h"
#include "calculation/ContoCorrenteDati.h"
#include "calculation/PosizioneCommissione.h"
#include "calculation/RigheReport.h"
#include "rates/RateTable.h"

#include <QtTest>

namespace {
const QString Euro = QStringLiteral("###,###,##0.00");
const QString Lire = QStringLiteral("#,###,###,##0");
} // namespace

class TstCalcoloVrn : public QObject
{
    Q_OBJECT
private slots:
    void init();

    // Bank of Italy formula
    void bankCreditLineChecks_data();
    void bankCreditLineChecks();
    void bankInterestOnly();
    void bankFees();
    void bankChargesWithoutFees();
    void bankLireRoundsTheInterest();
    void bankCommissionWithCharges();
    void bankZeroDebitNumbers();
    void creditLineReadingZero_data();
    void creditLineReadingZero();
    void bankUnreadableAmountsCountAsZero();
    void bankThresholdAndExcess();
    void quarterWithoutRecord_data();
    void quarterWithoutRecord();
    void dayBaseOfTheStartDate_data();
    void dayBaseOfTheStartDate();
    void zeroAverageIsNoRate_data();
    void zeroAverageIsNoRate();

    // global formula
    void globalExample();
    void globalCommission_data();
    void globalCommission();
    void globalChargesEnterUnrounded();
    void globalJustOpened();
    void globalHugeRate_data();
    void globalHugeRate();
    void drawingFollowsTheLastFormula();

    // both formulas
    void commissionInBothRows_data();
    void commissionInBothRows();
    void commissionReadAsNumber_data();
    void commissionReadAsNumber();
    void noCommissionWritesItsComponent_data();
    void noCommissionWritesItsComponent();

    // both formulas and the commission boxes
    void sideSumsKeepTheirOrder_data();
    void sideSumsKeepTheirOrder();

private:
    static ContoCorrenteDati esempio();
    // Runs one formula; returns the Bank of Italy formula's message, an
    // empty text for the global formula.
    QString calcola(bool globale, ContoCorrenteDati &d);
    static void colonneCommissione();
    void calcolaCommissione(bool globale, ContoCorrenteDati &d);
    RateTable &t() { return RateTable::instance(); }
    // The table holds one period, the example's quarter, with these averages
    // of the current account.
    void periodoEsempio(float medio1, float medio2);
};

void TstCalcoloVrn::periodoEsempio(float medio1, float medio2)
{
    t().reset();
    RecTassi r;
    r.setPeriodo("22011");
    r.Medio1 = medio1;
    r.Medio2 = medio2;
    t().NumTassi = 1;
    t().TabTassi[1] = r;
}

void TstCalcoloVrn::init()
{
    periodoEsempio(12.5f, 11);
}

QString TstCalcoloVrn::calcola(bool globale, ContoCorrenteDati &d)
{
    if (!globale)
        return CalcoloVrn::formulaBancaItalia(d, t(), Euro).testo;
    CalcoloVrn::formulaGlobale(d, t(), Euro);
    return QString();
}

// Debit interest 1.000,00 over 3.650.000 debit numbers with the day base
// 36500 is 10 percent; credit line 10.000,00.
ContoCorrenteDati TstCalcoloVrn::esempio()
{
    ContoCorrenteDati d;
    d.dal = QDate(2011, 4, 1);
    d.categoria = CategoriaConto::ContoCorrente;
    d.intDare = "1.000,00";
    d.NumeriD = d.indMed2 = "3.650.000,00";
    d.fido = d.Acc = "10.000,00";
    return d;
}

void TstCalcoloVrn::bankCreditLineChecks_data()
{
    QTest::addColumn<QString>("fido");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("zero") << " 0 " << "Attenzione il valore dell'accordato non può essere zero, inserisci un valore valido";
    QTest::newRow("empty") << "  " << "Attenzione il valore dell'accordato non può essere vuoto, inseridùsci un valore valido";
}

void TstCalcoloVrn::bankCreditLineChecks()
{
    QFETCH(QString, fido);
    QFETCH(QString, messaggio);
    RecTassi r;
    r.setPeriodo("22011");
    r.Medio1 = 12.5f;
    t().NumTassi = 1;
    t().TabTassi[1] = r;

    ContoCorrenteDati d = esempio();
    d.fido = fido;
    d.VrnTXT = "9,999";
    d.IntSc = "1,000";
    d.soglia = d.Diff = "1";
    d.TotalSpese = "5,00";
    d.disegno = ContoCorrenteDati::Disegno::Globale;
    const CalcoloVrn::Messaggio m = CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(m.testo, messaggio);
    QVERIFY(m.titolo.isEmpty()); // the program's title
    // the grid is filled, the reset has run, nothing else is computed
    QCOMPARE(d.TS[0][1], QStringLiteral("12,5"));
    QCOMPARE(d.TU[0][1], QStringLiteral("18,75"));
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
    QCOMPARE(d.TotalSpese, QStringLiteral("0"));
    QVERIFY(d.disegno == ContoCorrenteDati::Disegno::BancaItalia);
    QCOMPARE(d.VrnTXT, QStringLiteral("9,999"));
    QCOMPARE(d.IntSc, QStringLiteral("1,000"));
    QCOMPARE(d.totInt, QStringLiteral("0"));
}

void TstCalcoloVrn::bankInterestOnly()
{
    ContoCorrenteDati d = esempio();
    QVERIFY(CalcoloVrn::formulaBancaItalia(d, t(), Euro).testo.isEmpty());
    QCOMPARE(d.VrnTXT, QStringLiteral("10,000"));
    QCOMPARE(d.IntSc, QStringLiteral("10,000"));
    QCOMPARE(d.VRN2, QStringLiteral("10,000"));
    QCOMPARE(d.totInt, QStringLiteral("1.000,00"));
    QCOMPARE(d.totint2, QStringLiteral("1.000,00"));
    QCOMPARE(d.TotalSpese, QStringLiteral("0,00"));
    QCOMPARE(d.tspe, QStringLiteral("0,00"));
    QCOMPARE(d.SpeInt, QStringLiteral("1.000,00"));
    QCOMPARE(d.SpeseSc, QStringLiteral("0,000"));
    QCOMPARE(d.TInt, QStringLiteral("10"));
    QCOMPARE(d.TSpes, QStringLiteral("0"));
}

void TstCalcoloVrn::bankFees()
{
    ContoCorrenteDati d = esempio();
    d.speseN = "100,00";
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(d.VrnTXT, QStringLiteral("11,000"));
    QCOMPARE(d.SpeseSc, QStringLiteral("1,000"));
    QCOMPARE(d.VRN2, QStringLiteral("11,000"));
    QCOMPARE(d.TotalSpese, QStringLiteral("100,00"));
    QCOMPARE(d.SpeInt, QStringLiteral("1.100,00"));
}

// Charges count over the credit line even when the fees box is empty.
void TstCalcoloVrn::bankChargesWithoutFees()
{
    ContoCorrenteDati d = esempio();
    d.speseN = "";
    d.ASpese = "100,00";
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(d.VrnTXT, QStringLiteral("11,000"));
    QCOMPARE(d.OneriSc, QStringLiteral("1,000"));
    QCOMPARE(d.VRN2, QStringLiteral("11,000"));

    ContoCorrenteDati c = esempio();
    c.speseN = "";
    c.ComMS = "0";
    c.ComMS2 = "100,00";
    CalcoloVrn::formulaBancaItalia(c, t(), Euro);
    QCOMPARE(c.VrnTXT, QStringLiteral("11,000"));
    QCOMPARE(c.CMSc, QStringLiteral("1,000"));
}

void TstCalcoloVrn::bankLireRoundsTheInterest()
{
    ContoCorrenteDati d = esempio();
    d.intDare = "1.000,40";
    d.fido = "10.000";
    CalcoloVrn::formulaBancaItalia(d, t(), Lire);
    QCOMPARE(d.totInt, QStringLiteral("1.000"));
    QCOMPARE(d.totint2, QStringLiteral("1.000"));
    QCOMPARE(d.VrnTXT, QStringLiteral("10,000"));
    // the component takes the unrounded amount
    QCOMPARE(d.IntSc, QStringLiteral("10,004"));
}

void TstCalcoloVrn::bankCommissionWithCharges()
{
    ContoCorrenteDati d = esempio();
    d.ComMS = "0";
    d.ComMS2 = "50,00";
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(d.VrnTXT, QStringLiteral("10,500"));
    QCOMPARE(d.CMSc, QStringLiteral("0,500"));
    QVERIFY(d.Line27);
    QVERIFY(!d.Line22);
    QCOMPARE(d.TInt, QStringLiteral("10"));
    QCOMPARE(d.TSpes, QStringLiteral("0,5"));

    // with the interest
    ContoCorrenteDati e = esempio();
    e.ComMS = "365,00";
    e.Line22 = false;
    e.Line27 = true;
    CalcoloVrn::formulaBancaItalia(e, t(), Euro);
    QCOMPARE(e.CMSc, QStringLiteral("3,650"));
    QCOMPARE(e.VrnTXT, QStringLiteral("13,650"));
    QVERIFY(e.Line22);
    QVERIFY(!e.Line27);
    QCOMPARE(e.TInt, QStringLiteral("13,65"));
    QCOMPARE(e.TSpes, QStringLiteral("0"));
}

void TstCalcoloVrn::bankZeroDebitNumbers()
{
    ContoCorrenteDati d = esempio();
    d.indMed2 = "0";
    d.speseN = "100,00";
    d.ComMS = "10,00";
    d.extrafido = "5,00";
    d.IntSc = d.ECCSC = d.CMSc = "9,999";
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(d.VrnTXT, QStringLiteral("1,000"));
    QCOMPARE(d.IntSc, QStringLiteral("0,000"));
    QCOMPARE(d.ECCSC, QStringLiteral("0,000"));
    QCOMPARE(d.CMSc, QStringLiteral("0,000"));
    QCOMPARE(d.SpeseSc, QStringLiteral("1,000"));

    d.indMed2 = "";
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(d.VrnTXT, QStringLiteral("1,000"));
}

// A credit line that reads as zero in any writing, or not as a number at
// all, stops the Bank of Italy formula as "0" does: its charges would be
// divided by nothing and left out of the rate. The global formula does not
// use the credit line and computes.
void TstCalcoloVrn::creditLineReadingZero_data()
{
    QTest::addColumn<bool>("globale");
    QTest::addColumn<QString>("fido");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("VrnTXT");
    QTest::addColumn<QString>("SpeseSc");
    const QString zero = QStringLiteral("Attenzione il valore dell'accordato non può essere zero, inserisci un valore "
                                        "valido");
    QTest::newRow("bank, 0,00") << false << "0,00" << zero << "9,999" << "9,999";
    QTest::newRow("bank, 0.000,000 with blanks") << false << " 0.000,000 " << zero << "9,999" << "9,999";
    QTest::newRow("bank, ,0") << false << ",0" << zero << "9,999" << "9,999";
    QTest::newRow("bank, -0") << false << "-0" << zero << "9,999" << "9,999";
    QTest::newRow("bank, not a number") << false << "," << zero << "9,999" << "9,999";
    // 1.000,00 of interest, 160,00 of charges over the debit numbers
    QTest::newRow("global, 0,00") << true << "0,00" << QString() << "11,600" << "1,000";
    QTest::newRow("global, 0") << true << "0" << QString() << "11,600" << "1,000";
}

void TstCalcoloVrn::creditLineReadingZero()
{
    QFETCH(bool, globale);
    QFETCH(QString, fido);
    QFETCH(QString, messaggio);
    QFETCH(QString, VrnTXT);
    QFETCH(QString, SpeseSc);
    ContoCorrenteDati d = esempio();
    d.fido = fido;
    d.speseN = "100,00";
    d.ASpese = "10,00";
    d.ComMS = "0";
    d.ComMS2 = "50,00";
    d.VrnTXT = d.SpeseSc = d.OneriSc = d.CMSc = "9,999";
    QCOMPARE(calcola(globale, d), messaggio);
    QCOMPARE(d.VrnTXT, VrnTXT);
    QCOMPARE(d.SpeseSc, SpeseSc);
    if (!globale) {
        // nothing is computed after the message
        QCOMPARE(d.OneriSc, QStringLiteral("9,999"));
        QCOMPARE(d.CMSc, QStringLiteral("9,999"));
        QCOMPARE(d.totInt, QStringLiteral("0"));
        QCOMPARE(d.TotalSpese, QStringLiteral("0"));
        QVERIFY(d.soglia.isEmpty());
    }
}

void TstCalcoloVrn::bankUnreadableAmountsCountAsZero()
{
    ContoCorrenteDati d = esempio();
    d.ComMS = "abc";
    d.extrafido = "";
    d.speseN = ",";
    d.ASpese = "";
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(d.ASpese, QStringLiteral("0"));
    QCOMPARE(d.totInt, QStringLiteral("1.000,00"));
    QCOMPARE(d.VrnTXT, QStringLiteral("10,000"));
    QCOMPARE(d.VRN2, QStringLiteral("10,000"));
}

void TstCalcoloVrn::bankThresholdAndExcess()
{
    periodoEsempio(6, 5);
    ContoCorrenteDati d = esempio();
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    // 10.000,00 is the second bracket: 5 × 1,5
    QCOMPARE(d.soglia, QStringLiteral("7,5"));
    QCOMPARE(d.Diff, QStringLiteral("2,5"));
}

// The rate takes the day base of its start date's year, whatever base the
// box held.
void TstCalcoloVrn::dayBaseOfTheStartDate_data()
{
    QTest::addColumn<bool>("globale");
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QString>("ga");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("tasso");
    QTest::newRow("Bank of Italy, leap year, box 36500") << false << QDate(2012, 4, 1) << "36500" << "36600" << "10,027";
    QTest::newRow("Bank of Italy, common year, box 36600") << false << QDate(2011, 4, 1) << "36600" << "36500" << "10,000";
    QTest::newRow("global, leap year, box 36500") << true << QDate(2028, 1, 1) << "36500" << "36600" << "10,027";
    QTest::newRow("global, common year, box 36600") << true << QDate(2011, 7, 1) << "36600" << "36500" << "10,000";
}

void TstCalcoloVrn::dayBaseOfTheStartDate()
{
    QFETCH(bool, globale);
    QFETCH(QDate, dal);
    QFETCH(QString, ga);
    QFETCH(QString, base);
    QFETCH(QString, tasso);
    ContoCorrenteDati d = esempio();
    d.dal = dal;
    d.ga = ga;
    calcola(globale, d);
    QCOMPARE(d.ga, base);
    // 1.000,00 × base / 3.650.000,00
    QCOMPARE(d.VrnTXT, tasso);
}

// A period saved in the rate-table window with only the first average typed
// holds 0 for every other category; an older table holds 0 for a class the
// period did not have. "Conto anticipi" with a credit of 200.000 (bracket
// 3): the rate is shown, with no threshold and no excess, under either rule.
void TstCalcoloVrn::zeroAverageIsNoRate_data()
{
    QTest::addColumn<bool>("globale");
    QTest::addColumn<bool>("nuova");
    QTest::addColumn<bool>("soloPrimo"); // else bracket 3 alone is 0
    QTest::newRow("only the first average, Bank of Italy, old rule") << false << false << true;
    QTest::newRow("only the first average, Bank of Italy, new rule") << false << true << true;
    QTest::newRow("only the first average, global, old rule") << true << false << true;
    QTest::newRow("only the first average, global, new rule") << true << true << true;
    QTest::newRow("bracket 3 is 0, global, new rule") << true << true << false;
}

void TstCalcoloVrn::zeroAverageIsNoRate()
{
    QFETCH(bool, globale);
    QFETCH(bool, nuova);
    QFETCH(bool, soloPrimo);
    t().reset();
    RecTassi r;
    r.setPeriodo("32012");
    r.Medio1 = 12.5f;
    if (!soloPrimo) {
        r.Medio3 = 9;
        r.Medio4 = 8;
    }
    t().NumTassi = 1;
    t().TabTassi[1] = r;

    ContoCorrenteDati d = esempio();
    d.dal = QDate(2012, 7, 1);
    d.categoria = CategoriaConto::Anticipi;
    d.nuovaNorma = nuova;
    d.fido = d.Acc = "200.000,00";
    d.soglia = "1";
    d.Diff = "1";
    const CalcoloVrn::Messaggio messaggio = globale ? CalcoloVrn::formulaGlobale(d, t(), Euro)
                                                    : CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QVERIFY(messaggio.titolo.isEmpty());
    QCOMPARE(messaggio.testo, QStringLiteral("La tabella dei tassi non ha tassi per la categoria di conto e "
                                             "l'accordato scelti: tasso soglia e supero non sono calcolati."));
    // 1.000,00 × 36600 / 3.650.000,00
    QCOMPARE(d.VrnTXT, QStringLiteral("10,027"));
    QCOMPARE(d.TS[2][2], QStringLiteral("0"));
    QCOMPARE(d.TU[2][2], QStringLiteral("0"));
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
}

// "Conto Corrente", first quarter of 2010, which the table does not hold:
// the rate is computed, the grid shows "0" in all three brackets (the third
// held an earlier calculation's figures), and neither a threshold nor an
// excess is given.
void TstCalcoloVrn::quarterWithoutRecord_data()
{
    QTest::addColumn<bool>("globale");
    QTest::newRow("Bank of Italy formula") << false;
    QTest::newRow("global formula") << true;
}

void TstCalcoloVrn::quarterWithoutRecord()
{
    QFETCH(bool, globale);
    ContoCorrenteDati d = esempio();
    d.dal = QDate(2010, 1, 1);
    d.TS[2].fill("4");
    d.TU[2].fill("6");
    d.soglia = "0";
    d.Diff = "10";
    const CalcoloVrn::Messaggio messaggio = globale ? CalcoloVrn::formulaGlobale(d, t(), Euro)
                                                    : CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QVERIFY(messaggio.titolo.isEmpty());
    QCOMPARE(messaggio.testo, QStringLiteral("La tabella dei tassi non contiene il 1° trimestre 2010: tasso "
                                             "soglia e supero non sono calcolati."));
    QCOMPARE(d.VrnTXT, QStringLiteral("10,000"));
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
    for (std::size_t fascia = 0; fascia < 3; ++fascia) {
        QCOMPARE(d.TS[fascia][0], QStringLiteral("0"));
        QCOMPARE(d.TU[fascia][0], QStringLiteral("0"));
    }
}

void TstCalcoloVrn::globalExample()
{
    ContoCorrenteDati d = esempio();
    d.ComMS = "200,00";
    d.extrafido = "0";
    d.speseN = "50,00";
    d.ASpese = "";
    d.Line22 = false;
    d.Line27 = true;
    CalcoloVrn::formulaGlobale(d, t(), Euro);
    QCOMPARE(d.ASpese, QStringLiteral("0"));
    QCOMPARE(d.totInt, QStringLiteral("1.200,00"));
    QCOMPARE(d.tspe, QStringLiteral("50,00"));
    QCOMPARE(d.totint2, QStringLiteral("1250"));
    QCOMPARE(d.SpeInt, QStringLiteral("1.250,00"));
    QCOMPARE(d.VrnTXT, QStringLiteral("12,500"));
    QCOMPARE(d.IntSc, QStringLiteral("10,000"));
    QCOMPARE(d.CMSc, QStringLiteral("2,000"));
    QCOMPARE(d.ECCSC, QStringLiteral("0,000"));
    QCOMPARE(d.SpeseSc, QStringLiteral("0,500"));
    QCOMPARE(d.OneriSc, QStringLiteral("0,000"));
    QCOMPARE(d.VRN2, QStringLiteral("12,500"));
    QVERIFY(d.Line22);
    QVERIFY(!d.Line27);
    QCOMPARE(d.TInt, QStringLiteral("12"));
    QCOMPARE(d.TSpes, QStringLiteral("0,5"));
    QCOMPARE(d.TotalSpese, QStringLiteral("0"));
}

// Fees 50,00 and a commission of 200,00 in one box or the other: the rate
// and the component count it where it stands.
void TstCalcoloVrn::globalCommission_data()
{
    colonneCommissione();
    QTest::newRow("moved to the charges") << "0" << "200,00" << "12,500" << "2,000" << "12,500" << false << "10"
                                          << "2,5";
    // "0,00" reads as zero: no commission with the interest
    QTest::newRow("zero written otherwise") << "0,00" << "200,00" << "12,500" << "2,000" << "12,500" << false << "10"
                                            << "2,5";
}

// The columns that calcolaCommissione reads.
void TstCalcoloVrn::colonneCommissione()
{
    QTest::addColumn<QString>("ComMS");
    QTest::addColumn<QString>("ComMS2");
    QTest::addColumn<QString>("VrnTXT");
    QTest::addColumn<QString>("CMSc");
    QTest::addColumn<QString>("VRN2");
    QTest::addColumn<bool>("Line22");
    QTest::addColumn<QString>("TInt");
    QTest::addColumn<QString>("TSpes");
}

// The example with fees 50,00 and the commission boxes of the data row, by
// one formula; compares the rate, the commission component, the lines and
// the two sides with the row.
void TstCalcoloVrn::calcolaCommissione(bool globale, ContoCorrenteDati &d)
{
    QFETCH(QString, ComMS);
    QFETCH(QString, ComMS2);
    QFETCH(QString, VrnTXT);
    QFETCH(QString, CMSc);
    QFETCH(QString, VRN2);
    QFETCH(bool, Line22);
    QFETCH(QString, TInt);
    QFETCH(QString, TSpes);
    d = esempio();
    d.ComMS = ComMS;
    d.ComMS2 = ComMS2;
    d.speseN = "50,00";
    QVERIFY(calcola(globale, d).isEmpty());
    QCOMPARE(d.VrnTXT, VrnTXT);
    QCOMPARE(d.CMSc, CMSc);
    QCOMPARE(d.VRN2, VRN2);
    QCOMPARE(d.Line22, Line22);
    QCOMPARE(d.Line27, !Line22);
    QCOMPARE(d.TInt, TInt);
    QCOMPARE(d.TSpes, TSpes);
}

void TstCalcoloVrn::globalCommission()
{
    ContoCorrenteDati d;
    calcolaCommissione(true, d);
}

// The interest enters the rate as shown in the amount pattern, the charges
// unrounded; a large rate keeps all its digits before the comma.
void TstCalcoloVrn::globalChargesEnterUnrounded()
{
    ContoCorrenteDati d = esempio();
    d.intDare = "0";
    d.speseN = "1234,5678";
    d.NumeriD = d.indMed2 = "36.500";
    CalcoloVrn::formulaGlobale(d, t(), Euro);
    QCOMPARE(d.tspe, QStringLiteral("1.234,57"));
    QCOMPARE(d.totint2, QStringLiteral("1234,5678"));
    QCOMPARE(d.VrnTXT, QStringLiteral("1234,568"));
    QCOMPARE(d.SpeseSc, QStringLiteral("1234,568"));
}

// The interest and charges total is written as plain text, in the exponent
// form from 10^15 up; the rate reads back what was written. With debit
// numbers of 36.500 the rate is the total.
void TstCalcoloVrn::globalHugeRate_data()
{
    QTest::addColumn<QString>("intDare");
    QTest::addColumn<QString>("speseN");
    QTest::addColumn<QString>("totint2");
    QTest::addColumn<QString>("VrnTXT");
    QTest::newRow("just below") << "999.999.999.999.999,00" << "0" << "999999999999999" << "999999999999999,000";
    QTest::newRow("10^15") << "1.000.000.000.000.000,00" << "0" << "1E+15" << "1000000000000000,000";
    QTest::newRow("charges 2,5 × 10^15") << "0" << "2.500.000.000.000.000,00" << "2,5E+15" << "2500000000000000,000";
}

void TstCalcoloVrn::globalHugeRate()
{
    QFETCH(QString, intDare);
    QFETCH(QString, speseN);
    QFETCH(QString, totint2);
    QFETCH(QString, VrnTXT);
    ContoCorrenteDati d = esempio();
    d.intDare = intDare;
    d.speseN = speseN;
    d.NumeriD = d.indMed2 = "36.500";
    CalcoloVrn::formulaGlobale(d, t(), Euro);
    QCOMPARE(d.totint2, totint2);
    QCOMPARE(d.VrnTXT, VrnTXT);
    QCOMPARE(d.VRN2, VrnTXT);
}

void TstCalcoloVrn::globalJustOpened()
{
    t().reset();
    ContoCorrenteDati d;
    d.dal = QDate(2011, 4, 1);
    d.categoria = CategoriaConto::ContoCorrente;
    QCOMPARE(CalcoloVrn::formulaGlobale(d, t(), Euro).testo,
             QStringLiteral("La tabella dei tassi non contiene il 2° trimestre 2011: tasso soglia e supero non sono "
                            "calcolati."));
    QCOMPARE(d.VrnTXT, QStringLiteral("0,000"));
    for (const QString &c : {d.IntSc, d.CMSc, d.ECCSC, d.SpeseSc, d.OneriSc, d.VRN2})
        QCOMPARE(c, QStringLiteral("0,000"));
    QCOMPARE(d.TInt, QStringLiteral("0"));
    QCOMPARE(d.TSpes, QStringLiteral("0"));
    // no rate for the year: no threshold, no excess
    QVERIFY(d.soglia.isEmpty());
    QVERIFY(d.Diff.isEmpty());
}

// A commission in both rows: either formula computes and writes nothing,
// whatever the boxes showed from an earlier press, and says why.
void TstCalcoloVrn::commissionInBothRows_data()
{
    QTest::addColumn<bool>("globale");
    QTest::addColumn<QString>("ComMS");
    QTest::addColumn<QString>("ComMS2");
    QTest::newRow("bank, 100,00 and 200,00") << false << "100,00" << "200,00";
    QTest::newRow("global, 100,00 and 200,00") << true << "100,00" << "200,00";
    QTest::newRow("bank, 0,50 and 200") << false << "0,50" << "200";
    QTest::newRow("global, 200,00 and 0,50") << true << "200,00" << "0,50";
}

void TstCalcoloVrn::commissionInBothRows()
{
    QFETCH(bool, globale);
    QFETCH(QString, ComMS);
    QFETCH(QString, ComMS2);
    ContoCorrenteDati d = esempio();
    d.speseN = "50,00";
    d.ComMS = "100,00";
    QVERIFY(calcola(globale, d).isEmpty()); // an earlier press
    d.ComMS = ComMS;
    d.ComMS2 = ComMS2;
    d.ASpese = "";
    d.ga = "36600";
    d.TS[0][0] = d.TU[2][3] = d.TSM = "7";
    d.disegno = globale ? ContoCorrenteDati::Disegno::BancaItalia : ContoCorrenteDati::Disegno::Globale;
    const ContoCorrenteDati prima = d;

    const CalcoloVrn::Messaggio messaggio = globale ? CalcoloVrn::formulaGlobale(d, t(), Euro)
                                                    : CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QCOMPARE(messaggio.testo, QStringLiteral("La commissione di massimo scoperto è scritta sia negli interessi sia "
                                             "nelle spese: lasciala in una sola delle due caselle."));
    QCOMPARE(messaggio.titolo, QStringLiteral("ATTENZIONE"));
    for (QString ContoCorrenteDati::*campo :
         {&ContoCorrenteDati::VrnTXT, &ContoCorrenteDati::soglia, &ContoCorrenteDati::Diff,
          &ContoCorrenteDati::TotalSpese, &ContoCorrenteDati::ASpese, &ContoCorrenteDati::totInt,
          &ContoCorrenteDati::tspe, &ContoCorrenteDati::totint2, &ContoCorrenteDati::SpeInt, &ContoCorrenteDati::IntSc,
          &ContoCorrenteDati::CMSc, &ContoCorrenteDati::SpeseSc, &ContoCorrenteDati::VRN2, &ContoCorrenteDati::TInt,
          &ContoCorrenteDati::TSpes, &ContoCorrenteDati::ga, &ContoCorrenteDati::TSM, &ContoCorrenteDati::TUM})
        QCOMPARE(d.*campo, prima.*campo);
    QVERIFY(d.TS == prima.TS);
    QVERIFY(d.TU == prima.TU);
    QVERIFY(d.disegno == prima.disegno);
    QCOMPARE(d.Line22, prima.Line22);
    QCOMPARE(d.Line27, prima.Line27);
}

// A commission box holds a commission when its text reads as a number in
// the Italian notation other than zero: 0,50 is a commission, "0,00" and an
// empty box are none. Fees 50,00; the report row and the summary show the
// commission of the box that holds it, and the summary's charges leave out
// the one counted with them.
void TstCalcoloVrn::commissionReadAsNumber_data()
{
    QTest::addColumn<bool>("globale");
    colonneCommissione();
    QTest::addColumn<QString>("commissione"); // in the row and the summary
    QTest::addColumn<QString>("spese");       // the summary's charges
    QTest::newRow("bank, 0,50 with the interest") << false << "0,50" << "0" << "10,505" << "0,005" << "10,505" << true
                                                  << "10,005" << "0,5" << "0,50" << "50,00";
    QTest::newRow("bank, 0,50 with the charges") << false << "0" << "0,50" << "10,505" << "0,005" << "10,505" << false
                                                 << "10" << "0,505" << "0,50" << "50,00";
    QTest::newRow("bank, 0,00 and 200,00") << false << "0,00" << "200,00" << "12,500" << "2,000" << "12,500" << false
                                           << "10" << "2,5" << "200,00" << "50,00";
    QTest::newRow("global, 0,50 with the interest") << true << "0,50" << "0" << "10,505" << "0,005" << "10,505" << true
                                                    << "10,005" << "0,5" << "0,50" << "50,00";
    QTest::newRow("global, 0,00 and 200,00") << true << "0,00" << "200,00" << "12,500" << "2,000" << "12,500" << false
                                             << "10" << "2,5" << "200,00" << "50,00";
    QTest::newRow("global, empty and 200,00") << true << "" << "200,00" << "12,500" << "2,000" << "12,500" << false
                                              << "10" << "2,5" << "200,00" << "50,00";
}

void TstCalcoloVrn::commissionReadAsNumber()
{
    QFETCH(bool, globale);
    QFETCH(QString, commissione);
    QFETCH(QString, spese);
    ContoCorrenteDati d;
    calcolaCommissione(globale, d);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(RigheReport::RigaReport(d, Euro).mid(65, 12).trimmed(), commissione);
    const QStringList riepilogo = RigheReport::Riepilogo(d, Euro);
    QCOMPARE(riepilogo.at(11).mid(30).trimmed(), commissione);
    QCOMPARE(riepilogo.at(13).mid(30).trimmed(), spese);
}

// After a click with 500,00 of commission (component 5,000), a click with
// none writes the component afresh as 0,000: it enters neither the interest
// side nor the report row. The lines stay where the first click put them.
void TstCalcoloVrn::noCommissionWritesItsComponent_data()
{
    QTest::addColumn<bool>("globale");
    QTest::addColumn<QString>("ComMS");
    QTest::addColumn<QString>("ComMS2");
    QTest::newRow("bank, both 0") << false << "0" << "0";
    QTest::newRow("bank, 0,00 with the interest") << false << "0,00" << "0";
    QTest::newRow("bank, empty with the interest") << false << "" << "0";
    QTest::newRow("bank, 0,00 with the charges") << false << "0" << "0,00";
    QTest::newRow("global, both 0") << true << "0" << "0";
    QTest::newRow("global, 0,00 with the charges") << true << "0" << "0,00";
}

void TstCalcoloVrn::noCommissionWritesItsComponent()
{
    QFETCH(bool, globale);
    QFETCH(QString, ComMS);
    QFETCH(QString, ComMS2);
    ContoCorrenteDati d = esempio();
    d.ComMS = "500,00";
    QVERIFY(calcola(globale, d).isEmpty());
    QCOMPARE(d.CMSc, QStringLiteral("5,000"));
    QCOMPARE(d.TInt, QStringLiteral("15"));

    d.ComMS = ComMS;
    d.ComMS2 = ComMS2;
    QVERIFY(calcola(globale, d).isEmpty());
    QCOMPARE(d.VrnTXT, QStringLiteral("10,000"));
    QCOMPARE(d.CMSc, QStringLiteral("0,000"));
    QCOMPARE(d.VRN2, QStringLiteral("10,000"));
    QCOMPARE(d.TInt, QStringLiteral("10"));
    QCOMPARE(d.TSpes, QStringLiteral("0"));
    QVERIFY(d.Line22);
    QVERIFY(!d.Line27);
    QCOMPARE(RigheReport::RigaReport(d, Euro).mid(78, 7), QStringLiteral("  0,000"));
}

void TstCalcoloVrn::drawingFollowsTheLastFormula()
{
    ContoCorrenteDati d = esempio();
    CalcoloVrn::formulaGlobale(d, t(), Euro);
    QVERIFY(d.disegno == ContoCorrenteDati::Disegno::Globale);
    CalcoloVrn::formulaBancaItalia(d, t(), Euro);
    QVERIFY(d.disegno == ContoCorrenteDati::Disegno::BancaItalia);
}

// The rate buttons and the commission boxes add the three components of the
// side that counts the commission in orders of their own, and with enough
// digits the last digit shown differs: amounts of thousands of billions (with
// debit numbers of 36.500 and a credit line of 100,00 a component is its
// amount).
void TstCalcoloVrn::sideSumsKeepTheirOrder_data()
{
    QTest::addColumn<bool>("globale");
    QTest::addColumn<bool>("latoSpese");
    QTest::addColumn<QString>("interessi"); // intDare, extrafido, ComMS
    QTest::addColumn<QString>("spese");     // speseN, ASpese, ComMS2
    QTest::addColumn<QString>("fido");
    QTest::addColumn<QString>("numeri");
    QTest::addColumn<QString>("CMSc");
    QTest::addColumn<QString>("dalCalcolo");
    QTest::addColumn<QString>("dallaCasella");
    QTest::newRow("bank, interest side, huge amount")
        << false << false << "6,30;11.018.100.000.000,70;14,65" << "0;0;0" << "10.000,00" << "36.500,00" << "0"
        << "11018100000021,7" << "11018100000021,6";
    QTest::newRow("bank, charges side, huge amount")
        << false << true << "0;0;0" << "41,38;15.824.000.000.000,20;43,47" << "100,00" << "36.500,00" << "0"
        << "15824000000085" << "15824000000085,1";
    QTest::newRow("global, interest side, huge amount")
        << true << false << "6,30;11.018.100.000.000,70;14,65" << "0;0;0" << "0" << "36.500,00" << "0"
        << "11018100000021,7" << "11018100000021,6";
    QTest::newRow("global, charges side, huge amount")
        << true << true << "0;0;0" << "41,38;15.824.000.000.000,20;43,47" << "0" << "36.500,00" << "0"
        << "15824000000085" << "15824000000085,1";
}

void TstCalcoloVrn::sideSumsKeepTheirOrder()
{
    QFETCH(bool, globale);
    QFETCH(bool, latoSpese);
    QFETCH(QString, interessi);
    QFETCH(QString, spese);
    QFETCH(QString, fido);
    QFETCH(QString, numeri);
    QFETCH(QString, CMSc);
    QFETCH(QString, dalCalcolo);
    QFETCH(QString, dallaCasella);
    const QStringList i = interessi.split(';');
    const QStringList s = spese.split(';');
    ContoCorrenteDati d = esempio();
    d.intDare = i[0];
    d.extrafido = i[1];
    d.ComMS = i[2];
    d.speseN = s[0];
    d.ASpese = s[1];
    d.ComMS2 = s[2];
    d.fido = d.Acc = fido;
    d.NumeriD = d.indMed2 = numeri;
    d.CMSc = CMSc;
    if (globale)
        CalcoloVrn::formulaGlobale(d, t(), Euro);
    else
        QVERIFY(CalcoloVrn::formulaBancaItalia(d, t(), Euro).testo.isEmpty());
    QCOMPARE(latoSpese ? d.TSpes : d.TInt, dalCalcolo);
    // the same components, placed again by the commission box
    if (latoSpese)
        PosizioneCommissione::latoSpese(d);
    else
        PosizioneCommissione::latoInteressi(d);
    QCOMPARE(latoSpese ? d.TSpes : d.TInt, dallaCasella);
}

QTEST_GUILESS_MAIN(TstCalcoloVrn)
#include "tst_calcolovrn.moc"
