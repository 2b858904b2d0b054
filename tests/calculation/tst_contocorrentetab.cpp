#include "calculation/ContoCorrenteTab.h"
#include "app/Forms.h"
#include "reports/STP1.h"
#include "app/Taeg.h"
#include "widgets/CasellaTesto.h"
#include "widgets/ContextHelp.h"
#include "rates/RateTable.h"
#include "shell/MainModule.h"
#include "support/RateFiles.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {
const QString Euro = QStringLiteral("###,###,##0.00");
const QString Lire = QStringLiteral("#,###,###,##0");
} // namespace

// The current-account tab driven through its controls, in a loaded window
// whose rate files the test writes: the first two quarters of a year with
// no leap day (`anno_`).
class TstContoCorrenteTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void amountKeyFilter();
    void daysKeyFilter();
    void leaveFormatsAndMirrors();
    void creditLineMirrors();
    void secondQuarterDaysAndAverageDebt();
    void leavingDaysRecomputes();
    void dayBaseIsTheStartDatesYear();
    void dayBaseAtLoad();
    void dayBaseFollowsTheStartDate();
    void categoryTakesAverageDebt();
    void currencyChangesOnlyTheFormat();
    void bankCreditLineMessage();
    void leaveRunsBeforeTheClick();
    void bankExamples();
    void globalFormulaAndDrawing();
    void gridAndMeansForHalfYear();
    void newRuleThresholds();
    void thresholdBracketBound();
    void quarterMissingFromTheTable();
    void thirdBracketOfAnotherYear();
    void categoryReachesGridAndThreshold_data();
    void categoryReachesGridAndThreshold();
    void commissionTyping();
    void commissionZeroLeftUnderEuro();
    void commissionInBothRows_data();
    void commissionInBothRows();
    void commissionMove_data();
    void commissionMove();
    void commissionMoveKeepsBothAmounts_data();
    void commissionMoveKeepsBothAmounts();
    void helpSentences();
    void everyControlHasItsName();
    void everyNamedControlHasItsSentence();
    void tabOrder();
    void reportButtonPictures();
    void everyTextHasItsBox();

private:
    template <typename T = QWidget>
    T *w(const char *name) const
    {
        T *found = taeg_->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *box(const char *name) const { return w<QLineEdit>(name); }
    QString text(const char *name) const { return box(name)->text(); }

    // Types into a box from scratch, then moves on with Tab (the leave).
    void type(const char *name, const QString &keys, bool leave = true);
    void leave(QWidget *from);
    void click(const char *name);
    void chooseYear(int year);
    void hover(QWidget *control);
    void writeRates(const QList<RecTassi> &records);
    // The first leap year after `anno`.
    static int bisestileDopo(int anno);

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<Taeg> taeg_;
    int anno_ = 0;
};

void TstContoCorrenteTab::writeRates(const QList<RecTassi> &records)
{
    QVERIFY(RateFiles::write(dir_.path(), records));
}

int TstContoCorrenteTab::bisestileDopo(int anno)
{
    int bisestile = anno + 1;
    while (!QDate::isLeapYear(bisestile))
        ++bisestile;
    return bisestile;
}

void TstContoCorrenteTab::init()
{
    QVERIFY(dir_.isValid());
    MainModule::instance().reset();
    MainModule::instance().PercorsoDati = dir_.path() + QLatin1Char('/');
    MainModule::instance().PercorsoReport = MainModule::instance().PercorsoDati;
    MainModule::instance().FormatoImporti = Euro;
    RateTable::instance().reset();

    // 2011 while the year list holds it, else another year without a leap day
    anno_ = 2011;
    if (anno_ <= QDate::currentDate().year() - 20) {
        anno_ = QDate::currentDate().year() - 10;
        while (QDate::isLeapYear(anno_))
            --anno_;
    }
    writeRates({RateFiles::esempio(1, anno_, 12.5f, 11.0f), RateFiles::esempio(2, anno_, 11.87f, 10.0f)});

    dialogs_ = std::make_unique<ScriptedDialogs>();
    taeg_ = std::make_unique<Taeg>();
    taeg_->resize(1000, 720);
    taeg_->load();
    QApplication::setActiveWindow(taeg_.get());
    QVERIFY(QTest::qWaitForWindowActive(taeg_.get()));
}

void TstContoCorrenteTab::cleanup()
{
    // The summary's button opens the preview, a window of the program's own
    // that outlives the tab: close it, so that each test starts without one.
    Forms::stp1().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    taeg_.reset();
    dialogs_.reset();
    RateTable::instance().reset();
    MainModule::instance().reset();
}

void TstContoCorrenteTab::leave(QWidget *from)
{
    QVERIFY(from->hasFocus());
    QTest::keyClick(from, Qt::Key_Tab);
    QVERIFY(!from->hasFocus());
}

void TstContoCorrenteTab::type(const char *name, const QString &keys, bool andLeave)
{
    QLineEdit *b = box(name);
    b->setFocus(Qt::OtherFocusReason);
    QVERIFY(b->hasFocus());
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, keys);
    if (andLeave)
        leave(b);
}

void TstContoCorrenteTab::click(const char *name)
{
    QTest::mouseClick(w(name), Qt::LeftButton);
}

void TstContoCorrenteTab::chooseYear(int year)
{
    auto *years = w<QComboBox>("Combo1");
    const int i = years->findText(QLatin1Char(' ') + QString::number(year));
    QVERIFY2(i >= 0, "year not in the list");
    years->setCurrentIndex(i);
}

void TstContoCorrenteTab::hover(QWidget *control)
{
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

void TstContoCorrenteTab::amountKeyFilter()
{
    type("intDare", QStringLiteral("12.5"), false);
    QLineEdit *b = box("intDare");
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QTest::keyClicks(b, QStringLiteral(",.a- x"));
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, QStringLiteral(".7"));
    QCOMPARE(b->text(), QStringLiteral("12,7"));
    // Enter moves on as Tab does, and leaving formats the box
    QTest::keyClick(b, Qt::Key_Return);
    QVERIFY(!b->hasFocus());
    QCOMPARE(b->text(), QStringLiteral("12,70"));
    QVERIFY(box("ComMS")->hasFocus());
}

void TstContoCorrenteTab::daysKeyFilter()
{
    type("Giorni", QStringLiteral("9a-"), false);
    QCOMPARE(text("Giorni"), QStringLiteral("9a-"));
    QTest::keyClick(box("Giorni"), Qt::Key_Enter);
    QVERIFY(!box("Giorni")->hasFocus());
    QCOMPARE(text("Giorni"), QStringLiteral("9a-"));
}

void TstContoCorrenteTab::leaveFormatsAndMirrors()
{
    type("NumeriD", QStringLiteral("1234567,8"));
    QCOMPARE(text("NumeriD"), QStringLiteral("1.234.567,80"));
    QCOMPARE(text("indMed2"), QStringLiteral("1.234.567,80"));
    // a text that is not a number stays
    type("speseN", QStringLiteral(","));
    QCOMPARE(text("speseN"), QStringLiteral(","));
    type("speseN", QString());
    QCOMPARE(text("speseN"), QString());
}

void TstContoCorrenteTab::creditLineMirrors()
{
    type("fido", QStringLiteral("5000"));
    QCOMPARE(text("fido"), QStringLiteral("5.000,00"));
    QCOMPARE(text("Acc"), QStringLiteral("5.000,00"));
    type("Acc", QStringLiteral("7000,5"));
    QCOMPARE(text("Acc"), QStringLiteral("7.000,50"));
    QCOMPARE(text("fido"), QStringLiteral("7.000,50"));
}

void TstContoCorrenteTab::secondQuarterDaysAndAverageDebt()
{
    chooseYear(anno_);
    click("Command3");
    QCOMPARE(w<QDateEdit>("dal")->date(), QDate(anno_, 4, 1));
    QCOMPARE(w<QDateEdit>("al")->date(), QDate(anno_, 6, 30));
    type("NumeriD", QStringLiteral("9100000"));
    click("Command8");
    QCOMPARE(text("Giorni"), QStringLiteral("91"));
    QCOMPARE(text("IndMedio"), QStringLiteral("100.000,00"));
    QCOMPARE(text("fido"), QStringLiteral("0")); // "Fido" chosen

    click("Command6");
    QCOMPARE(w<QDateEdit>("dal")->date(), QDate(anno_, 1, 1));
    QCOMPARE(w<QDateEdit>("al")->date(), QDate(anno_, 12, 31));
    click("Command8");
    QCOMPARE(text("Giorni"), QStringLiteral("365"));
}

void TstContoCorrenteTab::leavingDaysRecomputes()
{
    type("NumeriD", QStringLiteral("1000000"));
    w<QRadioButton>("Option2")->click();
    type("Giorni", QStringLiteral("50"));
    QCOMPARE(text("IndMedio"), QStringLiteral("20.000,00"));
    QCOMPARE(text("fido"), QStringLiteral("20.000,00"));
    QCOMPARE(text("Acc"), QStringLiteral("20.000,00"));
    type("Giorni", QStringLiteral("0"));
    QCOMPARE(text("IndMedio"), QStringLiteral("20.000,00"));
}

// The day base shown is the one the next press uses, that of the start
// date's year: choosing a year in the list changes nothing until a period
// button sets the dates in it.
void TstContoCorrenteTab::dayBaseIsTheStartDatesYear()
{
    const int bisestile = bisestileDopo(anno_);
    chooseYear(anno_);
    click("Command2");
    QCOMPARE(text("ga"), QStringLiteral("36500"));
    chooseYear(bisestile);
    QCOMPARE(text("ga"), QStringLiteral("36500"));
    type("NumeriD", QStringLiteral("3650000"));
    type("intDare", QStringLiteral("1000"));
    click("Command9");
    QCOMPARE(text("ga"), QStringLiteral("36500"));
    QCOMPARE(text("VrnTXT"), QStringLiteral("10,000"));

    // a leap year's first quarter has 91 days, a leap year 366
    click("Command2");
    QCOMPARE(text("ga"), QStringLiteral("36600"));
    click("Command8");
    QCOMPARE(text("Giorni"), QStringLiteral("91"));
    click("Command6");
    click("Command8");
    QCOMPARE(text("Giorni"), QStringLiteral("366"));
    chooseYear(anno_);
    QCOMPARE(text("ga"), QStringLiteral("36600"));

    // a start date picked by hand in another year brings its day base
    w<QDateEdit>("dal")->setDate(QDate(anno_, 4, 1));
    QCOMPARE(text("ga"), QStringLiteral("36500"));
}

// At load the dates are today's and the year list shows its oldest year: the
// day base is that of today's year.
void TstContoCorrenteTab::dayBaseAtLoad()
{
    ContoCorrenteTab tab(nullptr);
    tab.caricaPeriodo(QDate(2011, 5, 15));
    tab.caricaAnni(2027); // the oldest year, 2008, is a leap year
    tab.caricaCategorie();
    QCOMPARE(tab.Combo1->currentText(), QStringLiteral(" 2008"));
    QCOMPARE(tab.ga->text(), QStringLiteral("36500"));

    ContoCorrenteTab bisestile(nullptr);
    bisestile.caricaPeriodo(QDate(2012, 5, 15));
    bisestile.caricaAnni(2030);
    QCOMPARE(bisestile.ga->text(), QStringLiteral("36600"));
}

// A period typed by hand in a leap year while the year list shows a common
// one is computed over 366 days, and the summary's drawing writes that
// base; a period button brings the base of the list's year back.
void TstContoCorrenteTab::dayBaseFollowsTheStartDate()
{
    const int bisestile = bisestileDopo(anno_);
    chooseYear(anno_);
    auto *dal = w<QDateEdit>("dal");
    auto *al = w<QDateEdit>("al");
    for (QDateEdit *data : {al, dal}) {
        data->setFocus(Qt::OtherFocusReason);
        data->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(data, QString::number(bisestile));
        QCOMPARE(data->date().year(), bisestile);
    }
    QCOMPARE(text("ga"), QStringLiteral("36600"));

    type("NumeriD", QStringLiteral("3660000"));
    type("intDare", QStringLiteral("1000"));
    type("fido", QStringLiteral("10000"));
    click("OK");
    QCOMPARE(text("VrnTXT"), QStringLiteral("10,000")); // 9,973 over 365 days
    QSignalSpy riepilogo(taeg_->findChild<ContoCorrenteTab *>(), &ContoCorrenteTab::riepilogo);
    click("SSCommand2");
    QCOMPARE(riepilogo.size(), 1);
    const QStringList righe = riepilogo.first().first().toStringList();
    QVERIFY(righe.at(21).startsWith(QStringLiteral("              36.600 x Totale interessi")));
    QVERIFY(righe.at(28).contains(QStringLiteral("36.600 x 1.000,00")));

    click("Command2");
    QCOMPARE(dal->date(), QDate(anno_, 1, 1));
    QCOMPARE(text("ga"), QStringLiteral("36500"));
}

void TstContoCorrenteTab::categoryTakesAverageDebt()
{
    chooseYear(anno_);
    click("Command3");
    type("NumeriD", QStringLiteral("9100000"));
    click("Command8");
    QVERIFY(w<QRadioButton>("Option1a")->isChecked());
    w<QComboBox>("Combo2")->setCurrentIndex(1);
    QVERIFY(w<QRadioButton>("Option2")->isChecked());
    QCOMPARE(text("fido"), QStringLiteral("100.000,00"));
    QCOMPARE(text("Acc"), QStringLiteral("100.000,00"));
    w<QComboBox>("Combo2")->setCurrentIndex(0);
    QVERIFY(w<QRadioButton>("Option2")->isChecked());
}

void TstContoCorrenteTab::currencyChangesOnlyTheFormat()
{
    type("speseN", QStringLiteral("1234,6"));
    QCOMPARE(text("speseN"), QStringLiteral("1.234,60"));
    click("Lira");
    QCOMPARE(MainModule::instance().FormatoImporti, Lire);
    QCOMPARE(text("speseN"), QStringLiteral("1.234,60"));
    box("speseN")->setFocus(Qt::OtherFocusReason);
    leave(box("speseN"));
    QCOMPARE(text("speseN"), QStringLiteral("1.235"));
    click("euro");
    QCOMPARE(MainModule::instance().FormatoImporti, Euro);
}

void TstContoCorrenteTab::bankCreditLineMessage()
{
    chooseYear(anno_);
    click("Command2");
    click("Command9"); // the global drawing first
    click("OK");
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("Attenzione il valore dell'accordato non può essere zero, inserisci un valore valido"));
    QCOMPARE(dialogs_->messages.last().icon, Dialogs::NoIcon);
    QCOMPARE(dialogs_->messages.last().buttons, Dialogs::Buttons(Dialogs::Ok));
    QCOMPARE(dialogs_->messages.last().title, QStringLiteral("VRN"));
    QCOMPARE(text("TS1"), QStringLiteral("12,5"));
    QVERIFY(text("soglia").isEmpty());
    QVERIFY(text("Diff").isEmpty());
    QCOMPARE(text("TotalSpese"), QStringLiteral("0"));
    QCOMPARE(w<QLabel>("Label23")->text(), QStringLiteral("V.R.N."));
    QVERIFY(box("TotalSpese")->isVisible());

    box("fido")->setText(QString());
    click("OK");
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("Attenzione il valore dell'accordato non può essere vuoto, inseridùsci un valore valido"));

    // "0" typed and left under the euro pattern reads "0,00", still zero
    type("NumeriD", QStringLiteral("3650000"));
    type("intDare", QStringLiteral("1000"));
    type("speseN", QStringLiteral("100"));
    type("fido", QStringLiteral("0"));
    QCOMPARE(text("fido"), QStringLiteral("0,00"));
    box("VrnTXT")->setText(QStringLiteral("9,999"));
    click("OK");
    QCOMPARE(dialogs_->messages.size(), 3);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("Attenzione il valore dell'accordato non può essere zero, inserisci un valore valido"));
    QCOMPARE(text("VrnTXT"), QStringLiteral("9,999"));
}

// The credit amount typed last is formatted and copied into the credit line
// when the click takes the focus, before the calculation reads it.
void TstContoCorrenteTab::leaveRunsBeforeTheClick()
{
    chooseYear(anno_);
    click("Command3");
    type("NumeriD", QStringLiteral("3650000"));
    type("intDare", QStringLiteral("1000"));
    type("Acc", QStringLiteral("10000"), false);
    click("OK");
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(text("fido"), QStringLiteral("10.000,00"));
    QCOMPARE(text("VrnTXT"), QStringLiteral("10,000"));
}

void TstContoCorrenteTab::bankExamples()
{
    chooseYear(anno_);
    click("Command3");
    type("NumeriD", QStringLiteral("3650000"));
    type("intDare", QStringLiteral("1000"));
    type("fido", QStringLiteral("10000"));
    click("OK");
    QCOMPARE(text("VrnTXT"), QStringLiteral("10,000"));
    QCOMPARE(text("IntSc"), QStringLiteral("10,000"));
    QCOMPARE(text("VRN2"), QStringLiteral("10,000"));
    QCOMPARE(text("totint2"), QStringLiteral("1.000,00"));

    type("speseN", QStringLiteral("100"));
    click("OK");
    QCOMPARE(text("VrnTXT"), QStringLiteral("11,000"));
    QCOMPARE(text("SpeseSc"), QStringLiteral("1,000"));

    // the fees moved to other charges still count
    type("speseN", QString());
    type("ASpese", QStringLiteral("100"));
    click("OK");
    QCOMPARE(text("VrnTXT"), QStringLiteral("11,000"));
    QCOMPARE(text("OneriSc"), QStringLiteral("1,000"));
    QCOMPARE(text("VRN2"), QStringLiteral("11,000"));

    // under the lire pattern the interest enters the rate as shown: 1.000,40
    // is 1.000, while its component takes the whole amount
    click("Lira");
    type("ASpese", QStringLiteral("0"));
    box("intDare")->setText(QStringLiteral("1.000,40"));
    click("OK");
    QCOMPARE(text("totInt"), QStringLiteral("1.000"));
    QCOMPARE(text("VrnTXT"), QStringLiteral("10,000"));
    QCOMPARE(text("IntSc"), QStringLiteral("10,004"));

    // debit numbers of zero: the interest part stays 0
    type("ASpese", QStringLiteral("100"));
    type("NumeriD", QStringLiteral("0"));
    click("OK");
    QCOMPARE(text("VrnTXT"), QStringLiteral("1,000"));
    QCOMPARE(text("IntSc"), QStringLiteral("0,000"));
    QVERIFY(dialogs_->messages.isEmpty());
}

void TstContoCorrenteTab::globalFormulaAndDrawing()
{
    chooseYear(anno_);
    click("Command3");
    type("NumeriD", QStringLiteral("3650000"));
    type("intDare", QStringLiteral("1000"));
    type("ComMS", QStringLiteral("200"));
    type("speseN", QStringLiteral("50"));
    box("ASpese")->setText(QString());
    click("Command9");
    QCOMPARE(text("ASpese"), QStringLiteral("0"));
    QCOMPARE(text("totInt"), QStringLiteral("1.200,00"));
    QCOMPARE(text("tspe"), QStringLiteral("50,00"));
    QCOMPARE(text("totint2"), QStringLiteral("1250"));
    QCOMPARE(text("SpeInt"), QStringLiteral("1.250,00"));
    QCOMPARE(text("VrnTXT"), QStringLiteral("12,500"));
    QCOMPARE(text("CMSc"), QStringLiteral("2,000"));
    QCOMPARE(text("SpeseSc"), QStringLiteral("0,500"));
    QCOMPARE(text("TInt"), QStringLiteral("12"));
    QCOMPARE(text("TSpes"), QStringLiteral("0,5"));
    QVERIFY(w("Line22")->isVisible());
    QVERIFY(!w("Line27")->isVisible());

    QCOMPARE(w<QLabel>("Label23")->text(), QStringLiteral("T.A.E.G."));
    QVERIFY(w("Line28")->isVisible());
    for (const char *name : {"Label21", "Label38", "TotalSpese", "Label17", "Label16", "Line3", "cento", "fido"})
        QVERIFY2(!w(name)->isVisible(), name);
    // the "=" and the label move next to the interest term
    QCoreApplication::processEvents();
    QVERIFY(w("Label22")->x() < box("VrnTXT")->x() - 100);

    // the credit line box is hidden: its mirror takes the amount
    type("Acc", QStringLiteral("10000"));
    click("OK");
    QCOMPARE(text("fido"), QStringLiteral("10.000,00"));
    QCOMPARE(w<QLabel>("Label23")->text(), QStringLiteral("V.R.N."));
    QVERIFY(!w("Line28")->isVisible());
    for (const char *name : {"Label21", "Label38", "TotalSpese", "Label17", "Label16", "Line3", "cento", "fido"})
        QVERIFY2(w(name)->isVisible(), name);
    QCoreApplication::processEvents(); // the layout places the moved labels
    QVERIFY(w("Label22")->x() > w("Label16")->x());
}

void TstContoCorrenteTab::gridAndMeansForHalfYear()
{
    chooseYear(anno_);
    click("Command7");
    type("fido", QStringLiteral("1000"));
    for (const char *name : {"TS3c", "TU4c"})
        box(name)->setText(QStringLiteral("7"));
    click("OK");
    QCOMPARE(text("TS1"), QStringLiteral("12,5"));
    QCOMPARE(text("TU1"), QStringLiteral("18,75"));
    QCOMPARE(text("TS2"), QStringLiteral("11,87"));
    QCOMPARE(text("TU2"), QStringLiteral("17,8"));
    QCOMPARE(text("TS1b"), QStringLiteral("11"));
    QCOMPARE(text("TU2b"), QStringLiteral("15"));
    QCOMPARE(text("TS3"), QStringLiteral("0"));
    QCOMPARE(text("TU4b"), QStringLiteral("0"));
    QCOMPARE(text("TSM"), QStringLiteral("12,185"));
    QCOMPARE(text("TUM"), QStringLiteral("18,275"));
    QCOMPARE(text("TSM2"), QStringLiteral("10,500"));
    QCOMPARE(text("TUM2"), QStringLiteral("15,750"));
    QCOMPARE(text("TS1c"), QStringLiteral("NN"));
    QCOMPARE(text("TU2c"), QStringLiteral("NN"));
    // quarters without a record show no earlier figures
    QCOMPARE(text("TS3c"), QStringLiteral("0"));
    QCOMPARE(text("TU4c"), QStringLiteral("0"));
    // the first quarter, bracket 1: the rate 0 is not above 18,75
    QCOMPARE(text("soglia"), QStringLiteral("18,75"));
    QVERIFY(text("Diff").isEmpty());
}

void TstContoCorrenteTab::newRuleThresholds()
{
    chooseYear(anno_);
    click("Command2");
    click("Option4");
    click("Command9");
    QCOMPARE(text("TU1"), QStringLiteral("19,63"));
    QCOMPARE(text("TU2"), QStringLiteral("18,84")); // 11,87 × 1,25 + 4 = 18,8375
    click("Option3");
    QCOMPARE(text("TU1"), QStringLiteral("19,63")); // nothing changes until a rate button
    click("Command9");
    QCOMPARE(text("TU1"), QStringLiteral("18,75"));
}

void TstContoCorrenteTab::thresholdBracketBound()
{
    chooseYear(anno_);
    click("Command3");
    type("NumeriD", QStringLiteral("3650000"));
    type("intDare", QStringLiteral("2000"));
    type("Acc", QStringLiteral("4999,99"));
    click("OK");
    QCOMPARE(text("VrnTXT"), QStringLiteral("20,000"));
    QCOMPARE(text("soglia"), QStringLiteral("17,8")); // TU2
    QCOMPARE(text("Diff"), QStringLiteral("2,2"));
    type("Acc", QStringLiteral("5000"));
    click("OK");
    QCOMPARE(text("soglia"), QStringLiteral("15")); // TU2b
    QCOMPARE(text("Diff"), QStringLiteral("5"));
}

// "Conto Corrente", the first quarter of the year before the table's: the
// rate is computed and shown, the grid reads "0", and neither the tab nor
// the report row nor the summary gives a threshold or an excess.
void TstContoCorrenteTab::quarterMissingFromTheTable()
{
    const int anno = anno_ - 1;
    chooseYear(anno);
    click("Command2");
    type("NumeriD", QString::number(text("ga").toInt() * 100)); // 10 percent
    type("intDare", QStringLiteral("1000"));
    type("fido", QStringLiteral("10000"));
    click("OK");
    QCOMPARE(text("VrnTXT"), QStringLiteral("10,000"));
    QVERIFY(text("soglia").isEmpty());
    QVERIFY(text("Diff").isEmpty());
    for (const char *name : {"TU1", "TU1b", "TU1c"})
        QCOMPARE(text(name), QStringLiteral("0"));
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("La tabella dei tassi non contiene il 1° trimestre %1: tasso soglia e supero non sono "
                            "calcolati.")
                 .arg(anno));
    QCOMPARE(dialogs_->messages.last().title, QStringLiteral("VRN"));

    auto *tab = taeg_->findChild<ContoCorrenteTab *>();
    QSignalSpy riga(tab, &ContoCorrenteTab::rigaReport);
    QSignalSpy riepilogo(tab, &ContoCorrenteTab::riepilogo);
    click("Via");
    click("SSCommand2");
    QCOMPARE(riga.size(), 1);
    const QString row = riga.first().first().toString();
    QCOMPARE(row.size(), 139);
    QCOMPARE(row.mid(21, 7), QStringLiteral(" 10,000"));
    QCOMPARE(row.mid(28, 15), QString(15, QLatin1Char(' '))); // threshold and excess
    QCOMPARE(riepilogo.size(), 1);
    const QStringList righe = riepilogo.first().first().toStringList();
    const QString prima = QStringLiteral("  ");
    QVERIFY(righe.contains(QStringLiteral("Tasso medio ufficiale del periodo:").rightJustified(54) + prima));
    QVERIFY(righe.contains(QStringLiteral("Supero del VRN rispetto al Tasso medio del periodo:").rightJustified(54)
                           + prima));
    QVERIFY(righe.contains(QStringLiteral("V.R.N. calcolato nel periodo:").rightJustified(54) + prima
                           + QStringLiteral("10,000")));
}

// With all of one year and the first half of the next in the table, "Conto
// anticipi" with a credit of 200.000 in the fourth quarter, then the third
// quarter of the next year: the third bracket of that quarter reads "0",
// not the first year's "6", and no threshold or excess is given.
void TstContoCorrenteTab::thirdBracketOfAnotherYear()
{
    writeRates({RateFiles::esempio(1, anno_, 12.5f, 11.0f), RateFiles::esempio(2, anno_, 11.87f, 10.0f),
                RateFiles::esempio(3, anno_, 1.0f, 2.0f), // bracket 3: 4, threshold 6
                RateFiles::esempio(4, anno_, 12.5f, 11.0f), RateFiles::esempio(1, anno_ + 1, 12.0f, 11.0f),
                RateFiles::esempio(2, anno_ + 1, 12.0f, 11.0f)});
    RateTable::instance().reset();
    RateTable::instance().LeggiTassi(dir_.path() + QLatin1Char('/'));
    QCOMPARE(RateTable::instance().NumTassi, qint16(6));

    w<QComboBox>("Combo2")->setCurrentIndex(2);
    type("Acc", QStringLiteral("200000"));
    type("intDare", QStringLiteral("1002,70"));
    chooseYear(anno_);
    click("Command5");
    type("NumeriD", QString::number(text("ga").toInt() * 100));
    click("Command9");
    QCOMPARE(text("TU3c"), QStringLiteral("6"));
    QCOMPARE(text("soglia"), QStringLiteral("23,25")); // TU4c
    QVERIFY(dialogs_->messages.isEmpty());

    chooseYear(anno_ + 1);
    click("Command4");
    type("NumeriD", QString::number(text("ga").toInt() * 100));
    click("Command9");
    QCOMPARE(text("VrnTXT"), QStringLiteral("10,027"));
    QCOMPARE(text("TS3c"), QStringLiteral("0"));
    QCOMPARE(text("TU3c"), QStringLiteral("0"));
    QVERIFY(text("soglia").isEmpty());
    QVERIFY(text("Diff").isEmpty());
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("La tabella dei tassi non contiene il 3° trimestre %1: tasso soglia e supero non sono "
                            "calcolati.")
                 .arg(anno_ + 1));
}

// The item chosen in the category list picks the averages of the grid and
// the amount brackets of the threshold (first quarter: 12,5 and 11 for
// "Conto Corrente", one point more without a credit line, two and three more
// for advances).
void TstContoCorrenteTab::categoryReachesGridAndThreshold_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<QString>("accordato");
    QTest::addColumn<QStringList>("medi"); // TS1, TS1b, TS1c
    QTest::addColumn<QString>("soglia");
    QTest::newRow("Conto Corrente, bracket 1") << 0 << "1500" << QStringList{"12,5", "11", "NN"} << "18,75";
    QTest::newRow("Conto senza affidamento, bracket 2") << 1 << "1500" << QStringList{"13,5", "12", "NN"} << "18";
    QTest::newRow("Conto anticipi, bracket 3") << 2 << "100000" << QStringList{"14,5", "13", "15,5"} << "23,25";
}

void TstContoCorrenteTab::categoryReachesGridAndThreshold()
{
    QFETCH(int, voce);
    QFETCH(QString, accordato);
    QFETCH(QStringList, medi);
    QFETCH(QString, soglia);
    chooseYear(anno_);
    click("Command2");
    w<QComboBox>("Combo2")->setCurrentIndex(voce);
    type("Acc", accordato);
    click("Command9");
    QCOMPARE(QStringList({text("TS1"), text("TS1b"), text("TS1c")}), medi);
    QCOMPARE(text("soglia"), soglia);
}

void TstContoCorrenteTab::commissionTyping()
{
    box("IntSc")->setText(QStringLiteral("10,000"));
    box("CMSc")->setText(QStringLiteral("2,000"));
    box("SpeseSc")->setText(QStringLiteral("0,500"));
    type("ComMS2", QStringLiteral("5"), false);
    QVERIFY(w("Line27")->isVisible());
    QVERIFY(!w("Line22")->isVisible());
    QCOMPARE(text("TInt"), QStringLiteral("10"));
    QCOMPARE(text("TSpes"), QStringLiteral("2,5"));
    leave(box("ComMS2"));
    QCOMPARE(text("ComMS2"), QStringLiteral("5,00"));
    QVERIFY(w("Line27")->isVisible());
}

void TstContoCorrenteTab::commissionZeroLeftUnderEuro()
{
    box("IntSc")->setText(QStringLiteral("10,000"));
    box("CMSc")->setText(QStringLiteral("2,000"));
    box("ComMS2")->setText(QStringLiteral("5"));
    QVERIFY(w("Line27")->isVisible());
    box("ComMS")->setFocus(Qt::OtherFocusReason);
    leave(box("ComMS"));
    QCOMPARE(text("ComMS"), QStringLiteral("0,00"));
    // "0,00" reads as zero: no commission with the interest, the placement
    // on the charges side stands
    QVERIFY(w("Line27")->isVisible());
    QVERIFY(!w("Line22")->isVisible());
    QCOMPARE(text("TInt"), QStringLiteral("10"));
    QCOMPARE(text("TSpes"), QStringLiteral("2"));
}

// A commission typed in both rows: a press of either formula says so and
// leaves every box as it was.
void TstContoCorrenteTab::commissionInBothRows_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::newRow("Bank of Italy formula") << "OK";
    QTest::newRow("global formula") << "Command9";
}

void TstContoCorrenteTab::commissionInBothRows()
{
    QFETCH(QString, pulsante);
    chooseYear(anno_);
    click("Command2");
    type("NumeriD", QStringLiteral("3650000"));
    type("intDare", QStringLiteral("1000"));
    type("fido", QStringLiteral("10000"));
    type("ComMS", QStringLiteral("100"));
    type("ComMS2", QStringLiteral("200"));
    const QString label = w<QLabel>("Label23")->text();
    click(qPrintable(pulsante));
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("La commissione di massimo scoperto è scritta sia negli interessi sia nelle spese: "
                            "lasciala in una sola delle due caselle."));
    QCOMPARE(dialogs_->messages.last().title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(dialogs_->messages.last().icon, Dialogs::NoIcon);
    QVERIFY(text("VrnTXT").isEmpty());
    QCOMPARE(text("totInt"), QStringLiteral("0"));
    QCOMPARE(text("TS1"), QStringLiteral("0"));
    QCOMPARE(text("soglia"), QStringLiteral("0"));
    QCOMPARE(w<QLabel>("Label23")->text(), label);

    // one row emptied: the press computes
    type("ComMS", QStringLiteral("0"));
    click(qPrintable(pulsante));
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(text("TS1"), QStringLiteral("12,5"));
    QVERIFY(!text("VrnTXT").isEmpty());
}

void TstContoCorrenteTab::commissionMove_data()
{
    QTest::addColumn<QString>("interessi");
    QTest::addColumn<QString>("spese");
    QTest::addColumn<QString>("dopoInteressi");
    QTest::addColumn<QString>("dopoSpese");
    QTest::addColumn<bool>("latoSpese");
    QTest::newRow("to the charges") << "12,50" << "0" << "0" << "12,50" << true;
    QTest::newRow("back to the interest") << "0" << "3,00" << "3,00" << "0" << false;
    QTest::newRow("0,50 is a commission") << "0,50" << "0" << "0" << "0,50" << true;
    // a box that reads as zero lets the other amount move
    QTest::newRow("0,00 beside 3,00") << "0,00" << "3,00" << "3,00" << "0" << false;
    QTest::newRow("empty beside 200,00") << "" << "200,00" << "200,00" << "0" << false;
    QTest::newRow("12,50 beside 0,00") << "12,50" << "0,00" << "0" << "12,50" << true;
}

void TstContoCorrenteTab::commissionMove()
{
    QFETCH(QString, interessi);
    QFETCH(QString, spese);
    QFETCH(QString, dopoInteressi);
    QFETCH(QString, dopoSpese);
    QFETCH(bool, latoSpese);
    box("ComMS")->setText(interessi);
    box("ComMS2")->setText(spese);
    click("cmscop");
    QCOMPARE(text("ComMS"), dopoInteressi);
    QCOMPARE(text("ComMS2"), dopoSpese);
    QCOMPARE(w("Line27")->isVisible(), latoSpese);
    QCOMPARE(w("Line22")->isVisible(), !latoSpese);
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("Attenzione, lo spostamento delle CMS comporta la necessità di rieseguire il calcolo per "
                            "avere il corretto valore"));
}

// With an amount in both boxes the move would write over one of them:
// both stay, the lines and the sums as they were, and the message says to
// leave the commission in one box only.
void TstContoCorrenteTab::commissionMoveKeepsBothAmounts_data()
{
    QTest::addColumn<QString>("interessi");
    QTest::addColumn<QString>("spese");
    QTest::addColumn<bool>("speseUltime"); // the charges box typed last
    QTest::newRow("100,00 and 200,00") << "100,00" << "200,00" << false;
    QTest::newRow("the same amount in both") << "5,00" << "5,00" << false;
    QTest::newRow("0,50 in both, the charges typed last") << "0,50" << "0,50" << true;
}

void TstContoCorrenteTab::commissionMoveKeepsBothAmounts()
{
    QFETCH(QString, interessi);
    QFETCH(QString, spese);
    QFETCH(bool, speseUltime);
    box("IntSc")->setText(QStringLiteral("10,000"));
    box("CMSc")->setText(QStringLiteral("2,000"));
    box("SpeseSc")->setText(QStringLiteral("0,500"));
    if (speseUltime) {
        type("ComMS", interessi);
        type("ComMS2", spese);
    } else {
        type("ComMS2", spese);
        type("ComMS", interessi);
    }
    QCOMPARE(text("ComMS"), interessi);
    QCOMPARE(text("ComMS2"), spese);
    QCOMPARE(w("Line27")->isVisible(), speseUltime);
    const QString tInt = text("TInt");
    const QString tSpes = text("TSpes");
    QCOMPARE(tInt, speseUltime ? QStringLiteral("10") : QStringLiteral("12"));

    click("cmscop");
    QCOMPARE(text("ComMS"), interessi);
    QCOMPARE(text("ComMS2"), spese);
    QCOMPARE(w("Line27")->isVisible(), speseUltime);
    QCOMPARE(w("Line22")->isVisible(), !speseUltime);
    QCOMPARE(text("TInt"), tInt);
    QCOMPARE(text("TSpes"), tSpes);
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QCOMPARE(m.text, QStringLiteral("La commissione di massimo scoperto è scritta sia negli interessi sia nelle "
                                    "spese: lasciala in una sola delle due caselle."));
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok));
    QCOMPARE(m.icon, Dialogs::NoIcon);

    // One box emptied, the move goes as before.
    type("ComMS2", QStringLiteral("0"));
    dialogs_->messages.clear();
    click("cmscop");
    QCOMPARE(text("ComMS"), QStringLiteral("0"));
    QCOMPARE(text("ComMS2"), interessi);
    QVERIFY(w("Line27")->isVisible());
    QCOMPARE(dialogs_->messages.size(), 1);
    QVERIFY(dialogs_->messages.first().text.startsWith(QStringLiteral("Attenzione, lo spostamento delle CMS")));
}

void TstContoCorrenteTab::helpSentences()
{
    auto *help = w<QTextEdit>("help");
    hover(box("NumeriD"));
    QCOMPARE(help->toPlainText(),
             QStringLiteral("inserire i Numeri Dare maturati nel periodo indicato nelle date 'dal ...al'. "));
    // a label has no sentence: the last one stays
    hover(taeg_->findChild<ContoCorrenteTab *>()->findChildren<QLabel *>().first());
    QCOMPARE(help->toPlainText(),
             QStringLiteral("inserire i Numeri Dare maturati nel periodo indicato nelle date 'dal ...al'. "));
    hover(box("TU4"));
    QVERIFY(help->toPlainText().startsWith(QStringLiteral("Tasso usura Quarto trimestre")));
    hover(box("TU4b"));
    QVERIFY(help->toPlainText().startsWith(QStringLiteral("Tasso usura quarto trimestre")));
    hover(w("SSFrame2"));
    QVERIFY(help->toPlainText().contains(QStringLiteral("tasso ssoglia pari al tasso medio aumentato del 50%, mantre")));
    hover(w("Option3"));
    QCOMPARE(help->toPlainText(),
             QStringLiteral("calcola i tassi soglia aumentando del 50% i tassi medi rilevati dalla Banca D'Italia. "));
    hover(w("SSCommand1"));
    QCOMPARE(help->toPlainText(), QStringLiteral("chiude questa maschera. "));
    hover(w("cmscop"));
    QCOMPARE(help->toPlainText(),
             QStringLiteral("muove le commissioni di massimo scoperto del periodo, dalla riga interessi alla riga spese"));
    hover(w("dal"));
    QCOMPARE(help->toPlainText(), QStringLiteral("Immettere data inizio periodo"));
}

// Each control of the tab's table is built, under a name of its own.
void TstContoCorrenteTab::everyControlHasItsName()
{
    auto *tab = taeg_->findChild<ContoCorrenteTab *>();
    QSet<QString> nomi;
    for (std::size_t i = 0; i < ContoCorrenteTab::NumeroControlli; ++i) {
        QWidget *c = tab->controllo(ContoCorrenteTab::Controllo(i));
        QVERIFY2(c, qPrintable(QString::number(i)));
        QVERIFY2(!c->objectName().isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(tab->findChildren<QWidget *>(c->objectName()), QList<QWidget *>{c});
        nomi.insert(c->objectName());
    }
    QCOMPARE(std::size_t(nomi.size()), ContoCorrenteTab::NumeroControlli);
}

// Every control of the tab that the user can reach, and every frame with
// options, has its help sentence; the lists and the yearly means have none.
void TstContoCorrenteTab::everyNamedControlHasItsSentence()
{
    auto *tab = taeg_->findChild<ContoCorrenteTab *>();
    const QStringList senza = {"Combo1", "Combo2", "TSM", "TUM", "TSM2", "TUM2", "Frame2"};
    for (QWidget *c : tab->findChildren<QWidget *>()) {
        const bool controllo = qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractButton *>(c)
                               || qobject_cast<QComboBox *>(c) || qobject_cast<QDateEdit *>(c)
                               || qobject_cast<QGroupBox *>(c);
        if (!controllo || c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // the edit field Qt builds inside a date picker or a list
        if (qobject_cast<QDateEdit *>(c->parentWidget()) || qobject_cast<QComboBox *>(c->parentWidget()))
            continue;
        const QString frase = taeg_->contextHelp->sentence(c);
        QVERIFY2(frase.isEmpty() == senza.contains(c->objectName()), qPrintable(c->objectName()));
    }
}

// Tab from the start date goes through the tab's controls: the period, the
// statement, the credit line and the options, the formula buttons and the
// report buttons.
void TstContoCorrenteTab::tabOrder()
{
    const QStringList atteso = {"dal",       "al",     "Command2", "Command3", "Command4",  "Command5", "Command7",
                                "Command10", "Command6", "Combo1", "NumeriD",  "Command8",  "Giorni",   "intDare",
                                "ComMS",     "extrafido", "totInt", "speseN",   "ComMS2",    "ASpese",   "tspe",
                                "SpeInt",    "cmscop",  "fido",     "Combo2",   "Option1a",  "Acc",      "Option3",
                                "Lira",      "OK",      "Command9", "Via",      "SSCommand2"};
    QWidget *dal = w("dal");
    dal->setFocus(Qt::TabFocusReason);
    QStringList visti;
    for (int i = 0; i < atteso.size(); ++i) {
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        // a date picker or a list keeps the focus in its own edit field
        while (f->objectName().isEmpty() || f->objectName().startsWith(QLatin1String("qt_")))
            f = f->parentWidget();
        visti << f->objectName();
        // Tab within a date picker moves to its next part: leave from the last
        if (auto *data = qobject_cast<QDateEdit *>(f))
            data->setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visti, atteso);
}

void TstContoCorrenteTab::reportButtonPictures()
{
    for (const char *name : {"Via", "SSCommand2"}) {
        auto *b = w<QToolButton>(name);
        QVERIFY(!b->icon().isNull());
        QVERIFY(!b->icon().pixmap(b->iconSize()).isNull());
    }
}

// Each text of the data reaches the one box of its name and comes back from
// it: distinct texts both ways, the grid's boxes named by their rule, and no
// box of the tab left out.
void TstContoCorrenteTab::everyTextHasItsBox()
{
    auto *tab = taeg_->findChild<ContoCorrenteTab *>();
    QVERIFY(tab);
    using D = ContoCorrenteDati;
    const std::pair<const char *, QString D::*> campi[] = {
        {"NumeriD", &D::NumeriD}, {"Giorni", &D::Giorni}, {"IndMedio", &D::IndMedio}, {"intDare", &D::intDare},
        {"ComMS", &D::ComMS}, {"extrafido", &D::extrafido}, {"totInt", &D::totInt}, {"ComMS2", &D::ComMS2},
        {"speseN", &D::speseN}, {"ASpese", &D::ASpese}, {"tspe", &D::tspe}, {"SpeInt", &D::SpeInt}, {"ga", &D::ga},
        {"totint2", &D::totint2}, {"indMed2", &D::indMed2}, {"TotalSpese", &D::TotalSpese}, {"cento", &D::cento},
        {"fido", &D::fido}, {"VrnTXT", &D::VrnTXT}, {"soglia", &D::soglia}, {"Diff", &D::Diff}, {"Acc", &D::Acc},
        {"IntSc", &D::IntSc}, {"ECCSC", &D::ECCSC}, {"CMSc", &D::CMSc}, {"SpeseSc", &D::SpeseSc},
        {"OneriSc", &D::OneriSc}, {"VRN2", &D::VRN2}, {"TInt", &D::TInt}, {"TSpes", &D::TSpes}, {"TSM", &D::TSM},
        {"TUM", &D::TUM}, {"TSM2", &D::TSM2}, {"TUM2", &D::TUM2},
    };
    auto testi = [&campi](D &d) {
        QList<std::pair<QString, QString *>> t;
        for (const auto &[nome, campo] : campi)
            t.append({QLatin1String(nome), &(d.*campo)});
        const char *suffissi[] = {"", "b", "c"};
        for (int fascia = 0; fascia < 3; ++fascia) {
            for (int q = 0; q < 4; ++q) {
                const QString coda = QString::number(q + 1) + QLatin1String(suffissi[fascia]);
                t.append({QStringLiteral("TS") + coda, &d.TS[fascia][q]});
                t.append({QStringLiteral("TU") + coda, &d.TU[fascia][q]});
            }
        }
        return t;
    };

    // no number in these texts: the commission's change handling leaves them be
    D dentro = tab->dati();
    const auto scritti = testi(dentro);
    for (qsizetype i = 0; i < scritti.size(); ++i)
        *scritti[i].second = QStringLiteral("dentro %1").arg(i);
    tab->mostra(dentro);
    for (qsizetype i = 0; i < scritti.size(); ++i) {
        const QString &nome = scritti[i].first;
        const auto caselle = tab->findChildren<QLineEdit *>(nome);
        QVERIFY2(caselle.size() == 1, qPrintable(nome));
        QVERIFY2(caselle.first()->text() == QStringLiteral("dentro %1").arg(i), qPrintable(nome));
        caselle.first()->setText(QStringLiteral("fuori %1").arg(i));
    }
    QCOMPARE(tab->findChildren<CasellaTesto *>().size(), scritti.size());

    D fuori = tab->dati();
    const auto letti = testi(fuori);
    for (qsizetype i = 0; i < letti.size(); ++i)
        QVERIFY2(*letti[i].second == QStringLiteral("fuori %1").arg(i), qPrintable(letti[i].first));
}

QTEST_MAIN(TstContoCorrenteTab)
#include "tst_contocorrentetab.moc"
