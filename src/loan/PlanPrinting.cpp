#include "PlanPrinting.h"

#include "AmortisationPlan.h"
#include "common/LinePrinter.h"

bool PlanPrinting::stampa(const QStringList &righe, LinePrinter &printer)
{
    const QString margine(5, QLatin1Char(' '));
    printer.setFont(QStringLiteral("Courier New"), 12, true);
    // Each page of 52 lines is one sheet, in a smaller size where it would
    // not fit the sheet in 12 points.
    printer.setCountedPages(true);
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
