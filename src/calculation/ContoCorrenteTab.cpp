/*
 * Builds the current-account tab, keeps each box and control in arrays indexed by the Casella and
 * Controllo enums (the grid in its own 2×3×4 array), and wires their signals. Most calculations go
 * through aggiorna: dati() copies the controls into a ContoCorrenteDati, a function of
 * ImmissioneConto, PosizioneCommissione or CalcoloVrn changes it, and mostra() writes back the
 * texts that differ. The tables voci and controlli map each enum value to an objectName, and voci
 * also maps it to a data member; static_asserts check both tables against the enums' order. The
 * constructor must build every widget before it connects signals, registers help and sets the Tab
 * order, because those steps look widgets up by enum. The formula drawing switches between its two
 * layouts only through applicaDisegno.
 */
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

#include <stdexcept>

// A line of the help table or of the Tab order: a box, another control, or
// a box of the grid (threshold or average, bracket 1 to 3, quarter 1 to 4).
struct ContoCorrenteTab::Elemento
{
    // Tipo decides which lookup elemento uses: indice serves Casella and Controllo, while soglia,
    // fascia and trimestre serve Griglia.
    enum class Tipo { Casella, Controllo, Griglia };
    Tipo tipo;
    // Used both as the index into caselle_ and voci and as the index into controlli_ and
    // controlli.
    std::size_t indice = 0; // of the box or of the control
    bool soglia = false;
    int fascia = 0;    // 0 to 2
    int trimestre = 0; // 0 to 3

    // Implicit on purpose, so the help and Tab-order tables can list Casella::X and Controllo::X
    // as they are.
    constexpr Elemento(Casella c) : tipo(Tipo::Casella), indice(std::size_t(c)) {}
    constexpr Elemento(Controllo c) : tipo(Tipo::Controllo), indice(std::size_t(c)) {}
    // As the grid's boxes are named: quarter 1 to 4, bracket 1 to 3 (no
    // suffix, "b", "c"). Out of range it is no constant, so a table line
    // that names a box the grid lacks does not compile.
    static constexpr Elemento griglia(bool soglia, int trimestre, int fascia)
    {
        // Reaching the throw inside a constant evaluation makes that evaluation non-constant, so a
        // constexpr table entry such as medio(5, 1) is rejected at compile time. Called at run
        // time it would throw std::out_of_range.
        if (trimestre < 1 || trimestre > 4 || fascia < 1 || fascia > 3)
            throw std::out_of_range("no such box in the grid");
        // Starts from a box element only to have a value; tipo is then overwritten, and indice
        // keeps NumeriD's index, which the Griglia case never reads.
        Elemento e(Casella::NumeriD);
        e.tipo = Tipo::Griglia;
        e.soglia = soglia;
        // Converts from the 1-based table coordinates to array indices: griglia(false, 2, 3) gives
        // fascia 2 (suffix "c") and trimestre 1, that is, the second quarter's average box of the
        // third bracket.
        e.fascia = fascia - 1;
        e.trimestre = trimestre - 1;
        return e;
    }
};

namespace {

// The starting text of most boxes, and the text written into a commission box that is emptied by a
// move.
const QString Zero = QStringLiteral("0");

using Casella = ContoCorrenteTab::Casella;
using Controllo = ContoCorrenteTab::Controllo;
using Elemento = ContoCorrenteTab::Elemento;

// The grid's average box TS<trimestre><suffix of fascia>, and its threshold
// box TU...
constexpr Elemento medio(int trimestre, int fascia)
{
    // Arguments are in the order quarter, then bracket, as in griglia; the grid array itself is
    // indexed bracket first.
    return Elemento::griglia(false, trimestre, fascia);
}

// Same order as medio, for the thresholds row.
constexpr Elemento sogliaGriglia(int trimestre, int fascia)
{
    return Elemento::griglia(true, trimestre, fascia);
}

// Each control that holds no text of the data: its objectName, in the order
// of ContoCorrenteTab::Controllo.
struct VoceControllo
{
    // Read through a member pointer by inOrdine to prove that each line sits at its enum value.
    Controllo controllo;
    const char *nome;
};

// Line i must describe Controllo value i, because nome() and elemento index this array directly by
// the enum value.
constexpr VoceControllo controlli[] = {
    {Controllo::dal, "dal"},
    {Controllo::al, "al"},
    {Controllo::Command2, "Command2"},
    {Controllo::Command3, "Command3"},
    {Controllo::Command4, "Command4"},
    {Controllo::Command5, "Command5"},
    {Controllo::Command7, "Command7"},
    {Controllo::Command10, "Command10"},
    {Controllo::Command6, "Command6"},
    {Controllo::Combo1, "Combo1"},
    {Controllo::Command8, "Command8"},
    {Controllo::cmscop, "cmscop"},
    {Controllo::Combo2, "Combo2"},
    {Controllo::SSFrame1, "SSFrame1"},
    {Controllo::Option1a, "Option1a"},
    {Controllo::Option2, "Option2"},
    {Controllo::SSFrame2, "SSFrame2"},
    {Controllo::Option3, "Option3"},
    {Controllo::Option4, "Option4"},
    {Controllo::SSFrame3, "SSFrame3"},
    {Controllo::Lira, "Lira"},
    {Controllo::euro, "euro"},
    {Controllo::OK, "OK"},
    {Controllo::Command9, "Command9"},
    {Controllo::Via, "Via"},
    {Controllo::SSCommand2, "SSCommand2"},
};

// Whether a table has a line for every value of its enum, `numero` of them,
// each at the place of its value (`quale` is the member that names it).
template <auto quale, typename Voce, std::size_t N>
constexpr bool inOrdine(const Voce (&tabella)[N], std::size_t numero)
{
    // A table with too few or too many lines fails outright, before any line is checked.
    if (N != numero)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        // quale is a pointer to the enum field, so the same template checks both VoceControllo and
        // VoceCasella. If Command3 were written at position 2, the cast would give 3, which is not
        // 2, and the static_assert would fail.
        if (std::size_t(tabella[i].*quale) != i)
            return false;
    }
    return true;
}

// The check runs at compile time, so an enum value added without its line, or a misplaced line,
// stops the build.
static_assert(inOrdine<&VoceControllo::controllo>(controlli, ContoCorrenteTab::NumeroControlli),
              "every control of ContoCorrenteTab::Controllo has its line in controlli, in the enum's order");

// Reads the shared format on every call, so a click on Lire or Euro, which sets it, takes effect
// on the next formatting or calculation.
QString formatoImporti()
{
    return MainModule::instance().FormatoImporti;
}

// A one-pixel plain horizontal rule, used as the fraction bars of the formula drawing and as the
// lead-out line Line28.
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
    // A 20×20 transparent pixmap: the upper stroke at y = 7 ends in an arrowhead on the right, the
    // lower one at y = 13 in an arrowhead on the left.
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
    // The advance of the sample string in the widget's current font, plus a margin in pixels;
    // boxes are sized by their widest expected text, so a font change resizes them.
    return w->fontMetrics().horizontalAdvance(QLatin1String(campione)) + margine;
}

// A grid with the given spacing between its columns and rows.
QGridLayout *nuovaGriglia(QWidget *parent, int orizzontale, int verticale)
{
    // With a non-null parent the layout is installed on it at once; creaPeriodo passes nullptr for
    // a layout that is later nested with addLayout.
    auto *l = new QGridLayout(parent);
    l->setHorizontalSpacing(orizzontale);
    l->setVerticalSpacing(verticale);
    return l;
}

void forteFocus(QWidget *w)
{
    // StrongFocus lets buttons and radio buttons take focus by both Tab and click, so they can sit
    // in the Tab chain.
    w->setFocusPolicy(Qt::StrongFocus);
}

// The help sentences of the tab's controls.
struct Aiuto
{
    // Any Elemento: a named box, a control, or a grid box made by medio or sogliaGriglia.
    Elemento elemento;
    const char *frase;
};

// Every grid entry here is built in a constant expression, so coordinates out of range fail the
// build. registraAiuto hands these sentences to the help object in this order.
constexpr Aiuto aiuti[] = {
    {Controllo::dal, "Immettere data inizio periodo"},
    {Controllo::al, "Immettere data fine periodo"},
    {Controllo::Command2, "inserisce nei campi data il periodo riferito al primo trimestre dell'anno indicato nel menù a tendina sottostante"},
    {Controllo::Command3, "inserisce nei campi data il periodo riferito al secondo trimestre dell'anno indicato nel menù a tendina sottostante"},
    {Controllo::Command4, "inserisce nei campi data il periodo riferito al terzo trimestre dell'anno indicato nel menù a tendina sottostante"},
    {Controllo::Command5, "inserisce nei campi data il periodo riferito al quarto trimestre dell'anno indicato nel menù a tendina sottostante"},
    {Controllo::Command7, "inserisce nei campi data il periodo riferito al primo semestre dell'anno indicato nel menù a tendina sottostante"},
    {Controllo::Command10, "inserisce nei campi data il periodo riferito al secondo semestre dell'anno indicato nel menù a tendina sottostante"},
    {Controllo::Command6, "inserisce nei campi data il periodo riferito all'intero anno indicato nel menù a tendina sottostante"},
    {Casella::NumeriD, "inserire i Numeri Dare maturati nel periodo indicato nelle date 'dal ...al'. "},
    {Controllo::Command8, "calcola i giorni del periodo di calcolo e l'indebitamento medio che equivale al risultato della divisone dei Numeri Dare per il nr. giorni."},
    {Casella::Giorni, "Nr.giorni del periodo di calcolo."},
    {Casella::IndMedio, "Indebitamento medio che equivale al risultato della divisone dei Numeri Dare per il nr. giorni."},
    {Casella::intDare, "inserire gli interessi passivi del periodo"},
    {Casella::ComMS, "inserire le commissioni di massimo scoperto del periodo, se le CMS devono essere calcolate come interessi"},
    {Controllo::cmscop, "muove le commissioni di massimo scoperto del periodo, dalla riga interessi alla riga spese"},
    {Casella::extrafido, "inserire altri oneri passivi del periodo assimilabili agli interessi. "},
    {Casella::totInt, "totale interessi passivi del periodo"},
    {Casella::ComMS2, "inserire le commissioni di massimo scoperto del periodo, se le CMS devono essere calcolate come spese"},
    {Casella::speseN, "inserire le spese del periodo che contribuiscono al costo del finanziamento. "},
    {Casella::ASpese, "inserire altri oneri del periodo che contribuiscono al costo del finanziamento."},
    {Casella::tspe, "totale spese del periodo che contribuiscono al costo del finanziamento. "},
    {Casella::SpeInt, "totale interessi e spese del periodo. "},
    {Casella::ga, "nr giorni anno x 100 "},
    {Casella::totint2, "totale interessi del periodo. "},
    {Casella::indMed2, "totale numeri debitori del periodo. "},
    {Casella::TotalSpese, "totale spese del periodo. "},
    {Casella::cento, "moltiplicatore fisso. "},
    {Casella::fido, "valore dell'accordato. "},
    {Casella::VrnTXT, "risultato operazione. "},
    {Casella::soglia, "tasso soglia del trimestre relativo alla classe d'importo e della categoria di conto selezionato. "},
    {Casella::Diff, "differenza tra il tasso soglia ed il calcolo. "},
    {Casella::Acc, "inserire il valore dell'accordato. "},
    {Controllo::SSFrame1, "opzione per la scelta del parametro per la determinazione dell'accordato. "},
    {Controllo::Option1a, "sceglie il fido come accordato. "},
    {Controllo::Option2, "sceglie l'indebitamento medio come accordato. "},
    {Controllo::SSFrame2, "Seleziona il tipo di calcolo da effettuare al fine di definire il tasso soglia per eseguire il confronto. "
                 "La vecchia norma prevedeva un tasso ssoglia pari al tasso medio aumentato del 50%, mantre la nuova norma "
                 "prevede un aumento del 25% + 4% con uno scarto massimo di 8 punti tra il tasso medio e quello soglia."},
    {Controllo::Option3, "calcola i tassi soglia aumentando del 50% i tassi medi rilevati dalla Banca D'Italia. "},
    {Controllo::Option4, "calcola i tassi soglia aumentando del 25% i tassi medi ed aggiungendo 4 punti, con tetto massimo di 8 punti tra tassi medi e tassi soglia. "},
    {Controllo::SSFrame3, "seleziona la valuta di calcolo. "},
    {Controllo::Lira, "esegue i calcoli con la valuta 'Lira'. "},
    {Controllo::euro, "esegue i calcoli con la valuta 'Euro'. "},
    {Controllo::OK, "esegui calcolo VRN utilizzando la formula della Banca D'Italia che separa gli interessi dalle spese, rapportandole all'accordato. "},
    {Controllo::Command9, "esegui calcolo VRN utilizzando la formula globale che accorpa tutte le spese e gli interessi in un unico valore. "},
    {Casella::IntSc, "VRN soli interessi. "},
    {Casella::ECCSC, "VRN solo altri interessi. "},
    {Casella::CMSc, "VRN sole CMS. "},
    {Casella::SpeseSc, "VRN sole spese. "},
    {Casella::OneriSc, "VRN solo altri oneri. "},
    {Casella::VRN2, "totale VRN. "},
    {Casella::TInt, "totale VRN voci interessi. "},
    {Casella::TSpes, "totale VRN voci spese. "},
    {medio(1, 1), "Tasso medio primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {sogliaGriglia(1, 1), "Tasso usura primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {medio(1, 2), "Tasso medio primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {sogliaGriglia(1, 2), "Tasso usura primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {medio(1, 3), "Tasso medio primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {sogliaGriglia(1, 3), "Tasso usura primo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {medio(2, 1), "Tasso medio secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {sogliaGriglia(2, 1), "Tasso usura secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {medio(2, 2), "Tasso medio secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {sogliaGriglia(2, 2), "Tasso usura secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {medio(2, 3), "Tasso medio secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {sogliaGriglia(2, 3), "Tasso usura secondo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {medio(3, 1), "Tasso medio terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {sogliaGriglia(3, 1), "Tasso usura terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {medio(3, 2), "Tasso medio terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {sogliaGriglia(3, 2), "Tasso usura terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {medio(3, 3), "Tasso medio terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {sogliaGriglia(3, 3), "Tasso usura terzo trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {medio(4, 1), "Tasso medio quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {sogliaGriglia(4, 1), "Tasso usura Quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al primo scaglione"},
    {medio(4, 2), "Tasso medio quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {sogliaGriglia(4, 2), "Tasso usura quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al secondo scaglione"},
    {medio(4, 3), "Tasso medio quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {sogliaGriglia(4, 3), "Tasso usura quarto trimestre dell'anno calcolato e per la categoria di conto scelto, relativo al terzo scaglione"},
    {Controllo::Via, "Accoda i dati del calcolo nella maschera del report. I dati così rappresentati possono essere salvati in un file di testo e ripresi successivamente per modifiche o aggiunte."},
    {Controllo::SSCommand2, "crea un riepilogo con i dati del calcolo dove vengono indicate le formule ed i relativi valori"},
};

// The Tab order of the tab's controls.
constexpr Elemento ordineTabulazione[] = {
    // the period
    Controllo::dal, Controllo::al, Controllo::Command2, Controllo::Command3, Controllo::Command4, Controllo::Command5,
    Controllo::Command7, Controllo::Command10, Controllo::Command6, Controllo::Combo1,
    // the statement
    Casella::NumeriD, Controllo::Command8, Casella::Giorni, Casella::intDare, Casella::ComMS, Casella::extrafido,
    Casella::totInt, Casella::speseN, Casella::ComMS2, Casella::ASpese, Casella::tspe, Casella::SpeInt,
    Controllo::cmscop,
    // the credit line, the category and the options
    Casella::fido, Controllo::Combo2, Controllo::Option1a, Casella::Acc, Controllo::Option3, Controllo::Lira,
    // the formulas and the reports
    Controllo::OK, Controllo::Command9, Controllo::Via, Controllo::SSCommand2,
};

// The seven period buttons: control, caption, tooltip, in the order of
// ImmissioneConto::Periodo.
struct PulsantePeriodo
{
    // The button to register and connect.
    Controllo controllo;
    // Caption, as UTF-8 for the degree sign.
    const char *testo;
    const char *suggerimento;
};

// Each line's position is the value that periodo() casts to ImmissioneConto::Periodo, so
// reordering these lines changes the period each button sets. The first four fill row 0, the last
// three fill row 1.
constexpr PulsantePeriodo pulsantiPeriodo[] = {
    {Controllo::Command2, "I° Trim.", "Seleziona trimestre"},
    {Controllo::Command3, "II° Trim.", "Seleziona trimestre"},
    {Controllo::Command4, "III° Trim.", "Seleziona trimestre"},
    {Controllo::Command5, "IV° Trim.", "Seleziona trimestre"},
    {Controllo::Command7, "I° Sem.", "Seleziona anno"},
    {Controllo::Command10, "II° Sem.", "Seleziona anno"},
    {Controllo::Command6, "anno", "Seleziona anno"},
};

// Each box with a name of its own: its objectName and its text in the data,
// in the order of ContoCorrenteTab::Casella.
struct VoceCasella
{
    // Checked by the static_assert against the order of Casella.
    Casella casella;
    const char *nome;
    // Pointer to the data member that holds this box's text, so dati() and mostra() copy every box
    // with one loop in each direction.
    QString ContoCorrenteDati::*testo;
};

// Holds only the boxes with names of their own; the 24 grid boxes live in griglia_ and in TS and
// TU.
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

// As with controlli, a Casella value without its line, or a line out of place, stops the build.
static_assert(inOrdine<&VoceCasella::casella>(voci, ContoCorrenteTab::NumeroCaselle),
              "every box of ContoCorrenteTab::Casella has its line in voci, in the enum's order");

// Valid for every enum value because of the static_assert above.
const VoceCasella &voce(Casella quale)
{
    return voci[std::size_t(quale)];
}

// Indexed by enum value, like voce.
const char *nome(Controllo quale)
{
    return controlli[std::size_t(quale)].nome;
}

// A box of the tab, its text on the right.
CasellaTesto *casellaTesto(const QString &nome, const QString &testo, int larghezza, QWidget *parent)
{
    // The height is the font's line height plus 6 pixels. The size is fixed, so layouts never
    // stretch a box.
    auto *c = new CasellaTesto(nome, testo, parent);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setFixedSize(larghezza, c->fontMetrics().height() + 6);
    return c;
}

} // namespace

// The order matters: costruisci fills caselle_, controlli_ and griglia_; collega, registraAiuto
// and ordinaTabulazione then look widgets up in them; applicaDisegno sets the first drawing and
// disegno_, which mostra compares against.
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
    // When dal's date actually changes, dateChanged runs inizioCambiato, which sets ga from the
    // new start date.
    dal->setDate(oggi);
    al->setDate(oggi);
}

void ContoCorrenteTab::caricaAnni(int anno)
{
    {
        const QSignalBlocker quiet(Combo1);
        // Twenty years ending at anno: i = 1 gives anno − 19 and i = 20 gives anno. Each entry
        // starts with a space, and periodo passes that text as it is.
        for (int i = 1; i <= 20; ++i)
            Combo1->addItem(QLatin1Char(' ') + QString::number(anno - 20 + i));
        // With signals blocked, index −1 clears the selection, so the selection of index 0 below
        // is a real change and emits.
        Combo1->setCurrentIndex(-1);
    }
    // Selecting in code runs the list's own selection handling.
    Combo1->setCurrentIndex(0);
}

// Same pattern as caricaAnni: the list is filled quietly, then a real selection is made.
void ContoCorrenteTab::caricaCategorie()
{
    {
        const QSignalBlocker quiet(Combo2);
        Combo2->addItems(ElencoCategorie::voci());
        Combo2->setCurrentIndex(-1);
    }
    // Emits currentIndexChanged once collega has connected it, so categoriaScelta runs for the
    // first category.
    Combo2->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------
// Building the tab

CasellaTesto *ContoCorrenteTab::nuovaCasella(Casella quale, const QString &testo, int larghezza, QWidget *parent)
{
    // Registers the box under its enum value; casella() and elemento find it there, and the
    // objectName comes from voci.
    CasellaTesto *c = casellaTesto(QLatin1String(voce(quale).nome), testo, larghezza, parent);
    caselle_[std::size_t(quale)] = c;
    return c;
}

// Gives a control its objectName from controlli and records it, so elemento can find it for help
// and Tab order.
template <typename W>
W *ContoCorrenteTab::registra(Controllo quale, W *w)
{
    w->setObjectName(QLatin1String(nome(quale)));
    controlli_[std::size_t(quale)] = w;
    return w;
}

CasellaTesto *ContoCorrenteTab::nuovaCasellaGriglia(bool soglia, int fascia, int trimestre, int larghezza,
                                                    QWidget *parent)
{
    // Named by nomeGriglia, for example the threshold box of bracket "b" in quarter 3.
    CasellaTesto *c = casellaTesto(ContoCorrenteDati::nomeGriglia(soglia, fascia, trimestre), Zero, larghezza, parent);
    // The bool soglia indexes 0 for averages and 1 for thresholds, matching how dati() fills TS
    // from griglia_[0] and TU from griglia_[1].
    griglia_[soglia][std::size_t(fascia)][std::size_t(trimestre)] = c;
    return c;
}

// Only labels that applicaDisegno shows or hides get an objectName.
QLabel *ContoCorrenteTab::etichetta(const QString &testo, QWidget *parent, const QString &nome)
{
    auto *l = new QLabel(testo, parent);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

// Row 0 holds the period and options across both columns; row 1 the statement on the left and the
// decomposition on the right; row 2 the formula and its buttons on the left and the grid on the
// right.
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
    // SSFrame3 was built by creaOpzioni, which runs above, and is placed here beside the
    // decomposition.
    valuta->addWidget(controllo(Controllo::SSFrame3));
    valuta->addStretch(1);
    valuta->addLayout(creaPulsantiReport());
    destra->addLayout(valuta);
    griglia->addLayout(destra, 1, 1);
    griglia->addWidget(creaGriglia(), 2, 1);

    // The empty row 3 takes the spare height, so the content stays at the top.
    griglia->setRowStretch(3, 1);
    griglia->setColumnStretch(0, 1);
    griglia->setColumnStretch(1, 1);

    // compact frames
    for (QGroupBox *g : findChildren<QGroupBox *>()) {
        // Only group boxes that have a layout get the tighter margins.
        if (QLayout *l = g->layout())
            l->setContentsMargins(8, 2, 8, 4);
    }
}

QWidget *ContoCorrenteTab::creaPeriodo()
{
    auto *g = new QGroupBox(QStringLiteral("Periodo di calcolo"), this);
    auto *l = nuovaGriglia(g, 6, 4);

    // Registering the date edits gives them the names "dal" and "al" for help and Tab order.
    auto makeDate = [this, g](Controllo quale) {
        auto *d = registra(quale, new QDateEdit(g));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    dal = makeDate(Controllo::dal);
    al = makeDate(Controllo::al);
    l->addWidget(etichetta(QStringLiteral("Dal"), g), 0, 0);
    l->addWidget(dal, 0, 1);
    l->addWidget(etichetta(QStringLiteral("Al"), g), 1, 0);
    l->addWidget(al, 1, 1);

    // Built without a parent; addLayout below reparents it into the period frame.
    auto *pulsanti = nuovaGriglia(nullptr, 4, 4);
    int i = 0;
    for (const PulsantePeriodo &p : pulsantiPeriodo) {
        auto *b = registra(p.controllo, new QPushButton(QString::fromUtf8(p.testo), g));
        b->setToolTip(QLatin1String(p.suggerimento));
        b->setMinimumWidth(0);
        // Capped at the width of the longest trimester caption plus 18 pixels, so the seven
        // buttons stay compact.
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("III° Trim.")) + 18);
        forteFocus(b);
        // i / 4 and i % 4 lay out the buttons four per row: i = 5 (Command10) goes to row 1,
        // column 1, and Combo1 takes the free cell at row 1, column 3.
        pulsanti->addWidget(b, i / 4, i % 4);
        // Copied so that each button's lambda keeps its own index and not the loop counter.
        const int quale = i;
        connect(b, &QPushButton::clicked, this, [this, quale] { periodo(quale); });
        ++i;
    }
    Combo1 = registra(Controllo::Combo1, new QComboBox(g));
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

    // Builds a frame with two radio buttons, registers all three, and stores the buttons through
    // the pointer references passed in. The buttons share one parent, so they exclude each other.
    auto opzioni = [this, contenitore](Controllo cornice, const QString &titolo, QRadioButton *&a, Controllo qualeA,
                                        const QString &testoA, QRadioButton *&b, Controllo qualeB,
                                        const QString &testoB) {
        auto *g = registra(cornice, new QGroupBox(titolo, contenitore));
        auto *v = new QVBoxLayout(g);
        v->setSpacing(4);
        a = registra(qualeA, new QRadioButton(testoA, g));
        b = registra(qualeB, new QRadioButton(testoB, g));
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
    // The category list; a change runs categoriaScelta through collega.
    Combo2 = registra(Controllo::Combo2, new QComboBox(conto));
    c->addWidget(Combo2, 0, 0, 1, 2);
    c->addWidget(etichetta(QStringLiteral("accordato"), conto), 1, 0);
    // Acc is sized for an amount of up to hundreds of millions with decimals.
    c->addWidget(nuovaCasella(Casella::Acc, Zero,
                              larghezza(this, "000.000.000,00", 14), conto),
                 1, 1);
    c->setRowStretch(2, 1);
    l->addWidget(conto);

    l->addWidget(opzioni(Controllo::SSFrame1, QStringLiteral("accordato ="), Option1a, Controllo::Option1a,
                         QStringLiteral("Fido"), Option2, Controllo::Option2, QStringLiteral("indebitam. medio")));
    l->addWidget(opzioni(Controllo::SSFrame2, QStringLiteral("tasso soglia"), Option3, Controllo::Option3,
                         QStringLiteral("vecchia norma"), Option4, Controllo::Option4, QStringLiteral("nuova norma")));
    // the currency sits beside the decomposition
    opzioni(Controllo::SSFrame3, QStringLiteral("Valuta"), Lira, Controllo::Lira, QStringLiteral("Lire"), euro,
            Controllo::euro, QStringLiteral("Euro"))
        ->setParent(this);

    // The starting choices are Fido, vecchia norma and Euro, which agree with the defaults of
    // ContoCorrenteDati (indebitamentoMedio and nuovaNorma false, euro true).
    Option1a->setChecked(true);
    Option3->setChecked(true);
    euro->setChecked(true);
    return contenitore;
}

QWidget *ContoCorrenteTab::creaEstratto()
{
    auto *g = new QGroupBox(QStringLiteral("Estratto conto del periodo"), this);
    auto *l = nuovaGriglia(g, 6, 3);
    // The wider width is for the day-numbers figure, which can be larger than an amount.
    const int numeri = larghezza(this, "0.000.000.000,00", 14);
    const int importo = larghezza(this, "000.000.000,00", 14);

    // Puts the label at column col and the box at col + 1; only column 0 gets the wider width.
    auto riga = [&](int r, int col, const QString &testo, Casella quale) {
        auto *box = nuovaCasella(quale, Zero, col == 0 ? numeri : importo, g);
        l->addWidget(etichetta(testo, g), r, col);
        l->addWidget(box, r, col + 1);
        return box;
    };

    riga(0, 0, QStringLiteral("Numeri Dare"), Casella::NumeriD);
    // The caption's spaces are part of its width, and the maximum width follows the text.
    Command8 = registra(Controllo::Command8, new QPushButton(QStringLiteral("giorni      >>"), g));
    Command8->setMinimumWidth(0);
    Command8->setMaximumWidth(Command8->fontMetrics().horizontalAdvance(Command8->text()) + 20);
    forteFocus(Command8);
    l->addWidget(Command8, 0, 2, 1, 2);
    // Giorni shares row 0 with NumeriD at the right end, column 4.
    l->addWidget(nuovaCasella(Casella::Giorni, Zero, larghezza(this, "000000", 14), g),
                 0, 4, Qt::AlignRight);
    // The average debt is computed by the days step, so it is not typed in.
    riga(1, 0, QStringLiteral("Indebitamento medio"), Casella::IndMedio)->setReadOnly(true);

    riga(2, 0, QStringLiteral("Interessi Dare"), Casella::intDare);
    riga(3, 0, QStringLiteral("C.M.S."), Casella::ComMS);
    riga(4, 0, QStringLiteral("altri interessi"), Casella::extrafido);
    riga(5, 0, QStringLiteral("totale interessi"), Casella::totInt);

    // The charges side starts at column 3, with its boxes at column 4, leaving column 2 free for
    // Command8 and the commission button.
    riga(2, 3, QStringLiteral("spese"), Casella::speseN);
    riga(3, 3, QStringLiteral("C.M.S."), Casella::ComMS2);
    riga(4, 3, QStringLiteral("altri oneri"), Casella::ASpese);
    riga(5, 3, QStringLiteral("totale spese"), Casella::tspe);

    cmscop = registra(Controllo::cmscop, new QToolButton(g));
    cmscop->setIcon(iconaScambio(palette().color(QPalette::ButtonText)));
    cmscop->setAutoRaise(false);
    forteFocus(cmscop);
    // Placed between the two C.M.S. rows, ComMS at column 1 and ComMS2 at column 4, the two boxes
    // it moves the commission between.
    l->addWidget(cmscop, 3, 2);

    auto *totale = new QHBoxLayout;
    totale->setSpacing(6);
    totale->addStretch(1);
    totale->addWidget(etichetta(QStringLiteral("totale spese + interessi"), g));
    totale->addWidget(nuovaCasella(Casella::SpeInt, Zero, importo, g));
    // Spans all five columns under both sides.
    l->addLayout(totale, 6, 0, 1, 5);

    // Only the boxes the user types amounts into get the amount filter; Giorni gets the Invio
    // filter instead.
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
    // Widths sized for the formula's amounts, day numbers and rates.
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
    // Starts at the same text as ContoCorrenteDati::ga; inizioCambiato replaces it from the start
    // date.
    auto *gaBox = nuovaCasella(Casella::ga, QStringLiteral("36500"),
                               larghezza(this, "00000", 12), termineInteressi);
    gaBox->setReadOnly(true);
    // Kept as a member so that inizioCambiato can write it directly.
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

    // The "+" between the two terms, hidden with the charges term.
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
    // The fraction bar of the charges term; it has an objectName and is hidden with that term.
    Line3 = lineaOrizzontale(QStringLiteral("Line3"), termineSpese);
    ts->addWidget(Line3, 2, 0, 1, 3);
    // Unlike the other formula boxes, fido is editable and filtered; accordatoLasciato keeps it
    // equal to Acc.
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
    // Expanding, and shown only for the Bank of Italy drawing, where it pushes "=" and "V.R.N." to
    // the right.
    spaziatore = new QWidget(g);
    spaziatore->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Shown only for the global formula, as the line leading from "T.A.E.G." to the rate.
    Line28 = lineaOrizzontale(QStringLiteral("Line28"), g);
    Line28->setMinimumWidth(20);
    // The only box that starts empty, matching the empty VrnTXT in the data.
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
    // The row's order is termineInteressi, "+", termineSpese, spaziatore, "=", label, Line28,
    // rate; applicaDisegno moves "=" and the label within it.
    disegno = riga;
    v->addLayout(riga);

    // the rate against the threshold
    auto *confronto = new QHBoxLayout;
    confronto->setSpacing(6);
    confronto->addStretch(1);
    confronto->addWidget(etichetta(QStringLiteral("T. soglia"), g));
    // Threshold and excess are shown as plain decimal text, hence the long width.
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

    // Six rows, 0 to 5, with the total VRN2 last.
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
    // The interest and charges totals show long decimal text too.
    const int testoLungo = larghezza(this, "0,000000000000001", 14);
    auto *tInt = nuovaCasella(Casella::TInt, Zero, testoLungo, g);
    auto *tSpes = nuovaCasella(Casella::TSpes, Zero, testoLungo, g);
    // TInt sits at row 1 and TSpes at row 4, both in column 3, so the connectors in column 2 run
    // from the component boxes to them.
    l->addWidget(etichetta(QStringLiteral("totale interessi"), g), 0, 3);
    l->addWidget(tInt, 1, 3);
    l->addWidget(etichetta(QStringLiteral("totale spese"), g), 3, 3);
    l->addWidget(tSpes, 4, 3);

    // All the connectors share column 2 over rows 0 to 4, overlaid in the same cells; each joins
    // its source boxes to its total box.
    l->addWidget(new Connettore(QStringLiteral("lineaInteressi2"), {casella(Casella::IntSc), casella(Casella::ECCSC)},
                                tInt, g),
                 0, 2, 5, 1);
    l->addWidget(new Connettore(QStringLiteral("lineaSpese"), {casella(Casella::SpeseSc), casella(Casella::OneriSc)},
                                tSpes, g),
                 0, 2, 5, 1);
    // Both commission connectors start at CMSc, one ending at each total; dati() reports which one
    // is shown and mostra() sets them.
    Line22 = new Connettore(QStringLiteral("Line22"), {casella(Casella::CMSc)}, tInt, g);
    Line27 = new Connettore(QStringLiteral("Line27"), {casella(Casella::CMSc)}, tSpes, g);
    l->addWidget(Line22, 0, 2, 5, 1);
    l->addWidget(Line27, 0, 2, 5, 1);
    // Hidden at the start, matching the defaults Line22 true and Line27 false.
    Line27->hide();
    l->setColumnMinimumWidth(2, 28);
    l->setColumnStretch(4, 1);
    l->setRowStretch(6, 1);
    return g;
}

QWidget *ContoCorrenteTab::creaEsegui()
{
    auto *g = new QGroupBox(QStringLiteral("Esegui calcolo"), this);
    // Named so the frame can be found by objectName.
    g->setObjectName(QStringLiteral("Frame2"));
    auto *f = new QHBoxLayout(g);
    f->setSpacing(8);
    OK = registra(Controllo::OK, new QPushButton(QStringLiteral("Formula Banca d'Italia"), g));
    Command9 = registra(Controllo::Command9, new QPushButton(QStringLiteral("Formula globale"), g));
    // Equal stretch, so the two formula buttons share the frame's width.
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
    // Via adds a report line and SSCommand2 a tabular summary; collega connects both.
    Via = registra(Controllo::Via, new QToolButton(this));
    Via->setToolTip(QStringLiteral("crea report"));
    Via->setIcon(Pictures::icon(QStringLiteral("riga")));
    SSCommand2 = registra(Controllo::SSCommand2, new QToolButton(this));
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

    // Five headings in columns 1 to 5; column 0 holds the row labels.
    const char *colonne[] = {"I° Trim.", "II° Trim.", "III° Trim.", "IV° Trim.", "media"};
    for (int c = 0; c < 5; ++c) {
        auto *t = etichetta(QString::fromUtf8(colonne[c]), g);
        t->setAlignment(Qt::AlignCenter);
        l->addWidget(t, 0, c + 1);
    }
    const char *scaglioni[] = {"-Tassi primo scaglione", "-Tassi secondo scaglione", "-Tassi terzo scaglione"};
    // Indexed bracket first, then average or threshold; only brackets 0 and 1 have an average
    // column.
    const Casella medie[2][2] = {{Casella::TSM, Casella::TUM}, {Casella::TSM2, Casella::TUM2}};
    int r = 0;
    for (int fascia = 0; fascia < 3; ++fascia) {
        auto *titolo = etichetta(QLatin1String(scaglioni[fascia]), g);
        QFont f = titolo->font();
        f.setBold(true);
        titolo->setFont(f);
        // The first bracket's title shares row 0 with the headings; the others get a row of their
        // own across all six columns.
        if (fascia == 0)
            l->addWidget(titolo, 0, 0);
        else
            l->addWidget(titolo, ++r, 0, 1, 6);
        // For each bracket an averages row comes first, then a thresholds row. Rows run: titles 0,
        // 3, 6 and boxes 1–2, 4–5, 7–8, so r ends at 8.
        for (int soglia = 0; soglia < 2; ++soglia) {
            ++r;
            l->addWidget(etichetta(soglia ? QStringLiteral("Tassi soglia del periodo")
                                          : QStringLiteral("Tassi medi del periodo"), g),
                         r, 0);
            for (int q = 0; q < 4; ++q)
                l->addWidget(nuovaCasellaGriglia(soglia, fascia, q, tasso, g), r, q + 1);
            // The third bracket has no average box in column 5.
            if (fascia < 2)
                l->addWidget(nuovaCasella(medie[fascia][soglia], Zero, tasso, g), r, 5);
        }
    }
    l->setColumnStretch(0, 1);
    // The row after the last one takes the spare height.
    l->setRowStretch(r + 1, 1);
    return g;
}

// Resolves a table entry to its widget; a box or control the build never registered stops the
// program with qFatal, naming it.
QWidget *ContoCorrenteTab::elemento(const Elemento &e) const
{
    QWidget *w = nullptr;
    QString nome;
    switch (e.tipo) {
    case Elemento::Tipo::Casella:
        w = caselle_[e.indice];
        // voci and caselle_ share the enum index, so the name belongs to the same box.
        nome = QLatin1String(voci[e.indice].nome);
        break;
    case Elemento::Tipo::Controllo:
        w = controlli_[e.indice];
        nome = QLatin1String(controlli[e.indice].nome);
        break;
    case Elemento::Tipo::Griglia:
        // The bool soglia indexes averages (0) or thresholds (1), as in nuovaCasellaGriglia.
        w = griglia_[e.soglia][std::size_t(e.fascia)][std::size_t(e.trimestre)];
        nome = ContoCorrenteDati::nomeGriglia(e.soglia, e.fascia, e.trimestre);
        break;
    }
    if (!w)
        qFatal("ContoCorrenteTab: the control %s was never built", qPrintable(nome));
    return w;
}

void ContoCorrenteTab::registraAiuto()
{
    // Without a help object no sentence is added, and so none of the help table's elements is
    // looked up.
    if (!help_)
        return;
    // Each sentence goes to the widget that elemento resolves it to.
    for (const Aiuto &a : aiuti)
        help_->add(elemento(a.elemento), QString::fromUtf8(a.frase));
}

void ContoCorrenteTab::ordinaTabulazione()
{
    // Each call sets the next widget after the previous one, chaining the whole table in its
    // order.
    QWidget *prima = nullptr;
    for (const Elemento &e : ordineTabulazione) {
        QWidget *w = elemento(e);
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

CategoriaConto ContoCorrenteTab::categoria() const
{
    // The category comes from the list's visible text through ElencoCategorie, not from its index.
    return ElencoCategorie::categoria(Combo2->currentText());
}

ContoCorrenteDati ContoCorrenteTab::dati() const
{
    ContoCorrenteDati d;
    // Every named box, through its member pointer; the grid is copied separately below.
    for (const VoceCasella &v : voci)
        d.*v.testo = casella(v.casella)->text();
    for (std::size_t fascia = 0; fascia < 3; ++fascia) {
        for (std::size_t q = 0; q < 4; ++q) {
            // Averages fill TS and thresholds fill TU, bracket by quarter.
            d.TS[fascia][q] = griglia_[0][fascia][q]->text();
            d.TU[fascia][q] = griglia_[1][fascia][q]->text();
        }
    }
    d.dal = dal->date();
    d.al = al->date();
    d.categoria = categoria();
    // "nuova norma" is Option4, and the average debt as credit line is Option2.
    d.nuovaNorma = Option4->isChecked();
    d.lira = Lira->isChecked();
    d.euro = euro->isChecked();
    d.indebitamentoMedio = Option2->isChecked();
    // The drawing comes from disegno_, not from the widgets, and is set only by applicaDisegno.
    d.disegno = disegno_;
    // isHidden reflects the line's own show or hide, so the state is right even when the tab
    // itself is not on screen.
    d.Line22 = !Line22->isHidden();
    d.Line27 = !Line27->isHidden();
    return d;
}

// Writes back texts, dates, the drawing and the commission lines; the category, the options and
// the currency stay as the user set them.
void ContoCorrenteTab::mostra(const ContoCorrenteDati &d)
{
    // Each write runs the box's change handling at once.
    auto scrivi = [](CasellaTesto *c, const QString &testo) {
        // Only boxes whose text differs are written, so only those run their change handling; a
        // write to ComMS or ComMS2 runs commissioneCambiata at that point in the loop.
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
    // A real change of dal runs inizioCambiato, which rewrites ga after the loop above has written
    // it.
    if (d.dal != dal->date())
        dal->setDate(d.dal);
    if (d.al != al->date())
        al->setDate(d.al);
    // Redrawn only on a change, since applicaDisegno moves widgets within the row.
    if (d.disegno != disegno_)
        applicaDisegno(d.disegno);
    Line22->setVisible(d.Line22);
    Line27->setVisible(d.Line27);
}

// The path for the data-based steps: a snapshot of the controls, the change, and the write-back,
// with no check between the steps.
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
    // The parts of the charges term; "+" is in this list, so it hides with the term.
    const QList<QWidget *> termineSpeseVisibile = {Label21, Label38, casella(Casella::TotalSpese), Label17,
                                                   Label16, Line3, casella(Casella::cento), casella(Casella::fido)};
    for (QWidget *w : termineSpeseVisibile)
        w->setVisible(bancaItalia);
    termineSpese->setVisible(bancaItalia);
    spaziatore->setVisible(bancaItalia);

    // "=" and the label are taken out and put back at the anchor. After removal the row is
    // termineInteressi 0, "+" 1, termineSpese 2, spaziatore 3, Line28 4, rate 5. The Bank of Italy
    // formula gives dove = 4, so the row reads spaziatore, "=", V.R.N., Line28, rate; the global
    // one gives dove = 1, so "=" and T.A.E.G. follow the interest term.
    disegno->removeWidget(Label22);
    disegno->removeWidget(Label23);
    const int dove = bancaItalia ? disegno->indexOf(spaziatore) + 1 : disegno->indexOf(termineInteressi) + 1;
    // Both are inserted at the same index, the label first, so "=" ends up before it.
    disegno->insertWidget(dove, Label23);
    disegno->insertWidget(dove, Label22);
    Label23->setText(bancaItalia ? QStringLiteral("V.R.N.") : QStringLiteral("T.A.E.G."));
    Line28->setVisible(!bancaItalia);
    // Kept so dati() can report the drawing and mostra() can skip an unchanged one.
    disegno_ = stato;
}

// ---------------------------------------------------------------------------
// Handlers

void ContoCorrenteTab::collega()
{
    // Only the start date is connected: a change of the end date leaves ga as it is.
    connect(dal, &QDateEdit::dateChanged, this, [this] { inizioCambiato(); });
    // Fires on each selection of the list, including the one made in code by caricaCategorie.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { categoriaScelta(); });
    connect(Command8, &QPushButton::clicked, this, [this] { giorniPeriodo(); });
    connect(OK, &QPushButton::clicked, this, [this] { formulaBancaItalia(); });
    connect(Command9, &QPushButton::clicked, this, [this] { formulaGlobale(); });
    // Each report gets a snapshot of the tab's data and the format current at the click.
    connect(Via, &QToolButton::clicked, this,
            [this] { emit rigaReport(RigheReport::RigaReport(dati(), formatoImporti())); });
    connect(SSCommand2, &QToolButton::clicked, this,
            [this] { emit riepilogo(RigheReport::Riepilogo(dati(), formatoImporti())); });
    connect(cmscop, &QToolButton::clicked, this, [this] { spostaCommissione(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { indebitamentoScelto(); });
    // The two currency buttons only set the shared format: the euro pattern has two decimals, the
    // lira pattern none. Formatting and calculation pick it up on their next call.
    connect(euro, &QRadioButton::clicked, this,
            [] { MainModule::instance().FormatoImporti = QStringLiteral("###,###,##0.00"); });
    connect(Lira, &QRadioButton::clicked, this,
            [] { MainModule::instance().FormatoImporti = QStringLiteral("#,###,###,##0"); });

    // On leaving any of these boxes its text is reformatted in the current format.
    for (Casella quale : {Casella::intDare, Casella::extrafido, Casella::speseN, Casella::ASpese, Casella::totInt,
                          Casella::tspe, Casella::SpeInt}) {
        CasellaTesto *c = casella(quale);
        connect(c, &CasellaTesto::lasciata, this, [this, c] { importoLasciato(c); });
    }
    // Leaving NumeriD also copies it to the formula's indMed2 box.
    connect(casella(Casella::NumeriD), &CasellaTesto::lasciata, this, [this] { numeriLasciati(); });
    // The true and false flags tell which of the two credit boxes was left, so the other one is
    // made to match.
    connect(casella(Casella::Acc), &CasellaTesto::lasciata, this, [this] { accordatoLasciato(true); });
    connect(casella(Casella::fido), &CasellaTesto::lasciata, this, [this] { accordatoLasciato(false); });
    connect(casella(Casella::Giorni), &CasellaTesto::lasciata, this, [this] { giorniLasciati(); });
    // Runs on every change of the text, typed or written by code, keeping the sums and the
    // connector in step with the box.
    connect(casella(Casella::ComMS), &CasellaTesto::textChanged, this, [this] { commissioneCambiata(false); });
    connect(casella(Casella::ComMS2), &CasellaTesto::textChanged, this, [this] { commissioneCambiata(true); });
    // On leaving, the commission box is formatted and its change handling run again.
    connect(casella(Casella::ComMS), &CasellaTesto::lasciata, this, [this] { commissioneLasciata(false); });
    connect(casella(Casella::ComMS2), &CasellaTesto::lasciata, this, [this] { commissioneLasciata(true); });
}

// The day base follows the start date alone: the year list only says which
// year the period buttons take.
void ContoCorrenteTab::inizioCambiato()
{
    // Sets ga from ImmissioneConto::baseGiorni for the start date, inside Step::run.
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
    // The year text keeps the leading space that caricaAnni put in.
    const QString anno = Combo1->currentText();
    // quale is the button's position in pulsantiPeriodo, taken as an ImmissioneConto::Periodo.
    aggiorna([&](ContoCorrenteDati &d) { ImmissioneConto::impostaPeriodo(d, ImmissioneConto::Periodo(quale), anno); });
}

void ContoCorrenteTab::giorniPeriodo()
{
    // Computes the days and the average debt from the data, in the current format.
    aggiorna([](ContoCorrenteDati &d) { ImmissioneConto::giorniEIndebitamento(d, formatoImporti()); });
}

void ContoCorrenteTab::giorniLasciati()
{
    // The step for leaving Giorni, run on the data like the days button.
    aggiorna([](ContoCorrenteDati &d) { ImmissioneConto::uscitaGiorni(d, formatoImporti()); });
}

void ContoCorrenteTab::importoLasciato(CasellaTesto *box)
{
    // Replaces the text with its formatted form; for a commission box this also runs its change
    // handling.
    box->setText(ImmissioneConto::formattaImporto(box->text(), formatoImporti()));
}

void ContoCorrenteTab::numeriLasciati()
{
    CasellaTesto *numeri = casella(Casella::NumeriD);
    importoLasciato(numeri);
    // indMed2 is given NumeriD's text after the formatting above, so the formula shows the
    // formatted figure.
    casella(Casella::indMed2)->setText(numeri->text());
}

void ContoCorrenteTab::accordatoLasciato(bool daAcc)
{
    CasellaTesto *acc = casella(Casella::Acc);
    CasellaTesto *fido = casella(Casella::fido);
    const QString formato = formatoImporti();
    // Leaving Acc: fido gets Acc's formatted text first, then Acc is formatted, so both end equal.
    // Leaving fido: fido is formatted and then copied into Acc.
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
    // Picks which PosizioneCommissione function recomputes the data, by the side whose box
    // changed.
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
    // Called again explicitly, so the handling also runs when the formatting left the text
    // unchanged.
    commissioneCambiata(latoSpese);
}

void ContoCorrenteTab::spostaCommissione()
{
    CasellaTesto *interessi = casella(Casella::ComMS);
    CasellaTesto *spese = casella(Casella::ComMS2);
    // With an amount in both boxes a move would write over one of them: both
    // stay, and the message says to leave the commission in one box only.
    if (PosizioneCommissione::presente(interessi->text()) && PosizioneCommissione::presente(spese->text())) {
        const CalcoloVrn::Messaggio doppia = CalcoloVrn::messaggioCommissioneDoppia();
        Dialogs::show(this, doppia.testo, doppia.titolo);
        return;
    }
    // Each of the two writes runs its box's change handling, also when the
    // box already holds that text, so the lines and the sums follow the box
    // left with a commission.
    auto scrivi = [this](CasellaTesto *box, const QString &testo, bool latoSpese) {
        if (box->text() == testo)
            commissioneCambiata(latoSpese);
        else
            box->setText(testo);
    };
    // The commission is copied before its source is set to zero, so the copy reads the amount and
    // not the zero. With neither box holding an amount, the else branch copies ComMS2's text into
    // ComMS and zeroes ComMS2.
    if (PosizioneCommissione::presente(interessi->text())) {
        scrivi(spese, interessi->text(), true);
        scrivi(interessi, Zero, false);
    } else {
        scrivi(interessi, spese->text(), false);
        scrivi(spese, Zero, true);
    }
    // Shown after every move, including the case where neither box held an amount.
    Dialogs::show(this, QStringLiteral("Attenzione, lo spostamento delle CMS comporta la necessità di rieseguire il "
                                       "calcolo per avere il corretto valore"));
}

void ContoCorrenteTab::indebitamentoScelto()
{
    // Copies the shown average debt into both credit boxes as text; nothing is recalculated.
    const QString medio = casella(Casella::IndMedio)->text();
    casella(Casella::fido)->setText(medio);
    casella(Casella::Acc)->setText(medio);
}

// A rate button: the formula on the tab's data, the result written back,
// then the formula's message, if any.
void ContoCorrenteTab::calcola(Formula formula)
{
    // A message with empty text stands for no message, so no dialog is shown.
    CalcoloVrn::Messaggio messaggio;
    // The formula gets the data, the shared rate table and the current format, and its result is
    // written back before any message is shown.
    aggiorna([&](ContoCorrenteDati &d) { messaggio = formula(d, RateTable::instance(), formatoImporti()); });
    if (!messaggio.testo.isEmpty())
        Dialogs::show(this, messaggio.testo, messaggio.titolo);
}

void ContoCorrenteTab::formulaBancaItalia()
{
    // The Bank of Italy formula, through the same path as the global one.
    calcola(CalcoloVrn::formulaBancaItalia);
}

void ContoCorrenteTab::formulaGlobale()
{
    // The global formula, through calcola like the Bank of Italy one.
    calcola(CalcoloVrn::formulaGlobale);
}
