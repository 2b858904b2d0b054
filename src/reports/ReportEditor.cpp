/*
 * A report-line editor widget, built for one of three places from a static description of that
 * place: its buttons, list font, label, help, and print function. Each button is stored under its
 * role and sends its click through premi to one handler. The handlers insert, take out, put back
 * or move lines in List1. Every change the code makes is wrapped in interno_, so the selection
 * handler enables the move buttons only for a highlight the user made. Lines are checked against
 * ReportFile's rules as they enter the list, and again all together before saving. Files are read
 * and written through ReportFile.
 */
#include "ReportEditor.h"

#include "CasellaRiga.h"
#include "IconeReport.h"
#include "ListaReport.h"
#include "ReportFile.h"
#include "ReportHeaders.h"
#include "ReportPrinting.h"
#include "common/Dialogs.h"
#include "common/LinePrinter.h"
#include "common/StampaFallita.h"
#include "common/StampaSulFile.h"
#include "common/Twips.h"
#include "common/Testo.h"
#include "shell/MainModule.h"
#include "widgets/ContextHelp.h"
#include "widgets/CursoreOccupato.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <span>

namespace {

using Ruolo = ReportEditor::Ruolo;
using Sede = ReportEditor::Sede;

// What a button of a role is, wherever it stands.
struct Pulsante
{
    const char *suggerimento;
    const char *aiuto; // the help sentence of the tab
    IconeReport::Tipo icona;
};

// Indexed by Ruolo, so the entries must stay in enum order, one for each role before NumeroRuoli.
// The icon of the Testata entry is never drawn, because that button shows a letter instead.
const Pulsante pulsantiPerRuolo[ReportEditor::NumeroRuoli] = {
    {"Aggiungi riga in testa",
     "incolla rcalcolo precedentemente rimosso dalla lista, in corrispondenza della riga evidenziata. ",
     IconeReport::Tipo::Rimetti},
    {"sposta riga in basso", "sposta la riga evidenziata verso il basso", IconeReport::Tipo::Giu},
    {"sposta riga in alto", "sposta la riga evidenziata verso l'alto", IconeReport::Tipo::Su},
    {"Aggiungi riga in testa", "inserisce il testo di sinistra in cima alla lista", IconeReport::Tipo::InTesta},
    {"Aggiungi riga in testa", "inserisce il testo di sinistra in fondo alla lista", IconeReport::Tipo::InFondo},
    {"Aggiungi riga su selezione", "inserisce il testo di sinistra in corrispondenza della riga evidenziata",
     IconeReport::Tipo::SuSelezione},
    {"Aggiungi testata", "inserisce la testata del report", IconeReport::Tipo::InTesta},
    {"elimina tutto", "pulisci report", IconeReport::Tipo::Pulisci},
    {"salva report", "salva report attivo", IconeReport::Tipo::Salva},
    {"Carica report", "apri report esistente", IconeReport::Tipo::Carica},
    {"Stampa report", "stampa report", IconeReport::Tipo::Stampa},
};

// A button of a place: its role and its name there (and its own tooltip,
// where it differs from the role's).
struct Posto
{
    Ruolo ruolo;
    const char *nome;
    // When null, the button takes the tooltip of its role.
    const char *suggerimento = nullptr;
};

// The buttons of each place, in the order they stand.
const Posto pulsantiScheda[] = {
    {Ruolo::Rimetti, "Command3D1"}, {Ruolo::Giu, "SSCommand4"},      {Ruolo::Su, "SSCommand5"},
    {Ruolo::InTesta, "SSCommand7"}, {Ruolo::InFondo, "SSCommand8"},  {Ruolo::SuSelezione, "SSCommand9"},
    {Ruolo::Testata, "SSCommand10"}, {Ruolo::Pulisci, "Pulisci"},    {Ruolo::Salva, "SSCommand6"},
    {Ruolo::Carica, "Command3D2"},  {Ruolo::Stampa, "Stampa"},
};
const Posto pulsantiFinestra[] = {
    {Ruolo::Rimetti, "Command3D1"}, {Ruolo::Giu, "SSCommand1"},     {Ruolo::Su, "SSCommand3"},
    {Ruolo::InTesta, "SSCommand4"}, {Ruolo::InFondo, "SSCommand6"}, {Ruolo::SuSelezione, "SSCommand5"},
    {Ruolo::Testata, "SSCommand7"}, {Ruolo::Pulisci, "Pulisci"},    {Ruolo::Salva, "OK"},
    {Ruolo::Carica, "Command3D2"},  {Ruolo::Stampa, "Stampa"},
};
// The preview has only four buttons. Every other role has no button here, so its slot in pulsanti_
// stays null.
const Posto pulsantiAnteprima[] = {
    {Ruolo::InTesta, "Command3D1"},
    {Ruolo::SuSelezione, "SSCommand1"},
    {Ruolo::InFondo, "SSCommand3"},
    {Ruolo::Stampa, "Stampa", "Stampa"},
};

using FunzioneStampa = bool (*)(const QStringList &righe, int righePagina, LinePrinter &printer);

// How the places differ beyond their buttons.
struct Forma
{
    std::span<const Posto> pulsanti;
    qreal punti;             // the list's font size
    const char *etichetta;   // the label of `testo`
    bool aiuto;              // the controls have help sentences
    bool rimettiAttivo;      // the put-back button is enabled before a line is taken out
    FunzioneStampa stampa;
    // The field of the program's print options that gives the page length for this place; stampa
    // reads it through this pointer.
    qint16 RecOpzStampa::*righePagina;
    const char *stampato;    // what the message of a failed print names
};

// The three descriptions are built once, on first use. Any value other than Scheda or Finestra
// gets the preview's.
const Forma &forma(Sede sede)
{
    static const Forma scheda{pulsantiScheda, 8.25, "testo da inserire", true, true,
                              &ReportPrinting::stampaReport, &RecOpzStampa::RighePagina, "il report"};
    static const Forma finestra{pulsantiFinestra, 8.25, "testo da inserire", false, false,
                                &ReportPrinting::stampaReport, &RecOpzStampa::RighePagina, "il report"};
    static const Forma anteprima{pulsantiAnteprima, 9.75, "Testo da aggiungere alla maschera", false, false,
                                 &ReportPrinting::stampaAnteprima, &RecOpzStampa::RighePaginaVerticale,
                                 "il riepilogo"};
    switch (sede) {
    case Sede::Scheda:
        return scheda;
    case Sede::Finestra:
        return finestra;
    case Sede::Anteprima:
        break;
    }
    return anteprima;
}

// A line as a message names it: a long one is cut after 80 characters.
QString rigaNelMessaggio(const QString &riga)
{
    return accorciato(riga, 80);
}

const QString TitoloDialogo = QStringLiteral("Gestione Report");
const QString FiltroReport = QStringLiteral("Report (*.RKT);;Tutti i file (*)");
const QString Attenzione = QStringLiteral("ATTENZIONE");

} // namespace

// A linear search over the place's buttons; the first button with the role gives the name.
QString ReportEditor::nome(Sede sede, Ruolo ruolo)
{
    for (const Posto &p : forma(sede).pulsanti) {
        if (p.ruolo == ruolo)
            return QLatin1String(p.nome);
    }
    return QString();
}

ReportEditor::ReportEditor(Sede sede, ContextHelp *help, QWidget *parent) : QWidget(parent), sede_(sede)
{
    const Forma &f = forma(sede);
    // Only the tab writes help sentences. For the other places the help box is dropped here, so
    // none of the help->add calls below run.
    if (!f.aiuto)
        help = nullptr;
    List1 = ListaReport::crea(this, f.punti);
    List1->setFocusPolicy(Qt::StrongFocus);

    auto *etichettaTesto = new QLabel(QLatin1String(f.etichetta), this);
    testo = new CasellaRiga(this);
    testo->setObjectName(QStringLiteral("testo"));
    etichettaTesto->setBuddy(testo);

    barra_ = new QHBoxLayout;
    barra_->setSpacing(3);
    barra_->addWidget(etichettaTesto);
    barra_->addWidget(testo, 3);

    // Tells whether the place has a button for a role, so that testo2 and Nome exist only where a
    // button uses them.
    const auto ha = [&f](Ruolo r) {
        return std::any_of(f.pulsanti.begin(), f.pulsanti.end(), [r](const Posto &p) { return p.ruolo == r; });
    };
    // The line taken out is kept for putting back only where it can be.
    if (ha(Rimetti)) {
        testo2 = new QLineEdit(this);
        testo2->setObjectName(QStringLiteral("testo2"));
        testo2->hide();
        // A report line has any length: the boxes keep a taken-out line whole.
        testo2->setMaxLength(std::numeric_limits<int>::max());
        // The hidden box only keeps the line: it lays none of it out, which
        // for a line of megabytes would take seconds and hundreds of
        // megabytes.
        testo2->setEchoMode(QLineEdit::NoEcho);
    }
    if (ha(Salva)) {
        auto *etichettaNome = new QLabel(QStringLiteral("nome report"), this);
        Nome = new QLineEdit(this);
        Nome->setObjectName(QStringLiteral("Nome"));
        etichettaNome->setBuddy(Nome);
        barra_->addSpacing(6);
        barra_->addWidget(etichettaNome);
        barra_->addWidget(Nome, 1);
        barra_->addSpacing(6);
    }

    // Every button is a square 450 twips on a side, and its icon is 8 pixels smaller so that it
    // sits inside the frame.
    const int lato = Twips::toPixels(450);
    for (const Posto &p : f.pulsanti) {
        const Pulsante &r = pulsantiPerRuolo[p.ruolo];
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(p.nome));
        b->setToolTip(QLatin1String(p.suggerimento ? p.suggerimento : r.suggerimento));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setFixedSize(lato, lato);
        // The header button shows a bold letter in place of a drawn picture.
        if (p.ruolo == Testata) {
            b->setText(QStringLiteral("T"));
            QFont nero(QStringLiteral("Arial Black"));
            nero.setBold(true);
            nero.setPointSize(11);
            b->setFont(nero);
        } else {
            b->setIcon(IconeReport::icona(r.icona));
            b->setIconSize(QSize(lato - 8, lato - 8));
        }
        // Roles missing from the place keep their null slot, because the array is zero-initialised
        // in the class.
        pulsanti_[p.ruolo] = b;
        barra_->addWidget(b);
        if (help)
            help->add(b, QString::fromUtf8(r.aiuto));
        // The role is captured by value, so each button dispatches its own role after the loop has
        // moved on.
        connect(b, &QToolButton::clicked, this, [this, ruolo = p.ruolo] { premi(ruolo); });
    }
    if (help) {
        help->add(List1, QStringLiteral("il doppio click su una riga ne comporta la rimozione,la quale viene "
                                        "temporaneamente inserita nella 'testo da inserire'. un solo click per "
                                        "evidenziare le righe."));
        help->add(testo, QStringLiteral("inserire il testo da incollare nel report"));
        // Reached only in the tab, which has a Salva button, so Nome has already been created.
        help->add(Nome, QStringLiteral("inserire il nome con il quale salvare il report"));
    }

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(4);
    // In the tab the list fills the layout. In a window the list is a child outside the layout:
    // the stretch keeps the button bar at the bottom, and seguiFinestra places the list.
    if (sede == Sede::Scheda) {
        box->addWidget(List1, 1);
    } else {
        // The window sizes the list from its own size (seguiFinestra).
        box->setContentsMargins(0, 0, 4, 4);
        box->addStretch(1);
    }
    box->addLayout(barra_);

    if (pulsanti_[Rimetti])
        pulsanti_[Rimetti]->setEnabled(f.rimettiAttivo);
    // Moving needs a highlighted line, so both move buttons start disabled.
    abilitaSpostamenti(false);

    connect(List1, &QListWidget::itemClicked, this, [this] { abilitaSpostamenti(true); });
    // A line highlighted from the keyboard counts as a click.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        // Changes made inside this class set interno_, so only a highlight the user makes turns
        // the move buttons on.
        if (!interno_ && indiceCorrente() >= 0)
            abilitaSpostamenti(true);
    });
    // A double click takes out the line that is highlighted at that moment.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { togliRiga(); });
}

void ReportEditor::premi(Ruolo ruolo)
{
    switch (ruolo) {
    case Rimetti:
        rimettiRiga();
        break;
    case Giu:
    case Su:
        sposta(ruolo == Giu);
        break;
    case InTesta:
    case InFondo:
    case SuSelezione:
        inserisci(ruolo);
        break;
    case Testata:
        inserisciTestata();
        break;
    case Pulisci:
        pulisci();
        break;
    case Salva:
        salva();
        break;
    case Carica:
        carica();
        break;
    case Stampa:
        stampa();
        break;
    // Not a button; it only counts the roles.
    case NumeroRuoli:
        break;
    }
}

QStringList ReportEditor::righe() const
{
    return ListaReport::righe(List1);
}

void ReportEditor::scrivi(const QStringList &righe)
{
    // Clearing and refilling fire selection signals, and interno_ keeps them from enabling the
    // move buttons.
    interno_ = true;
    List1->clear();
    List1->addItems(righe);
    interno_ = false;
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
    // Every place has a Stampa button, so the added button copies its size and icon size and
    // matches the bar.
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
    // Both calls are needed: the list keeps a current item apart from its selection, and
    // ListaRighe refuses user deselection, so only this code removes the highlight.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    interno_ = false;
}

void ReportEditor::abilitaSpostamenti(bool si)
{
    for (Ruolo r : {Giu, Su}) {
        if (pulsanti_[r])
            pulsanti_[r]->setEnabled(si);
    }
}

void ReportEditor::togliRiga()
{
    const int i = indiceCorrente();
    // Nothing to take out: the list and both boxes stay as they are.
    if (i < 0)
        return;
    // The text is read before takeItem, which hands ownership of the item back; it is then deleted
    // here.
    const QString riga = List1->item(i)->text();
    testo->mostraRiga(riga);
    // In the preview there is no testo2, so the line only shows in testo and cannot be put back
    // with the button.
    if (testo2) {
        pulsanti_[Rimetti]->setEnabled(true);
        testo2->setText(riga);
    }
    interno_ = true;
    delete List1->takeItem(i);
    interno_ = false;
    // After the removal no line stays highlighted, so a second double click cannot take out a
    // neighbour by accident.
    nessunaRigaCorrente();
}

void ReportEditor::rimettiRiga()
{
    if (!testo2)
        return;
    const int i = indiceCorrente();
    // With a highlighted line the kept line goes in above it, pushing it down; it must still pass
    // the same check as a typed line.
    if (i >= 0) {
        if (!salvabile(testo2->text()))
            return;
        interno_ = true;
        List1->insertItem(i, testo2->text());
        interno_ = false;
    }
    // After each press the button is disabled, so the same kept line cannot be inserted twice in a
    // row.
    pulsanti_[Rimetti]->setEnabled(false);
}

void ReportEditor::sposta(bool giu)
{
    const int i = indiceCorrente();
    // The last line cannot go down and the first cannot go up; in those cases the highlight is
    // left as it is. With an empty list, count - 1 is -1, which equals "no line", so nothing
    // happens.
    if (giu && i == List1->count() - 1)
        return;
    if (!giu && i == 0)
        return;
    if (i >= 0) {
        interno_ = true;
        QListWidgetItem *item = List1->takeItem(i);
        // Moving down from row 2 takes the item out and reinserts it at row 3. Taking and
        // reinserting the same item keeps its text without a copy.
        List1->insertItem(giu ? i + 1 : i - 1, item);
        interno_ = false;
    }
    // Whatever happened, the highlight is cleared and moving is disabled until the user highlights
    // a line again.
    nessunaRigaCorrente();
    abilitaSpostamenti(false);
}

void ReportEditor::inserisci(Ruolo dove)
{
    int i = -1;
    switch (dove) {
    case InTesta:
        i = 0;
        break;
    case InFondo:
        // Inserting at count appends: with 3 lines the new one becomes row 3.
        i = List1->count();
        break;
    case SuSelezione:
        i = indiceCorrente();
        break;
    default:
        break;
    }
    // Only SuSelezione can give -1, when no line is highlighted; then nothing is inserted.
    if (i < 0)
        return;
    const QString riga = testo->riga();
    if (!salvabile(riga))
        return;
    interno_ = true;
    List1->insertItem(i, riga);
    interno_ = false;
}

bool ReportEditor::salvabile(const QString &riga)
{
    // An empty reason means the line can be saved as it is. No last-line flag is passed, so
    // ReportFile's default for that flag applies.
    const QString motivo = ReportFile::rigaNonSalvabile(riga);
    if (motivo.isEmpty())
        return true;
    Dialogs::show(this,
                  QStringLiteral("La riga non è stata inserita: %1.\n\nCorreggi il testo e riprova.").arg(motivo),
                  Attenzione, Dialogs::Ok, Dialogs::Warning);
    return false;
}

bool ReportEditor::righeSalvabili()
{
    const QStringList tutte = righe();
    for (qsizetype i = 0; i < tutte.size(); ++i) {
        // Only the last line is told it is last, so a "Fine" line is accepted there and rejected
        // anywhere earlier. With 3 lines, only i = 2 passes true.
        const QString motivo = ReportFile::rigaNonSalvabile(tutte.at(i), i + 1 == tutte.size());
        if (motivo.isEmpty())
            continue;
        Dialogs::show(this,
                      QStringLiteral("Il report non è stato salvato: la riga n. %1, \"%2\", non si può salvare così "
                                     "com'è: %3.\n\nTogli la riga o modificala, poi salva di nuovo.")
                          .arg(QString::number(i + 1), rigaNelMessaggio(tutte.at(i)), motivo),
                      Attenzione, Dialogs::Ok, Dialogs::Warning);
        // Stops at the first bad line, so one message names one line.
        return false;
    }
    return true;
}

void ReportEditor::inserisciTestata()
{
    interno_ = true;
    // The header lines go in above every existing line, in their own order.
    List1->insertItems(0, ReportHeaders::TestataTrimestre());
    interno_ = false;
}

void ReportEditor::pulisci()
{
    interno_ = true;
    List1->clear();
    // The list is emptied and then refilled with the period header, so a cleared report still
    // starts with it.
    List1->addItems(ReportHeaders::TestataPeriodo());
    interno_ = false;
}

void ReportEditor::salva()
{
    if (!Nome)
        return;
    const QString nomeReport = Nome->text();
    // A name made only of spaces counts as missing.
    if (senzaSpazi(nomeReport).isEmpty()) {
        Dialogs::show(this, QStringLiteral("manca il nome del report, inserire il dato e riprovare"));
        return;
    }
    // A file that would lose or change lines when opened again is not
    // written at all; the list stays as it is, for the user to mend.
    if (!righeSalvabili())
        return;
    const QString proposto = MainModule::instance().PercorsoReport + nomeReport + QLatin1String(ReportFile::Estensione);
    const QString percorso = Dialogs::instance().saveFileName(this, TitoloDialogo, proposto, FiltroReport);
    // An empty path means the dialog was closed without a choice.
    if (percorso.isEmpty())
        return;
    if (MainModule::VerificaFile(percorso)) {
        // Cancel is the default button, and any answer other than Ok leaves the existing file
        // alone.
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
    // No list comes back when the file cannot be opened; the message gives the reason ReportFile
    // filled in.
    if (!letto) {
        Dialogs::show(this,
                      QStringLiteral("Il report \"%1\" non può essere aperto: %2.")
                          .arg(QDir::toNativeSeparators(percorso), errore),
                      Attenzione, Dialogs::Ok, Dialogs::Critical);
        return;
    }
    // The loaded lines replace the list through scrivi, which hides the change from the selection
    // handler.
    scrivi(*letto);
}

void ReportEditor::stampa()
{
    const Forma &f = forma(sede_);
    LinePrinter &printer = LinePrinter::instance();
    // When stampaSulFile returns false, nothing is printed and no message is shown.
    if (!stampaSulFile(this, printer, QLatin1String(f.stampato)))
        return;
    CursoreOccupato occupato;
    // The page length is the field of the program's print options chosen by the place, read
    // through its member pointer.
    const bool stampato = f.stampa(righe(), MainModule::instance().OpzStampa.*f.righePagina, printer);
    // The busy cursor is released before any failure message, so the dialog does not appear under
    // it.
    occupato.lascia();
    if (!stampato) {
        Dialogs::show(this, stampaFallita(QLatin1String(f.stampato), printer.errorString()),
                      Attenzione, Dialogs::Ok, Dialogs::Critical);
    }
}
