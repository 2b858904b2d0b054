#pragma once

#include <QString>

class LinePrinter;
class QWidget;

// Before a print that would replace an existing file (the print into a PDF
// file chosen with "Imposta stampante"): asks whether to replace it, naming
// the file and what is to be printed ("il report", "il riepilogo", "il
// piano d'ammortamento"). "Sì" lets the print go on; "No" says that nothing
// was printed. True when the print may go on, as always on a printer or
// into a new file.
bool stampaSulFile(QWidget *parent, const LinePrinter &printer, const QString &stampato);
