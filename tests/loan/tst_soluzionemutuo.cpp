#include "loan/FrequenzeRata.h"
#include "loan/MutuoDati.h"
#include "loan/SoluzioneMutuo.h"

#include <QtTest>

Q_DECLARE_METATYPE(Frequenza)
Q_DECLARE_METATYPE(SoluzioneMutuo::SuggerimentoRate::Azione)

namespace {

const QString Crlf = QStringLiteral("\r\n");

} // namespace

// The press of "Conferma" on the loan's data, without the tab: the unknown
// quantity, the checks and their messages, the formulas, the plan and its
// totals, and the annual percentage rate.
class TstSoluzioneMutuo : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void instalment();
    void solvedAfterEmptying_data();
    void solvedAfterEmptying();
    void chargeChangedAfterAPlan();
    void instalmentNotTheSumOfAPlan();
    void instalmentLeftByThePlan_data();
    void instalmentLeftByThePlan();
    void countImpossible();
    void totalsEmptiedWithThePlan_data();
    void totalsEmptiedWithThePlan();
    void rateOutOfReach();
    void shortLoanPlan();
    void chargePerInstalment();
    void apr_data();
    void apr();
    void missingOrUnusableData_data();
    void missingOrUnusableData();
    void notADate();
    void everyFrequency_data();
    void everyFrequency();
    void aprWithChargesOnEveryFrequency_data();
    void aprWithChargesOnEveryFrequency();
    void countSuggested_data();
    void countSuggested();

private:
    // The box of that name in the loan's data.
    QString &box(const char *name);
    void fill(const QString &importo, const QString &numRate, const QString &tasso);
    // The press: the solve, its message noted, then the annual percentage
    // rate unless the press ended in a message.
    void press();
    QStringList plan() const { return d_.LstPianoAmm; }

    MutuoDati d_;
    AmortisationPlan::Valori valori_;
    QStringList messages_;
    bool focusToDate_ = false;
};

void TstSoluzioneMutuo::init()
{
    // The data of a tab just loaded: today's date, no charges.
    d_ = MutuoDati();
    d_.txtData = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    valori_ = AmortisationPlan::Valori();
    messages_.clear();
    focusToDate_ = false;
}

QString &TstSoluzioneMutuo::box(const char *name)
{
    const std::pair<const char *, QString MutuoDati::*> boxes[] = {
        {"txtImporto", &MutuoDati::txtImporto}, {"txtNumRate", &MutuoDati::txtNumRate},
        {"txtTasso", &MutuoDati::txtTasso},     {"txtRata", &MutuoDati::txtRata},
        {"txtData", &MutuoDati::txtData},       {"SpesaUT", &MutuoDati::SpesaUT},
        {"SpesaM", &MutuoDati::SpesaM},         {"totmutuo", &MutuoDati::totmutuo},
        {"TotIntM", &MutuoDati::TotIntM},       {"TSpese", &MutuoDati::TSpese},
        {"TxtTaeg", &MutuoDati::TxtTaeg},
    };
    for (const auto &[n, field] : boxes) {
        if (qstrcmp(n, name) == 0)
            return d_.*field;
    }
    qFatal("no box %s", name);
}

void TstSoluzioneMutuo::fill(const QString &importo, const QString &numRate, const QString &tasso)
{
    d_.txtImporto = importo;
    d_.txtNumRate = numRate;
    d_.txtTasso = tasso;
}

void TstSoluzioneMutuo::press()
{
    const SoluzioneMutuo::Esito esito = SoluzioneMutuo::Conferma(d_, valori_, QDate::currentDate());
    if (!esito.messaggio.isEmpty())
        messages_ << esito.messaggio;
    focusToDate_ = esito.dataNonValida;
    if (esito.calcolaTaeg())
        SoluzioneMutuo::CalcolaTaeg(d_);
}

void TstSoluzioneMutuo::instalment()
{
    fill("100000", "240", "5");
    press();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(box("txtRata"), QStringLiteral("659,96"));
    const QStringList lines = plan();
    QCOMPARE(lines.size(), 251);
    QCOMPARE(lines.at(1), QStringLiteral("                      PIANO D'AMMORTAMENTO IN EURO"));
    QVERIFY(lines.at(11).startsWith(QStringLiteral("       1 ")));
    QVERIFY(lines.at(11).endsWith(QStringLiteral("      416,67       243,29    0,00       659,96     99.756,71")));
    QVERIFY(lines.at(250).endsWith(QStringLiteral("        4,47       655,49    0,00       659,96          0,00")));
    QCOMPARE(lines.at(6), QStringLiteral("     TOTALE QUOTA INTERESSI :        58.390,41   TOTALE SPESE  :         0,00"));
    QCOMPARE(lines.at(7), QStringLiteral("     TOTALE GENERALE        :       158.390,41   SPESE INIZIALI:         0,00"));
    QCOMPARE(box("TotIntM"), QStringLiteral("58.390,41"));
    QCOMPARE(box("totmutuo"), QStringLiteral("158.390,41"));
    QCOMPARE(box("TSpese"), QStringLiteral("0,00"));
    QCOMPARE(box("TxtTaeg"), QStringLiteral("5,13"));
    QVERIFY(!focusToDate_);
}

// After a first press all four boxes are filled; emptying one of them and
// pressing again solves for it. After a plan with a charge per instalment
// the instalment box shows the instalment plus the charge; the solve takes
// the charge off again, so the loan solves back to what it was, while the
// box and the annual percentage rate keep the sum.
void TstSoluzioneMutuo::solvedAfterEmptying_data()
{
    QTest::addColumn<QString>("charge");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("solved");
    QTest::addColumn<QString>("instalment");
    QTest::newRow("rate: the first grid rate reaching 659,96 is 5,0001") << "0" << "txtTasso" << "5" << "659,96";
    QTest::newRow("count") << "0" << "txtNumRate" << "240" << "659,96";
    QTest::newRow("amount") << "0" << "txtImporto" << "100.000,65" << "659,96";
    QTest::newRow("rate, charge 10") << "10" << "txtTasso" << "5" << "669,96";
    QTest::newRow("count, charge 10") << "10" << "txtNumRate" << "240" << "669,96";
    QTest::newRow("amount, charge 10") << "10" << "txtImporto" << "100.000,65" << "669,96";
}

void TstSoluzioneMutuo::solvedAfterEmptying()
{
    QFETCH(QString, charge);
    QFETCH(QString, emptied);
    QFETCH(QString, solved);
    QFETCH(QString, instalment);
    fill("100.000", "240", "5");
    box("SpesaM") = charge;
    press();
    QCOMPARE(box("txtRata"), instalment);
    const QString taeg = box("TxtTaeg");
    box(qPrintable(emptied)).clear();
    press();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(box(qPrintable(emptied)), solved);
    QCOMPARE(box("txtRata"), instalment);
    QCOMPARE(plan().size(), 251);
    QCOMPARE(plan().at(5).right(13), QStringLiteral("        5,000"));
    if (emptied != QStringLiteral("txtImporto")) { // the same loan again
        QCOMPARE(box("TotIntM"), QStringLiteral("58.390,41"));
        QCOMPARE(box("TxtTaeg"), taeg);
    }
}

// The charge taken off is the one the last plan added, not the one in its
// box now.
void TstSoluzioneMutuo::chargeChangedAfterAPlan()
{
    fill("100.000", "240", "5");
    box("SpesaM") = QStringLiteral("10");
    press();
    box("SpesaM") = QStringLiteral("20");
    box("txtTasso").clear();
    press();
    QCOMPARE(box("txtTasso"), QStringLiteral("5"));
    QCOMPARE(box("txtRata"), QStringLiteral("679,96"));
    box("txtTasso").clear();
    press();
    QCOMPARE(box("txtTasso"), QStringLiteral("5"));
    QCOMPARE(box("txtRata"), QStringLiteral("679,96"));
    QVERIFY(messages_.isEmpty());
}

// An instalment box that does not show the sum a plan wrote is read as it
// stands.
void TstSoluzioneMutuo::instalmentNotTheSumOfAPlan()
{
    fill("100.000", "240", "5");
    box("SpesaM") = QStringLiteral("10");
    press();
    box("txtRata") = QStringLiteral("659,96"); // written over
    box("txtNumRate").clear();
    press();
    QCOMPARE(box("txtNumRate"), QStringLiteral("240"));
    QCOMPARE(box("txtRata"), QStringLiteral("669,96"));

    // The instalment computed again without a plan (the date is not one)
    // is not shown: the box keeps the sum of the earlier plan, and with it
    // the charge in that sum.
    box("SpesaM") = QStringLiteral("0");
    box("txtImporto") = QStringLiteral("101.516");
    box("txtData") = QStringLiteral("1/4/2011");
    press();
    QCOMPARE(box("txtRata"), QStringLiteral("669,96"));
    box("txtData") = QStringLiteral("15/03/2011");
    box("txtImporto") = QStringLiteral("100.000");
    box("txtNumRate").clear();
    press();
    QCOMPARE(box("txtNumRate"), QStringLiteral("240"));
    QCOMPARE(box("txtRata"), QStringLiteral("659,96"));
}

// 100.000 in 240 monthly instalments at 5 % with a charge of 10 leaves
// 669,96 in the instalment box; then the charge goes to 0 and the rate is
// solved for. Left as the plan wrote it, the box is read as that plan's sum,
// the instalment 659,96 and its charge 10. A press that ends in a message in
// between leaves the box as it showed, and read as it was.
void TstSoluzioneMutuo::instalmentLeftByThePlan_data()
{
    QTest::addColumn<bool>("dateMessageFirst");
    QTest::newRow("left by the plan") << false;
    QTest::newRow("left by the plan, a date message first") << true;
}

void TstSoluzioneMutuo::instalmentLeftByThePlan()
{
    QFETCH(bool, dateMessageFirst);
    fill("100.000", "240", "5");
    box("SpesaM") = QStringLiteral("10");
    press();
    QCOMPARE(box("txtRata"), QStringLiteral("669,96"));
    box("SpesaM") = QStringLiteral("0");
    if (dateMessageFirst) {
        const QString today = box("txtData");
        box("txtData") = QStringLiteral("1/4/2011");
        press(); // all four filled: the instalment would be computed again
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(box("txtRata"), QStringLiteral("669,96"));
        box("txtData") = today;
        messages_.clear();
    }
    box("txtTasso").clear();
    press();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(box("txtTasso"), QStringLiteral("5"));
    QCOMPARE(box("txtRata"), QStringLiteral("659,96"));
}

void TstSoluzioneMutuo::countImpossible()
{
    fill("100.000", "240", "5");
    press();
    const QString totals = box("totmutuo");
    box("txtImporto") = QStringLiteral("200.000");
    box("txtNumRate").clear();
    press();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.first(), QStringLiteral("Calcolo impossibile, riprova con altri dati."));
    QCOMPARE(plan().size(), 0);
    QVERIFY(box("txtNumRate").isEmpty());
    QVERIFY(!totals.isEmpty());
    QVERIFY(box("totmutuo").isEmpty());
    QVERIFY(box("TxtTaeg").isEmpty());
}

// Whatever message ends a press, the plan list is empty and so are its
// totals: none of the earlier loan's figures stand beside it. The
// instalment box shows what it showed.
void TstSoluzioneMutuo::totalsEmptiedWithThePlan_data()
{
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("numRate");
    QTest::addColumn<QString>("tasso");
    QTest::addColumn<QString>("data");
    QTest::newRow("missing data") << "100.000" << "" << "" << "";
    QTest::newRow("count impossible") << "200.000" << "" << "5" << "";
    QTest::newRow("count out of range") << "100.000" << "0" << "5" << "";
    QTest::newRow("not a number") << "abc" << "240" << "5" << "";
    QTest::newRow("zero rate") << "100.000" << "240" << "0" << "";
    QTest::newRow("not a date") << "100.000" << "240" << "5" << "1/4/2011";
}

void TstSoluzioneMutuo::totalsEmptiedWithThePlan()
{
    QFETCH(QString, importo);
    QFETCH(QString, numRate);
    QFETCH(QString, tasso);
    QFETCH(QString, data);
    fill("100.000", "240", "5");
    box("SpesaM") = QStringLiteral("10");
    press();
    for (const char *name : {"totmutuo", "TotIntM", "TSpese"})
        QVERIFY2(!box(name).isEmpty(), name);
    fill(importo, numRate, tasso);
    if (!data.isEmpty())
        box("txtData") = data;
    press();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(plan().size(), 0);
    for (const char *name : {"totmutuo", "TotIntM", "TSpese", "TxtTaeg"})
        QVERIFY2(box(name).isEmpty(), name);
    QCOMPARE(box("txtRata"), QStringLiteral("669,96"));
}

void TstSoluzioneMutuo::rateOutOfReach()
{
    // No rate of the grid (up to 200,5 %) gives this instalment.
    fill("1.000", "12", "");
    box("txtRata") = QStringLiteral("500,00");
    press();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.first(), QStringLiteral("Calcolo impossibile, riprova con altri dati."));
    QVERIFY(box("txtTasso").isEmpty());
    QCOMPARE(box("txtRata"), QStringLiteral("500,00"));
    QCOMPARE(plan().size(), 0);
}

void TstSoluzioneMutuo::shortLoanPlan()
{
    box("txtData") = QStringLiteral("15/03/2011");
    fill("1.000", "4", "12");
    press();
    const QStringList lines = plan();
    QCOMPARE(lines.size(), 15);
    const QStringList rows = {
        "       1 15/04/2011         10,00       246,28    0,00       256,28        753,72",
        "       2 15/05/2011          7,54       248,74    0,00       256,28        504,98",
        "       3 15/06/2011          5,05       251,23    0,00       256,28        253,75",
        "       4 15/07/2011          2,53       253,75    0,00       256,28          0,00",
    };
    QCOMPARE(lines.mid(11), rows);
    QCOMPARE(lines.at(7), QStringLiteral("     TOTALE GENERALE        :         1.025,12   SPESE INIZIALI:         0,00"));
    QCOMPARE(box("totmutuo"), QStringLiteral("1.025,12"));
    QCOMPARE(box("TotIntM"), QStringLiteral("25,12"));
    QCOMPARE(box("TxtTaeg"), QStringLiteral("12,68"));
}

void TstSoluzioneMutuo::chargePerInstalment()
{
    box("txtData") = QStringLiteral("15/03/2011");
    fill("1.000", "4", "12");
    box("SpesaM") = QStringLiteral("2");
    press();
    QCOMPARE(box("txtRata"), QStringLiteral("258,28"));
    QCOMPARE(box("TSpese"), QStringLiteral("8,00"));
    QCOMPARE(plan().at(11), QStringLiteral("       1 15/04/2011         10,00       246,28    2,00       258,28        753,72"));
    QCOMPARE(box("TxtTaeg"), QStringLiteral("17,00"));
    // All four filled now: the next press computes the instalment again.
    press();
    QCOMPARE(box("txtRata"), QStringLiteral("258,28"));
    QCOMPARE(plan().size(), 15);
}

void TstSoluzioneMutuo::apr_data()
{
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("numRate");
    QTest::addColumn<QString>("tasso");
    QTest::addColumn<QString>("spesaUT");
    QTest::addColumn<QString>("spesaM");
    QTest::addColumn<QString>("taeg");
    QTest::newRow("5,13") << "100.000" << "240" << "5" << "0" << "0" << "5,13";
    QTest::newRow("5,28") << "100.000" << "240" << "5" << "1.000" << "2" << "5,28";
    QTest::newRow("12,68") << "1.000" << "4" << "12" << "0" << "0" << "12,68";
    QTest::newRow("17,00") << "1.000" << "4" << "12" << "0" << "2" << "17,00";
    QTest::newRow("only the amount: a message, no rate") << "100.000" << "" << "" << "0" << "0" << "";
    QTest::newRow("only the amount and the rate: a message, no rate") << "100.000" << "" << "7" << "0" << "0" << "";
    QTest::newRow("initial charges emptied count as 0") << "1.000" << "4" << "12" << "" << "0" << "12,68";
    QTest::newRow("a whole count written with decimals") << "1.000" << "4,0" << "12" << "0" << "0" << "12,68";
}

void TstSoluzioneMutuo::apr()
{
    QFETCH(QString, importo);
    QFETCH(QString, numRate);
    QFETCH(QString, tasso);
    QFETCH(QString, spesaUT);
    QFETCH(QString, spesaM);
    QFETCH(QString, taeg);
    fill(importo, numRate, tasso);
    box("SpesaUT") = spesaUT;
    box("SpesaM") = spesaM;
    press();
    QCOMPARE(box("TxtTaeg"), taeg);
}

// Fewer than three quantities, or boxes that the formula cannot use: a
// message in place of a solve.
void TstSoluzioneMutuo::missingOrUnusableData_data()
{
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("numRate");
    QTest::addColumn<QString>("tasso");
    QTest::addColumn<QString>("rata");
    QTest::addColumn<QString>("message");
    const QString tre = "Ho bisogno di almeno 3 dei seguenti dati:" + Crlf + Crlf;
    const QString due = "Ho bisogno di almeno 2 dei seguenti dati:" + Crlf + Crlf;
    const QString uno = "Ho bisogno di uno dei seguenti dati:" + Crlf + Crlf;
    const QString im = "Importo Mutuo", nr = "Numero Rate", ta = "Tasso Annuo", ir = "Importo Rata";
    QTest::newRow("0") << "" << "" << "" << "" << tre + im + Crlf + nr + Crlf + ta + Crlf + ir;
    QTest::newRow("1") << "1.000" << "" << "" << "" << due + nr + Crlf + ta + Crlf + ir;
    QTest::newRow("2") << "" << "12" << "" << "" << due + im + Crlf + ta + Crlf + ir;
    QTest::newRow("6") << "" << "" << "5" << "" << due + im + Crlf + nr + Crlf + ir;
    QTest::newRow("10") << "" << "" << "" << "100" << due + im + Crlf + nr + Crlf + ta;
    QTest::newRow("3") << "1.000" << "12" << "" << "" << uno + ta + Crlf + ir;
    QTest::newRow("7") << "1.000" << "" << "5" << "" << uno + nr + Crlf + ir;
    QTest::newRow("8") << "" << "12" << "5" << "" << uno + im + Crlf + ir;
    QTest::newRow("11") << "1.000" << "" << "" << "100" << uno + nr + Crlf + ta;
    QTest::newRow("12") << "" << "12" << "" << "100" << uno + im + Crlf + ta;
    QTest::newRow("16") << "" << "" << "5" << "100" << uno + im + Crlf + nr;
    QTest::newRow("a blank counts as filled") << "1.000" << " " << "" << "" << uno + ta + Crlf + ir;

    // Boxes that a formula cannot use.
    const QString nonNumeri = "I seguenti dati non sono numeri validi:" + Crlf + Crlf;
    const QString conteggio = "Il numero delle rate deve essere compreso fra 1 e 32767.";
    const QString zero = QString::fromUtf8("Il tasso annuo non può essere zero.");
    QTest::newRow("zero rate") << "1.000" << "12" << "0" << "" << zero;
    QTest::newRow("zero count") << "1.000" << "0" << "5" << "" << conteggio;
    QTest::newRow("count above 32767") << "1.000" << "40000" << "5" << "" << conteggio;
    QTest::newRow("count only a blank") << "1.000" << " " << "5" << "" << nonNumeri + "Numero Rate";
    QTest::newRow("not numbers") << "abc" << "12" << "5x" << "" << nonNumeri + "Importo Mutuo" + Crlf + "Tasso Annuo";
    QTest::newRow("amount: zero rate") << "" << "12" << "0" << "100" << zero;
    QTest::newRow("amount: zero count") << "" << "0" << "5" << "100" << conteggio;
    QTest::newRow("rate: zero count") << "1.000" << "0" << "" << "100" << conteggio;
    QTest::newRow("rate: not a number") << "1.000" << "x" << "" << "100" << nonNumeri + "Numero Rate";
    QTest::newRow("count: zero rate") << "1.000" << "" << "0" << "100"
                                      << "Calcolo impossibile, riprova con altri dati.";
    QTest::newRow("count: above 32767") << "1.000" << "" << "0,01" << "0,01" << conteggio;
    // A count with a fraction is no count, on every press that reads it.
    QTest::newRow("instalment: a count with a fraction") << "100.000" << "1,5" << "5" << ""
                                                         << nonNumeri + "Numero Rate";
    QTest::newRow("all four: a count with a fraction") << "100.000" << "1,5" << "5" << "67.014,01"
                                                       << nonNumeri + "Numero Rate";
    QTest::newRow("rate: a count with a fraction") << "100.000" << "1,5" << "" << "67.014,01"
                                                   << nonNumeri + "Numero Rate";
    QTest::newRow("amount: a count with a fraction") << "" << "1,5" << "5" << "67.014,01" << nonNumeri + "Numero Rate";
    QTest::newRow("a count of half an instalment") << "100.000" << "0,5" << "5" << "" << nonNumeri + "Numero Rate";
    QTest::newRow("a fraction and an amount not a number") << "abc" << "240,5" << "5" << ""
                                                           << nonNumeri + "Importo Mutuo" + Crlf + "Numero Rate";
}

void TstSoluzioneMutuo::missingOrUnusableData()
{
    QFETCH(QString, importo);
    QFETCH(QString, numRate);
    QFETCH(QString, tasso);
    QFETCH(QString, rata);
    QFETCH(QString, message);
    fill(importo, numRate, tasso);
    box("txtRata") = rata;
    for (const char *name : {"totmutuo", "TotIntM", "TSpese", "TxtTaeg"})
        box(name) = QStringLiteral("earlier");
    press();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.first(), message);
    QCOMPARE(plan().size(), 0);
    // No totals and no rate beside a message.
    for (const char *name : {"totmutuo", "TotIntM", "TSpese", "TxtTaeg"})
        QVERIFY2(box(name).isEmpty(), name);
    QCOMPARE(box("txtRata"), rata);
}

// A date that is not a date: a message, the instalment box as it was, and
// nothing of the earlier loan's plan, totals and rate beside it.
void TstSoluzioneMutuo::notADate()
{
    fill("1.000", "4", "12");
    box("SpesaM") = QStringLiteral("2");
    press();
    QCOMPARE(box("TotIntM"), QStringLiteral("25,12"));
    box("txtImporto") = QStringLiteral("2.000");
    box("txtData") = QStringLiteral("1/4/2011");
    press();
    const QString message = QString::fromUtf8("La data di erogazione non è valida: scrivila come gg/mm/aaaa.");
    QCOMPARE(messages_, QStringList{message});
    QCOMPARE(plan().size(), 0);
    QVERIFY(focusToDate_);
    QCOMPARE(box("txtRata"), QStringLiteral("258,28"));
    for (const char *name : {"totmutuo", "TotIntM", "TSpese", "TxtTaeg"})
        QVERIFY2(box(name).isEmpty(), name);

    box("txtData").clear();
    press();
    QCOMPARE(box("txtData"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(plan().size(), 15);
    QVERIFY(!focusToDate_);
}

// A loan of 10.000 over five years at 6 % on each of the six frequencies.
// The expected figures are not the program's: they were worked out apart,
// in 50-digit decimal arithmetic, from the annuity formulas
//   instalment R = A i / (1 - (1 + i)^-n), i = 6 / 100 / instalments a year,
//   amount = R / ((1 + i)^n / ((1 + i)^n - 1) i) on R as shown (two decimals),
//   count = ln(R / (R - A i)) / ln(1 + i) rounded,
// the rate as the first grid rate 0,5 + k 0,0001 whose instalment reaches R,
// cut to three decimals, and the annual percentage rate as the effective
// rate ((1 + ip)^m - 1) of the first nominal rate from 6 % up, in steps of
// 0,0001, at which the present value of the instalments, rounded to four
// decimals, is not above the amount; the steps were checked against a
// bisection for the root. No figure lies within a hundredth of a cent of a
// rounding boundary. The due dates are whole months after 15/03/2011; the
// last row of the plan was worked through row by row by the plan's rules
// (interest parts rounded to cents, the lost fractions given back a cent at a
// time, the last interest part taking what the principal leaves), which on
// two frequencies leave a residual cent.
void TstSoluzioneMutuo::everyFrequency_data()
{
    QTest::addColumn<Frequenza>("frequenza");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("months");         // between two instalments
    QTest::addColumn<QString>("count");      // suggested from 5 years, and solved
    QTest::addColumn<QString>("instalment");
    QTest::addColumn<QString>("firstDue");
    QTest::addColumn<QString>("lastRow");    // interest, principal, charge, instalment, residual debt
    QTest::addColumn<QString>("amount");     // solved from the instalment shown
    QTest::addColumn<QString>("rate");       // solved from the instalment shown
    QTest::addColumn<QString>("taeg");       // no charges
    QTest::newRow("monthly") << Frequenza::Mensile << "Mensile" << 1 << "60" << "193,33" << "15/04/2011"
                             << "1,08 192,25 0,00 193,33 0,00" << "10.000,10" << "6" << "6,18";
    QTest::newRow("every two months") << Frequenza::Bimestrale << "Bimestrale" << 2 << "30" << "387,48" << "15/05/2011"
                                      << "3,76 383,72 0,00 387,48 0,00" << "9.999,97" << "5,999" << "6,15";
    QTest::newRow("quarterly") << Frequenza::Trimestrale << "Trimestrale" << 3 << "20" << "582,46" << "15/06/2011"
                               << "8,66 573,80 0,00 582,46 0,00" << "10.000,05" << "6" << "6,15";
    QTest::newRow("every four months") << Frequenza::Quadrimestrale << "Quadrimestrale" << 4 << "15" << "778,25"
                                       << "15/07/2011" << "15,17 763,08 0,00 778,25 0,01" << "9.999,94" << "5,999"
                                       << "6,12";
    QTest::newRow("half-yearly") << Frequenza::Semestrale << "Semestrale" << 6 << "10" << "1.172,31" << "15/09/2011"
                                 << "34,20 1.138,11 0,00 1.172,31 0,00" << "10.000,04" << "6" << "6,10";
    QTest::newRow("yearly") << Frequenza::Annuale << "Annuale" << 12 << "5" << "2.373,96" << "15/03/2012"
                            << "134,36 2.239,60 0,00 2.373,96 0,01" << "9.999,98" << "6" << "6,00";
}

void TstSoluzioneMutuo::everyFrequency()
{
    QFETCH(Frequenza, frequenza);
    QFETCH(QString, caption);
    QFETCH(int, months);
    QFETCH(QString, count);
    QFETCH(QString, instalment);
    QFETCH(QString, firstDue);
    QFETCH(QString, lastRow);
    QFETCH(QString, amount);
    QFETCH(QString, rate);
    QFETCH(QString, taeg);
    QCOMPARE(QLatin1String(FrequenzeRata::di(frequenza).nome), caption);
    QCOMPARE(int(FrequenzeRata::di(frequenza).mesi), months);
    const auto suggested = SoluzioneMutuo::numeroRateSuggerito(QStringLiteral("5"), frequenza);
    QCOMPARE(suggested.azione, SoluzioneMutuo::SuggerimentoRate::Azione::Scrivi);
    QCOMPARE(suggested.numero, count);

    d_.frequenza = frequenza;
    box("txtData") = QStringLiteral("15/03/2011");
    fill("10.000", count, "6");
    press();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(box("txtRata"), instalment);
    const QStringList lines = plan();
    QCOMPARE(lines.size(), 11 + count.toInt());
    QCOMPARE(lines.at(11).mid(9, 10), firstDue);
    QCOMPARE(lines.last().mid(9, 10), QStringLiteral("15/03/2016")); // five years on, whatever the frequency
    QCOMPARE(lines.last().mid(19).simplified(), lastRow);
    QCOMPARE(box("TxtTaeg"), taeg);

    const MutuoDati solved = d_;
    const std::pair<const char *, QString> unknowns[] = {
        {"txtImporto", amount}, {"txtNumRate", count}, {"txtTasso", rate}};
    for (const auto &[name, expected] : unknowns) {
        d_ = solved;
        box(name).clear();
        press();
        QVERIFY2(messages_.isEmpty(), name);
        QCOMPARE(box(name), expected);
        QCOMPARE(plan().size(), 11 + count.toInt());
    }
}

// The same loans with initial charges of 100 and a charge of 1 on every
// instalment, worked out as above on the instalment plus the charge and the
// amount less the initial charges.
void TstSoluzioneMutuo::aprWithChargesOnEveryFrequency_data()
{
    QTest::addColumn<Frequenza>("frequenza");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("taeg");
    QTest::newRow("monthly") << Frequenza::Mensile << "60" << "6,85";
    QTest::newRow("every two months") << Frequenza::Bimestrale << "30" << "6,70";
    QTest::newRow("quarterly") << Frequenza::Trimestrale << "20" << "6,64";
    QTest::newRow("every four months") << Frequenza::Quadrimestrale << "15" << "6,60";
    QTest::newRow("half-yearly") << Frequenza::Semestrale << "10" << "6,53";
    QTest::newRow("yearly") << Frequenza::Annuale << "5" << "6,39";
}

void TstSoluzioneMutuo::aprWithChargesOnEveryFrequency()
{
    QFETCH(Frequenza, frequenza);
    QFETCH(QString, count);
    QFETCH(QString, taeg);
    d_.frequenza = frequenza;
    fill("10.000", count, "6");
    box("SpesaUT") = QStringLiteral("100");
    box("SpesaM") = QStringLiteral("1");
    press();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(box("TxtTaeg"), taeg);
}

// The count suggested from the years: written, left as it is when the years
// read 0, or emptied when the product is no 16-bit count.
void TstSoluzioneMutuo::countSuggested_data()
{
    using Azione = SoluzioneMutuo::SuggerimentoRate::Azione;
    QTest::addColumn<QString>("years");
    QTest::addColumn<Frequenza>("frequenza");
    QTest::addColumn<Azione>("azione");
    QTest::addColumn<QString>("numero");
    QTest::newRow("20 years monthly") << "20" << Frequenza::Mensile << Azione::Scrivi << "240";
    QTest::newRow("20 years quarterly") << "20" << Frequenza::Trimestrale << Azione::Scrivi << "80";
    QTest::newRow("2,5 reads as 2") << "2,5" << Frequenza::Mensile << Azione::Scrivi << "24";
    QTest::newRow("2.5 reads as 2.5") << "2.5" << Frequenza::Mensile << Azione::Scrivi << "30";
    QTest::newRow("half to even: a count of 0 written") << ".25" << Frequenza::Semestrale << Azione::Scrivi << "0";
    QTest::newRow("empty") << "" << Frequenza::Mensile << Azione::Lascia << "";
    QTest::newRow("zero") << "0" << Frequenza::Annuale << Azione::Lascia << "";
    QTest::newRow("not a number") << "abc" << Frequenza::Mensile << Azione::Lascia << "";
    QTest::newRow("beyond 16 bits") << "9e9" << Frequenza::Mensile << Azione::Svuota << "";
    QTest::newRow("below -32768") << "-3e3" << Frequenza::Mensile << Azione::Svuota << "";
    QTest::newRow("an exponent beyond a double") << "1e999" << Frequenza::Mensile << Azione::Svuota << "";
}

void TstSoluzioneMutuo::countSuggested()
{
    using Azione = SoluzioneMutuo::SuggerimentoRate::Azione;
    QFETCH(QString, years);
    QFETCH(Frequenza, frequenza);
    QFETCH(Azione, azione);
    QFETCH(QString, numero);
    const SoluzioneMutuo::SuggerimentoRate s = SoluzioneMutuo::numeroRateSuggerito(years, frequenza);
    QCOMPARE(s.azione, azione);
    QCOMPARE(s.numero, numero);
}

QTEST_GUILESS_MAIN(TstSoluzioneMutuo)
#include "tst_soluzionemutuo.moc"
