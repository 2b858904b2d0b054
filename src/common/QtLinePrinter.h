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
// A document is kept until endDoc(), which sends it. Lines run down the
// printable area from its top; each page that the document breaks with
// newPage() starts a new sheet, and a row that does not fit on the sheet
// any more goes to a new sheet.
//
// The size of a print. The whole document prints in one size of its fonts,
// each made smaller in the same proportion, and it is set by the document's
// own layout alone, as setLayout gives it: the fonts as chosen where the
// layout fits them, else the largest smaller size of the layout's font, in
// steps of SizeStep points down to SmallestPointSize, at which the widest
// line of the layout fits the printable width and, where a page's lines are
// given, the lines already on the page and that many more, one row each,
// fit the printable height; SmallestPointSize where even that does not fit.
// No font is made smaller than SmallestPointSize (one chosen smaller keeps
// its own size). A document that gives no layout prints in its fonts as
// chosen. Nothing else sets the size: no line printed, however long, and no
// number of long lines.
//
// Long lines. A line wider than the printable width at that size, typed by
// the user or read from a file, continues on the following rows at the same
// size, whatever its length: a row ends after the last blank that fits, and
// inside a word only where the word is longer than a row; each further row
// starts with the line's own leading blanks (where those take no more than
// half the width), under its start. No character is cut.
//
// Pages and sheets. A document that counts its pages prints each on one
// sheet by asking fitsSheet, at the size above, before each row it prints
// (rows() gives them), and ends a page where its sheet is full, also between
// two rows of one line. A page that is still higher than its sheet (one the
// document did not end in time, or a document that counts no pages) runs on
// to the next sheet. A failure anywhere in a document makes endDoc() return
// false.
//
// An orientation set for a document holds for that document only: endDoc()
// gives the QPrinter back the orientation it had, so that the printer set-up
// shows the user's choice and a print that sets none follows it.
class QtLinePrinter : public LinePrinter
{
public:
    // The smallest size a font is made to fit the sheet: still readable.
    static constexpr double SmallestPointSize = 6;
    // The step of the size search: finer than a printer shows.
    static constexpr double SizeStep = 0.05;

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
    void setLayout(const QString &widest, int pageLines) override;
    QStringList rows(const QString &line) override;
    bool fitsSheet(const QStringList &lines) override;
    void printLine(const QString &line) override;
    void newPage() override;
    bool endDoc() override;
    QString errorString() const override { return error_; }
    QString replacedFile() const override;

private:
    struct Line
    {
        QString text;
        QFont font;     // as chosen
        qsizetype rows = 0; // at the document's size; 0 until measured
    };
    struct Page
    {
        std::optional<Orientation> orientation; // the document's own when the page began
        QList<Line> lines;
        // The height of its first `measured` lines at the document's size.
        qsizetype measured = 0;
        double height = 0;
    };

    const QFont &font();
    Page &page();
    QPageLayout::Orientation orientation(const Page &page, QPageLayout::Orientation own) const;
    // The orientation the current page prints in.
    QPageLayout::Orientation current();
    // The printable area of a sheet in the given orientation, in device pixels.
    QRectF area(QPageLayout::Orientation orientation);
    // The measures of a font on the printer, kept for the document.
    const QFontMetricsF &metrics(const QFont &font);
    // A font of the document at its size.
    QFont sized(const QFont &font) const;
    // The rows of a text in a font (as chosen) on a printable area `width`
    // wide, at the document's size.
    QStringList wrap(const QString &text, const QFont &font, double width);
    // How many rows a line takes at the document's size.
    qsizetype rowCount(const QString &text, const QFont &font, double width);
    bool print(QPageLayout::Orientation own);
    bool fail(const QString &why);

    std::unique_ptr<QPrinter> printer_;
    QList<Page> pages_;                      // the document being printed
    std::optional<Orientation> orientation_; // the document's own, if set
    double scale_ = 1; // of the fonts as chosen, set by setLayout
    QFont font_;       // Arial 10 until a font is chosen
    bool fontChosen_ = false;
    QString error_;
    std::map<QString, QFontMetricsF> metrics_; // by QFont::key()
    // The rows rows() gave last and the next of them to print: printed in
    // that order, each is one row without measuring it again.
    QStringList given_;
    qsizetype nextGiven_ = 0;
};
