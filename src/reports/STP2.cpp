/*
 * Builds the stand-alone report window on the window-form editor, adding a "nuova maschera" button
 * before the close button. Loading puts the quarterly header in the list and then runs the base
 * load, and each new window is registered as a child window and loaded at once.
 */
#include "STP2.h"

#include "IconeReport.h"
#include "ReportEditor.h"
#include "ReportHeaders.h"
#include "widgets/ChildWindows.h"

#include <QListWidget>
#include <QToolButton>

STP2::STP2(QWidget *parent)
    : FinestraReport(ReportEditor::Sede::Finestra, QStringLiteral("STP2"), QStringLiteral("Anteprima stampa reporto dati"),
                     WidthTwips, HeightTwips, QStringLiteral("chiudi maschera"), parent)
{
    SSCommand11 = new QToolButton(this);
    SSCommand11->setObjectName(QStringLiteral("SSCommand11"));
    SSCommand11->setToolTip(QStringLiteral("nuova maschera"));
    SSCommand11->setIcon(IconeReport::icona(IconeReport::Tipo::Nuova));
    editor->aggiungiPulsante(SSCommand11);
    editor->aggiungiPulsante(SSCommand2);

    // The lambda captures nothing, so the new window gets no parent and no tie to the one whose
    // button was clicked.
    connect(SSCommand11, &QToolButton::clicked, this, [] { nuova(); });
}

void STP2::load()
{
    // The header goes in first, so that the list already holds it when the base load shows the
    // window.
    editor->List1->addItems(ReportHeaders::TestataTrimestre());
    FinestraReport::load();
}

STP2 *STP2::nuova()
{
    auto *w = new STP2;
    ChildWindows::adopt(w);
    w->load();
    return w;
}
