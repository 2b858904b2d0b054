#pragma once

#include <QString>

// The printer as the program's print routines use it: a document of lines in
// a chosen font, started by the first line and ended by endDoc. The real one
// prints on the program-wide QPrinter that "Imposta stampante" configures;
// tests install a RecordingPrinter.
class LinePrinter
{
public:
    enum class Orientation { Portrait, Landscape };

    virtual ~LinePrinter() = default;

    // The orientation of this document (of the next one when none is open;
    // during a document, from its next page). A document that sets none
    // prints in the printer's own orientation, the one chosen in the printer
    // set-up, and no document changes that for the ones after it.
    virtual void setOrientation(Orientation orientation) = 0;
    // A point size of 0 sets no size: the printer's current one stays.
    virtual void setFont(const QString &name, double pointSize, bool bold) = 0;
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
