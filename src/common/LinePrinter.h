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
    // one sheet, which it keeps by asking fitsSheet before each row. A
    // document that counts none (the default) runs on to a new sheet where
    // a sheet is full. Holds for this document only.
    virtual void setCountedPages(bool counted) = 0;
    // What sets the document's size: the widest line of its own layout in
    // the current font, and, where it counts its pages, the lines of its
    // fullest page in the current font after those already printed on the
    // current page (0: the height sets nothing). Given before the lines it
    // sizes. The rule this size follows, and what a document that gives
    // none prints in, is written once, in QtLinePrinter.h.
    virtual void setLayout(const QString &widest, int pageLines) = 0;
    // The rows a line prints on in the current font at the document's size:
    // the line itself where it fits the sheet's width, else the pieces it
    // continues on. A document that counts its pages prints these one by
    // one, so that its page may end between two of them.
    virtual QStringList rows(const QString &line) = 0;
    // Whether the current page, with these lines after what it holds (in
    // the current font), still fits one sheet at the document's size, a
    // line that continues counted as the rows it takes. Always true where
    // the printer knows no sheet.
    virtual bool fitsSheet(const QStringList &lines) = 0;
    virtual void printLine(const QString &line) = 0;
    virtual void newPage() = 0;
    // Ends the document and sends it; false when the printer failed at any
    // point since the document started (errorString says why).
    virtual bool endDoc() = 0;
    virtual QString errorString() const = 0;
    // The existing file the next document would replace (a print into a
    // PDF file that is already there); empty for a printer or a new file.
    virtual QString replacedFile() const = 0;

    static LinePrinter &instance();
    // Replaces the printer (tests); nullptr puts the real one back. The
    // caller keeps ownership.
    static void install(LinePrinter *printer);
    // The real printer, set by the window layer at start-up.
    static void setDefault(LinePrinter *printer);
};
