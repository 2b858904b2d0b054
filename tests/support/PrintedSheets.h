#pragma once

#include "PdfText.h"
#include "common/QtLinePrinter.h"
#include "common/RecordingPrinter.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>

// Fails the test when poppler-utils is missing.
#define PDF_TOOLS_OR_FAIL()                                                                                          \
    do {                                                                                                             \
        const QString missingTool = PdfText::pdfToolsMissing();                                                      \
        if (!missingTool.isEmpty())                                                                                  \
            QFAIL(qPrintable(missingTool));                                                                          \
    } while (false)

// The papers the prints are tried on: A4 and Letter, each upright and
// across.
struct Paper
{
    QString name; // "A4 upright", "Letter across"
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};

inline QList<Paper> papers()
{
    QList<Paper> all;
    for (const auto &[name, size] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
        all.append(Paper{QLatin1String(name) + QStringLiteral(" upright"), size, QPageLayout::Portrait});
        all.append(Paper{QLatin1String(name) + QStringLiteral(" across"), size, QPageLayout::Landscape});
    }
    return all;
}

// Makes a real line printer print into a PDF file on the paper.
inline void printToPdf(QtLinePrinter &printer, const QString &file, QPageSize::PageSizeId size,
                       QPageLayout::Orientation orientation)
{
    printer.printer()->setOutputFormat(QPrinter::PdfFormat);
    printer.printer()->setOutputFileName(file);
    printer.printer()->setPageSize(QPageSize(size));
    printer.printer()->setPageOrientation(orientation);
}

// A real line printer that also records what it is given: the record holds
// the document as the real printer got it, pages ended where the real sheet
// was full included.
class RecordedPrinter : public LinePrinter
{
public:
    explicit RecordedPrinter(QtLinePrinter &real) : real_(real) {}

    void setOrientation(Orientation orientation) override
    {
        real_.setOrientation(orientation);
        record.setOrientation(orientation);
    }
    void setFont(const QString &name, double pointSize, bool bold) override
    {
        real_.setFont(name, pointSize, bold);
        record.setFont(name, pointSize, bold);
    }
    void setCountedPages(bool counted) override
    {
        real_.setCountedPages(counted);
        record.setCountedPages(counted);
    }
    void setLayout(const QString &widest, int pageLines) override
    {
        real_.setLayout(widest, pageLines);
        record.setLayout(widest, pageLines);
    }
    QStringList rows(const QString &line) override { return real_.rows(line); }
    bool fitsSheet(const QStringList &lines) override { return real_.fitsSheet(lines); }
    void printLine(const QString &line) override
    {
        real_.printLine(line);
        record.printLine(line);
    }
    void newPage() override
    {
        real_.newPage();
        record.newPage();
    }
    bool endDoc() override
    {
        const bool recorded = record.endDoc();
        return real_.endDoc() && recorded;
    }
    QString errorString() const override { return real_.errorString(); }
    QString replacedFile() const override { return real_.replacedFile(); }

    RecordingPrinter record;

private:
    QtLinePrinter &real_;
};

// Whether a document that a recording printer kept came out of a real
// printer's PDF file one page a sheet, whole: the characters of each page
// (blanks aside), in their order, are those of its sheet, so no page ran on
// to another sheet and no character went beyond a sheet's edges or was
// lost, also where a line continues on the next ones. Gives what differs
// first, or an empty text when nothing does.
inline QString pagesDifferFromSheets(const RecordingPrinter::Document &document, const QString &pdf)
{
    static const QRegularExpression blank(QStringLiteral("\\s+"));
    const QString missing = PdfText::pdfToolsMissing();
    if (!missing.isEmpty())
        return missing;
    const QStringList sheets = PdfText::sheets(pdf);
    if (sheets.size() != document.pages.size())
        return QStringLiteral("%1 sheets for %2 pages").arg(sheets.size()).arg(document.pages.size());
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        QString expected;
        for (const RecordingPrinter::Line &line : document.pages.at(i))
            expected += QString(line.text).remove(blank);
        const QString got = QString(sheets.at(i)).remove(blank);
        if (got != expected) {
            qsizetype c = 0;
            while (c < got.size() && c < expected.size() && got.at(c) == expected.at(c))
                ++c;
            return QStringLiteral("sheet %1, character %2: \"%3\" where the page has \"%4\"")
                .arg(i + 1)
                .arg(c + 1)
                .arg(got.mid(c, 20), expected.mid(c, 20));
        }
    }
    return QString();
}

// The point size of a word of a fixed-pitch font ("Courier New" stand-in)
// on a sheet: its characters are 0.6 of the size wide.
inline double pointSize(const PdfText::Word &word)
{
    return word.text.isEmpty() ? 0 : (word.xMax - word.xMin) / (0.6 * word.text.size());
}
