#pragma once

#include "LinePrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class QPrinter;

// The line printer on a real printer: one QPrinter for the whole program,
// configured by the printer set-up dialog and used by every later print. The
// QPrinter, which loads the system's print support, is made on first use (the
// printer set-up or the first print), not with the line printer. On
// a machine without printers the set-up dialog offers printing to a PDF
// file; a print started before any printer was chosen fails with a message
// that says so.
//
// A document is kept until endDoc(), which lays it out and sends it. Lines
// run down the printable area from its top; each page that the document
// breaks with newPage() starts a new sheet, and a line that does not fit on
// the sheet any more goes to a new sheet.
//
// The size: the whole document prints in the largest size of its fonts (each
// made smaller in the same proportion, none to less than SmallestPointSize)
// at which its ordinary lines fit the printable width and, where it counts
// its pages, each page fits the sheet's height. The ordinary lines are those
// at most a third wider than the width that three in four of the document's
// non-blank lines do not exceed (blanks at a line's end not counted): the
// rows of a table set the size of their print, while a note much longer
// than the rows around it does not make all of them small. A line wider
// than the printable width at the document's size (such a note, or a line
// too wide even at the smallest size) continues on the next lines, each
// continuation indented as far as the line itself; no character is cut. A
// page higher than the sheet even at the smallest size (one the document
// did not end in time, see fitsSheet) runs on to the next sheet. A failure
// anywhere in a document makes endDoc() return false.
//
// An orientation set for a document holds for that document only: endDoc()
// gives the QPrinter back the orientation it had, so that the printer set-up
// shows the user's choice and a print that sets none follows it.
class QtLinePrinter : public LinePrinter
{
public:
    // The smallest size a font is made to fit the sheet: still readable.
    static constexpr double SmallestPointSize = 6;

    QtLinePrinter();
    ~QtLinePrinter() override;

    // The program-wide printer: the one of the QtLinePrinter that lives now,
    // or nullptr when there is none (a program without the window layer).
    static QPrinter *sharedPrinter();
    // The QPrinter, made on the first call.
    QPrinter *printer();
    // Whether the QPrinter has been made.
    bool hasPrinter() const { return printer_ != nullptr; }

    // The installed family that stands for a font name of the print
    // routines: "Arial" and "Courier New" have metric-compatible stand-ins.
    static QString family(const QString &name);

    void setOrientation(Orientation orientation) override;
    // A point size of 0 keeps the size the printer has (10 before any font
    // was chosen).
    void setFont(const QString &name, double pointSize, bool bold) override;
    void setCountedPages(bool counted) override;
    bool fitsSheet(const QStringList &lines) override;
    void printLine(const QString &line) override;
    void newPage() override;
    bool endDoc() override;
    QString errorString() const override { return error_; }

private:
    struct Line
    {
        QString text;
        QFont font;
        bool ordinary = true; // sets the document's size (see above)
    };
    struct Page
    {
        std::optional<Orientation> orientation; // the document's own when the page began
        QList<Line> lines;
        // The height of its first `measured` lines at `measuredScale` on a
        // printable area `measuredWidth` wide (fitsSheet).
        qsizetype measured = 0;
        double measuredWidth = 0;
        double measuredScale = 0;
        double smallestHeight = 0;
    };

    const QFont &font();
    Page &page();
    QPageLayout::Orientation orientation(const Page &page, QPageLayout::Orientation own) const;
    // The printable area of a sheet in the given orientation, in device pixels.
    QRectF area(QPageLayout::Orientation orientation);
    // The measures of a font on the printer, kept for the document.
    const QFontMetricsF &metrics(const QFont &font);
    // The height a line takes with its font at scale on a printable area
    // `width` wide, its continuations included.
    double height(const Line &line, double scale, double width);
    // Marks the document's ordinary lines (see above).
    void markOrdinary();
    // How much the document overflows its sheets with its fonts at scale:
    // the largest of its widest ordinary line's width (of the lines whose
    // font can still get smaller) and, when it counts its pages, its highest
    // page's height, each to the printable area's (1 or less: it fits).
    double overflow(double scale, QPageLayout::Orientation own);
    // The scale of the document's fonts at which it fits (1 when it fits
    // as chosen).
    double fit(QPageLayout::Orientation own);
    bool print(double scale, QPageLayout::Orientation own);
    bool fail(const QString &why);

    std::unique_ptr<QPrinter> printer_;
    QList<Page> pages_;                      // the document being printed
    std::optional<Orientation> orientation_; // the document's own, if set
    bool counted_ = false;
    QFont font_; // Arial 10 until a font is chosen
    bool fontChosen_ = false;
    QString error_;
    std::map<QString, QFontMetricsF> metrics_; // by QFont::key()
};
