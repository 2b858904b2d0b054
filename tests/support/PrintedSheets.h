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

// Whether a document that a recording printer kept came out of a real
// printer's PDF file one page a sheet, whole: the words of each page, in
// their order, are the words of its sheet, so no page ran on to another
// sheet and no character went beyond a sheet's edges. Gives what differs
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
        QStringList expected;
        for (const RecordingPrinter::Line &line : document.pages.at(i))
            expected += line.text.split(blank, Qt::SkipEmptyParts);
        const QStringList got = sheets.at(i).split(blank, Qt::SkipEmptyParts);
        for (qsizetype w = 0; w < qMax(expected.size(), got.size()); ++w) {
            if (expected.value(w) != got.value(w)) {
                return QStringLiteral("sheet %1, word %2: \"%3\" where the page has \"%4\"")
                    .arg(i + 1)
                    .arg(w + 1)
                    .arg(got.value(w), expected.value(w));
            }
        }
    }
    return QString();
}
