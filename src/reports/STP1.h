#pragma once

#include "FinestraReport.h"

class CasellaRiga;
class QListWidget;
class QToolButton;

// The print preview of the calculation summary, "Anteprima stampa pagina
// prospetto tabellare": the summary's lines in the report editor of the
// preview, where the user may add lines or take them out, and print them.
class STP1 : public FinestraReport
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 10050;
    static constexpr int HeightTwips = 5295;

    explicit STP1(QWidget *parent = nullptr);

    // The editor's controls under their names in this window; `SSCommand2`
    // (" Uscita ") closes it.
    QListWidget *List1 = nullptr;
    CasellaRiga *testo = nullptr;
    QToolButton *Command3D1 = nullptr; // insert at the top
    QToolButton *SSCommand1 = nullptr; // insert at the current line
    QToolButton *SSCommand3 = nullptr; // append
    QToolButton *Stampa = nullptr;
};
