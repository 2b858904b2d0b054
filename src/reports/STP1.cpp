/*
 * Builds the summary preview on the preview-form editor. It adds the exit button to the editor's
 * row and exposes the editor's list, line box and four buttons under this window's own names.
 */
#include "STP1.h"

#include "ReportEditor.h"

STP1::STP1(QWidget *parent)
    : FinestraReport(ReportEditor::Sede::Anteprima, QStringLiteral("STP1"),
                     QStringLiteral("Anteprima stampa pagina prospetto tabellare"), WidthTwips, HeightTwips,
                     QStringLiteral(" Uscita "), parent)
{
    editor->aggiungiPulsante(SSCommand2);
    List1 = editor->List1;
    testo = editor->testo;
    Command3D1 = editor->pulsante(ReportEditor::InTesta);
    SSCommand1 = editor->pulsante(ReportEditor::SuSelezione);
    SSCommand3 = editor->pulsante(ReportEditor::InFondo);
    Stampa = editor->pulsante(ReportEditor::Stampa);
}
