#include "PlanPrinting.h"

#include "AmortisationPlan.h"
#include "common/LinePrinter.h"
#include "common/Testo.h"

bool PlanPrinting::stampa(const QStringList &righe, LinePrinter &printer)
{
    const QString margine(5, QLatin1Char(' '));
    printer.setFont(QStringLiteral("Courier New"), 12, true);
    // Each page of 52 lines is one sheet: the plan's own columns (its
    // column header and dashes the widest) and its 52 lines a page set the
    // size.
    printer.setCountedPages(true);
    QString larga;
    for (const int linea : {AmortisationPlan::LineaIntestazione, AmortisationPlan::LineaTrattini}) {
        const QString riga = margine + righe.value(linea);
        if (finoAllUltimoSegno(riga).size() > finoAllUltimoSegno(larga).size())
            larga = riga;
    }
    printer.setLayout(larga, RighePerPagina);
    int contatore = 0;
    for (const QString &riga : righe) {
        // A new page only for a line still to print: no sheet holds the
        // header alone.
        if (contatore == RighePerPagina) {
            printer.newPage();
            printer.printLine(margine + QLatin1Char(' '));
            printer.printLine(margine + righe.value(AmortisationPlan::LineaIntestazione));
            printer.printLine(margine + righe.value(AmortisationPlan::LineaTrattini));
            contatore = 3;
        }
        printer.printLine(margine + riga);
        ++contatore;
    }
    return printer.endDoc();
}
