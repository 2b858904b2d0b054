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

// The report editor: the list of report lines with the boxes and buttons that
// insert, take out, put back and move lines, insert the two headers, empty
// the list, save and load report files and print the report.
//
// It lives on the "Report" tab of the calculation window and makes up the
// stand-alone report window; the two name some buttons differently, the
// tab writes help sentences into the calculation window's help box, and
// only the tab can put a line back before the first line was taken out.
class ReportEditor : public QWidget
{
    Q_OBJECT
public:
    enum class Sede { Scheda, Finestra };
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

    // The name of the button of a role in the tab or in the window.
    static QString nome(Sede sede, Ruolo ruolo);
    QToolButton *pulsante(Ruolo ruolo) const { return pulsanti_[ruolo]; }
    Sede sede() const { return sede_; }

    QListWidget *List1 = nullptr;
    CasellaRiga *testo = nullptr;
    QLineEdit *testo2 = nullptr; // hidden: the last line taken out
    QLineEdit *Nome = nullptr;

    QStringList righe() const;
    // Appends a line after the last one (the report row of a calculation).
    void accoda(const QString &riga);
    // The index of the highlighted line, -1 when none is.
    int indiceCorrente() const;

    // A button of the window that holds the editor, put after its own.
    void aggiungiPulsante(QToolButton *b);
    // In the window, the list takes the window's outer size less 100 twips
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
    void stampa();

private:
    void nessunaRigaCorrente();
    void abilitaSpostamenti(bool si);

    Sede sede_;
    std::array<QToolButton *, NumeroRuoli> pulsanti_{};
    QHBoxLayout *barra_ = nullptr;
    bool interno_ = false; // a change of the current line made here, not by the user
};
