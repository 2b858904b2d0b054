#pragma once

#include "FrequenzeRata.h"

#include <QString>
#include <QStringList>

// What the loan tab shows, as the loan's calculations see it: the text of
// every box (values live in the boxes as text), the chosen frequency and the
// lines of the plan. The tab copies its controls into this, the calculations
// change it, and the tab writes back what changed.
struct MutuoDati
{
    // The four quantities: three of them solve the fourth.
    QString txtImporto; // loan amount
    QString txtNumRate; // number of instalments
    QString txtTasso;   // annual nominal rate in percent
    QString txtRata;    // the instalment (plus the charge, after a plan)

    QString txtData;                     // disbursement date, "dd/mm/yyyy"
    QString SpesaUT = QStringLiteral("0"); // one-off initial charges
    QString SpesaM = QStringLiteral("0");  // charge added to every instalment
    Frequenza frequenza = Frequenza::Mensile;

    // Results.
    QString totmutuo; // amount plus interest
    QString TotIntM;  // total interest
    QString TSpese;   // total of the charges per instalment
    QString TxtTaeg;  // annual percentage rate
    QStringList LstPianoAmm;
};
