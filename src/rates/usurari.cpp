/*
 * Builds the rate-table window and carries out its actions on the program's one RateTable. The
 * constructor lays out every widget in twips, which are turned into pixels, and then sets the tab
 * order. load() reads the rate files and fills the lists. Choosing a period in Combo3 runs
 * richiama, which sets RecCorrente and fills the boxes and the quarter and year lists. Confirm
 * runs salva, which either appends through NewRecord or overwrites through ModifRecord; both
 * rebuild the lists with elenca and empty the boxes. scarica fetches the two rate files under
 * temporary names and replaces the old pair only when both have arrived.
 */
#include "usurari.h"

#include "ArrivoTassi.h"
#include "CaselleTassi.h"
#include "ElencoTassi.h"
#include "IntestazioneElenco.h"
#include "RateTable.h"
#include "ScaricaTassi.h"
#include "StatoConnessione.h"

#include "common/Dialogs.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/ProgramSettings.h"
#include "common/Step.h"
#include "common/Testo.h"
#include "common/Twips.h"
#include "shell/MainModule.h"
#include "widgets/CasellaTesto.h"
#include "widgets/ChildWindows.h"
#include "widgets/CursoreOccupato.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The NumberFormat pattern that richiama uses to show each recalled rate.
const QString DueDecimali = QStringLiteral("#0.00");

int px(int twips)
{
    return Twips::toPixels(twips);
}

// Every coordinate is given in twips, as in the design, and each one is converted on its own.
void colloca(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// The rows of boxes: the average box k and the place of its row, with the
// category and bracket labels in front of it.
struct Riga
{
    // Takes values 1 to 8 and picks the boxes TM[k - 1] and TU[k - 1].
    int k;
    // In twips; the boxes and labels of the row all share it.
    int top;
    const char *categoria;
    const char *scaglione;
    int altezzaCategoria; // down to the next category
};

// The screen order is not the order of k: rows 7 and 8 come second and row 5 comes last. A null
// category continues the category above it. A null bracket makes the category label wide enough to
// cover the bracket column.
const Riga righe[] = {
    {1, 2400, "Aperture di credito in conto corrente", "fino a lire 10.000.000/  € 5.000", 1260},
    {2, 2880, nullptr, "oltre", 0},
    {7, 3720, "Scoperti senza affidamento", "fino a lire 2.904.405 / € 1.500", 1260},
    {8, 4200, nullptr, "oltre", 0},
    {3, 5040, "Anticipi, sconti commerciali e altri finanziamenti alle imprese effettuati dalle banche.",
     "fino a lire 10.000.000/€ 5.000", 1860},
    {4, 5640, nullptr, "fino a lire 193.627.000\n€100.000,00", 0},
    {6, 6120, nullptr, "oltre", 0},
    {5, 6960, "Commissione di massimo scoperto Rilevamento medio del periodo", nullptr, 660},
};

// The box of the commission's average stays empty when left empty.
constexpr int Commissione = 5;

// Places a text in a list kept in ascending text order: after the entries
// equal to it, as a sorted list box does.
int posizioneOrdinata(const QStringList &ordinati, const QString &testo)
{
    // The list must already be sorted by this same case-insensitive comparison. For {"a", "b",
    // "b", "c"} and "B", upper_bound stops after both "b" entries and returns 3, so equal entries
    // keep the order in which they were inserted.
    const auto it = std::upper_bound(ordinati.begin(), ordinati.end(), testo, [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return int(it - ordinati.begin());
}

} // namespace

usurari::usurari(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("usurari"));
    setWindowTitle(QStringLiteral("interessi usurari"));
    setWindowIcon(Pictures::icon(QStringLiteral("tassi")));
    setFixedSize(px(WidthTwips), px(HeightTwips));
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);
    // ordinaTabulazione must come after costruisci, since it chains the widgets that costruisci
    // creates; before that the members are still null.
    costruisci();
    ordinaTabulazione();
}

void usurari::costruisci()
{
    SSPanel1 = new QLabel(QStringLiteral("Tassi Soglia"), this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    SSPanel1->setAlignment(Qt::AlignCenter);
    QFont titolo(QStringLiteral("MS Sans Serif"));
    titolo.setPointSize(12);
    titolo.setBold(true);
    SSPanel1->setFont(titolo);
    colloca(SSPanel1, 0, 0, WidthTwips, 615);

    auto etichetta = [this](const char *nome, const QString &testo, int left, int top, int width, int height) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QLatin1String(nome));
        colloca(l, left, top, width, height);
        return l;
    };
    // Sets only the position and the width; the height stays the one the style gives a combo box.
    auto lista = [this](const char *nome, int left, int top, int width) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        // Typed text is taken as it stands and never added to the list.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // With no completer, typing never fills in an item of the list on its own.
        c->setCompleter(nullptr);
        c->setFocusPolicy(Qt::StrongFocus);
        c->move(px(left), px(top));
        c->setFixedWidth(px(width));
        return c;
    };

    Label14 = etichetta("Label14", QStringLiteral("richiama tassi del:"), 3000, 720, 1650, 315);
    Label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo3 = lista("Combo3", 4680, 690, 1935);
    Label11 = etichetta("Label11", QStringLiteral("periodo di rilevamento"), 120, 1270, 2800, 285);
    Label12 = etichetta("Label12", QStringLiteral("trimestre"), 3000, 1270, 800, 285);
    Combo1 = lista("Combo1", 3840, 1240, 855);
    Label13 = etichetta("Label13", QStringLiteral("anno"), 4920, 1270, 560, 285);
    Combo2 = lista("Combo2", 5520, 1240, 1095);

    Label1 = etichetta("Label1", QStringLiteral("categoria di operazioni"), 120, 1680, 2100, 285);
    Label2 = etichetta("Label2", QStringLiteral(" classi di importo"), 2280, 1680, 2700, 285);
    Label3 = etichetta("Label3", QStringLiteral(" Tassi medi"), 5040, 1680, 800, 285);
    Label5 = etichetta("Label5", QStringLiteral(" Tassi soglia"), 5880, 1680, 840, 285);
    // Each column title over its narrow column, on two lines when need be.
    for (QLabel *l : {Label3, Label5}) {
        l->setWordWrap(true);
        // 600 twips is tall enough for a title wrapped onto two lines.
        l->resize(l->width(), px(600));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // Creates all sixteen boxes. Each starts as "0" with the amount filter, and each is named
    // after k, so TM[2] is "TM3". The loop over righe below then places them.
    for (int k = 1; k <= 8; ++k) {
        auto casella = [this](const QString &nome) {
            auto *c = new CasellaTesto(nome, QStringLiteral("0"), this);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            c->setFiltro(CasellaTesto::Filtro::Importo);
            return c;
        };
        TM[std::size_t(k - 1)] = casella(QStringLiteral("TM%1").arg(k));
        TU[std::size_t(k - 1)] = casella(QStringLiteral("TU%1").arg(k));
    }
    // Counts only the rows that have a category, so the labels are named categoria_1 to
    // categoria_4 in table order. Bracket labels are named after k instead, for example
    // scaglione_4.
    int numeroEtichetta = 0;
    for (const Riga &r : righe) {
        CasellaTesto *medio = TM[std::size_t(r.k - 1)];
        CasellaTesto *soglia = TU[std::size_t(r.k - 1)];
        colloca(medio, 5040, r.top, 735, 285);
        colloca(soglia, 5880, r.top, 735, 285);
        if (r.categoria) {
            QLabel *l = etichetta("", QString::fromUtf8(r.categoria), 120, r.top,
                                 r.scaglione ? 2100 : 4860, r.altezzaCategoria);
            l->setObjectName(QStringLiteral("categoria_%1").arg(++numeroEtichetta));
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        if (r.scaglione) {
            QLabel *l = etichetta("", QString::fromUtf8(r.scaglione), 2280, r.top, 2700, 480);
            l->setObjectName(QStringLiteral("scaglione_%1").arg(r.k));
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        // Only the commission row, k = 5, passes true.
        const bool restaVuota = r.k == Commissione;
        // medioLasciato may change both texts. A box is set again only where its text actually
        // changed. The pointers and the flag are captured by value, so each connection keeps its
        // own row.
        connect(medio, &CasellaTesto::lasciata, this, [medio, soglia, restaVuota] {
            QString m = medio->text();
            QString s = soglia->text();
            CaselleTassi::medioLasciato(m, s, restaVuota);
            if (m != medio->text())
                medio->setText(m);
            if (s != soglia->text())
                soglia->setText(s);
        });
        connect(soglia, &CasellaTesto::lasciata, this, [soglia] {
            QString s = soglia->text();
            CaselleTassi::sogliaLasciata(s);
            if (s != soglia->text())
                soglia->setText(s);
        });
    }

    // A fixed-width font lets the columns of the listing line up under the headings.
    QFont listato(QStringLiteral("Courier New"));
    listato.setStyleHint(QFont::TypeWriter);
    listato.setPointSizeF(8.25);
    // The headings of the listing: each word stands over its column,
    // whatever the fonts make of the blanks between them.
    auto intestazione = [this](const char *nome, const QString &testo, int top) {
        auto *l = new IntestazioneElenco(testo, this);
        l->setObjectName(QLatin1String(nome));
        // Starts at the panel's left edge, 6720, and has the panel's width, 7695.
        colloca(l, 6720, top, 7695, 240);
        return l;
    };
    Label16 = intestazione("Label16", QStringLiteral("                                                    conto corrente        scop. non affidati         conto anticipi"), 720);
    Label19 = intestazione("Label19", QStringLiteral("        Trimestre         scaglione    t. medio   t. soglia     t. medio   t. soglia      t. medio   t. soglia      C.M.S."), 960);

    pannello = new QFrame(this);
    pannello->setObjectName(QStringLiteral("pannello"));
    pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The height is 8235 − 1200 − 60 = 6975 twips, so the panel ends 60 twips above the bottom of
    // the window.
    colloca(pannello, 6720, 1200, 7695, HeightTwips - 1200 - 60);
    List1 = new QListWidget(pannello);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(listato);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Fills the area inside the frame, so the sunken border stays visible around the list.
    List1->setGeometry(pannello->contentsRect());
    // Gives each heading the list it scrolls with and the column positions that ElencoTassi
    // defines.
    Label16->setElenco(List1, ElencoTassi::colonneCategorie());
    Label19->setElenco(List1, ElencoTassi::colonneTassi());

    // Square buttons 480 twips on a side, all on one row at top 7680; the icon is 6 pixels smaller
    // than the button.
    auto pulsante = [this](const char *nome, const char *figura, const QString &suggerimento, int left) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(suggerimento);
        b->setIcon(Pictures::icon(QLatin1String(figura)));
        const int lato = px(480);
        b->setIconSize(QSize(lato - 6, lato - 6));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setGeometry(px(left), px(7680), lato, lato);
        return b;
    };
    SSCommand1 = pulsante("SSCommand1", "invia", QStringLiteral("invia selezione al modulo"), 120);
    Editor = pulsante("Editor", "editor", QStringLiteral("Editor di testo"), 600);
    PulStampe = pulsante("PulStampe", "stampa", QStringLiteral("Stampa"), 1080);
    OK = pulsante("OK", "conferma", QStringLiteral("Conferma"), 2160);
    OK->setText(QStringLiteral(" Conferma "));
    // With the icon-only style the text set above is not drawn on the button.
    OK->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Pulisci = pulsante("Pulisci", "cancella", QStringLiteral(" Cancella immissione "), 2640);
    SSCommand6 = pulsante("SSCommand6", "scarica", QStringLiteral("scarica tassi dal server"), 3120);
    Esc = pulsante("Esc", "uscita", QStringLiteral("Uscita"), 3600);

    // A choice from the period list, by mouse or keys, recalls the period.
    connect(Combo3, &QComboBox::activated, this, [this](int i) { richiama(Combo3->itemText(i)); });
    connect(OK, &QToolButton::clicked, this, &usurari::salva);
    connect(Pulisci, &QToolButton::clicked, this, &usurari::pulisci);
    connect(SSCommand6, &QToolButton::clicked, this, &usurari::scarica);
    // Closing goes through ChildWindows like every other closing of this window.
    connect(Esc, &QToolButton::clicked, this, [this] { ChildWindows::close(this); });
}

void usurari::ordinaTabulazione()
{
    QList<QWidget *> ordine{Combo3, Combo1, Combo2};
    // Average before threshold, row by row, in the same order as righe, so Tab moves down the
    // screen.
    for (const int k : {1, 2, 7, 8, 3, 4, 6, 5}) {
        ordine.append(TM[std::size_t(k - 1)]);
        ordine.append(TU[std::size_t(k - 1)]);
    }
    ordine.append({SSCommand1, Editor, PulStampe, OK, Pulisci, SSCommand6, Esc, List1});
    // Chaining each widget to the next builds the whole cycle from the list.
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine.at(i - 1), ordine.at(i));
}

QString usurari::cartella() const
{
    // The data folder: the rate files are read from, written to and downloaded into this folder.
    return MainModule::instance().PercorsoDati;
}

void usurari::load()
{
    // Shown first, so the window is on screen even if a later step fails.
    ChildWindows::show(this);
    // A step that fails is skipped and the load goes on.
    Step::run([this] { RateTable::instance().LeggiTassi(cartella()); });
    // Lists whatever the table holds after the read, even if the read failed.
    Step::run([this] { elenca(); });
    // Appends to the existing text each time load runs.
    Step::run([this] { Label2->setText(Label2->text() + QStringLiteral("   in ") + QStringLiteral("euro")); });
    Step::run([this] {
        // From 1997, the first year of published quarterly rates, to this year.
        const int ultimo = QDate::currentDate().year();
        for (int anno = PrimoAnno; anno <= ultimo; ++anno)
            Combo2->addItem(QString::number(anno));
        // With no current item, the editable text stays empty until the user chooses a year.
        Combo2->setCurrentIndex(-1);
    });
    Step::run([this] {
        Combo1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        Combo1->setCurrentIndex(-1);
    });
}

void usurari::elenca()
{
    Combo3->clear();
    List1->clear();
    const RateTable &t = RateTable::instance();
    QStringList voci;
    QStringList linee;
    // The cap keeps a stored count above MaxPeriodi from indexing past the table. Periods are read
    // from slot 1 up, and slot 0 is not listed.
    const int n = std::min<int>(t.NumTassi, RateTable::MaxPeriodi);
    for (int k = 1; k <= n; ++k) {
        const RecTassi &r = t.TabTassi[std::size_t(k)];
        const QString voce = ElencoTassi::voce(r);
        // Inserting each entry at its sorted place leaves both the period list and the listing in
        // ascending, case-insensitive order.
        voci.insert(posizioneOrdinata(voci, voce), voce);
        for (const QString &linea : ElencoTassi::righe(r))
            linee.insert(posizioneOrdinata(linee, linea), linea);
    }
    Combo3->addItems(voci);
    Combo3->setCurrentIndex(-1);
    // The sort prefix stays with the line, out of sight.
    for (const QString &linea : linee) {
        auto *item = new QListWidgetItem(linea.mid(ElencoTassi::LunghezzaPrefisso), List1);
        // The hidden prefix is kept on the item under Qt::UserRole.
        item->setData(Qt::UserRole, linea.left(ElencoTassi::LunghezzaPrefisso));
    }
}

void usurari::richiama(const QString &voce)
{
    RateTable &t = RateTable::instance();
    const int k = t.CercaPeriodo(ElencoTassi::chiaveVoce(voce));
    // An entry whose key finds no period (only a malformed stored key can
    // give one) leaves everything as it was.
    if (k < 1)
        return;
    // The period becomes the current one in the shared table.
    t.RecCorrente = qint16(k);
    const RecTassi &r = t.TabTassi[std::size_t(k)];
    // Eight averages are stored but only six thresholds. Boxes TU7 and TU8 are computed from the
    // averages of rows 7 and 8 with CaselleTassi::sogliaDi. leggiCaselle and svuotaCaselle
    // likewise handle only the first six threshold boxes.
    const float medi[8] = {r.Medio1, r.Medio2, r.Medio3, r.Medio4, r.Medio5, r.Medio6, r.Medio7, r.Medio8};
    const float soglie[6] = {r.Soglia1, r.Soglia2, r.Soglia3, r.Soglia4, r.Soglia5, r.Soglia6};
    for (std::size_t i = 0; i < 8; ++i)
        TM[i]->setText(NumberFormat::formatSingle(medi[i], DueDecimali));
    for (std::size_t i = 0; i < 6; ++i)
        TU[i]->setText(NumberFormat::formatSingle(soglie[i], DueDecimali));
    TU[6]->setText(NumberFormat::format(CaselleTassi::sogliaDi(double(r.Medio7)), DueDecimali));
    TU[7]->setText(NumberFormat::format(CaselleTassi::sogliaDi(double(r.Medio8)), DueDecimali));

    auto scegli = [](QComboBox *lista, const QString &testo) {
        // Both sides go through senzaSpazi before comparing. If no item matches, the list keeps
        // its current choice.
        const QString cercato = senzaSpazi(testo);
        for (int i = 0; i < lista->count(); ++i) {
            if (senzaSpazi(lista->itemText(i)) == cercato) {
                lista->setCurrentIndex(i);
                return;
            }
        }
    };
    scegli(Combo1, ElencoTassi::trimestre(r));
    scegli(Combo2, ElencoTassi::anno(r));
}

QString usurari::chiaveImmessa() const
{
    // The quarter's text followed by the year's text, each through senzaSpazi, joined with nothing
    // in between.
    return senzaSpazi(Combo1->currentText()) + senzaSpazi(Combo2->currentText());
}

void usurari::leggiCaselle(RecTassi &r) const
{
    auto leggi = [](const CasellaTesto *casella, float &campo) {
        // A box that holds no number leaves its field as it was.
        const auto valore = ItalianNumber::tryRead(casella->text());
        if (!valore)
            return;
        const float singolo = float(*valore);
        // A value too large for a float, such as 1e40, turns into infinity; it is skipped, and the
        // field keeps its old value.
        if (std::isfinite(singolo))
            campo = singolo;
    };
    float *medi[8] = {&r.Medio1, &r.Medio2, &r.Medio3, &r.Medio4, &r.Medio5, &r.Medio6, &r.Medio7, &r.Medio8};
    float *soglie[6] = {&r.Soglia1, &r.Soglia2, &r.Soglia3, &r.Soglia4, &r.Soglia5, &r.Soglia6};
    for (std::size_t i = 0; i < 8; ++i)
        leggi(TM[i], *medi[i]);
    for (std::size_t i = 0; i < 6; ++i)
        leggi(TU[i], *soglie[i]);
}

void usurari::svuotaCaselle()
{
    for (CasellaTesto *c : TM)
        c->clear();
    // TU7 and TU8 keep their computed text, because they are never stored.
    for (std::size_t i = 0; i < 6; ++i)
        TU[i]->clear();
}

void usurari::primoTrimestreEAnno()
{
    // Index 0 is quarter 1 and year PrimoAnno, since load fills both lists in ascending order.
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
    if (Combo2->count() > 0)
        Combo2->setCurrentIndex(0);
}

void usurari::salva()
{
    // A period stored under anything but its quarter and year would never
    // be found by a calculation.
    if (!RecTassi::periodoValido(senzaSpazi(Combo1->currentText()), senzaSpazi(Combo2->currentText()))) {
        Dialogs::show(this, QStringLiteral("Scegli il trimestre e l'anno del periodo da salvare."), QString(),
                      Dialogs::Ok, Dialogs::Warning);
        return;
    }
    RateTable &t = RateTable::instance();
    const QString chiave = chiaveImmessa();
    const int k = t.CercaPeriodo(chiave);
    // The period is already stored. After the user confirms (Cancel is the default), the stored
    // period is overwritten rather than a second copy added.
    if (k > 0) {
        const Dialogs::Button risposta =
            Dialogs::show(this, QStringLiteral("il periodo che stai salvando esiste già. vuoi sovrascrivere i dati?"),
                          QStringLiteral("ATTENZIONE!"), Dialogs::Ok | Dialogs::Cancel, Dialogs::Warning,
                          Dialogs::Cancel);
        if (risposta != Dialogs::Ok)
            return;
        // ModifRecord rewrites whichever period RecCorrente names, so it must point at the one
        // found here.
        t.RecCorrente = qint16(k);
        ModifRecord();
        return;
    }
    // Fields whose boxes hold no number keep the defaults of a new RecTassi.
    RecTassi nuovo;
    nuovo.setPeriodo(chiave);
    leggiCaselle(nuovo);
    if (NewRecord(nuovo))
        t.RecCorrente = 0;
}

bool usurari::NewRecord(const RecTassi &periodo)
{
    RateTable &t = RateTable::instance();
    const RateTable::Esito esito = t.aggiungiPeriodo(cartella(), periodo);
    if (esito != RateTable::Esito::Ok) {
        Dialogs::show(this, RateTable::messaggio(esito), QString(), Dialogs::Ok, Dialogs::Warning);
        return false;
    }
    // The order of the lists is rebuilt before the boxes are emptied, so the new period appears in
    // both lists at its sorted place.
    elenca();
    primoTrimestreEAnno();
    svuotaCaselle();
    return true;
}

bool usurari::ModifRecord()
{
    RateTable &t = RateTable::instance();
    const int k = t.RecCorrente;
    // Returns false without telling the user when RecCorrente is 0 or out of range, for example
    // after a successful save has reset it.
    if (k < 1 || k > t.NumTassi || k > RateTable::MaxPeriodi)
        return false;
    // Starts from the stored copy, so any box that holds no number keeps the stored value instead
    // of a default.
    RecTassi r = t.TabTassi[std::size_t(k)];
    r.NumRec = qint16(k);
    // The period is taken again from the lists; when called from salva, it is the same key that
    // found the period.
    r.setPeriodo(chiaveImmessa());
    leggiCaselle(r);
    const RateTable::Esito esito = t.riscriviPeriodo(cartella(), k, r);
    if (esito != RateTable::Esito::Ok) {
        Dialogs::show(this, RateTable::messaggio(esito), QString(), Dialogs::Ok, Dialogs::Warning);
        return false;
    }
    primoTrimestreEAnno();
    // Unlike NewRecord, this resets RecCorrente itself.
    t.RecCorrente = 0;
    svuotaCaselle();
    elenca();
    return true;
}

void usurari::pulisci()
{
    Step::run([this] { primoTrimestreEAnno(); });
    Step::run([this] {
        // Choosing the first period in code recalls it, as a click does.
        if (Combo3->count() > 0) {
            Combo3->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, which only a user's choice emits, so
            // richiama is called here directly.
            richiama(Combo3->itemText(0));
        }
    });
    Step::run([this] { svuotaCaselle(); });
}

void usurari::scarica()
{
    const QString nomeTassi = QLatin1String(RateTable::RateFileName);
    const QString nomeConteggio = QLatin1String(RateTable::CountFileName);
    // The busy cursor lasts for the whole download. avvisa releases it before each message so the
    // message box gets the normal cursor.
    CursoreOccupato cursore;
    auto avvisa = [this, &cursore](const QString &testo, const QString &titolo = QString()) {
        cursore.lascia();
        Dialogs::show(this, testo, titolo);
    };

    // What a download cut short left behind goes first.
    ArrivoTassi::rimuoviAvanzi(cartella());

    ScaricaTassi ftp;
    // Server, user and password come from the settings file in the data folder.
    const ProgramSettings impostazioni = ProgramSettings::read(cartella());
    // Only a computer without any network connection stops here; a server
    // that is down, misnamed or not set fails at the login below, with the
    // reason.
    if (!StatoConnessione()) {
        avvisa(QStringLiteral("Attenzione, il collegamento ad internet non è attivo, attiva il collegamento e riprova"),
               QStringLiteral("Stato della connessione Internet"));
        return;
    }
    ftp.impostaServer(impostazioni.ServerTassi, impostazioni.UtenteServer, impostazioni.PasswordServer);
    // The connection is made before the overwrite question; if the user cancels, the function
    // simply returns.
    if (!ftp.connetti()) {
        avvisa(QStringLiteral("connessione - ") + ftp.ultimoErrore());
        return;
    }

    const bool esiste = MainModule::EsisteFile(cartella() + nomeTassi);
    if (esiste) {
        cursore.lascia();
        const Dialogs::Button risposta = Dialogs::show(
            this, QStringLiteral("Attenzione, il set di tassi che stai scaricando già esiste, vuoi sovrascriverlo?"),
            QStringLiteral("AVVERTIMENTO!  ") + QStringLiteral("\\NtassiU.dat"), Dialogs::Ok | Dialogs::Cancel,
            Dialogs::Warning, Dialogs::Cancel);
        if (risposta != Dialogs::Ok)
            return;
        // The busy cursor comes back for the download after it was released during the question.
        cursore.riprendi();
    }

    // Both files arrive under other names and replace the old pair together,
    // so that any failure leaves the old pair whole.
    ArrivoTassi arrivo(cartella());
    // An empty name means ArrivoTassi could not prepare a place for that file; its error message
    // says why.
    if (arrivo.fileTassi().isEmpty() || arrivo.fileConteggio().isEmpty()) {
        avvisa(arrivo.errore());
        return;
    }
    if (!ftp.scarica(nomeTassi, arrivo.fileTassi())) {
        avvisa(ftp.ultimoErrore());
        return;
    }
    // Failure messages get this prefix only when an older rate set was already on disk.
    const QString prima = esiste ? QStringLiteral("Tassi Usura - ") : QString();
    if (!ftp.scarica(nomeConteggio, arrivo.fileConteggio())) {
        avvisa(prima + ftp.ultimoErrore());
        return;
    }
    // The files are replaced only after the pair has been checked, and the short-circuit skips
    // sostituisci when the check fails. Success shows no message.
    if (!arrivo.coppiaValida() || !arrivo.sostituisci())
        avvisa(prima + arrivo.errore());
}
