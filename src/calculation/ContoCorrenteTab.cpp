#include "ContoCorrenteTab.h"

#include "CalcoloVrn.h"
#include "CategoriaConto.h"
#include "widgets/CasellaTesto.h"
#include "widgets/Connettore.h"
#include "widgets/ContextHelp.h"
#include "widgets/Pictures.h"
#include "ImmissioneConto.h"
#include "PosizioneCommissione.h"
#include "RigheReport.h"
#include "common/Dialogs.h"
#include "common/Step.h"
#include "rates/RateTable.h"
#include "shell/MainModule.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Zero = QStringLiteral("0");

QString formatoImporti()
{
    return MainModule::instance().FormatoImporti;
}

QFrame *lineaOrizzontale(const QString &nome, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    return f;
}

// The picture of the commission button: two arrows, one each way.
QIcon iconaScambio(const QColor &colore)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore, 1.6));
    p.drawLine(3, 7, 17, 7);
    p.drawLine(17, 7, 13, 3);
    p.drawLine(17, 7, 13, 11);
    p.drawLine(3, 13, 17, 13);
    p.drawLine(3, 13, 7, 9);
    p.drawLine(3, 13, 7, 17);
    return QIcon(pm);
}

// The width of a box that holds `campione` in the font of `w`, with a margin.
int larghezza(const QWidget *w, const char *campione, int margine)
{
    return w->fontMetrics().horizontalAdvance(QLatin1String(campione)) + margine;
}

// A grid with the given spacing between its columns and rows.
QGridLayout *nuovaGriglia(QWidget *parent, int orizzontale, int verticale)
{
    auto *l = new QGridLayout(parent);
    l->setHorizontalSpacing(orizzontale);
    l->setVerticalSpacing(verticale);
    return l;
}

void forteFocus(QWidget *w)
{
    w->setFocusPolicy(Qt::StrongFocus);
}

// The help sentences of the tab's controls, by name.
struct Aiuto
{
    const char *nome;
    const char *frase;
};

const Aiuto aiuti[] = {
    {"dal", "Immettere data inizio periodo"},
    {"al", "Immettere data fine periodo"},
    {"Command2", "inserisce nei campi data il periodo riferito al primo trimestre dell'anno indicato nel menù a tendina sottostante"},
    {"Command3", "inserisce nei campi data il periodo riferito al secondo trimestre dell'anno indicato nel menù a tendina sottostante"},
    {"Command4", "inserisce nei campi data il periodo riferito al terzo trimestre dell'anno indicato nel menù a tendina sottostante"},
    {"Command5", "inserisce nei campi data il periodo riferito al quarto trimestre dell'anno indicato nel menù a tendina sottostante"},
    {"Command7", "inserisce nei campi data il periodo riferito al primo semestre dell'anno indicato nel menù a tendina sottostante"},
    {"Command10", "inserisce nei campi data il periodo riferito al secondo semestre dell'anno indicato nel menù a tendina sottostante"},
    {"Command6", "inserisce nei campi data il periodo riferito all'intero anno indicato nel menù a tendina sottostante"},
    {"NumeriD", "inserire i Numeri Dare maturati nel periodo indicato nelle date 'dal ...al'. "},
    {"Command8", "calcola i giorni del periodo di calcolo e l'indebitamento medio che equivale al risultato della divisone dei Numeri Dare per il nr. giorni."},
    {"Giorni", "Nr.giorni del periodo di calcolo."},
    {"IndMedio", "Indebitamento medio che equivale al risultato della divisone dei Numeri Dare per il nr. giorni."},
    {"intDare", "inserire gli interessi passivi del periodo"},
    {"ComMS", "inserire le commissioni di massimo scoperto del periodo, se le CMS devono essere calcolate come interessi"},
    {"cmscop", "muove le commissioni di massimo scoperto del periodo, dalla riga interessi alla riga spese"},
    {"extrafido", "inserire altri oneri passivi del periodo assimilabili agli interessi. "},
    {"totInt", "totale interessi passivi del periodo"},
    {"ComMS2", "inserire le commissioni di massimo scoperto del periodo, se le CMS devono essere calcolate come spese"},
    {"speseN", "inserire le spese del periodo che contribuiscono al costo del finanziamento. "},
    {"ASpese", "inserire altri oneri del periodo che contribuiscono al costo del finanziamento."},
    {"tspe", "totale spese del periodo che contribuiscono al costo del finanziamento. "},
    {"SpeInt", "totale interessi e spese del periodo. "},
    {"ga", "nr giorni anno x 100 "},
    {"totint2", "totale interessi del periodo. "},
    {"indMed2", "totale numeri debitori del periodo. "},
    {"TotalSpese", "totale spese del periodo. "},
    {"cento", "moltiplicatore fisso. "},
    {"fido", "valore dell'accordato. "},
    {"VrnTXT", "risultato operazione. "},
    {"soglia", "tasso soglia del trimestre relativo alla classe d'importo e della categoria di conto selezionato. "},
    {"Diff", "differenza tra il tasso soglia ed il calcolo. "},
    {"Acc", "inserire il valore dell'accordato. "},
    {"SSFrame1", "opzione per la scelta del parametro per la determinazione dell'accordato. "},
    {"Option1a", "sceglie il fido come accordato. "},
    {"Option2", "sceglie l'indebitamento medio come accordato. "},
    {"SSFrame2", "Seleziona il tipo di calcolo da effettuare al fine di definire il tasso soglia per eseguire il confronto. "
                 "La vecchia norma prevedeva un tasso ssoglia pari al tasso medio aumentato del 50%, mantre la nuova norma "
                 "prevede un aumento del 25% + 4% con uno scarto massimo di 8 punti tra il tasso medio e quello soglia."},
    {"Option3", "calcola i tassi soglia aumentando del 50% i tassi medi rilevati dalla Banca D'Italia. "},
    {"Option4", "calcola i tassi soglia aumentando del 25% i tassi medi ed aggiungendo 4 punti, con tetto massimo di 8 punti tra tassi medi e tassi soglia. "},
    {"SSFrame3", "seleziona la valuta di calcolo. "},
    {"Lira", "esegue i calcoli con la valuta 'Lira'. "},
    {"euro", "esegue i calcoli con la valuta 'Euro'. "},
    {"OK", "esegui calcolo VRN utilizzando la formula della Banca D'Italia che separa gli interessi dalle spese, rapportandole all'accordato. "},
    {"Command9", "esegui calcolo VRN utilizzando la formula globale che accorpa tutte le spese e gli interessi in un unico valore. "},
    {"IntSc", "VRN soli interessi. "},
    {"ECCSC", "VRN solo altri interessi. "},
    {"CMSc", "VRN sole CMS. "},
    {"SpeseSc", "VRN sole spese. "},
    {"OneriSc", "VRN solo altri oneri. "},
    {"VRN2", "totale VRN. "},
    {"TInt", "totale VRN voci interessi. "},
    {"TSpes", "totale VRN voci spese. "},
    {"TS1", "Tasso medio primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TU1", "Tasso usura primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TS1b", "Tasso medio primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TU1b", "Tasso usura primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TS1c", "Tasso medio primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"TU1c", "Tasso usura primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"TS2", "Tasso medio secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TU2", "Tasso usura secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TS2b", "Tasso medio secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TU2b", "Tasso usura secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TS2c", "Tasso medio secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"TU2c", "Tasso usura secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"TS3", "Tasso medio terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TU3", "Tasso usura terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TS3b", "Tasso medio terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TU3b", "Tasso usura terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TS3c", "Tasso medio terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"TU3c", "Tasso usura terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"TS4", "Tasso medio quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TU4", "Tasso usura Quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {"TS4b", "Tasso medio quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TU4b", "Tasso usura quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {"TS4c", "Tasso medio quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"TU4c", "Tasso usura quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {"Via", "Accoda i dati del calcolo nella maschera del report. I dati così rappresentati possono essere salvati in un file di testo e ripresi successivamente per modifiche o aggiunte."},
    {"SSCommand2", "crea un riepilogo con i dati del calcolo dove vengono indicate le formule ed i relativi valori"},
};

// The seven period buttons: name, caption, tooltip.
struct PulsantePeriodo
{
    const char *nome;
    const char *testo;
    const char *suggerimento;
};

const PulsantePeriodo pulsantiPeriodo[] = {
    {"Command2", "I° Trim.", "Seleziona trimestre"},  {"Command3", "II° Trim.", "Seleziona trimestre"},
    {"Command4", "III° Trim.", "Seleziona trimestre"}, {"Command5", "IV° Trim.", "Seleziona trimestre"},
    {"Command7", "I° Sem.", "Seleziona anno"},         {"Command10", "II° Sem.", "Seleziona anno"},
    {"Command6", "anno", "Seleziona anno"},
};

// Each box with a name of its own: its objectName and its text in the data,
// in the order of ContoCorrenteTab::Casella.
using Casella = ContoCorrenteTab::Casella;

struct VoceCasella
{
    Casella casella;
    const char *nome;
    QString ContoCorrenteDati::*testo;
};

constexpr VoceCasella voci[] = {
    {Casella::NumeriD, "NumeriD", &ContoCorrenteDati::NumeriD},
    {Casella::Giorni, "Giorni", &ContoCorrenteDati::Giorni},
    {Casella::IndMedio, "IndMedio", &ContoCorrenteDati::IndMedio},
    {Casella::intDare, "intDare", &ContoCorrenteDati::intDare},
    {Casella::ComMS, "ComMS", &ContoCorrenteDati::ComMS},
    {Casella::extrafido, "extrafido", &ContoCorrenteDati::extrafido},
    {Casella::totInt, "totInt", &ContoCorrenteDati::totInt},
    {Casella::ComMS2, "ComMS2", &ContoCorrenteDati::ComMS2},
    {Casella::speseN, "speseN", &ContoCorrenteDati::speseN},
    {Casella::ASpese, "ASpese", &ContoCorrenteDati::ASpese},
    {Casella::tspe, "tspe", &ContoCorrenteDati::tspe},
    {Casella::SpeInt, "SpeInt", &ContoCorrenteDati::SpeInt},
    {Casella::ga, "ga", &ContoCorrenteDati::ga},
    {Casella::totint2, "totint2", &ContoCorrenteDati::totint2},
    {Casella::indMed2, "indMed2", &ContoCorrenteDati::indMed2},
    {Casella::TotalSpese, "TotalSpese", &ContoCorrenteDati::TotalSpese},
    {Casella::cento, "cento", &ContoCorrenteDati::cento},
    {Casella::fido, "fido", &ContoCorrenteDati::fido},
    {Casella::VrnTXT, "VrnTXT", &ContoCorrenteDati::VrnTXT},
    {Casella::soglia, "soglia", &ContoCorrenteDati::soglia},
    {Casella::Diff, "Diff", &ContoCorrenteDati::Diff},
    {Casella::Acc, "Acc", &ContoCorrenteDati::Acc},
    {Casella::IntSc, "IntSc", &ContoCorrenteDati::IntSc},
    {Casella::ECCSC, "ECCSC", &ContoCorrenteDati::ECCSC},
    {Casella::CMSc, "CMSc", &ContoCorrenteDati::CMSc},
    {Casella::SpeseSc, "SpeseSc", &ContoCorrenteDati::SpeseSc},
    {Casella::OneriSc, "OneriSc", &ContoCorrenteDati::OneriSc},
    {Casella::VRN2, "VRN2", &ContoCorrenteDati::VRN2},
    {Casella::TInt, "TInt", &ContoCorrenteDati::TInt},
    {Casella::TSpes, "TSpes", &ContoCorrenteDati::TSpes},
    {Casella::TSM, "TSM", &ContoCorrenteDati::TSM},
    {Casella::TUM, "TUM", &ContoCorrenteDati::TUM},
    {Casella::TSM2, "TSM2", &ContoCorrenteDati::TSM2},
    {Casella::TUM2, "TUM2", &ContoCorrenteDati::TUM2},
};

// Every box once, at the place of its value.
constexpr bool vociInOrdine()
{
    if (std::size(voci) != ContoCorrenteTab::NumeroCaselle)
        return false;
    for (std::size_t i = 0; i < std::size(voci); ++i) {
        if (std::size_t(voci[i].casella) != i)
            return false;
    }
    return true;
}
static_assert(vociInOrdine(), "every box of ContoCorrenteTab::Casella has its line in voci, in the enum's order");

const VoceCasella &voce(Casella quale)
{
    return voci[std::size_t(quale)];
}

// A box of the tab, its text on the right.
CasellaTesto *casellaTesto(const QString &nome, const QString &testo, int larghezza, QWidget *parent)
{
    auto *c = new CasellaTesto(nome, testo, parent);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setFixedSize(larghezza, c->fontMetrics().height() + 6);
    return c;
}

// A rate button: the formula on the tab's data, the result written back,
// then the formula's message, if any.
void calcola(ContoCorrenteTab *tab, QString (*formula)(ContoCorrenteDati &, const RateTable &, const QString &))
{
    ContoCorrenteDati d = tab->dati();
    const QString messaggio = formula(d, RateTable::instance(), formatoImporti());
    tab->mostra(d);
    if (!messaggio.isEmpty())
        Dialogs::show(tab, messaggio, CalcoloVrn::titolo(messaggio));
}

} // namespace

ContoCorrenteTab::ContoCorrenteTab(ContextHelp *help, QWidget *parent) : QWidget(parent), help_(help)
{
    setObjectName(QStringLiteral("ContoCorrenteTab"));
    costruisci();
    collega();
    registraAiuto();
    ordinaTabulazione();
    applicaDisegno(ContoCorrenteDati::Disegno::BancaItalia);
}

// ---------------------------------------------------------------------------
// The tab's part of the calculation window's load

void ContoCorrenteTab::caricaPeriodo(const QDate &oggi)
{
    dal->setDate(oggi);
    al->setDate(oggi);
}

void ContoCorrenteTab::caricaAnni(int anno)
{
    {
        const QSignalBlocker quiet(Combo1);
        for (int i = 1; i <= 20; ++i)
            Combo1->addItem(QLatin1Char(' ') + QString::number(anno - 20 + i));
        Combo1->setCurrentIndex(-1);
    }
    // Selecting in code runs the list's own selection handling.
    Combo1->setCurrentIndex(0);
}

void ContoCorrenteTab::caricaCategorie()
{
    {
        const QSignalBlocker quiet(Combo2);
        Combo2->addItems(ElencoCategorie::voci());
        Combo2->setCurrentIndex(-1);
    }
    Combo2->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------
// Building the tab

CasellaTesto *ContoCorrenteTab::nuovaCasella(Casella quale, const QString &testo, int larghezza, QWidget *parent)
{
    CasellaTesto *c = casellaTesto(QLatin1String(voce(quale).nome), testo, larghezza, parent);
    caselle_[std::size_t(quale)] = c;
    return c;
}

CasellaTesto *ContoCorrenteTab::nuovaCasellaGriglia(bool soglia, int fascia, int trimestre, int larghezza,
                                                    QWidget *parent)
{
    CasellaTesto *c = casellaTesto(ContoCorrenteDati::nomeGriglia(soglia, fascia, trimestre), Zero, larghezza, parent);
    griglia_[soglia][std::size_t(fascia)][std::size_t(trimestre)] = c;
    return c;
}

QLabel *ContoCorrenteTab::etichetta(const QString &testo, QWidget *parent, const QString &nome)
{
    auto *l = new QLabel(testo, parent);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

void ContoCorrenteTab::costruisci()
{
    auto *griglia = nuovaGriglia(this, 8, 4);
    griglia->setContentsMargins(6, 4, 6, 4);

    // period, category and options across the top
    auto *alto = new QHBoxLayout;
    alto->setSpacing(8);
    alto->addWidget(creaPeriodo());
    alto->addWidget(creaOpzioni());
    alto->addStretch(1);
    griglia->addLayout(alto, 0, 0, 1, 2);

    // the statement figures, the formula and its buttons
    griglia->addWidget(creaEstratto(), 1, 0);
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(6);
    sinistra->addWidget(creaFormula());
    sinistra->addWidget(creaEsegui());
    sinistra->addStretch(1);
    griglia->addLayout(sinistra, 2, 0);

    // the decomposition, the currency and the report buttons; the grid
    auto *destra = new QHBoxLayout;
    destra->setSpacing(8);
    destra->addWidget(creaScomposizione(), 1);
    auto *valuta = new QVBoxLayout;
    valuta->setSpacing(6);
    valuta->addWidget(findChild<QGroupBox *>(QStringLiteral("SSFrame3")));
    valuta->addStretch(1);
    valuta->addLayout(creaPulsantiReport());
    destra->addLayout(valuta);
    griglia->addLayout(destra, 1, 1);
    griglia->addWidget(creaGriglia(), 2, 1);

    griglia->setRowStretch(3, 1);
    griglia->setColumnStretch(0, 1);
    griglia->setColumnStretch(1, 1);

    // compact frames
    for (QGroupBox *g : findChildren<QGroupBox *>()) {
        if (QLayout *l = g->layout())
            l->setContentsMargins(8, 2, 8, 4);
    }
}

QWidget *ContoCorrenteTab::creaPeriodo()
{
    auto *g = new QGroupBox(QStringLiteral("Periodo di calcolo"), this);
    auto *l = nuovaGriglia(g, 6, 4);

    auto makeDate = [g](const char *name) {
        auto *d = new QDateEdit(g);
        d->setObjectName(QLatin1String(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    dal = makeDate("dal");
    al = makeDate("al");
    l->addWidget(etichetta(QStringLiteral("Dal"), g), 0, 0);
    l->addWidget(dal, 0, 1);
    l->addWidget(etichetta(QStringLiteral("Al"), g), 1, 0);
    l->addWidget(al, 1, 1);

    auto *pulsanti = nuovaGriglia(nullptr, 4, 4);
    int i = 0;
    for (const PulsantePeriodo &p : pulsantiPeriodo) {
        auto *b = new QPushButton(QString::fromUtf8(p.testo), g);
        b->setObjectName(QLatin1String(p.nome));
        b->setToolTip(QLatin1String(p.suggerimento));
        b->setMinimumWidth(0);
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("III° Trim.")) + 18);
        forteFocus(b);
        pulsanti->addWidget(b, i / 4, i % 4);
        const int quale = i;
        connect(b, &QPushButton::clicked, this, [this, quale] { periodo(quale); });
        ++i;
    }
    Combo1 = new QComboBox(g);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(5);
    pulsanti->addWidget(Combo1, 1, 3);
    l->addLayout(pulsanti, 0, 2, 2, 1);
    return g;
}

QWidget *ContoCorrenteTab::creaOpzioni()
{
    auto *contenitore = new QWidget(this);
    auto *l = new QHBoxLayout(contenitore);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);

    auto opzioni = [this, contenitore](const char *nome, const QString &titolo, QRadioButton *&a, const char *nomeA,
                                        const QString &testoA, QRadioButton *&b, const char *nomeB,
                                        const QString &testoB) {
        auto *g = new QGroupBox(titolo, contenitore);
        g->setObjectName(QLatin1String(nome));
        auto *v = new QVBoxLayout(g);
        v->setSpacing(4);
        a = new QRadioButton(testoA, g);
        a->setObjectName(QLatin1String(nomeA));
        b = new QRadioButton(testoB, g);
        b->setObjectName(QLatin1String(nomeB));
        forteFocus(a);
        forteFocus(b);
        v->addWidget(a);
        v->addWidget(b);
        return g;
    };

    // Category and credit amount.
    auto *conto = new QWidget(contenitore);
    auto *c = nuovaGriglia(conto, 6, 8);
    c->setContentsMargins(0, 8, 0, 0);
    Combo2 = new QComboBox(conto);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    c->addWidget(Combo2, 0, 0, 1, 2);
    c->addWidget(etichetta(QStringLiteral("accordato"), conto), 1, 0);
    c->addWidget(nuovaCasella(Casella::Acc, Zero,
                              larghezza(this, "000.000.000,00", 14), conto),
                 1, 1);
    c->setRowStretch(2, 1);
    l->addWidget(conto);

    l->addWidget(opzioni("SSFrame1", QStringLiteral("accordato ="), Option1a, "Option1a", QStringLiteral("Fido"),
                         Option2, "Option2", QStringLiteral("indebitam. medio")));
    l->addWidget(opzioni("SSFrame2", QStringLiteral("tasso soglia"), Option3, "Option3",
                         QStringLiteral("vecchia norma"), Option4, "Option4", QStringLiteral("nuova norma")));
    // the currency sits beside the decomposition
    opzioni("SSFrame3", QStringLiteral("Valuta"), Lira, "Lira", QStringLiteral("Lire"), euro, "euro",
            QStringLiteral("Euro"))
        ->setParent(this);

    Option1a->setChecked(true);
    Option3->setChecked(true);
    euro->setChecked(true);
    return contenitore;
}

QWidget *ContoCorrenteTab::creaEstratto()
{
    auto *g = new QGroupBox(QStringLiteral("Estratto conto del periodo"), this);
    auto *l = nuovaGriglia(g, 6, 3);
    const int numeri = larghezza(this, "0.000.000.000,00", 14);
    const int importo = larghezza(this, "000.000.000,00", 14);

    auto riga = [&](int r, int col, const QString &testo, Casella quale) {
        auto *box = nuovaCasella(quale, Zero, col == 0 ? numeri : importo, g);
        l->addWidget(etichetta(testo, g), r, col);
        l->addWidget(box, r, col + 1);
        return box;
    };

    riga(0, 0, QStringLiteral("Numeri Dare"), Casella::NumeriD);
    Command8 = new QPushButton(QStringLiteral("giorni      >>"), g);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setMinimumWidth(0);
    Command8->setMaximumWidth(Command8->fontMetrics().horizontalAdvance(Command8->text()) + 20);
    forteFocus(Command8);
    l->addWidget(Command8, 0, 2, 1, 2);
    l->addWidget(nuovaCasella(Casella::Giorni, Zero, larghezza(this, "000000", 14), g),
                 0, 4, Qt::AlignRight);
    riga(1, 0, QStringLiteral("Indebitamento medio"), Casella::IndMedio)->setReadOnly(true);

    riga(2, 0, QStringLiteral("Interessi Dare"), Casella::intDare);
    riga(3, 0, QStringLiteral("C.M.S."), Casella::ComMS);
    riga(4, 0, QStringLiteral("altri interessi"), Casella::extrafido);
    riga(5, 0, QStringLiteral("totale interessi"), Casella::totInt);

    riga(2, 3, QStringLiteral("spese"), Casella::speseN);
    riga(3, 3, QStringLiteral("C.M.S."), Casella::ComMS2);
    riga(4, 3, QStringLiteral("altri oneri"), Casella::ASpese);
    riga(5, 3, QStringLiteral("totale spese"), Casella::tspe);

    cmscop = new QToolButton(g);
    cmscop->setObjectName(QStringLiteral("cmscop"));
    cmscop->setIcon(iconaScambio(palette().color(QPalette::ButtonText)));
    cmscop->setAutoRaise(false);
    forteFocus(cmscop);
    l->addWidget(cmscop, 3, 2);

    auto *totale = new QHBoxLayout;
    totale->setSpacing(6);
    totale->addStretch(1);
    totale->addWidget(etichetta(QStringLiteral("totale spese + interessi"), g));
    totale->addWidget(nuovaCasella(Casella::SpeInt, Zero, importo, g));
    l->addLayout(totale, 6, 0, 1, 5);

    for (Casella quale : {Casella::NumeriD, Casella::intDare, Casella::ComMS, Casella::extrafido, Casella::ComMS2,
                          Casella::speseN, Casella::ASpese, Casella::Acc})
        casella(quale)->setFiltro(CasellaTesto::Filtro::Importo);
    casella(Casella::Giorni)->setFiltro(CasellaTesto::Filtro::Invio);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(4, 1);
    return g;
}

QWidget *ContoCorrenteTab::creaFormula()
{
    auto *g = new QGroupBox(QStringLiteral("Formula"), this);
    auto *v = new QVBoxLayout(g);
    v->setSpacing(4);
    const int importo = larghezza(this, "0.000.000,00", 12);
    const int numeri = larghezza(this, "0.000.000.000,00", 14);
    const int tasso = larghezza(this, "0000,000", 14);
    // plain decimal text: up to 15 significant digits
    const int testoLungo = larghezza(this, "-0,000000000000001", 14);
    auto centrato = [](QLabel *l) {
        l->setAlignment(Qt::AlignHCenter);
        return l;
    };

    // ga × totale interessi over numeri debitori
    termineInteressi = new QWidget(g);
    auto *ti = nuovaGriglia(termineInteressi, 4, 2);
    ti->setContentsMargins(0, 0, 0, 0);
    ti->addWidget(centrato(etichetta(QStringLiteral("totale interessi"), termineInteressi)), 0, 2);
    auto *gaBox = nuovaCasella(Casella::ga, QStringLiteral("36500"),
                               larghezza(this, "00000", 12), termineInteressi);
    gaBox->setReadOnly(true);
    ga = gaBox;
    ti->addWidget(gaBox, 1, 0);
    ti->addWidget(etichetta(QStringLiteral("x"), termineInteressi), 1, 1);
    auto *totint2 = nuovaCasella(Casella::totint2, Zero, importo, termineInteressi);
    totint2->setReadOnly(true);
    ti->addWidget(totint2, 1, 2);
    ti->addWidget(lineaOrizzontale(QStringLiteral("lineaInteressi"), termineInteressi), 2, 0, 1, 3);
    auto *indMed2 = nuovaCasella(Casella::indMed2, Zero, numeri, termineInteressi);
    indMed2->setReadOnly(true);
    ti->addWidget(indMed2, 3, 0, 1, 3, Qt::AlignHCenter);
    ti->addWidget(centrato(etichetta(QStringLiteral("numeri debitori"), termineInteressi)), 4, 0, 1, 3);

    Label16 = etichetta(QStringLiteral("+"), g, QStringLiteral("Label16"));

    // totale spese × 100 over accordato
    termineSpese = new QWidget(g);
    auto *ts = nuovaGriglia(termineSpese, 4, 2);
    ts->setContentsMargins(0, 0, 0, 0);
    Label38 = centrato(etichetta(QStringLiteral("totale spese"), termineSpese, QStringLiteral("Label38")));
    ts->addWidget(Label38, 0, 0);
    auto *totalSpese = nuovaCasella(Casella::TotalSpese, Zero, importo, termineSpese);
    totalSpese->setReadOnly(true);
    ts->addWidget(totalSpese, 1, 0);
    Label17 = etichetta(QStringLiteral("x"), termineSpese, QStringLiteral("Label17"));
    ts->addWidget(Label17, 1, 1);
    auto *cento = nuovaCasella(Casella::cento, QStringLiteral("100"),
                               larghezza(this, "000", 12), termineSpese);
    cento->setReadOnly(true);
    ts->addWidget(cento, 1, 2);
    Line3 = lineaOrizzontale(QStringLiteral("Line3"), termineSpese);
    ts->addWidget(Line3, 2, 0, 1, 3);
    auto *fido = nuovaCasella(Casella::fido, Zero, numeri, termineSpese);
    fido->setFiltro(CasellaTesto::Filtro::Importo);
    ts->addWidget(fido, 3, 0, 1, 3, Qt::AlignHCenter);
    Label21 = centrato(etichetta(QStringLiteral("accordato"), termineSpese, QStringLiteral("Label21")));
    ts->addWidget(Label21, 4, 0, 1, 3);

    Label22 = etichetta(QStringLiteral("="), g, QStringLiteral("Label22"));
    Label23 = etichetta(QStringLiteral("V.R.N."), g, QStringLiteral("Label23"));
    QFont grassetto = Label23->font();
    grassetto.setBold(true);
    Label23->setFont(grassetto);
    spaziatore = new QWidget(g);
    spaziatore->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    Line28 = lineaOrizzontale(QStringLiteral("Line28"), g);
    Line28->setMinimumWidth(20);
    auto *vrn = nuovaCasella(Casella::VrnTXT, QString(), tasso + 10, g);
    vrn->setFont(grassetto);

    auto *riga = new QHBoxLayout;
    riga->setSpacing(6);
    riga->addWidget(termineInteressi);
    riga->addWidget(Label16);
    riga->addWidget(termineSpese);
    riga->addWidget(spaziatore, 1);
    riga->addWidget(Label22);
    riga->addWidget(Label23);
    riga->addWidget(Line28, 1);
    riga->addWidget(vrn);
    disegno = riga;
    v->addLayout(riga);

    // the rate against the threshold
    auto *confronto = new QHBoxLayout;
    confronto->setSpacing(6);
    confronto->addStretch(1);
    confronto->addWidget(etichetta(QStringLiteral("T. soglia"), g));
    confronto->addWidget(nuovaCasella(Casella::soglia, Zero, testoLungo, g));
    confronto->addSpacing(8);
    confronto->addWidget(etichetta(QStringLiteral("Supero"), g));
    confronto->addWidget(nuovaCasella(Casella::Diff, Zero, testoLungo, g));
    v->addLayout(confronto);
    return g;
}

QWidget *ContoCorrenteTab::creaScomposizione()
{
    auto *g = new QGroupBox(QStringLiteral("Scomposizione V.R.N."), this);
    auto *l = nuovaGriglia(g, 6, 4);
    const int tasso = larghezza(this, "000,000", 12);

    const struct
    {
        Casella casella;
        const char *testo;
    } componenti[] = {{Casella::IntSc, "Interessi"}, {Casella::ECCSC, "altri interessi"}, {Casella::CMSc, "C.M.S."},
                      {Casella::SpeseSc, "Spese"},   {Casella::OneriSc, "Altri Oneri"},  {Casella::VRN2, "VRN Totale"}};
    int r = 0;
    for (const auto &c : componenti) {
        l->addWidget(etichetta(QLatin1String(c.testo), g), r, 0);
        l->addWidget(nuovaCasella(c.casella, Zero, tasso, g), r, 1);
        ++r;
    }
    const int testoLungo = larghezza(this, "0,000000000000001", 14);
    auto *tInt = nuovaCasella(Casella::TInt, Zero, testoLungo, g);
    auto *tSpes = nuovaCasella(Casella::TSpes, Zero, testoLungo, g);
    l->addWidget(etichetta(QStringLiteral("totale interessi"), g), 0, 3);
    l->addWidget(tInt, 1, 3);
    l->addWidget(etichetta(QStringLiteral("totale spese"), g), 3, 3);
    l->addWidget(tSpes, 4, 3);

    l->addWidget(new Connettore(QStringLiteral("lineaInteressi2"), {casella(Casella::IntSc), casella(Casella::ECCSC)},
                                tInt, g),
                 0, 2, 5, 1);
    l->addWidget(new Connettore(QStringLiteral("lineaSpese"), {casella(Casella::SpeseSc), casella(Casella::OneriSc)},
                                tSpes, g),
                 0, 2, 5, 1);
    Line22 = new Connettore(QStringLiteral("Line22"), {casella(Casella::CMSc)}, tInt, g);
    Line27 = new Connettore(QStringLiteral("Line27"), {casella(Casella::CMSc)}, tSpes, g);
    l->addWidget(Line22, 0, 2, 5, 1);
    l->addWidget(Line27, 0, 2, 5, 1);
    Line27->hide();
    l->setColumnMinimumWidth(2, 28);
    l->setColumnStretch(4, 1);
    l->setRowStretch(6, 1);
    return g;
}

QWidget *ContoCorrenteTab::creaEsegui()
{
    auto *g = new QGroupBox(QStringLiteral("Esegui calcolo"), this);
    g->setObjectName(QStringLiteral("Frame2"));
    auto *f = new QHBoxLayout(g);
    f->setSpacing(8);
    OK = new QPushButton(QStringLiteral("Formula Banca d'Italia"), g);
    OK->setObjectName(QStringLiteral("OK"));
    Command9 = new QPushButton(QStringLiteral("Formula globale"), g);
    Command9->setObjectName(QStringLiteral("Command9"));
    for (QPushButton *b : {OK, Command9}) {
        forteFocus(b);
        b->setMinimumHeight(30);
        f->addWidget(b, 1);
    }
    return g;
}

QLayout *ContoCorrenteTab::creaPulsantiReport()
{
    auto *report = new QHBoxLayout;
    report->setSpacing(6);
    Via = new QToolButton(this);
    Via->setObjectName(QStringLiteral("Via"));
    Via->setToolTip(QStringLiteral("crea report"));
    Via->setIcon(Pictures::icon(QStringLiteral("riga")));
    SSCommand2 = new QToolButton(this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    SSCommand2->setToolTip(QStringLiteral("crea report tabellare"));
    SSCommand2->setIcon(Pictures::icon(QStringLiteral("tabella")));
    for (QToolButton *b : {Via, SSCommand2}) {
        forteFocus(b);
        b->setIconSize(QSize(24, 24));
        report->addWidget(b);
    }
    return report;
}

QWidget *ContoCorrenteTab::creaGriglia()
{
    auto *g = new QGroupBox(QStringLiteral("Confronto tassi soglia"), this);
    auto *l = nuovaGriglia(g, 4, 2);
    const int tasso = larghezza(this, "00,000", 10);

    const char *colonne[] = {"I° Trim.", "II° Trim.", "III° Trim.", "IV° Trim.", "media"};
    for (int c = 0; c < 5; ++c) {
        auto *t = etichetta(QString::fromUtf8(colonne[c]), g);
        t->setAlignment(Qt::AlignCenter);
        l->addWidget(t, 0, c + 1);
    }
    const char *scaglioni[] = {"-Tassi primo scaglione", "-Tassi secondo scaglione", "-Tassi terzo scaglione"};
    const Casella medie[2][2] = {{Casella::TSM, Casella::TUM}, {Casella::TSM2, Casella::TUM2}};
    int r = 0;
    for (int fascia = 0; fascia < 3; ++fascia) {
        auto *titolo = etichetta(QLatin1String(scaglioni[fascia]), g);
        QFont f = titolo->font();
        f.setBold(true);
        titolo->setFont(f);
        if (fascia == 0)
            l->addWidget(titolo, 0, 0);
        else
            l->addWidget(titolo, ++r, 0, 1, 6);
        for (int soglia = 0; soglia < 2; ++soglia) {
            ++r;
            l->addWidget(etichetta(soglia ? QStringLiteral("Tassi soglia del periodo")
                                          : QStringLiteral("Tassi medi del periodo"), g),
                         r, 0);
            for (int q = 0; q < 4; ++q)
                l->addWidget(nuovaCasellaGriglia(soglia, fascia, q, tasso, g), r, q + 1);
            if (fascia < 2)
                l->addWidget(nuovaCasella(medie[fascia][soglia], Zero, tasso, g), r, 5);
        }
    }
    l->setColumnStretch(0, 1);
    l->setRowStretch(r + 1, 1);
    return g;
}

void ContoCorrenteTab::registraAiuto()
{
    if (!help_)
        return;
    for (const Aiuto &a : aiuti) {
        if (auto *w = findChild<QWidget *>(QLatin1String(a.nome)))
            help_->add(w, QString::fromUtf8(a.frase));
    }
}

void ContoCorrenteTab::ordinaTabulazione()
{
    const char *ordine[] = {"dal",    "al",      "Command2",  "Command3", "Command4", "Command5", "Command7",
                            "Command10", "Command6", "Combo1", "NumeriD",  "Command8", "Giorni",   "intDare",
                            "ComMS",  "extrafido", "totInt",  "speseN",   "ComMS2",   "ASpese",   "tspe",
                            "SpeInt", "cmscop",  "fido",      "Combo2",   "Option1a", "Acc",      "Option3",
                            "Lira",   "OK",      "Command9",  "Via",      "SSCommand2"};
    QWidget *prima = nullptr;
    for (const char *nome : ordine) {
        auto *w = findChild<QWidget *>(QLatin1String(nome));
        if (!w)
            continue;
        if (prima)
            setTabOrder(prima, w);
        prima = w;
    }
    // boxes that only show results take the focus by click, not by Tab
    for (Casella quale :
         {Casella::IndMedio, Casella::ga, Casella::totint2, Casella::indMed2, Casella::TotalSpese, Casella::cento})
        casella(quale)->setFocusPolicy(Qt::ClickFocus);
}

// ---------------------------------------------------------------------------
// The tab's data

QLineEdit *ContoCorrenteTab::casella(const QString &nome) const
{
    for (const VoceCasella &v : voci) {
        if (nome == QLatin1String(v.nome))
            return casella(v.casella);
    }
    for (const auto &tassi : griglia_) {
        for (const auto &riga : tassi) {
            for (CasellaTesto *c : riga) {
                if (c->objectName() == nome)
                    return c;
            }
        }
    }
    return nullptr;
}

CategoriaConto ContoCorrenteTab::categoria() const
{
    return ElencoCategorie::categoria(Combo2->currentText());
}

ContoCorrenteDati ContoCorrenteTab::dati() const
{
    ContoCorrenteDati d;
    for (const VoceCasella &v : voci)
        d.*v.testo = casella(v.casella)->text();
    for (std::size_t fascia = 0; fascia < 3; ++fascia) {
        for (std::size_t q = 0; q < 4; ++q) {
            d.TS[fascia][q] = griglia_[0][fascia][q]->text();
            d.TU[fascia][q] = griglia_[1][fascia][q]->text();
        }
    }
    d.dal = dal->date();
    d.al = al->date();
    d.categoria = categoria();
    d.nuovaNorma = Option4->isChecked();
    d.lira = Lira->isChecked();
    d.euro = euro->isChecked();
    d.indebitamentoMedio = Option2->isChecked();
    d.disegno = disegno_;
    d.Line22 = !Line22->isHidden();
    d.Line27 = !Line27->isHidden();
    return d;
}

void ContoCorrenteTab::mostra(const ContoCorrenteDati &dati)
{
    const ContoCorrenteDati d = dati;
    // Each write runs the box's change handling at once.
    auto scrivi = [](CasellaTesto *c, const QString &testo) {
        if (c->text() != testo)
            c->setText(testo);
    };
    for (const VoceCasella &v : voci)
        scrivi(casella(v.casella), d.*v.testo);
    for (std::size_t fascia = 0; fascia < 3; ++fascia) {
        for (std::size_t q = 0; q < 4; ++q) {
            scrivi(griglia_[0][fascia][q], d.TS[fascia][q]);
            scrivi(griglia_[1][fascia][q], d.TU[fascia][q]);
        }
    }
    if (d.dal != dal->date())
        dal->setDate(d.dal);
    if (d.al != al->date())
        al->setDate(d.al);
    if (d.disegno != disegno_)
        applicaDisegno(d.disegno);
    Line22->setVisible(d.Line22);
    Line27->setVisible(d.Line27);
}

template <typename F>
void ContoCorrenteTab::aggiorna(F &&calcolo)
{
    ContoCorrenteDati d = dati();
    calcolo(d);
    mostra(d);
}

// The drawing after the Bank of Italy formula: the charges term shown, "="
// and "V.R.N." just before the rate. After the global formula: the charges
// term hidden, "=" and "T.A.E.G." right after the interest term, and a line
// leading on to the rate.
void ContoCorrenteTab::applicaDisegno(ContoCorrenteDati::Disegno stato)
{
    const bool bancaItalia = stato == ContoCorrenteDati::Disegno::BancaItalia;
    const QList<QWidget *> termineSpeseVisibile = {Label21, Label38, casella(Casella::TotalSpese), Label17,
                                                   Label16, Line3, casella(Casella::cento), casella(Casella::fido)};
    for (QWidget *w : termineSpeseVisibile)
        w->setVisible(bancaItalia);
    termineSpese->setVisible(bancaItalia);
    spaziatore->setVisible(bancaItalia);

    disegno->removeWidget(Label22);
    disegno->removeWidget(Label23);
    const int dove = bancaItalia ? disegno->indexOf(spaziatore) + 1 : disegno->indexOf(termineInteressi) + 1;
    disegno->insertWidget(dove, Label23);
    disegno->insertWidget(dove, Label22);
    Label23->setText(bancaItalia ? QStringLiteral("V.R.N.") : QStringLiteral("T.A.E.G."));
    Line28->setVisible(!bancaItalia);
    disegno_ = stato;
}

// ---------------------------------------------------------------------------
// Handlers

void ContoCorrenteTab::collega()
{
    connect(dal, &QDateEdit::dateChanged, this, [this] { inizioCambiato(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { categoriaScelta(); });
    connect(Command8, &QPushButton::clicked, this, [this] { giorniPeriodo(); });
    connect(OK, &QPushButton::clicked, this, [this] { formulaBancaItalia(); });
    connect(Command9, &QPushButton::clicked, this, [this] { formulaGlobale(); });
    connect(Via, &QToolButton::clicked, this,
            [this] { emit rigaReport(RigheReport::RigaReport(dati(), formatoImporti())); });
    connect(SSCommand2, &QToolButton::clicked, this,
            [this] { emit riepilogo(RigheReport::Riepilogo(dati(), formatoImporti())); });
    connect(cmscop, &QToolButton::clicked, this, [this] { spostaCommissione(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { indebitamentoScelto(); });
    connect(euro, &QRadioButton::clicked, this,
            [] { MainModule::instance().FormatoImporti = QStringLiteral("###,###,##0.00"); });
    connect(Lira, &QRadioButton::clicked, this,
            [] { MainModule::instance().FormatoImporti = QStringLiteral("#,###,###,##0"); });

    for (Casella quale : {Casella::intDare, Casella::extrafido, Casella::speseN, Casella::ASpese, Casella::totInt,
                          Casella::tspe, Casella::SpeInt}) {
        CasellaTesto *c = casella(quale);
        connect(c, &CasellaTesto::lasciata, this, [this, c] { importoLasciato(c); });
    }
    connect(casella(Casella::NumeriD), &CasellaTesto::lasciata, this, [this] { numeriLasciati(); });
    connect(casella(Casella::Acc), &CasellaTesto::lasciata, this, [this] { accordatoLasciato(true); });
    connect(casella(Casella::fido), &CasellaTesto::lasciata, this, [this] { accordatoLasciato(false); });
    connect(casella(Casella::Giorni), &CasellaTesto::lasciata, this, [this] { giorniLasciati(); });
    connect(casella(Casella::ComMS), &CasellaTesto::textChanged, this, [this] { commissioneCambiata(false); });
    connect(casella(Casella::ComMS2), &CasellaTesto::textChanged, this, [this] { commissioneCambiata(true); });
    connect(casella(Casella::ComMS), &CasellaTesto::lasciata, this, [this] { commissioneLasciata(false); });
    connect(casella(Casella::ComMS2), &CasellaTesto::lasciata, this, [this] { commissioneLasciata(true); });
}

// The day base follows the start date alone: the year list only says which
// year the period buttons take.
void ContoCorrenteTab::inizioCambiato()
{
    Step::run([this] { ga->setText(ImmissioneConto::baseGiorni(dal->date())); });
}

void ContoCorrenteTab::categoriaScelta()
{
    // "Conto senza affidamento" takes the average debt as the credit line,
    // as if the user clicked "indebitam. medio".
    if (categoria() == CategoriaConto::SenzaAffidamento)
        Option2->click();
}

void ContoCorrenteTab::periodo(int quale)
{
    const QString anno = Combo1->currentText();
    aggiorna([&](ContoCorrenteDati &d) { ImmissioneConto::impostaPeriodo(d, ImmissioneConto::Periodo(quale), anno); });
}

void ContoCorrenteTab::giorniPeriodo()
{
    aggiorna([](ContoCorrenteDati &d) { ImmissioneConto::giorniEIndebitamento(d, formatoImporti()); });
}

void ContoCorrenteTab::giorniLasciati()
{
    aggiorna([](ContoCorrenteDati &d) { ImmissioneConto::uscitaGiorni(d, formatoImporti()); });
}

void ContoCorrenteTab::importoLasciato(CasellaTesto *box)
{
    box->setText(ImmissioneConto::formattaImporto(box->text(), formatoImporti()));
}

void ContoCorrenteTab::numeriLasciati()
{
    CasellaTesto *numeri = casella(Casella::NumeriD);
    importoLasciato(numeri);
    casella(Casella::indMed2)->setText(numeri->text());
}

void ContoCorrenteTab::accordatoLasciato(bool daAcc)
{
    CasellaTesto *acc = casella(Casella::Acc);
    CasellaTesto *fido = casella(Casella::fido);
    const QString formato = formatoImporti();
    if (daAcc) {
        fido->setText(ImmissioneConto::formattaImporto(acc->text(), formato));
        importoLasciato(acc);
    } else {
        importoLasciato(fido);
        acc->setText(fido->text());
    }
}

void ContoCorrenteTab::commissioneCambiata(bool latoSpese)
{
    aggiorna([latoSpese](ContoCorrenteDati &d) {
        if (latoSpese)
            PosizioneCommissione::latoSpese(d);
        else
            PosizioneCommissione::latoInteressi(d);
    });
}

void ContoCorrenteTab::commissioneLasciata(bool latoSpese)
{
    // formatting the text runs the change handling too
    importoLasciato(casella(latoSpese ? Casella::ComMS2 : Casella::ComMS));
    commissioneCambiata(latoSpese);
}

void ContoCorrenteTab::spostaCommissione()
{
    CasellaTesto *interessi = casella(Casella::ComMS);
    CasellaTesto *spese = casella(Casella::ComMS2);
    // Each of the two writes runs its box's change handling, also when the
    // box already holds that text, so the lines and the sums follow the box
    // left with a commission.
    auto scrivi = [this](CasellaTesto *box, const QString &testo, bool latoSpese) {
        if (box->text() == testo)
            commissioneCambiata(latoSpese);
        else
            box->setText(testo);
    };
    if (PosizioneCommissione::presente(interessi->text())) {
        scrivi(spese, interessi->text(), true);
        scrivi(interessi, Zero, false);
    } else {
        scrivi(interessi, spese->text(), false);
        scrivi(spese, Zero, true);
    }
    Dialogs::show(this, QStringLiteral("Attenzione, lo spostamento delle CMS comporta la necessità di rieseguire il "
                                       "calcolo per avere il corretto valore"));
}

void ContoCorrenteTab::indebitamentoScelto()
{
    const QString medio = casella(Casella::IndMedio)->text();
    casella(Casella::fido)->setText(medio);
    casella(Casella::Acc)->setText(medio);
}

void ContoCorrenteTab::formulaBancaItalia()
{
    calcola(this, CalcoloVrn::formulaBancaItalia);
}

void ContoCorrenteTab::formulaGlobale()
{
    calcola(this, CalcoloVrn::formulaGlobale);
}
