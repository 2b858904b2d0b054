#pragma once

#include "AmortisationPlan.h"
#include "MutuoDati.h"

#include <QWidget>

#include <array>

class ContextHelp;
class QDate;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The "Mutuo" tab of the calculation window: a loan repaid in equal
// instalments at a fixed nominal rate. Three of amount, number of
// instalments, rate and instalment solve the fourth; the tab then shows the
// amortisation plan with its totals, prints it, and shows the annual
// percentage rate. Amounts are in euro, rounded to cents.
//
// The boxes hold the values as text. A press copies the tab into a
// MutuoDati, lets SoluzioneMutuo solve it and writes it back; the tab itself
// keeps to keys, focus, leaving, messages and printing.
class MutuoTab : public QWidget
{
    Q_OBJECT
public:
    explicit MutuoTab(ContextHelp *help, QWidget *parent = nullptr);

    // The tab's part of the calculation window's load: the disbursement
    // date becomes `oggi`.
    void carica(const QDate &oggi);

    QLineEdit *txtImporto = nullptr; // loan amount
    QLineEdit *txtData = nullptr;    // disbursement date, "dd/mm/yyyy"
    QLineEdit *anniX = nullptr;      // years, only to suggest the count
    QLineEdit *txtNumRate = nullptr; // number of instalments
    QLineEdit *txtTasso = nullptr;   // annual nominal rate in percent
    QLineEdit *SpesaUT = nullptr;    // one-off initial charges
    QLineEdit *SpesaM = nullptr;     // charge added to every instalment
    QLineEdit *totmutuo = nullptr;   // amount plus interest
    QLineEdit *TotIntM = nullptr;    // total interest
    QLineEdit *TSpese = nullptr;     // total of the charges per instalment
    QLineEdit *txtRata = nullptr;    // the instalment (plus the charge, after a plan)
    QLineEdit *TxtTaeg = nullptr;    // annual percentage rate
    QListWidget *LstPianoAmm = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 6> Option1{}; // "Mensile" ... "Annuale"
    QPushButton *CmdCalcola = nullptr;       // "Conferma"
    QPushButton *cmdStampa = nullptr;        // "Stampa"

    // Solves the loan for the missing quantity, builds the plan, then
    // computes the annual percentage rate, or empties it after a message
    // (the Click of "Conferma").
    void CmdCalcola_Click();
    // Prints the plan (the Click of "Stampa").
    void StampaPiano();
    // Writes the annual percentage rate into TxtTaeg (empty when none).
    void CalcolaTaeg();

    // The tab as the loan's calculations see it, and back: only the boxes
    // whose text changed are written.
    MutuoDati dati() const;
    void mostra(const MutuoDati &d);

    // Selects the whole text of a box and gives it the focus.
    void SelTesto(QLineEdit *testo);
    // White background for a box that is left.
    void LostFocus(QLineEdit *txt);

signals:
    // A key or a piece of text refused by the amount filter sounded the
    // system beep.
    void bip();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void costruisci();
    void aggiungiAiuto();
    void impostaOrdineTab();
    bool tastoPremuto(QObject *watched, QKeyEvent *key);
    bool oltreIlLimite(QObject *watched, const QKeyEvent *key) const;
    void lasciato(QObject *watched);
    void formattaImporto(QLineEdit *box);
    void suggerisciRate();
    void aggiornaFuoco();
    Frequenza frequenzaScelta() const;
    QStringList righePiano() const;
    void suona();

    ContextHelp *help_;

    // The working values of the loan, kept from one press to the next.
    AmortisationPlan::Valori valori_;
};
