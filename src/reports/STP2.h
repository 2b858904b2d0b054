#pragma once

#include "FinestraReport.h"

class QToolButton;

// The stand-alone report window, "Anteprima stampa reporto dati": the report
// editor outside the calculation window, with a button that closes it and
// one that opens a further, independent window of its own kind.
class STP2 : public FinestraReport
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 14925;
    static constexpr int HeightTwips = 5055;

    explicit STP2(QWidget *parent = nullptr);

    // Writes the quarterly header into the empty list and shows the window.
    void load();
    // "nuova maschera": a new window that nothing but itself holds.
    static STP2 *nuova();

    // `SSCommand2`: "chiudi maschera".
    QToolButton *SSCommand11 = nullptr; // "nuova maschera"
};
