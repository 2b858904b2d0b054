#include "MutuoTab.h"

#include "LoanApr.h"
#include "LoanFormulas.h"
#include "PlanPrinting.h"
#include "widgets/ContextHelp.h"
#include "widgets/CursoreOccupato.h"
#include "widgets/FiltroNumeri.h"
#include "common/Arith.h"
#include "common/Dialogs.h"
#include "common/ItalianNumber.h"
#include "common/LinePrinter.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

const QString Attenzione = QStringLiteral("ATTENZIONE");
const QString Crlf = QStringLiteral("\r\n");
const QString CalcoloImpossibile = QStringLiteral("Calcolo impossibile, riprova con altri dati.");
const QString PatternEuro = QStringLiteral("#,#0.00");
const QString PatternImporto = QStringLiteral("#,###,##0.00");

// The names of the four quantities in the messages.
const QString NomeImporto = QStringLiteral("Importo Mutuo");
const QString NomeNumRate = QStringLiteral("Numero Rate");
const QString NomeTasso = QStringLiteral("Tasso Annuo");
const QString NomeRata = QStringLiteral("Importo Rata");

// Instalments per year of the six frequency options.
constexpr int RatePerAnno[6] = {12, 6, 4, 3, 2, 1};

// A limit on what the user types or pastes into a box. Unlike
// QLineEdit::maxLength it leaves texts that the program writes whole.
class LunghezzaMassima : public QValidator
{
public:
    LunghezzaMassima(int massimo, QObject *parent) : QValidator(parent), massimo_(massimo) {}
    State validate(QString &input, int &) const override
    {
        return input.size() <= massimo_ ? Acceptable : Invalid;
    }
    int massimo() const { return massimo_; }

private:
    int massimo_;
};

QString elenco(const QString &primaRiga, const QStringList &nomi)
{
    return primaRiga + Crlf + Crlf + nomi.join(Crlf);
}

} // namespace

MutuoTab::MutuoTab(ContextHelp *help, const std::array<qint16, 6> &mesiFrequenza, QWidget *parent)
    : QWidget(parent), help_(help), MesiFrequenza(mesiFrequenza)
{
    setObjectName(QStringLiteral("MutuoTab"));
    costruisci();
    impostaOrdineTab();
    if (help_)
        aggiungiAiuto();
}

void MutuoTab::costruisci()
{
    auto box = [this](const char *name, Qt::Alignment align, int maxLength = 0, const QString &text = QString()) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        e->setAlignment(align | Qt::AlignVCenter);
        if (maxLength > 0)
            e->setValidator(new LunghezzaMassima(maxLength, e));
        e->installEventFilter(this);
        return e;
    };
    auto risultato = [&](const char *name) {
        auto *e = box(name, Qt::AlignRight);
        e->setReadOnly(true);
        return e;
    };

    txtImporto = box("txtImporto", Qt::AlignRight);
    txtData = box("txtData", Qt::AlignHCenter, 10);
    anniX = box("anniX", Qt::AlignRight, 3);
    txtNumRate = box("txtNumRate", Qt::AlignRight, 3);
    txtTasso = box("txtTasso", Qt::AlignRight, 6);
    SpesaUT = box("SpesaUT", Qt::AlignRight, 0, QStringLiteral("0"));
    SpesaUT->setToolTip(QStringLiteral("inserire spese nn collegate alle rate"));
    SpesaM = box("SpesaM", Qt::AlignRight, 0, QStringLiteral("0"));
    SpesaM->setToolTip(QStringLiteral("addebito per singola rata"));
    txtRata = risultato("txtRata");
    totmutuo = risultato("totmutuo");
    TotIntM = risultato("TotIntM");
    TSpese = risultato("TSpese");
    TxtTaeg = risultato("TxtTaeg");

    LstPianoAmm = new QListWidget(this);
    LstPianoAmm->setObjectName(QStringLiteral("LstPianoAmm"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    LstPianoAmm->setFont(courier);
    LstPianoAmm->setUniformItemSizes(true);
    LstPianoAmm->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Frame1 = new QGroupBox(QStringLiteral("Scadenza:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame's help sentence is for the frame alone: the options, added
    // below, have none and keep their mouse moves to themselves.
    if (help_)
        help_->add(Frame1, QStringLiteral("selezionare la frequenza dei pagamenti delle rate"));
    const char *frequenze[6] = {"Mensile", "Bimestrale", "Trimestrale", "Quadrimestrale", "Semestrale", "Annuale"};
    auto *frame = new QVBoxLayout(Frame1);
    for (int i = 0; i < 6; ++i) {
        auto *o = new QRadioButton(QLatin1String(frequenze[i]), Frame1);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setAttribute(Qt::WA_NoMousePropagation);
        o->installEventFilter(this);
        frame->addWidget(o);
        Option1[std::size_t(i)] = o;
    }
    Option1[0]->setChecked(true);
    for (QRadioButton *o : Option1) {
        connect(o, &QRadioButton::toggled, this, [this](bool checked) {
            aggiornaFuoco();
            if (checked)
                suggerisciRate();
        });
    }
    aggiornaFuoco();

    CmdCalcola = new QPushButton(QStringLiteral("Conferma"), this);
    CmdCalcola->setObjectName(QStringLiteral("CmdCalcola"));
    cmdStampa = new QPushButton(QStringLiteral("Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    for (QPushButton *b : {CmdCalcola, cmdStampa}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true); // Enter presses the button that has the focus
    }
    connect(CmdCalcola, &QPushButton::clicked, this, [this] { CmdCalcola_Click(); });
    connect(cmdStampa, &QPushButton::clicked, this, [this] { StampaPiano(); });

    // Layout: the title, then the input boxes, the frequencies with the two
    // buttons and the results side by side, then the plan below.
    auto *titolo = new QLabel(QStringLiteral("Mutuo con piano di ammortamento alla francese"), this);
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.2);
    titolo->setFont(grassetto);

    auto colonna = [this](std::initializer_list<std::pair<const char *, QLineEdit *>> righe) {
        auto *g = new QGridLayout;
        int r = 0;
        for (const auto &[testo, campo] : righe) {
            auto *l = new QLabel(QString::fromUtf8(testo), this);
            l->setBuddy(campo);
            g->addWidget(l, r, 0);
            g->addWidget(campo, r, 1);
            ++r;
        }
        g->setRowStretch(r, 1);
        return g;
    };
    auto *dati = colonna({{"Importo mutuo", txtImporto},
                          {"Data erogazione", txtData},
                          {"Anni", anniX},
                          {"N. rate", txtNumRate},
                          {"Tasso annuo", txtTasso},
                          {"Spesa iniziali", SpesaUT},
                          {"Spesa per rata ", SpesaM}});
    auto *risultati = colonna({{"Importo rata", txtRata},
                               {"Costo totale", totmutuo},
                               {"Tot. interessi", TotIntM},
                               {"Totale spese", TSpese},
                               {"TAEG", TxtTaeg}});

    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(CmdCalcola);
    pulsanti->addWidget(cmdStampa);
    pulsanti->addStretch(1);
    auto *centro = new QHBoxLayout;
    centro->addWidget(Frame1);
    centro->addLayout(pulsanti);

    auto *sopra = new QHBoxLayout;
    sopra->addLayout(dati, 3);
    sopra->addSpacing(12);
    sopra->addLayout(centro, 3);
    sopra->addSpacing(12);
    sopra->addLayout(risultati, 3);

    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(titolo);
    tutto->addLayout(sopra);
    tutto->addWidget(LstPianoAmm, 1);

    // The plan's rows are 81 characters and the column header 85.
    const QFontMetrics fm(courier);
    LstPianoAmm->setMinimumWidth(fm.horizontalAdvance(QString(86, QLatin1Char('0'))) + 24);
    LstPianoAmm->setMinimumHeight(fm.height() * 12);
}

void MutuoTab::impostaOrdineTab()
{
    const std::array<QWidget *, 21> ordine = {
        LstPianoAmm, txtImporto, txtData, Option1[5], anniX,    Option1[4], txtNumRate,
        Option1[3],  txtTasso,   Option1[2], SpesaUT, Option1[1], SpesaM,   Option1[0],
        CmdCalcola,  cmdStampa,  txtRata,  totmutuo, TotIntM,    TSpese,   TxtTaeg};
    for (std::size_t i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

void MutuoTab::aggiungiAiuto()
{
    const std::pair<QWidget *, const char *> frasi[] = {
        {txtImporto, "inserire l'importo finanziato"},
        {txtData, "inserire la data di erogazione del mutuo"},
        {anniX, "inserire il numero di anni di durata del mutuo"},
        {txtNumRate, "inserire il nr di rate totale del piano di ammortamento. Il programma inserisce "
                     "automaticamente il numro di rate in base agli anni, ma il valore suggerito può essere "
                     "modificato."},
        {txtTasso, "inserire il tasso applicato al mutuo"},
        {SpesaUT, "inserire le spese iniziali per la stipula del mutuo"},
        {SpesaM, "inserire le spese fisse per siongola rata"},
        {CmdCalcola, "avvia il calcolo del mutuo"},
        {cmdStampa, "stampa il piano del mutuo"},
        {txtRata, "importo rata"},
        {totmutuo, "costo totale del muto = capitale + interessi + spese"},
        {TotIntM, "totale interessi calcolati"},
        {TSpese, "totale spese calcolate"},
        {TxtTaeg, "valore TAEG che tiene conto degli interessi e di tutte le spese"},
    };
    for (const auto &[control, frase] : frasi)
        help_->add(control, QString::fromUtf8(frase));
}

// Of the six frequency options only the selected one takes the focus from
// the keyboard; a click still gives any of them the focus.
void MutuoTab::aggiornaFuoco()
{
    for (QRadioButton *o : Option1)
        o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

int MutuoTab::opzioneScelta() const
{
    for (int i = 0; i < 6; ++i) {
        if (Option1[std::size_t(i)]->isChecked())
            return i;
    }
    return 0;
}

void MutuoTab::suona()
{
    QApplication::beep();
    emit bip();
}

void MutuoTab::SelTesto(QLineEdit *testo)
{
    testo->setSelection(0, int(testo->text().size()));
    if (testo->isVisible() && testo->isEnabled())
        testo->setFocus(Qt::OtherFocusReason);
}

void MutuoTab::LostFocus(QLineEdit *txt)
{
    QPalette p = txt->palette();
    p.setColor(QPalette::Base, Qt::white);
    txt->setPalette(p);
}

bool MutuoTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return tastoPremuto(watched, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusOut) {
        // Leaving a box for another control of the program, not the window
        // losing the activation or a context menu opening.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            lasciato(watched);
    }
    return QWidget::eventFilter(watched, event);
}

bool MutuoTab::tastoPremuto(QObject *watched, QKeyEvent *key)
{
    const bool enter = tastoInvio(key);
    if (oltreIlLimite(watched, key))
        return true;
    if (watched == txtImporto) {
        if (enter) {
            SelTesto(txtData);
            return true;
        }
        return filtraTastoNumero(txtImporto, key, [this] { suona(); });
    }
    if (watched == txtTasso) {
        if (enter) {
            focusNextChild();
            return true;
        }
        return filtraTastoNumero(txtTasso, key);
    }
    if (!enter)
        return false;
    if (watched == txtData || watched == SpesaUT || watched == SpesaM) {
        focusNextChild();
        return true;
    }
    if (watched == anniX) {
        txtTasso->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == txtRata) {
        CmdCalcola->setFocus(Qt::OtherFocusReason);
        return true;
    }
    for (QRadioButton *o : Option1) {
        if (watched == o) {
            SelTesto(txtRata);
            return true;
        }
    }
    return false;
}

// A character typed into a box that already holds as many as it takes is
// dropped; the box's limit also refuses a paste that would make it longer.
// A longer text that the program wrote stays whole.
bool MutuoTab::oltreIlLimite(QObject *watched, const QKeyEvent *key) const
{
    const auto *box = qobject_cast<const QLineEdit *>(watched);
    const auto *limite = box ? dynamic_cast<const LunghezzaMassima *>(box->validator()) : nullptr;
    if (!limite || key->text().isEmpty() || !key->text().at(0).isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return box->text().size() - box->selectedText().size() >= limite->massimo();
}

void MutuoTab::lasciato(QObject *watched)
{
    if (watched == txtImporto || watched == SpesaUT || watched == SpesaM || watched == txtRata)
        formattaImporto(static_cast<QLineEdit *>(watched));
    else if (watched == txtData)
        LostFocus(txtData);
    else if (watched == anniX)
        suggerisciRate();
}

void MutuoTab::formattaImporto(QLineEdit *box)
{
    if (const auto v = ItalianNumber::tryRead(box->text()))
        box->setText(NumberFormat::format(*v, PatternImporto));
}

// The count suggested from the years and the frequency: the leading number
// of the years box ("2,5" reads 2, "2.5" reads 2.5) times the instalments
// per year. A product beyond a 16-bit count leaves the count box empty.
void MutuoTab::suggerisciRate()
{
    const int perAnno = RatePerAnno[opzioneScelta()];
    const bool fatto = Step::run([&] {
        const double anni = ItalianNumber::leading(anniX->text());
        txtNumRate->setText(QString::number(Arith::toInt16(anni * perAnno)));
    });
    if (!fatto)
        txtNumRate->clear();
}

void MutuoTab::CmdCalcola_Click()
{
    if (txtData->text().isEmpty())
        txtData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    Step::run([&] {
        const qint16 mesi = MesiFrequenza[std::size_t(opzioneScelta())];
        RateAnno = Arith::toInt16(Arith::div(12, mesi));
        MesiRata = mesi;
    });

    int codice = 0;
    if (!txtImporto->text().isEmpty())
        codice += 1;
    if (!txtNumRate->text().isEmpty())
        codice += 2;
    if (!txtTasso->text().isEmpty())
        codice += 6;
    if (!txtRata->text().isEmpty())
        codice += 10;

    CursoreOccupato clessidra; // the busy pointer of the press
    LstPianoAmm->clear();
    const QString messaggio = risolvi(codice);
    if (!messaggio.isEmpty())
        Dialogs::show(this, messaggio, Attenzione, Dialogs::Ok, Dialogs::Critical);
    clessidra.lascia();

    txtImporto->setFocus(Qt::OtherFocusReason);
    CalcolaTaeg();
}

QString MutuoTab::risolvi(int codice)
{
    const QString tre = QStringLiteral("Ho bisogno di almeno 3 dei seguenti dati:");
    const QString due = QStringLiteral("Ho bisogno di almeno 2 dei seguenti dati:");
    const QString uno = QStringLiteral("Ho bisogno di uno dei seguenti dati:");
    switch (codice) {
    case 0: return elenco(tre, {NomeImporto, NomeNumRate, NomeTasso, NomeRata});
    case 1: return elenco(due, {NomeNumRate, NomeTasso, NomeRata});
    case 2: return elenco(due, {NomeImporto, NomeTasso, NomeRata});
    case 6: return elenco(due, {NomeImporto, NomeNumRate, NomeRata});
    case 10: return elenco(due, {NomeImporto, NomeNumRate, NomeTasso});
    case 3: return elenco(uno, {NomeTasso, NomeRata});
    case 7: return elenco(uno, {NomeNumRate, NomeRata});
    case 8: return elenco(uno, {NomeImporto, NomeRata});
    case 11: return elenco(uno, {NomeNumRate, NomeTasso});
    case 12: return elenco(uno, {NomeImporto, NomeTasso});
    case 16: return elenco(uno, {NomeImporto, NomeNumRate});
    case 9:
    case 19: return calcolaRata();
    case 13: return calcolaTasso();
    case 17: return calcolaNumeroRate();
    case 18: return calcolaImporto();
    default: return {};
    }
}

// The boxes a formula reads that do not hold a number, as a message.
QString MutuoTab::nonNumeri(std::initializer_list<QLineEdit *> boxes) const
{
    QStringList nomi;
    for (QLineEdit *b : boxes) {
        if (ItalianNumber::isNumber(b->text()))
            continue;
        if (b == txtImporto)
            nomi << NomeImporto;
        else if (b == txtNumRate)
            nomi << NomeNumRate;
        else if (b == txtTasso)
            nomi << NomeTasso;
        else if (b == txtRata)
            nomi << NomeRata;
    }
    if (nomi.isEmpty())
        return {};
    return elenco(QStringLiteral("I seguenti dati non sono numeri validi:"), nomi);
}

QString MutuoTab::controllaNumeroRate() const
{
    qint16 n = 0;
    if (!Step::run([&] { n = ItalianNumber::count(txtNumRate->text()); }) || n < 1)
        return QStringLiteral("Il numero delle rate deve essere compreso fra 1 e 32767.");
    return {};
}

QString MutuoTab::controllaTasso() const
{
    if (ItalianNumber::read(txtTasso->text()) == 0)
        return QStringLiteral("Il tasso annuo non può essere zero.");
    return {};
}

// The checks before a formula: its boxes hold numbers, the count is a
// count, and (when the formula divides by it) the rate is not zero. The
// first message that applies, or an empty text.
QString MutuoTab::controllaDati(std::initializer_list<QLineEdit *> boxes, bool tassoDivisore) const
{
    QString m = nonNumeri(boxes);
    if (m.isEmpty())
        m = controllaNumeroRate();
    if (m.isEmpty() && tassoDivisore)
        m = controllaTasso();
    return m;
}

QString MutuoTab::calcolaRata()
{
    if (QString m = controllaDati({txtImporto, txtNumRate, txtTasso}, true); !m.isEmpty())
        return m;
    const bool fatto = Step::run([&] {
        valori_.Tasso = ItalianNumber::read(txtTasso->text());
        const auto r = LoanFormulas::RataMutuo(valori_.Tasso, RateAnno, ItalianNumber::read(txtImporto->text()),
                                               ItalianNumber::read(txtNumRate->text()));
        valori_.TassoPeriodo = r.tassoPeriodo;
        valori_.Rata = r.rata;
    });
    if (!fatto)
        return CalcoloImpossibile;
    txtRata->setText(NumberFormat::format(valori_.Rata, PatternEuro));
    return PianoAmm();
}

QString MutuoTab::calcolaTasso()
{
    if (QString m = controllaDati({txtImporto, txtNumRate, txtRata}, false); !m.isEmpty())
        return m;
    std::optional<int> passo;
    Step::run([&] {
        passo = LoanFormulas::TassoAnnuo(ItalianNumber::read(txtImporto->text()),
                                         ItalianNumber::read(txtNumRate->text()),
                                         ItalianNumber::read(txtRata->text()), RateAnno);
    });
    if (!passo)
        return CalcoloImpossibile;
    valori_.Tasso = LoanFormulas::tassoDelPasso(*passo);
    txtTasso->setText(NumberFormat::plain(LoanFormulas::tassoTagliato(*passo)));
    return PianoAmm();
}

QString MutuoTab::calcolaNumeroRate()
{
    const auto importo = ItalianNumber::tryRead(txtImporto->text());
    const auto rata = ItalianNumber::tryRead(txtRata->text());
    const auto tasso = ItalianNumber::tryRead(txtTasso->text());
    std::optional<double> NumRateCalcolato;
    if (importo && rata && tasso)
        NumRateCalcolato = LoanFormulas::NumeroRate(*tasso, RateAnno, *rata, *importo);
    if (!NumRateCalcolato)
        return CalcoloImpossibile;
    txtNumRate->setText(NumberFormat::plain(*NumRateCalcolato));
    return PianoAmm();
}

QString MutuoTab::calcolaImporto()
{
    if (QString m = controllaDati({txtNumRate, txtTasso, txtRata}, true); !m.isEmpty())
        return m;
    double ImportoCalcolato = 0;
    const bool fatto = Step::run([&] {
        ImportoCalcolato = LoanFormulas::ImportoMutuo(ItalianNumber::read(txtTasso->text()), RateAnno,
                                                      ItalianNumber::read(txtNumRate->text()),
                                                      ItalianNumber::read(txtRata->text()));
    });
    if (!fatto)
        return CalcoloImpossibile;
    txtImporto->setText(NumberFormat::format(ImportoCalcolato, PatternEuro));
    return PianoAmm();
}

// Builds the plan from the boxes into the list and the totals boxes. A count
// that is not a whole number of instalments from 1 to 32767 gives a message
// and no plan; a date that is not a date gives no plan and the focus goes to
// the date box.
QString MutuoTab::PianoAmm()
{
    if (QString m = controllaNumeroRate(); !m.isEmpty())
        return m;
    AmortisationPlan::Caselle c;
    c.importo = txtImporto->text();
    c.numRate = txtNumRate->text();
    c.tasso = txtTasso->text();
    c.data = txtData->text();
    c.spesaUT = SpesaUT->text();
    c.spesaM = SpesaM->text();
    AmortisationPlan::Risultato piano;
    if (!Step::run([&] { piano = AmortisationPlan::PianoAmm(c, MesiRata, RateAnno, valori_); }))
        return controllaNumeroRate();
    if (!piano.costruito) {
        txtData->setFocus(Qt::OtherFocusReason);
        return {};
    }
    if (piano.rata)
        txtRata->setText(*piano.rata);
    LstPianoAmm->addItems(piano.righe);
    if (piano.totMutuo)
        totmutuo->setText(*piano.totMutuo);
    if (piano.totInteressi)
        TotIntM->setText(*piano.totInteressi);
    if (piano.totSpese)
        TSpese->setText(*piano.totSpese);
    return {};
}

void MutuoTab::CalcolaTaeg()
{
    LoanApr::Caselle c;
    c.importo = txtImporto->text();
    c.spesaUT = SpesaUT->text();
    c.rata = txtRata->text();
    c.tasso = txtTasso->text();
    c.numRate = txtNumRate->text();
    const auto dati = LoanApr::leggi(c, RatePerAnno[opzioneScelta()]);
    TxtTaeg->setText(LoanApr::testo(LoanApr::CalcolaTaeg(dati)));
}

void MutuoTab::StampaPiano()
{
    if (LstPianoAmm->count() <= 1)
        return;
    const auto risposta =
        Dialogs::show(this, QStringLiteral("Accendi la Stampante, Inserisci la carta e clicca su OK."), Attenzione,
                      Dialogs::Ok | Dialogs::Cancel, Dialogs::Warning, Dialogs::Ok);
    if (risposta != Dialogs::Ok)
        return;
    QStringList righe;
    righe.reserve(LstPianoAmm->count());
    for (int i = 0; i < LstPianoAmm->count(); ++i)
        righe << LstPianoAmm->item(i)->text();
    LinePrinter &printer = LinePrinter::instance();
    if (!PlanPrinting::stampa(righe, printer)) {
        QString testo = QStringLiteral("Non è stato possibile stampare il piano d'ammortamento.");
        if (!printer.errorString().isEmpty())
            testo += Crlf + Crlf + printer.errorString();
        Dialogs::show(this, testo, Attenzione, Dialogs::Ok, Dialogs::Critical);
    }
}
