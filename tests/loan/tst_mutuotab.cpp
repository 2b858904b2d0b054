#include "app/Taeg.h"
#include "common/LinePrinter.h"
#include "common/RecordingPrinter.h"
#include "loan/MutuoTab.h"
#include "shell/MainModule.h"
#include "support/ScriptedDialogs.h"

#include <QClipboard>
#include <QDir>
#include <QtTest>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Also notes the mouse pointer at the moment each message box is shown.
class Dialogs2 : public ScriptedDialogs
{
public:
    QList<Qt::CursorShape> cursors;
    Button message(QWidget *parent, const Message &m) override
    {
        const QCursor *c = QApplication::overrideCursor();
        cursors << (c ? c->shape() : Qt::ArrowCursor);
        return ScriptedDialogs::message(parent, m);
    }
};

const QString Crlf = QStringLiteral("\r\n");

} // namespace

Q_DECLARE_METATYPE(Dialogs::Button)

class TstMutuoTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void boxes_data();
    void boxes();
    void optionsAndButtons();
    void tabOrder();
    void instalment();
    void frequencyOption_data();
    void frequencyOption();
    void messageBox_data();
    void messageBox();
    void notADate();
    void solvedBackAfterAPlanWithACharge();
    void instalmentLeftByThePlan();
    void busyPointer();
    void amountFilter();
    void rateFilter();
    void maximumLengths();
    void enterKeys();
    void leaveFormatting_data();
    void leaveFormatting();
    void countSuggestion_data();
    void countSuggestion();
    void helpSentences_data();
    void helpSentences();
    void printPages_data();
    void printPages();
    void printCancelledOrNothingToPrint();
    void printerFailure();
    void printIntoAnExistingFile_data();
    void printIntoAnExistingFile();
    void busyPointerWhilePrinting();

private:
    template <typename T = QLineEdit>
    T *c(const char *name) const
    {
        T *w = taeg_->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit *box(const char *name) const { return c<QLineEdit>(name); }
    void fill(const QString &importo, const QString &numRate, const QString &tasso);
    void press() { QTest::mouseClick(c<QPushButton>("CmdCalcola"), Qt::LeftButton); }
    void leave(QWidget *w)
    {
        w->setFocus();
        c<QListWidget>("LstPianoAmm")->setFocus();
    }
    QStringList plan() const;

    QTemporaryDir dir_;
    Taeg *taeg_ = nullptr;
    MutuoTab *tab_ = nullptr;
    Dialogs2 *dialogs_ = nullptr;
    RecordingPrinter *printer_ = nullptr;
};

void TstMutuoTab::init()
{
    MainModule::instance().reset();
    qputenv("VRN_DATA_DIR", dir_.path().toLocal8Bit());
    MainModule::instance().PercorsoDati = dir_.path() + QLatin1Char('/');
    MainModule::instance().PercorsoReport = MainModule::instance().PercorsoDati;
    dialogs_ = new Dialogs2;
    printer_ = new RecordingPrinter;
    LinePrinter::install(printer_);
    taeg_ = new Taeg;
    taeg_->load();
    taeg_->show();
    tab_ = taeg_->findChild<MutuoTab *>();
    QVERIFY(tab_);
    taeg_->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentWidget(tab_);
    QApplication::setActiveWindow(taeg_);
    QVERIFY(QTest::qWaitForWindowActive(taeg_));
    dialogs_->messages.clear();
}

void TstMutuoTab::cleanup()
{
    delete taeg_;
    taeg_ = nullptr;
    LinePrinter::install(nullptr);
    delete printer_;
    delete dialogs_;
}

void TstMutuoTab::fill(const QString &importo, const QString &numRate, const QString &tasso)
{
    box("txtImporto")->setText(importo);
    box("txtNumRate")->setText(numRate);
    box("txtTasso")->setText(tasso);
}

QStringList TstMutuoTab::plan() const
{
    QStringList lines;
    const auto *list = c<QListWidget>("LstPianoAmm");
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void TstMutuoTab::boxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("tooltip");
    const int right = Qt::AlignRight;
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QTest::newRow("txtImporto") << "txtImporto" << "Importo mutuo" << "" << right << false << "";
    QTest::newRow("txtData") << "txtData" << "Data erogazione" << today << int(Qt::AlignHCenter) << false << "";
    QTest::newRow("anniX") << "anniX" << "Anni" << "" << right << false << "";
    QTest::newRow("txtNumRate") << "txtNumRate" << "N. rate" << "" << right << false << "";
    QTest::newRow("txtTasso") << "txtTasso" << "Tasso annuo" << "" << right << false << "";
    QTest::newRow("SpesaUT") << "SpesaUT" << "Spesa iniziali" << "0" << right << false
                             << "inserire spese nn collegate alle rate";
    QTest::newRow("SpesaM") << "SpesaM" << "Spesa per rata " << "0" << right << false << "addebito per singola rata";
    QTest::newRow("totmutuo") << "totmutuo" << "Costo totale" << "" << right << true << "";
    QTest::newRow("TotIntM") << "TotIntM" << "Tot. interessi" << "" << right << true << "";
    QTest::newRow("TSpese") << "TSpese" << "Totale spese" << "" << right << true << "";
    QTest::newRow("txtRata") << "txtRata" << "Importo rata" << "" << right << true << "";
    QTest::newRow("TxtTaeg") << "TxtTaeg" << "TAEG" << "" << right << true << "";
}

void TstMutuoTab::boxes()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, readOnly);
    QFETCH(QString, tooltip);
    auto *b = box(qPrintable(name));
    QCOMPARE(b->text(), text);
    QCOMPARE(int(b->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(b->isReadOnly(), readOnly);
    QCOMPARE(b->toolTip(), tooltip);
    QLabel *buddyLabel = nullptr;
    for (QLabel *l : tab_->findChildren<QLabel *>()) {
        if (l->buddy() == b)
            buddyLabel = l;
    }
    QVERIFY(buddyLabel);
    QCOMPARE(buddyLabel->text(), label);
    QVERIFY(b->focusPolicy() & Qt::TabFocus);
}

void TstMutuoTab::optionsAndButtons()
{
    const QStringList captions = {"Mensile", "Bimestrale", "Trimestrale", "Quadrimestrale", "Semestrale", "Annuale"};
    for (int i = 0; i < 6; ++i) {
        auto *o = c<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(i)));
        QCOMPARE(o->text(), captions.at(i));
        QCOMPARE(o->isChecked(), i == 0);
        QCOMPARE(o->parentWidget(), c<QGroupBox>("Frame1"));
    }
    QCOMPARE(c<QGroupBox>("Frame1")->title(), QStringLiteral("Scadenza:"));
    QCOMPARE(c<QPushButton>("CmdCalcola")->text(), QStringLiteral("Conferma"));
    QCOMPARE(c<QPushButton>("cmdStampa")->text(), QStringLiteral("Stampa"));
    QCOMPARE(c<QListWidget>("LstPianoAmm")->font().family(), QStringLiteral("Courier New"));
    bool title = false;
    for (QLabel *l : tab_->findChildren<QLabel *>())
        title = title || l->text() == QStringLiteral("Mutuo con piano di ammortamento alla francese");
    QVERIFY(title);
    QCOMPARE(taeg_->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->tabText(2), QStringLiteral("Mutuo"));
}

void TstMutuoTab::tabOrder()
{
    const QStringList expected = {"txtImporto", "txtData",  "anniX",    "txtNumRate", "txtTasso",
                                  "SpesaUT",    "SpesaM",   "Option1_0", "CmdCalcola", "cmdStampa",
                                  "txtRata",    "totmutuo", "TotIntM",  "TSpese",     "TxtTaeg"};
    c<QListWidget>("LstPianoAmm")->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("LstPianoAmm"));
    for (const QString &name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // With "Trimestrale" chosen, it is the option that takes the focus,
    // between the rate and the initial charges.
    c<QRadioButton>("Option1_2")->setChecked(true);
    box("txtTasso")->setFocus();
    QTest::keyClick(box("txtTasso"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option1_2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SpesaUT"));
}

void TstMutuoTab::instalment()
{
    fill("100000", "240", "5");
    box("txtImporto")->setFocus();
    press();
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(box("txtImporto")->text(), QStringLiteral("100.000,00")); // left before the click
    QCOMPARE(box("txtRata")->text(), QStringLiteral("659,96"));
    // The plan's lines go into the list.
    const QStringList lines = plan();
    QCOMPARE(lines.size(), 251);
    QVERIFY(lines.at(11).startsWith(QStringLiteral("       1 ")));
    QVERIFY(lines.at(11).endsWith(QStringLiteral("      416,67       243,29    0,00       659,96     99.756,71")));
    QCOMPARE(box("TotIntM")->text(), QStringLiteral("58.390,41"));
    QCOMPARE(box("totmutuo")->text(), QStringLiteral("158.390,41"));
    QCOMPARE(box("TSpese")->text(), QStringLiteral("0,00"));
    QCOMPARE(box("TxtTaeg")->text(), QStringLiteral("5,13"));
    QCOMPARE(QApplication::focusWidget(), box("txtImporto"));
    QVERIFY(!QApplication::overrideCursor());
}

// The chosen option is the frequency the press works with: 10.000 at 6 %
// over five years.
void TstMutuoTab::frequencyOption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("instalment");
    QTest::addColumn<QString>("firstDue");
    QTest::newRow("Mensile") << 0 << "60" << "193,33" << "15/04/2011";
    QTest::newRow("Bimestrale") << 1 << "30" << "387,48" << "15/05/2011";
    QTest::newRow("Trimestrale") << 2 << "20" << "582,46" << "15/06/2011";
    QTest::newRow("Quadrimestrale") << 3 << "15" << "778,25" << "15/07/2011";
    QTest::newRow("Semestrale") << 4 << "10" << "1.172,31" << "15/09/2011";
    QTest::newRow("Annuale") << 5 << "5" << "2.373,96" << "15/03/2012";
}

void TstMutuoTab::frequencyOption()
{
    QFETCH(int, option);
    QFETCH(QString, count);
    QFETCH(QString, instalment);
    QFETCH(QString, firstDue);
    box("txtData")->setText(QStringLiteral("15/03/2011"));
    box("anniX")->setText(QStringLiteral("5"));
    c<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(option)))->setChecked(true);
    leave(box("anniX"));
    QCOMPARE(box("txtNumRate")->text(), count);
    box("txtImporto")->setText(QStringLiteral("10.000"));
    box("txtTasso")->setText(QStringLiteral("6"));
    press();
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(box("txtRata")->text(), instalment);
    QCOMPARE(plan().at(11).mid(9, 10), firstDue);
    QCOMPARE(plan().size(), 11 + count.toInt());
}

// A press that ends in a message: the message box, shown under the busy
// pointer; the list stays empty, and so do its totals and the annual
// percentage rate.
void TstMutuoTab::messageBox_data()
{
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("numRate");
    QTest::addColumn<QString>("tasso");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing data") << "1.000" << "" << ""
                                  << "Ho bisogno di almeno 2 dei seguenti dati:" + Crlf + Crlf + "Numero Rate" + Crlf
                                         + "Tasso Annuo" + Crlf + "Importo Rata";
    QTest::newRow("not a number") << "abc" << "12" << "5"
                                  << "I seguenti dati non sono numeri validi:" + Crlf + Crlf + "Importo Mutuo";
    QTest::newRow("count out of range") << "1.000" << "0" << "5"
                                        << "Il numero delle rate deve essere compreso fra 1 e 32767.";
    QTest::newRow("a count with a fraction") << "100.000" << "1,5" << "5"
                                             << "I seguenti dati non sono numeri validi:" + Crlf + Crlf + "Numero Rate";
}

void TstMutuoTab::messageBox()
{
    QFETCH(QString, importo);
    QFETCH(QString, numRate);
    QFETCH(QString, tasso);
    QFETCH(QString, message);
    fill(importo, numRate, tasso);
    for (const char *name : {"totmutuo", "TotIntM", "TSpese", "TxtTaeg"})
        box(name)->setText(QStringLiteral("earlier"));
    press();
    QCOMPARE(dialogs_->messages.size(), 1);
    const auto &m = dialogs_->messages.first();
    QCOMPARE(m.text, message);
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(m.icon, Dialogs::Critical);
    QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok));
    QCOMPARE(dialogs_->cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(QApplication::focusWidget(), box("txtImporto"));
    QCOMPARE(c<QListWidget>("LstPianoAmm")->count(), 0);
    for (const char *name : {"totmutuo", "TotIntM", "TSpese", "TxtTaeg"})
        QVERIFY2(box(name)->text().isEmpty(), name);
}

void TstMutuoTab::notADate()
{
    fill("1.000", "4", "12");
    press();
    QCOMPARE(box("TxtTaeg")->text(), QStringLiteral("12,68"));
    box("txtImporto")->setText(QStringLiteral("2.000"));
    box("txtData")->setText(QStringLiteral("1/4/2011"));
    press();
    QCOMPARE(dialogs_->messages.size(), 1);
    const auto &m = dialogs_->messages.first();
    QCOMPARE(m.text, QString::fromUtf8("La data di erogazione non è valida: scrivila come gg/mm/aaaa."));
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(m.icon, Dialogs::Critical);
    QCOMPARE(c<QListWidget>("LstPianoAmm")->count(), 0);
    QCOMPARE(box("txtRata")->text(), QStringLiteral("256,28")); // as it showed
    for (const char *name : {"totmutuo", "TotIntM", "TSpese", "TxtTaeg"})
        QVERIFY2(box(name)->text().isEmpty(), name);
    QCOMPARE(QApplication::focusWidget(), box("txtImporto"));

    box("txtData")->clear();
    press();
    QCOMPARE(box("txtData")->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(c<QListWidget>("LstPianoAmm")->count(), 15);
}

// The loan of 100.000 in 240 monthly instalments at 5 % with a charge of 10
// an instalment, solved back for its rate and then for its count.
void TstMutuoTab::solvedBackAfterAPlanWithACharge()
{
    fill("100.000", "240", "5");
    box("SpesaM")->setText(QStringLiteral("10"));
    leave(box("SpesaM"));
    press();
    QCOMPARE(box("txtRata")->text(), QStringLiteral("669,96"));
    const QString taeg = box("TxtTaeg")->text();
    box("txtTasso")->clear();
    press();
    QCOMPARE(box("txtTasso")->text(), QStringLiteral("5"));
    QCOMPARE(box("txtRata")->text(), QStringLiteral("669,96"));
    QCOMPARE(box("TotIntM")->text(), QStringLiteral("58.390,41"));
    QCOMPARE(box("TxtTaeg")->text(), taeg);
    box("txtNumRate")->clear();
    press();
    QCOMPARE(box("txtNumRate")->text(), QStringLiteral("240"));
    QCOMPARE(box("txtRata")->text(), QStringLiteral("669,96"));
    QVERIFY(dialogs_->messages.isEmpty());
}

// The same loan, the charge then set to 0 and the rate emptied: the box as
// the plan left it is read as the plan's sum. A press that ends in the date
// message leaves the box as it showed.
void TstMutuoTab::instalmentLeftByThePlan()
{
    fill("100.000", "240", "5");
    box("SpesaM")->setText(QStringLiteral("10"));
    press();
    QCOMPARE(box("txtRata")->text(), QStringLiteral("669,96"));
    box("SpesaM")->setText(QStringLiteral("0"));
    leave(box("SpesaM"));
    auto *rata = box("txtRata");
    const QString today = box("txtData")->text();
    box("txtData")->setText(QStringLiteral("1/4/2011"));
    press();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(rata->text(), QStringLiteral("669,96"));
    box("txtData")->setText(today);
    box("txtTasso")->clear();
    press();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(box("txtTasso")->text(), QStringLiteral("5"));
}

void TstMutuoTab::busyPointer()
{
    fill("1.000", "", "");
    press();
    QCOMPARE(dialogs_->cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
    QVERIFY(!QApplication::overrideCursor());
}

void TstMutuoTab::amountFilter()
{
    QSignalSpy beeps(tab_, &MutuoTab::bip);
    auto *b = box("txtImporto");
    b->setFocus();
    QTest::keyClicks(b, QStringLiteral("12.5"));
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QCOMPARE(beeps.size(), 0);
    QTest::keyClicks(b, QStringLiteral(","));
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QCOMPARE(beeps.size(), 1);
    QTest::keyClicks(b, QStringLiteral("."));
    QCOMPARE(beeps.size(), 2);
    QTest::keyClicks(b, QStringLiteral("a-"));
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QCOMPARE(beeps.size(), 4);
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, QStringLiteral("7"));
    QCOMPARE(b->text(), QStringLiteral("12,7"));
    QCOMPARE(beeps.size(), 4);
    // A paste of letters is refused and Esc dropped, each with the beep.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(b->text(), QStringLiteral("12,7"));
    QCOMPARE(beeps.size(), 5);
    QTest::keyClick(b, Qt::Key_Escape);
    QCOMPARE(beeps.size(), 6);
}

void TstMutuoTab::rateFilter()
{
    QSignalSpy beeps(tab_, &MutuoTab::bip);
    auto *b = box("txtTasso");
    b->setFocus();
    QTest::keyClicks(b, QStringLiteral("12.5,.a"));
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(b, Qt::Key_Escape);
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QCOMPARE(beeps.size(), 0);
}

void TstMutuoTab::maximumLengths()
{
    const std::pair<const char *, int> limits[] = {{"txtData", 10}, {"anniX", 3}, {"txtNumRate", 3}, {"txtTasso", 6}};
    for (const auto &[name, limit] : limits) {
        auto *b = box(name);
        b->setFocus();
        b->clear();
        QTest::keyClicks(b, QStringLiteral("123456789012"));
        QCOMPARE(b->text().size(), limit);
    }
    // What the program writes is not cut, and no typing makes it longer.
    box("anniX")->setText(QStringLiteral("999"));
    leave(box("anniX"));
    QCOMPARE(box("txtNumRate")->text(), QStringLiteral("11988"));
    box("txtNumRate")->setFocus();
    box("txtNumRate")->end(false);
    QTest::keyClicks(box("txtNumRate"), QStringLiteral("5"));
    QCOMPARE(box("txtNumRate")->text(), QStringLiteral("11988"));
    QTest::keyClick(box("txtNumRate"), Qt::Key_Backspace);
    QCOMPARE(box("txtNumRate")->text(), QStringLiteral("1198"));
}

void TstMutuoTab::enterKeys()
{
    box("txtData")->setText(QStringLiteral("15/03/2011"));
    box("txtImporto")->setFocus();
    QTest::keyClick(box("txtImporto"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("txtData"));
    QCOMPARE(box("txtData")->selectedText(), QStringLiteral("15/03/2011"));

    QTest::keyClick(box("txtData"), Qt::Key_Return); // on as Tab does; "Annuale" is not selected
    QCOMPARE(QApplication::focusWidget(), box("anniX"));

    QTest::keyClick(box("anniX"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("txtTasso"));

    QTest::keyClick(box("txtTasso"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("SpesaUT"));
    QTest::keyClick(box("SpesaUT"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("SpesaM"));
    QTest::keyClick(box("SpesaM"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c<QRadioButton>("Option1_0"));

    box("txtRata")->setText(QStringLiteral("659,96"));
    QTest::keyClick(c<QRadioButton>("Option1_0"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("txtRata"));
    QCOMPARE(box("txtRata")->selectedText(), QStringLiteral("659,96"));

    QTest::keyClick(box("txtRata"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c<QPushButton>("CmdCalcola"));

    // The count box does nothing with Enter.
    box("txtNumRate")->setFocus();
    QTest::keyClick(box("txtNumRate"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("txtNumRate"));
}

void TstMutuoTab::leaveFormatting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("amount") << "txtImporto" << "1234,5" << "1.234,50";
    QTest::newRow("amount empty") << "txtImporto" << "" << "";
    QTest::newRow("amount not a number") << "txtImporto" << "12,3,4" << "12,3,4";
    QTest::newRow("initial charges") << "SpesaUT" << "1000" << "1.000,00";
    QTest::newRow("charge per instalment") << "SpesaM" << "2" << "2,00";
    QTest::newRow("instalment") << "txtRata" << "659,955" << "659,96";
    QTest::newRow("rate untouched") << "txtTasso" << "5" << "5";
    QTest::newRow("count untouched") << "txtNumRate" << "240" << "240";
}

void TstMutuoTab::leaveFormatting()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    auto *b = box(qPrintable(name));
    b->setText(typed);
    leave(b);
    QCOMPARE(b->text(), left);
}

void TstMutuoTab::countSuggestion_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("count");
    QTest::newRow("20 years monthly") << "20" << 0 << "240";
    QTest::newRow("20 years quarterly") << "20" << 2 << "80";
    QTest::newRow("2,5 reads as 2") << "2,5" << 0 << "24";
    QTest::newRow("2.5 reads as 2.5") << "2.5" << 0 << "30";
    // Years that read 0 leave the count as it is.
    QTest::newRow("empty") << "" << 0 << "7";
    QTest::newRow("empty, a frequency chosen") << "" << 2 << "7";
    QTest::newRow("zero") << "0" << 0 << "7";
    QTest::newRow("0,5 reads as 0") << "0,5" << 5 << "7";
    QTest::newRow("not a number") << "abc" << 5 << "7";
    QTest::newRow("half to even") << ".25" << 4 << "0";
    QTest::newRow("beyond 16 bits") << "9e9" << 0 << "";
}

void TstMutuoTab::countSuggestion()
{
    QFETCH(QString, years);
    QFETCH(int, option);
    QFETCH(QString, count);
    box("txtNumRate")->setText(QStringLiteral("7"));
    box("anniX")->setText(years);
    if (option == 0) {
        leave(box("anniX"));
    } else {
        QTest::mouseClick(c<QRadioButton>(qPrintable(QStringLiteral("Option1_%1").arg(option))), Qt::LeftButton);
    }
    QCOMPARE(box("txtNumRate")->text(), count);
}

void TstMutuoTab::helpSentences_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("txtImporto") << "txtImporto" << "inserire l'importo finanziato";
    QTest::newRow("txtData") << "txtData" << "inserire la data di erogazione del mutuo";
    QTest::newRow("anniX") << "anniX" << "inserire il numero di anni di durata del mutuo";
    QTest::newRow("txtNumRate") << "txtNumRate"
                                << QString::fromUtf8("inserire il nr di rate totale del piano di ammortamento. Il "
                                                     "programma inserisce automaticamente il numro di rate in base "
                                                     "agli anni, ma il valore suggerito può essere modificato.");
    QTest::newRow("txtTasso") << "txtTasso" << "inserire il tasso applicato al mutuo";
    QTest::newRow("SpesaUT") << "SpesaUT" << "inserire le spese iniziali per la stipula del mutuo";
    QTest::newRow("SpesaM") << "SpesaM" << "inserire le spese fisse per siongola rata";
    QTest::newRow("Frame1") << "Frame1" << "selezionare la frequenza dei pagamenti delle rate";
    QTest::newRow("CmdCalcola") << "CmdCalcola" << "avvia il calcolo del mutuo";
    QTest::newRow("cmdStampa") << "cmdStampa" << "stampa il piano del mutuo";
    QTest::newRow("txtRata") << "txtRata" << "importo rata";
    QTest::newRow("totmutuo") << "totmutuo" << "costo totale del muto = capitale + interessi + spese";
    QTest::newRow("TotIntM") << "TotIntM" << "totale interessi calcolati";
    QTest::newRow("TSpese") << "TSpese" << "totale spese calcolate";
    QTest::newRow("TxtTaeg") << "TxtTaeg" << "valore TAEG che tiene conto degli interessi e di tutte le spese";
    QTest::newRow("an option has none") << "Option1_3" << "";
    QTest::newRow("the plan has none") << "LstPianoAmm" << "";
}

void TstMutuoTab::helpSentences()
{
    QFETCH(QString, name);
    QFETCH(QString, sentence);
    auto *help = c<QTextEdit>("help");
    help->setPlainText(QStringLiteral("before"));
    QWidget *w = c<QWidget>(qPrintable(name));
    QTest::mouseMove(w, QPoint(3, 3));
    if (sentence.isEmpty()) // entering it may have crossed its frame: only moves over it count
        help->setPlainText(QStringLiteral("before"));
    QTest::mouseMove(w, QPoint(4, 4));
    QTest::mouseMove(w, QPoint(5, 6));
    QCOMPARE(help->toPlainText(), sentence.isEmpty() ? QStringLiteral("before") : sentence);
}

void TstMutuoTab::printPages_data()
{
    QTest::addColumn<int>("instalments");
    QTest::addColumn<QList<int>>("pageSizes");
    QTest::newRow("60 lines") << 49 << QList<int>{52, 11};
    QTest::newRow("52 lines") << 41 << QList<int>{52};
    QTest::newRow("two full pages and more") << 100 << QList<int>{52, 52, 13};
}

void TstMutuoTab::printPages()
{
    QFETCH(int, instalments);
    QFETCH(QList<int>, pageSizes);
    fill("10.000", QString::number(instalments), "6");
    press();
    const QStringList lines = plan();
    QCOMPARE(lines.size(), 11 + instalments);
    QTest::mouseClick(c<QPushButton>("cmdStampa"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    const auto &question = dialogs_->messages.first();
    QCOMPARE(question.text, QStringLiteral("Accendi la Stampante, Inserisci la carta e clicca su OK."));
    QCOMPARE(question.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(question.icon, Dialogs::Warning);
    QCOMPARE(question.buttons, Dialogs::Buttons(Dialogs::Ok | Dialogs::Cancel));
    QCOMPARE(question.defaultButton, Dialogs::Ok);

    QCOMPARE(printer_->documents.size(), 1);
    const auto &pages = printer_->documents.first().pages;
    QList<int> sizes;
    for (const auto &p : pages)
        sizes << int(p.size());
    QCOMPARE(sizes, pageSizes);
    const QString margin(5, QLatin1Char(' '));
    QStringList printed;
    for (int p = 0; p < pages.size(); ++p) {
        for (int i = 0; i < pages[p].size(); ++i) {
            const auto &line = pages[p][i];
            QCOMPARE(line.font, QStringLiteral("Courier New"));
            QCOMPARE(line.size, 12.0);
            QVERIFY(line.bold);
            if (p > 0 && i < 3) {
                const QString repeated[3] = {QStringLiteral(" "), lines.at(9), lines.at(10)};
                QCOMPARE(line.text, margin + repeated[i]);
            } else {
                printed << line.text;
            }
        }
    }
    QStringList expected;
    for (const QString &l : lines)
        expected << margin + l;
    QCOMPARE(printed, expected);
}

void TstMutuoTab::printCancelledOrNothingToPrint()
{
    QTest::mouseClick(c<QPushButton>("cmdStampa"), Qt::LeftButton);
    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(printer_->documents.isEmpty());

    fill("1.000", "4", "12");
    press();
    dialogs_->answers.enqueue(Dialogs::Cancel);
    QTest::mouseClick(c<QPushButton>("cmdStampa"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    QVERIFY(printer_->documents.isEmpty());
    QVERIFY(!printer_->open);
}

void TstMutuoTab::printerFailure()
{
    fill("1.000", "4", "12");
    press();
    printer_->setFailing(true);
    QTest::mouseClick(c<QPushButton>("cmdStampa"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 2);
    const auto &m = dialogs_->messages.last();
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(m.icon, Dialogs::Critical);
    QCOMPARE(m.text, QString::fromUtf8("Non è stato possibile stampare il piano d'ammortamento.") + Crlf + Crlf
                         + QStringLiteral("printer failure"));
    // The program goes on: the next press works.
    press();
    QCOMPARE(c<QListWidget>("LstPianoAmm")->count(), 15);
}

void TstMutuoTab::printIntoAnExistingFile_data()
{
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::newRow("Sì") << Dialogs::Yes;
    QTest::newRow("No") << Dialogs::No;
}

// After the paper message, a print that would replace an existing file asks
// first, naming it; "No" prints nothing and says so.
void TstMutuoTab::printIntoAnExistingFile()
{
    QFETCH(Dialogs::Button, answer);
    fill("1.000", "4", "12");
    press();
    printer_->existingFile = QStringLiteral("/tmp/piano.pdf");
    dialogs_->answers.enqueue(Dialogs::Ok);
    dialogs_->answers.enqueue(answer);
    QTest::mouseClick(c<QPushButton>("cmdStampa"), Qt::LeftButton);
    QVERIFY(dialogs_->messages.size() >= 2);
    const auto &question = dialogs_->messages.at(1);
    QCOMPARE(question.text, QString::fromUtf8("Il file di stampa \"%1\" esiste già: sostituirlo con il piano "
                                              "d'ammortamento?")
                                .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/piano.pdf"))));
    QCOMPARE(question.buttons, Dialogs::Buttons(Dialogs::Yes | Dialogs::No));
    QCOMPARE(question.defaultButton, Dialogs::No);
    if (answer == Dialogs::Yes) {
        QCOMPARE(dialogs_->messages.size(), 2);
        QCOMPARE(printer_->documents.size(), 1);
        return;
    }
    QCOMPARE(dialogs_->messages.size(), 3);
    QCOMPARE(dialogs_->messages.last().text,
             QString::fromUtf8("Non è stato stampato nulla: il file \"%1\" è rimasto com'era.")
                 .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/piano.pdf"))));
    QVERIFY(printer_->documents.isEmpty());
    QVERIFY(!printer_->open);
}

// The busy pointer shows while the plan prints, and is gone after.
void TstMutuoTab::busyPointerWhilePrinting()
{
    fill("1.000", "4", "12");
    press();
    int during = -1;
    printer_->onEndDoc = [&] {
        during = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
    };
    QTest::mouseClick(c<QPushButton>("cmdStampa"), Qt::LeftButton);
    QCOMPARE(printer_->documents.size(), 1);
    QCOMPARE(during, int(Qt::WaitCursor));
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TstMutuoTab)
#include "tst_mutuotab.moc"
