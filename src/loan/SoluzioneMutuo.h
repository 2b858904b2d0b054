#pragma once

#include "AmortisationPlan.h"
#include "MutuoDati.h"

#include <QDate>
#include <QString>

#include <optional>

// The loan tab's press of "Conferma" on its data: which of the four
// quantities is unknown, the checks of the boxes a formula reads, the
// formula, the plan with its totals, and the annual percentage rate. Every
// result is a text of MutuoDati or a message to show.
class SoluzioneMutuo
{
public:
    // The four quantities, in the order in which the messages name them.
    enum class Quantita { Importo, NumeroRate, Tasso, Rata };

    // A box counts as filled whenever its text is not empty, blanks too.
    static bool presente(const MutuoDati &d, Quantita q);

    // The quantity a press computes: the one left empty, or the instalment
    // (again) when all four are filled; nothing when fewer than three are.
    static std::optional<Quantita> incognita(const MutuoDati &d);

    // With fewer than three quantities filled, the message that asks for
    // the missing ones; otherwise an empty text.
    static QString datiMancanti(const MutuoDati &d);

    struct Esito
    {
        QString messaggio;          // to show, empty for none
        bool dataNonValida = false; // no plan for want of a date: the focus goes to the date box

        // Whether the press goes on to the annual percentage rate: not when
        // it ended in a message.
        bool calcolaTaeg() const { return messaggio.isEmpty(); }
    };

    // The press up to the annual percentage rate: an empty date becomes
    // `oggi`, the plan is emptied, and the unknown quantity is computed and
    // written with the plan and its totals. A message leaves the plan, its
    // totals and the annual percentage rate empty, and the instalment box as
    // it was before the press. While the instalment box shows the sum the
    // last plan wrote, a solve reads the instalment without the charge per
    // instalment that plan added to it. `valori` are the working values of
    // the loan, kept from one press to the next.
    static Esito Conferma(MutuoDati &d, AmortisationPlan::Valori &valori, const QDate &oggi);

    // The annual percentage rate of the boxes into TxtTaeg, empty for none.
    static void CalcolaTaeg(MutuoDati &d);

    // What the count suggestion does to the count box.
    struct SuggerimentoRate
    {
        enum class Azione {
            Lascia, // the count stays as it is
            Svuota, // the box is emptied
            Scrivi, // the box receives `numero`
        };
        Azione azione = Azione::Lascia;
        QString numero; // plain digits, with Scrivi only
    };

    // The count suggested from the years box and the frequency: the leading
    // number of the years ("2,5" reads 2, "2.5" reads 2.5) times the
    // instalments a year, rounded half to even. Years that read 0 (an empty
    // box too) suggest nothing: the count stays as it is. A product beyond a
    // 16-bit count empties the box.
    static SuggerimentoRate numeroRateSuggerito(const QString &anni, Frequenza frequenza);
};
