#pragma once

#include "CalcoloVrn.h"
#include "ContoCorrenteDati.h"

#include <QWidget>

#include <array>
#include <cstddef>

class CasellaTesto;
class ContextHelp;
class QBoxLayout;
class QComboBox;
class QDate;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class RateTable;

// The first tab of the calculation window, "calcolo V.R.N. ": the figures of
// a bank statement for a period, the quarterly grid of average and threshold
// rates, the effective global rate by either formula with its components,
// the threshold and the excess.
//
// The boxes hold the values as text. Each handler copies the tab into a
// ContoCorrenteDati, lets the calculation change it and writes it back; a
// text set in code runs the box's change handling at once, key filtering and
// leave handling belong to the boxes (CasellaTesto).
class ContoCorrenteTab : public QWidget
{
    Q_OBJECT
public:
    explicit ContoCorrenteTab(ContextHelp *help, QWidget *parent = nullptr);

    // The tab's parts of the calculation window's load, which runs them in
    // its order: the period from `oggi` to `oggi`; the twenty years up to
    // `anno`, the oldest first and selected; the three account categories,
    // the first selected. A selection made here runs the list's own
    // selection handling.
    void caricaPeriodo(const QDate &oggi);
    void caricaAnni(int anno);
    void caricaCategorie();

    QDateEdit *dal = nullptr;
    QDateEdit *al = nullptr;
    QComboBox *Combo1 = nullptr; // year list
    QComboBox *Combo2 = nullptr; // account category
    QLineEdit *ga = nullptr;     // day base

    // The two report buttons of the tab ("crea report", "crea report
    // tabellare"); what they do belongs to the reports.
    QToolButton *Via = nullptr;
    QToolButton *SSCommand2 = nullptr;

    // The boxes with a name of their own, each tied once to its objectName
    // and to its text in ContoCorrenteDati (the table in the .cpp); the
    // grid's boxes are named by their rule, ContoCorrenteDati::nomeGriglia.
    enum class Casella {
        NumeriD, Giorni, IndMedio, intDare, ComMS, extrafido, totInt, ComMS2, speseN, ASpese, tspe, SpeInt,
        ga, totint2, indMed2, TotalSpese, cento, fido, VrnTXT, soglia, Diff, Acc,
        IntSc, ECCSC, CMSc, SpeseSc, OneriSc, VRN2, TInt, TSpes,
        TSM, TUM, TSM2, TUM2
    };
    static constexpr std::size_t NumeroCaselle = std::size_t(Casella::TUM2) + 1;

    // The controls that hold no text of the data (dates, lists, buttons,
    // option buttons and their frames), each tied once to its objectName
    // (the table in the .cpp), so that the help sentences and the Tab order
    // reach them as they reach the boxes.
    enum class Controllo {
        dal, al, Command2, Command3, Command4, Command5, Command7, Command10, Command6, Combo1, Command8, cmscop,
        Combo2, SSFrame1, Option1a, Option2, SSFrame2, Option3, Option4, SSFrame3, Lira, euro, OK, Command9, Via,
        SSCommand2
    };
    static constexpr std::size_t NumeroControlli = std::size_t(Controllo::SSCommand2) + 1;

    QWidget *controllo(Controllo quale) const { return controlli_[std::size_t(quale)]; }

    // A line of the help table or of the Tab order (in the .cpp).
    struct Elemento;

    // The tab as the calculations see it, and back.
    ContoCorrenteDati dati() const;
    void mostra(const ContoCorrenteDati &d);

signals:
    // "crea report": the report row of the calculation, for the end of the
    // report list.
    void rigaReport(const QString &riga);
    // "crea report tabellare": the summary of the calculation, for the print
    // preview.
    void riepilogo(const QStringList &righe);

private:
    void costruisci();
    QWidget *creaPeriodo();
    QWidget *creaOpzioni();
    QWidget *creaEstratto();
    QWidget *creaFormula();
    QWidget *creaScomposizione();
    QWidget *creaGriglia();
    QWidget *creaEsegui();
    QLayout *creaPulsantiReport();
    void collega();
    void registraAiuto();
    void ordinaTabulazione();

    CasellaTesto *nuovaCasella(Casella quale, const QString &testo, int larghezza, QWidget *parent);
    CasellaTesto *nuovaCasellaGriglia(bool soglia, int fascia, int trimestre, int larghezza, QWidget *parent);
    CasellaTesto *casella(Casella quale) const { return caselle_[std::size_t(quale)]; }
    // Names `w` after its line of the table and keeps it under `quale`.
    template <typename W>
    W *registra(Controllo quale, W *w);
    // The control a line of the help table or of the Tab order names; the
    // program stops when it was never built, rather than skip it unseen.
    QWidget *elemento(const Elemento &e) const;
    QLabel *etichetta(const QString &testo, QWidget *parent, const QString &nome = QString());

    void applicaDisegno(ContoCorrenteDati::Disegno disegno);

    // The category of the item the category list shows.
    CategoriaConto categoria() const;

    // Handlers.
    void inizioCambiato();
    void categoriaScelta();
    void periodo(int quale);
    void giorniPeriodo();
    void giorniLasciati();
    void importoLasciato(CasellaTesto *box);
    void numeriLasciati();
    void accordatoLasciato(bool daAcc);
    void commissioneCambiata(bool latoSpese);
    void commissioneLasciata(bool latoSpese);
    void spostaCommissione();
    void indebitamentoScelto();
    void formulaBancaItalia();
    void formulaGlobale();

    // Runs `calcolo` on the tab's data and writes the result back.
    template <typename F>
    void aggiorna(F &&calcolo);
    using Formula = CalcoloVrn::Messaggio (*)(ContoCorrenteDati &, const RateTable &, const QString &);
    void calcola(Formula formula);

    ContextHelp *help_;
    std::array<CasellaTesto *, NumeroCaselle> caselle_{};
    std::array<QWidget *, NumeroControlli> controlli_{};
    // The grid's boxes by [threshold][bracket][quarter], as nomeGriglia
    // names them.
    std::array<std::array<std::array<CasellaTesto *, 4>, 3>, 2> griglia_{};
    ContoCorrenteDati::Disegno disegno_ = ContoCorrenteDati::Disegno::BancaItalia;

    QRadioButton *Option1a = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    QRadioButton *Lira = nullptr;
    QRadioButton *euro = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command8 = nullptr;
    QToolButton *cmscop = nullptr;

    // The formula drawing.
    QBoxLayout *disegno = nullptr;
    QWidget *termineInteressi = nullptr;
    QWidget *termineSpese = nullptr;
    QWidget *spaziatore = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label22 = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label38 = nullptr;
    QWidget *Line3 = nullptr;
    QWidget *Line28 = nullptr;
    QWidget *Line22 = nullptr;
    QWidget *Line27 = nullptr;
};
