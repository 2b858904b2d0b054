#include "MutuoTab.h"

#include "PlanPrinting.h"
#include "SoluzioneMutuo.h"
#include "widgets/ContextHelp.h"
#include "widgets/CursoreOccupato.h"
#include "widgets/FiltroNumeri.h"
#include "widgets/RegolaNumero.h"
#include "common/Dialogs.h"
#include "common/ItalianNumber.h"
#include "common/LinePrinter.h"
#include "common/NumberFormat.h"
#include "common/StampaFallita.h"
#include "common/StampaSulFile.h"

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
const QString PatternImporto = QStringLiteral("#,###,##0.00");

// The boxes of the tab and their texts in the loan's data.
using Casella = std::pair<QLineEdit *MutuoTab::*, QString MutuoDati::*>;
const Casella Caselle[] = {
    {&MutuoTab::txtImporto, &MutuoDati::txtImporto}, {&MutuoTab::txtNumRate, &MutuoDati::txtNumRate},
    {&MutuoTab::txtTasso, &MutuoDati::txtTasso},     {&MutuoTab::txtRata, &MutuoDati::txtRata},
    {&MutuoTab::txtData, &MutuoDati::txtData},       {&MutuoTab::SpesaUT, &MutuoDati::SpesaUT},
    {&MutuoTab::SpesaM, &MutuoDati::SpesaM},         {&MutuoTab::totmutuo, &MutuoDati::totmutuo},
    {&MutuoTab::TotIntM, &MutuoDati::TotIntM},       {&MutuoTab::TSpese, &MutuoDati::TSpese},
    {&MutuoTab::TxtTaeg, &MutuoDati::TxtTaeg},
};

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

} // namespace

MutuoTab::MutuoTab(ContextHelp *help, QWidget *parent) : QWidget(parent), help_(help)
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
    RegolaNumero::applica(txtImporto, [this] { suona(); });
    txtData = box("txtData", Qt::AlignHCenter, 10);
    anniX = box("anniX", Qt::AlignRight, 3);
    txtNumRate = box("txtNumRate", Qt::AlignRight, 3);
    txtTasso = box("txtTasso", Qt::AlignRight);
    RegolaNumero::applica(txtTasso, {}, 6);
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
    auto *frame = new QVBoxLayout(Frame1);
    for (int i = 0; i < FrequenzeRata::Numero; ++i) {
        auto *o = new QRadioButton(QLatin1String(FrequenzeRata::Tabella[std::size_t(i)].nome), Frame1);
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

Frequenza MutuoTab::frequenzaScelta() const
{
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked())
            return Frequenza(i);
    }
    return Frequenza::Mensile;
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

// The count suggested from the years and the frequency; years that read 0
// (an empty box too) leave the count as it is, a product beyond a 16-bit
// count leaves the count box empty.
void MutuoTab::suggerisciRate()
{
    using Azione = SoluzioneMutuo::SuggerimentoRate::Azione;
    const auto s = SoluzioneMutuo::numeroRateSuggerito(anniX->text(), frequenzaScelta());
    switch (s.azione) {
    case Azione::Lascia: break;
    case Azione::Svuota: txtNumRate->clear(); break;
    case Azione::Scrivi: txtNumRate->setText(s.numero); break;
    }
}

void MutuoTab::carica(const QDate &oggi)
{
    txtData->setText(oggi.toString(QStringLiteral("dd/MM/yyyy")));
}

MutuoDati MutuoTab::dati() const
{
    MutuoDati d;
    for (const auto &[casella, testo] : Caselle)
        d.*testo = (this->*casella)->text();
    d.frequenza = frequenzaScelta();
    d.LstPianoAmm = righePiano();
    return d;
}

QStringList MutuoTab::righePiano() const
{
    QStringList righe;
    righe.reserve(LstPianoAmm->count());
    for (int i = 0; i < LstPianoAmm->count(); ++i)
        righe << LstPianoAmm->item(i)->text();
    return righe;
}

void MutuoTab::mostra(const MutuoDati &d)
{
    for (const auto &[casella, testo] : Caselle) {
        QLineEdit *box = this->*casella;
        if (box->text() != d.*testo)
            box->setText(d.*testo);
    }
    QRadioButton *opzione = Option1[std::size_t(d.frequenza)];
    if (!opzione->isChecked())
        opzione->setChecked(true);
    if (righePiano() != d.LstPianoAmm) {
        LstPianoAmm->clear();
        LstPianoAmm->addItems(d.LstPianoAmm);
    }
}

// Solves the loan for the missing quantity with its plan, shows what is to
// be shown, then, unless the press ended in a message, computes the annual
// percentage rate under the normal pointer.
void MutuoTab::CmdCalcola_Click()
{
    CursoreOccupato clessidra; // the busy pointer of the press
    LstPianoAmm->clear();
    MutuoDati d = dati();
    const SoluzioneMutuo::Esito esito = SoluzioneMutuo::Conferma(d, valori_, QDate::currentDate());
    mostra(d);
    if (esito.dataNonValida)
        txtData->setFocus(Qt::OtherFocusReason);
    if (!esito.messaggio.isEmpty())
        Dialogs::show(this, esito.messaggio, Attenzione, Dialogs::Ok, Dialogs::Critical);
    clessidra.lascia();

    txtImporto->setFocus(Qt::OtherFocusReason);
    if (esito.calcolaTaeg())
        CalcolaTaeg();
}

void MutuoTab::CalcolaTaeg()
{
    MutuoDati d = dati();
    SoluzioneMutuo::CalcolaTaeg(d);
    mostra(d);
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
    const QStringList righe = righePiano();
    LinePrinter &printer = LinePrinter::instance();
    const QString stampato = QStringLiteral("il piano d'ammortamento");
    if (!stampaSulFile(this, printer, stampato))
        return;
    CursoreOccupato occupato;
    const bool fatto = PlanPrinting::stampa(righe, printer);
    occupato.lascia();
    if (!fatto) {
        // The tab's messages end their lines as its other messages do.
        const QString testo =
            stampaFallita(stampato, printer.errorString(), Crlf);
        Dialogs::show(this, testo, Attenzione, Dialogs::Ok, Dialogs::Critical);
    }
}
