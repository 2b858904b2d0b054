#include "LinePrinter.h"

#include "RecordingPrinter.h"

namespace {
LinePrinter *installed = nullptr;
LinePrinter *real = nullptr;
} // namespace

LinePrinter &LinePrinter::instance()
{
    if (installed)
        return *installed;
    if (real)
        return *real;
    // No printer set up (a program without the window layer): print nowhere.
    static RecordingPrinter nowhere;
    return nowhere;
}

void LinePrinter::install(LinePrinter *printer)
{
    installed = printer;
}

void LinePrinter::setDefault(LinePrinter *printer)
{
    real = printer;
}
