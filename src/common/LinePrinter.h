#pragma once

#include <QString>
#include <QStringList>

// The printer as the program's print routines use it: a document of lines in
// a chosen font, started by the first line and ended by endDoc. The real one
// prints on the program-wide QPrinter that "Imposta stampante" configures;
// tests install a RecordingPrinter.
class LinePrinter
{
public:
    enum class Orientation { Portrait, Landscape };

    // The font a printer has before any print chose one: "Arial" 10.
    static constexpr const char *DefaultFontName = "Arial";
    static constexpr double DefaultPointSize = 10;

    virtual ~LinePrinter() = default;

    // The orientation of this document (of the next one when none is open;
    // during a document, from its next page). A document that sets none
    // prints in the printer's own orientation, the one chosen in the printer
    // set-up, and no document changes that for the ones after it.
    virtual void setOrientation(Orientation orientation) = 0;
    // A point size of 0 sets no size: the printer's current one stays.
    virtual void setFont(const QString &name, double pointSize, bool bold) = 0;
    // Whether this document counts its pages: it breaks them itself with
    // newPage() after a set number of lines, and each page it counts must be
    // one sheet. The printer then prints the whole document in a smaller size
    // of its fonts where a page would not fit the sheet in theirs, to no less
    // than 6 points; a document whose pages do not fit a sheet even then
    // breaks them earlier (see fitsSheet). A document that counts none (the
    // default) runs on to a new sheet where a sheet is full. Either way a
    // line wider than the sheet continues on the next lines: where the
    // document's ordinary lines are too wide (a table wider than the sheet)
    // the whole document prints smaller, to no less than 6 points; a line
    // much wider than the others (a long note) does not make it smaller.
    // Holds for this document only; the fonts chosen stay as they were
    // chosen.
    virtual void setCountedPages(bool counted) = 0;
    // Whether the current page, with these lines after what it holds (in
    // the current font), still fits one sheet with the current font at the
    // smallest size (and the page's other fonts in proportion to it), a
    // line that continues counted as the lines it takes. A document that
    // counts its pages asks it before a line, to end the page early where
    // the sheet is full. Always true where the printer knows no sheet.
    virtual bool fitsSheet(const QStringList &lines) = 0;
    virtual void printLine(const QString &line) = 0;
    virtual void newPage() = 0;
    // Ends the document and sends it; false when the printer failed at any
    // point since the document started (errorString says why).
    virtual bool endDoc() = 0;
    virtual QString errorString() const = 0;

    static LinePrinter &instance();
    // Replaces the printer (tests); nullptr puts the real one back. The
    // caller keeps ownership.
    static void install(LinePrinter *printer);
    // The real printer, set by the window layer at start-up.
    static void setDefault(LinePrinter *printer);
};
