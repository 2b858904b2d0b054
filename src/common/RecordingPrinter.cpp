/*
 * Records each document given to the printer. start() opens a document on its first line or page
 * break and copies into it the settings made beforehand. endDoc() files it in documents unless
 * failing is set. Settings made while a document is open also go straight into current. endDoc
 * clears the orientation, counted pages and layout for the next document, while the font stays as
 * last set.
 */
#include "RecordingPrinter.h"

#include "Testo.h"

void RecordingPrinter::start()
{
    // printLine and newPage both call start, so only the first of them opens a document; later
    // calls keep its pages.
    if (open)
        return;
    open = true;
    current = Document();
    // A document that set no orientation of its own takes the printer's own.
    current.orientation = orientation_.value_or(own);
    current.countedPages = counted_;
    current.widest = widest_;
    current.pageLines = pageLines_;
    // A new document starts with one empty page, so pages.last() exists for as long as it is open.
    current.pages.append(Page());
}

void RecordingPrinter::setOrientation(Orientation orientation)
{
    orientation_ = orientation;
    if (open)
        current.orientation = orientation;
}

void RecordingPrinter::setFont(const QString &name, double pointSize, bool bold)
{
    font_ = name;
    size_ = pointSize;
    bold_ = bold;
}

void RecordingPrinter::setCountedPages(bool counted)
{
    counted_ = counted;
    if (open)
        current.countedPages = counted;
}

void RecordingPrinter::setLayout(const QString &widest, int pageLines)
{
    widest_ = widest;
    pageLines_ = pageLines;
    if (open) {
        current.widest = widest;
        current.pageLines = pageLines;
    }
}

bool RecordingPrinter::fitsSheet(const QStringList &lines)
{
    // With no row limit, any lines fit.
    if (sheetRows <= 0)
        return true;
    const auto rows = [&](const QString &text) {
        const qsizetype n = finoAllUltimoSegno(text).size();
        // Example: with sheetColumns 10, a 25-character line takes (25 + 9) / 10 = 3 rows. A line
        // of blanks only, or any line when sheetColumns is 0, takes 1.
        return sheetColumns > 0 && n > sheetColumns ? (n + sheetColumns - 1) / sheetColumns : qsizetype(1);
    };
    qsizetype used = 0;
    if (open) {
        // Lines already on the open document's last page use rows too, so the question is whether
        // the new lines fit what is left of that page.
        for (const Line &line : current.pages.last())
            used += rows(line.text);
    }
    for (const QString &line : lines)
        used += rows(line);
    return used <= sheetRows;
}

void RecordingPrinter::printLine(const QString &line)
{
    start();
    current.pages.last().append(Line{line, font_, size_, bold_});
}

void RecordingPrinter::newPage()
{
    start();
    current.pages.append(Page());
}

bool RecordingPrinter::endDoc()
{
    // The callback runs before the reset, so it still sees the open document and its settings.
    if (onEndDoc)
        onEndDoc();
    orientation_.reset();
    counted_ = false;
    widest_.clear();
    pageLines_ = 0;
    // With nothing printed, no document is recorded, but the result still reports failing.
    if (!open)
        return !failing_;
    open = false;
    // A failing printer closes the document without keeping it.
    if (failing_)
        return false;
    documents.append(current);
    return true;
}
