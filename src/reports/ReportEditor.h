#pragma once

#include "CasellaRiga.h"

#include <QStringList>
#include <QWidget>

#include <array>

class ContextHelp;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The editor of a list of report lines: the list with the box and buttons
// that insert, take out, put back and move lines, insert the two headers,
// empty the list, save and load report files and print the list.
//
// It lives in three places:
// - the "Report" tab of the calculation window (`Scheda`), whose controls
//   write their help sentences into the calculation window's help box;
// - the stand-alone report window (`Finestra`), with other names for some
//   buttons and the put-back button disabled until a line is taken out;
// - the print preview of the calculation summary (`Anteprima`), which only
//   inserts typed lines, takes lines out and prints: it has no hidden box
//   for putting a line back, no report name, no move, header, clear or file
//   buttons; its own list font, label and print.
class ReportEditor : public QWidget
{
    Q_OBJECT
public:
    enum class Sede { Scheda, Finestra, Anteprima };
    enum Ruolo {
        Rimetti,     // put the line taken out back at the current line
        Giu,         // move the current line down
        Su,          // move the current line up
        InTesta,     // insert `testo` as the first line
        InFondo,     // append `testo`
        SuSelezione, // insert `testo` at the current line
        Testata,     // insert the quarterly header at the top
        Pulisci,     // empty the list and write the date header
        Salva,
        Carica,
        Stampa,
        NumeroRuoli
    };

    ReportEditor(Sede sede, ContextHelp *help, QWidget *parent = nullptr);

    // The name of the button of a role in a place; empty where the place has
    // no such button.
    static QString nome(Sede sede, Ruolo ruolo);
    // The button of a role; nullptr where the place has none.
    QToolButton *pulsante(Ruolo ruolo) const { return pulsanti_[ruolo]; }
    Sede sede() const { return sede_; }

    QListWidget *List1 = nullptr;
    CasellaRiga *testo = nullptr;
    QLineEdit *testo2 = nullptr; // hidden: the last line taken out; none in the preview
    QLineEdit *Nome = nullptr;   // none in the preview

    QStringList righe() const;
    // Replaces the lines of the list.
    void scrivi(const QStringList &righe);
    // Appends a line after the last one (the report row of a calculation).
    void accoda(const QString &riga);
    // The index of the highlighted line, -1 when none is.
    int indiceCorrente() const;

    // A button of the window that holds the editor, put after its own.
    void aggiungiPulsante(QToolButton *b);
    // In a window, the list takes the window's outer size less 100 twips
    // across and 1000 down; a size that cannot be applied is ignored.
    void seguiFinestra(QSize esterno);

    // The handlers of the buttons.
    void togliRiga(); // double click on a line
    void rimettiRiga();
    void sposta(bool giu);
    void inserisci(Ruolo dove);
    void inserisciTestata();
    void pulisci();
    void salva();
    void carica();
    // The report print, in the preview the preview print.
    void stampa();

private:
    void premi(Ruolo ruolo);
    // Whether a line the user brings in can be kept in a report file; when
    // not, a message says why and the line is not to enter the list.
    bool salvabile(const QString &riga);
    // Whether every line of the list can be kept in a report file as it
    // stands; when one cannot (a line "Fine" read from another program's
    // file, with lines after it, would end the report there), a message
    // names the first such line and why, and nothing is to be saved.
    bool righeSalvabili();
    void nessunaRigaCorrente();
    void abilitaSpostamenti(bool si);

    Sede sede_;
    std::array<QToolButton *, NumeroRuoli> pulsanti_{};
    QHBoxLayout *barra_ = nullptr;
    bool interno_ = false; // a change of the current line made here, not by the user
};
