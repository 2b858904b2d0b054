#pragma once

#include <QStringList>

class LinePrinter;

// The amortisation plan on paper: "Courier New" bold 12, each line with a
// margin of five blanks, 52 lines on the first page and, on every further
// page, a blank line and the plan's column header and dashes before the
// next 49 lines; a further page starts only for a line still to print. Each
// page is one sheet. What sets the size: the plan's own columns (its column
// header and dashes, the widest) and its 52 lines a page
// (LinePrinter::setLayout; the rule is in QtLinePrinter.h). The plan numbers
// no pages.
class PlanPrinting
{
public:
    static constexpr int RighePerPagina = 52;

    // Prints the lines and ends the document; false when the printer failed
    // (its errorString says why).
    static bool stampa(const QStringList &righe, LinePrinter &printer);
};
