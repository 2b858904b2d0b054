#include "ReportEditor.h"

#include "CasellaRiga.h"
#include "IconeReport.h"
#include "ListaReport.h"
#include "ReportFile.h"
#include "ReportHeaders.h"
#include "ReportPrinting.h"
#include "common/Dialogs.h"
#include "common/LinePrinter.h"
#include "common/Twips.h"
#include "common/Testo.h"
#include "shell/MainModule.h"
#include "widgets/ContextHelp.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

struct Pulsante
{
    const char *scheda;   // its name on the report tab
    const char *finestra; // its name in the report window
    const char *suggerimento;
    const char *aiuto;    // the help sentence of the tab
    IconeReport::Tipo icona;
};

const Pulsante pulsanti[ReportEditor::NumeroRuoli] = {
    {"Command3D1", "Command3D1", "Aggiungi riga in testa",
     "incolla rcalcolo precedentemente rimosso dalla lista, in corrispondenza della riga evidenziata. ",
     IconeReport::Tipo::Rimetti},
    {"SSCommand4", "SSCommand1", "sposta riga in basso", "sposta la riga evidenziata verso il basso",
     IconeReport::Tipo::Giu},
    {"SSCommand5", "SSCommand3", "sposta riga in alto", "sposta la riga evidenziata verso l'alto",
     IconeReport::Tipo::Su},
    {"SSCommand7", "SSCommand4", "Aggiungi riga in testa", "inserisce il testo di sinistra in cima alla lista",
     IconeReport::Tipo::InTesta},
    {"SSCommand8", "SSCommand6", "Aggiungi riga in testa", "inserisce il testo di sinistra in fondo alla lista",
     IconeReport::Tipo::InFondo},
    {"SSCommand9", "SSCommand5", "Aggiungi riga su selezione",
     "inserisce il testo di sinistra in corrispondenza della riga evidenziata", IconeReport::Tipo::SuSelezione},
    {"SSCommand10", "SSCommand7", "Aggiungi testata", "inserisce la testata del report", IconeReport::Tipo::InTesta},
    {"Pulisci", "Pulisci", "elimina tutto", "pulisci report", IconeReport::Tipo::Pulisci},
    {"SSCommand6", "OK", "salva report", "salva report attivo", IconeReport::Tipo::Salva},
    {"Command3D2", "Command3D2", "Carica report", "apri report esistente", IconeReport::Tipo::Carica},
    {"Stampa", "Stampa", "Stampa report", "stampa report", IconeReport::Tipo::Stampa},
};

const QString TitoloDialogo = QStringLiteral("Gestione Report");
const QString FiltroReport = QStringLiteral("Report (*.RKT);;Tutti i file (*)");
const QString Attenzione = QStringLiteral("ATTENZIONE");

} // namespace

QString ReportEditor::nome(Sede sede, Ruolo ruolo)
{
    const Pulsante &p = pulsanti[ruolo];
    return QLatin1String(sede == Sede::Scheda ? p.scheda : p.finestra);
}

ReportEditor::ReportEditor(Sede sede, ContextHelp *help, QWidget *parent) : QWidget(parent), sede_(sede)
{
    List1 = ListaReport::crea(this, 8.25);
    List1->setFocusPolicy(Qt::StrongFocus);

    auto *etichettaTesto = new QLabel(QStringLiteral("testo da inserire"), this);
    testo = new CasellaRiga(this);
    testo->setObjectName(QStringLiteral("testo"));
    etichettaTesto->setBuddy(testo);
    testo2 = new QLineEdit(this);
    testo2->setObjectName(QStringLiteral("testo2"));
    testo2->hide();
    // A report line has any length: the boxes keep a taken-out line whole.
    testo2->setMaxLength(std::numeric_limits<int>::max());
    // The hidden box only keeps the line: it lays none of it out, which for
    // a line of megabytes would take seconds and hundreds of megabytes.
    testo2->setEchoMode(QLineEdit::NoEcho);
    auto *etichettaNome = new QLabel(QStringLiteral("nome report"), this);
    Nome = new QLineEdit(this);
    Nome->setObjectName(QStringLiteral("Nome"));
    etichettaNome->setBuddy(Nome);

    barra_ = new QHBoxLayout;
    barra_->setSpacing(3);
    barra_->addWidget(etichettaTesto);
    barra_->addWidget(testo, 3);
    barra_->addSpacing(6);
    barra_->addWidget(etichettaNome);
    barra_->addWidget(Nome, 1);
    barra_->addSpacing(6);
    const int lato = Twips::toPixels(450);
    for (int r = 0; r < NumeroRuoli; ++r) {
        const Pulsante &p = pulsanti[r];
        auto *b = new QToolButton(this);
        b->setObjectName(nome(sede, Ruolo(r)));
        b->setToolTip(QLatin1String(p.suggerimento));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setFixedSize(lato, lato);
        if (r == Testata) {
            b->setText(QStringLiteral("T"));
            QFont nero(QStringLiteral("Arial Black"));
            nero.setBold(true);
            nero.setPointSize(11);
            b->setFont(nero);
        } else {
            b->setIcon(IconeReport::icona(p.icona));
            b->setIconSize(QSize(lato - 8, lato - 8));
        }
        pulsanti_[r] = b;
        barra_->addWidget(b);
        if (help && sede == Sede::Scheda)
            help->add(b, QString::fromUtf8(p.aiuto));
    }
    if (help && sede == Sede::Scheda) {
        help->add(List1, QStringLiteral("il doppio click su una riga ne comporta la rimozione,la quale viene "
                                        "temporaneamente inserita nella 'testo da inserire'. un solo click per "
                                        "evidenziare le righe."));
        help->add(testo, QStringLiteral("inserire il testo da incollare nel report"));
        help->add(Nome, QStringLiteral("inserire il nome con il quale salvare il report"));
    }

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(4);
    if (sede == Sede::Scheda) {
        box->addWidget(List1, 1);
    } else {
        // The window sizes the list from its own size (seguiFinestra).
        box->setContentsMargins(0, 0, 4, 4);
        box->addStretch(1);
    }
    box->addLayout(barra_);

    // Only the tab can put a line back before one was taken out.
    pulsanti_[Rimetti]->setEnabled(sede == Sede::Scheda);
    abilitaSpostamenti(false);

    connect(List1, &QListWidget::itemClicked, this, [this] { abilitaSpostamenti(true); });
    // A line highlighted from the keyboard counts as a click.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!interno_ && indiceCorrente() >= 0)
            abilitaSpostamenti(true);
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { togliRiga(); });
    connect(pulsanti_[Rimetti], &QToolButton::clicked, this, [this] { rimettiRiga(); });
    connect(pulsanti_[Giu], &QToolButton::clicked, this, [this] { sposta(true); });
    connect(pulsanti_[Su], &QToolButton::clicked, this, [this] { sposta(false); });
    for (Ruolo r : {InTesta, InFondo, SuSelezione})
        connect(pulsanti_[r], &QToolButton::clicked, this, [this, r] { inserisci(r); });
    connect(pulsanti_[Testata], &QToolButton::clicked, this, [this] { inserisciTestata(); });
    connect(pulsanti_[Pulisci], &QToolButton::clicked, this, [this] { pulisci(); });
    connect(pulsanti_[Salva], &QToolButton::clicked, this, [this] { salva(); });
    connect(pulsanti_[Carica], &QToolButton::clicked, this, [this] { carica(); });
    connect(pulsanti_[Stampa], &QToolButton::clicked, this, [this] { stampa(); });
}

QStringList ReportEditor::righe() const
{
    return ListaReport::righe(List1);
}

void ReportEditor::accoda(const QString &riga)
{
    List1->addItem(riga);
}

int ReportEditor::indiceCorrente() const
{
    return ListaReport::indiceCorrente(List1);
}

void ReportEditor::aggiungiPulsante(QToolButton *b)
{
    b->setFixedSize(pulsanti_[Stampa]->size());
    b->setIconSize(pulsanti_[Stampa]->iconSize());
    b->setFocusPolicy(Qt::StrongFocus);
    barra_->addWidget(b);
}

void ReportEditor::seguiFinestra(QSize esterno)
{
    ListaReport::seguiFinestra(List1, esterno);
}

void ReportEditor::nessunaRigaCorrente()
{
    interno_ = true;
    List1->setCurrentRow(-1);
    List1->clearSelection();
    interno_ = false;
}

void ReportEditor::abilitaSpostamenti(bool si)
{
    pulsanti_[Giu]->setEnabled(si);
    pulsanti_[Su]->setEnabled(si);
}

void ReportEditor::togliRiga()
{
    const int i = indiceCorrente();
    // Nothing to take out: the list and both boxes stay as they are.
    if (i < 0)
        return;
    pulsanti_[Rimetti]->setEnabled(true);
    const QString riga = List1->item(i)->text();
    testo->mostraRiga(riga);
    testo2->setText(riga);
    interno_ = true;
    delete List1->takeItem(i);
    interno_ = false;
    nessunaRigaCorrente();
}

void ReportEditor::rimettiRiga()
{
    const int i = indiceCorrente();
    if (i >= 0) {
        interno_ = true;
        List1->insertItem(i, testo2->text());
        interno_ = false;
    }
    pulsanti_[Rimetti]->setEnabled(false);
}

void ReportEditor::sposta(bool giu)
{
    const int i = indiceCorrente();
    if (giu && i == List1->count() - 1)
        return;
    if (!giu && i == 0)
        return;
    if (i >= 0) {
        interno_ = true;
        QListWidgetItem *item = List1->takeItem(i);
        List1->insertItem(giu ? i + 1 : i - 1, item);
        interno_ = false;
    }
    nessunaRigaCorrente();
    abilitaSpostamenti(false);
}

void ReportEditor::inserisci(Ruolo dove)
{
    const QString riga = testo->riga();
    interno_ = true;
    switch (dove) {
    case InTesta:
        List1->insertItem(0, riga);
        break;
    case InFondo:
        List1->addItem(riga);
        break;
    case SuSelezione:
        if (const int i = indiceCorrente(); i >= 0)
            List1->insertItem(i, riga);
        break;
    default:
        break;
    }
    interno_ = false;
}

void ReportEditor::inserisciTestata()
{
    interno_ = true;
    List1->insertItems(0, ReportHeaders::TestataTrimestre());
    interno_ = false;
}

void ReportEditor::pulisci()
{
    interno_ = true;
    List1->clear();
    List1->addItems(ReportHeaders::TestataPeriodo());
    interno_ = false;
}

void ReportEditor::salva()
{
    const QString nomeReport = Nome->text();
    if (senzaSpazi(nomeReport).isEmpty()) {
        Dialogs::show(this, QStringLiteral("manca il nome del report, inserire il dato e riprovare"));
        return;
    }
    const QString proposto = MainModule::instance().PercorsoReport + nomeReport + QLatin1String(ReportFile::Estensione);
    const QString percorso = Dialogs::instance().saveFileName(this, TitoloDialogo, proposto, FiltroReport);
    if (percorso.isEmpty())
        return;
    if (MainModule::VerificaFile(percorso)) {
        const Dialogs::Button risposta =
            Dialogs::show(this, QStringLiteral("Esiste già un report con questo nome, vuoi sovrascrivere i dati?"),
                          QStringLiteral("AVVERTIMENTO!"), Dialogs::Ok | Dialogs::Cancel, Dialogs::Warning,
                          Dialogs::Cancel);
        if (risposta != Dialogs::Ok)
            return;
    }
    QString errore;
    if (!ReportFile::salva(percorso, righe(), &errore)) {
        Dialogs::show(this,
                      QStringLiteral("Il report non è stato salvato nel file \"%1\": %2.\n\nUn file che esisteva già "
                                     "è rimasto com'era.")
                          .arg(QDir::toNativeSeparators(percorso), errore),
                      Attenzione, Dialogs::Ok, Dialogs::Critical);
    }
}

void ReportEditor::carica()
{
    // The dialog opens in the report folder with "*.RKT" as its file name.
    const QString percorso = Dialogs::instance().openFileName(
        this, TitoloDialogo, MainModule::instance().PercorsoReport + QStringLiteral("*.RKT"), FiltroReport);
    if (percorso.isEmpty())
        return;
    QString errore;
    const auto letto = ReportFile::carica(percorso, &errore);
    if (!letto) {
        Dialogs::show(this,
                      QStringLiteral("Il report \"%1\" non può essere aperto: %2.")
                          .arg(QDir::toNativeSeparators(percorso), errore),
                      Attenzione, Dialogs::Ok, Dialogs::Critical);
        return;
    }
    interno_ = true;
    List1->clear();
    List1->addItems(*letto);
    interno_ = false;
}

void ReportEditor::stampa()
{
    LinePrinter &printer = LinePrinter::instance();
    if (!ReportPrinting::stampaReport(righe(), MainModule::instance().OpzStampa.RighePagina, printer)) {
        QString testoErrore = QStringLiteral("Non è stato possibile stampare il report.");
        if (!printer.errorString().isEmpty())
            testoErrore += QStringLiteral("\n\n") + printer.errorString();
        Dialogs::show(this, testoErrore, Attenzione, Dialogs::Ok, Dialogs::Critical);
    }
}
