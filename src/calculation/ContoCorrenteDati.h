#pragma once

#include "CategoriaConto.h"

#include <QDate>
#include <QString>

#include <array>

// What the current-account tab shows, as the calculations see it: the text of
// every box (values live in the boxes as text, and a step that fails leaves a
// box at its previous text), the period dates, the category and the options,
// and the state of the formula drawing and of the commission's connector
// lines. The tab copies its controls into this, the calculations change it,
// and the tab writes it back.
struct ContoCorrenteDati
{
    // Statement figures and their sums.
    QString NumeriD = QStringLiteral("0");
    QString Giorni = QStringLiteral("0");
    QString IndMedio = QStringLiteral("0");
    QString intDare = QStringLiteral("0");
    QString ComMS = QStringLiteral("0");
    QString extrafido = QStringLiteral("0");
    QString totInt = QStringLiteral("0");
    QString ComMS2 = QStringLiteral("0");
    QString speseN = QStringLiteral("0");
    QString ASpese = QStringLiteral("0");
    QString tspe = QStringLiteral("0");
    QString SpeInt = QStringLiteral("0");

    // The formula drawing, the threshold and the excess, the credit amount.
    QString ga = QStringLiteral("36500");
    QString totint2 = QStringLiteral("0");
    QString indMed2 = QStringLiteral("0");
    QString TotalSpese = QStringLiteral("0");
    QString cento = QStringLiteral("100");
    QString fido = QStringLiteral("0");
    QString VrnTXT;
    QString soglia = QStringLiteral("0");
    QString Diff = QStringLiteral("0");
    QString Acc = QStringLiteral("0");

    // The decomposition of the rate.
    QString IntSc = QStringLiteral("0");
    QString ECCSC = QStringLiteral("0");
    QString CMSc = QStringLiteral("0");
    QString SpeseSc = QStringLiteral("0");
    QString OneriSc = QStringLiteral("0");
    QString VRN2 = QStringLiteral("0");
    QString TInt = QStringLiteral("0");
    QString TSpes = QStringLiteral("0");

    // The quarterly grid: TS[bracket][quarter] are the average rates,
    // TU[bracket][quarter] the thresholds; bracket 0, 1, 2 are the boxes
    // without suffix, with "b" and with "c", quarter 0 to 3 the four quarters.
    using Riga = std::array<QString, 4>;
    std::array<Riga, 3> TS{Riga{"0", "0", "0", "0"}, Riga{"0", "0", "0", "0"}, Riga{"0", "0", "0", "0"}};
    std::array<Riga, 3> TU{Riga{"0", "0", "0", "0"}, Riga{"0", "0", "0", "0"}, Riga{"0", "0", "0", "0"}};
    QString TSM = QStringLiteral("0");
    QString TUM = QStringLiteral("0");
    QString TSM2 = QStringLiteral("0");
    QString TUM2 = QStringLiteral("0");

    // Period, category and options.
    QDate dal;
    QDate al;
    CategoriaConto categoria = CategoriaConto::Nessuna;
    bool nuovaNorma = false;    // "nuova norma" selected, else "vecchia norma"
    bool lira = false;          // "Lire" selected
    bool euro = true;           // "Euro" selected
    bool indebitamentoMedio = false; // "indebitam. medio" selected as the credit line

    // The formula drawing shows the charges term and "V.R.N." after the Bank
    // of Italy formula, hides it and shows "T.A.E.G." after the global one.
    enum class Disegno { BancaItalia, Globale };
    Disegno disegno = Disegno::BancaItalia;

    // Connector lines of the commission component: to the interest side
    // (Line22) or to the charges side (Line27).
    bool Line22 = true;
    bool Line27 = false;

    // The name of a grid box: "TS" or "TU", the quarter digit and the
    // bracket's suffix ("", "b", "c").
    static QString nomeGriglia(bool soglia, int fascia, int trimestre);
};
