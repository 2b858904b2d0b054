#include "common/QtLinePrinter.h"
#include "common/RecordingPrinter.h"
#include "reports/ReportHeaders.h"
#include "reports/ReportPrinting.h"
#include "support/PrintedSheets.h"

#include <QtTest>

// The report print and the preview print into PDF files on A4 and Letter:
// each page the print counts is one sheet, every line whole, and the preview
// prints in its own font whatever print came before.
class TstReportSheets : public QObject
{
    Q_OBJECT
private slots:
    void reportPagesAreSheets_data();
    void reportPagesAreSheets();
    void previewAfterThePlan_data();
    void previewAfterThePlan();

private:
    static void columns();
    QTemporaryDir dir_;
};

namespace {

// A summary of the Bank of Italy's formula as the calculation writes it; its
// widest line ends with the rate.
QStringList summary()
{
    const QString rule = QStringLiteral("   ") + QString(72, QLatin1Char('-'));
    return {QStringLiteral(" "),
            QStringLiteral("  RIEPILOGO ELEMENTI CALCOLO V.R.N."),
            QStringLiteral("  "),
            QStringLiteral("   Periodo: dal 01/01/2011  al: 31/03/2011"),
            QStringLiteral("  "),
            QStringLiteral("   Numeri debitori                3.650.000,00"),
            QStringLiteral("  "),
            QStringLiteral("   Indebitamento medio               40.555,56"),
            QStringLiteral(" "),
            QStringLiteral("   Totale Interessi                   1.000,00"),
            QStringLiteral(" "),
            QStringLiteral("   Commissioni Max scoperto             100,00"),
            QStringLiteral(" "),
            QStringLiteral("   Totale Spese                          65,60"),
            rule,
            QStringLiteral("   V.R.N.                               11,656"),
            rule,
            QStringLiteral("  "),
            QStringLiteral("   Formula calcolo V.R.N."),
            QStringLiteral("  "),
            QStringLiteral("  "),
            QStringLiteral("              36.500 x Totale interessi           Totale spese x 100"),
            QStringLiteral("   V.R.N. = ------------------------------  +  ------------------------"),
            QStringLiteral("                   numeri debitori                   accordato"),
            QStringLiteral("  "),
            QStringLiteral("  "),
            QStringLiteral("  "),
            QStringLiteral("  "),
            QStringLiteral("              36.500 x 1.000,00                6.560,00 x 100"),
            QStringLiteral("   V.R.N. = --------------------------  +  ---------------------- = 11,656"),
            QStringLiteral("                 3.650.000,00                       100.000,00"),
            QStringLiteral("  "),
            rule,
            QStringLiteral("  "),
            QStringLiteral("                    Tasso medio ufficiale del periodo:  10,470"),
            QStringLiteral("  "),
            QStringLiteral("                         V.R.N. calcolato nel periodo:  11,656"),
            QStringLiteral("  "),
            QStringLiteral("   Supero del VRN rispetto al Tasso medio del periodo:  1,186"),
            QStringLiteral("  "),
            rule,
            QStringLiteral("  "),
            QStringLiteral("  ")};
}

// Report rows of 139 characters, each ending with its number.
QStringList rows(int n)
{
    QStringList r = ReportHeaders::TestataTrimestre();
    for (int i = r.size() + 1; i <= n; ++i) {
        const QString end = QStringLiteral("fine%1").arg(i);
        r << QStringLiteral(" 01 11") + QString(133 - end.size(), QLatin1Char(' ')).replace(40, 9, "123.456,7")
                + end;
    }
    return r;
}

} // namespace

void TstReportSheets::columns()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("linesPerPage");
}

void TstReportSheets::reportPagesAreSheets_data()
{
    columns();
    // The report print is always across, whatever the printer's own
    // orientation; 45 lines a page fit its sheet, 60 and 99 do not.
    for (const Paper &paper : papers()) {
        for (int l : {45, 60, 99}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 printer, %2 lines").arg(paper.name).arg(l)))
                << paper.size << paper.orientation << l;
        }
    }
}

void TstReportSheets::reportPagesAreSheets()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, linesPerPage);
    PDF_TOOLS_OR_FAIL();
    const QStringList lines = rows(250);
    QCOMPARE(lines.at(249).size(), 139);

    RecordingPrinter recorded;
    QVERIFY(ReportPrinting::stampaReport(lines, linesPerPage, recorded));
    const RecordingPrinter::Document &doc = recorded.documents.first();
    QVERIFY(doc.pages.size() > 2);

    const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
    QtLinePrinter printer;
    printToPdf(printer, pdf, paper, orientation);
    QVERIFY2(ReportPrinting::stampaReport(lines, linesPerPage, printer), qPrintable(printer.errorString()));

    const QString differ = pagesDifferFromSheets(doc, pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    const QList<PdfText::Sheet> sheets = PdfText::words(pdf);
    QVERIFY(!sheets.isEmpty());
    QVERIFY(sheets.first().width > sheets.first().height);
    // The lowest line of each sheet is its page number (and, on the last,
    // the end of the print).
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        QList<PdfText::Word> words = sheets.at(i).words;
        QVERIFY(!words.isEmpty());
        double lowest = 0;
        for (const PdfText::Word &w : words)
            lowest = qMax(lowest, w.yMin);
        words.removeIf([&](const PdfText::Word &w) { return w.yMin < lowest - 1; });
        std::sort(words.begin(), words.end(),
                  [](const PdfText::Word &a, const PdfText::Word &b) { return a.xMin < b.xMin; });
        QStringList bottom;
        for (const PdfText::Word &w : words)
            bottom << w.text;
        QStringList expected{QStringLiteral("Pagina"), QString::number(i + 1)};
        if (i + 1 == sheets.size())
            expected << QStringLiteral(".....fine") << QStringLiteral("stampa");
        QCOMPARE(bottom, expected);
    }
}

void TstReportSheets::previewAfterThePlan_data()
{
    columns();
    QTest::addColumn<bool>("ownSize");
    // Across, 40 lines a page and the page rule (106 characters) fit the
    // sheet in the preview's 10 points; upright the rule does not, and 70
    // lines (the settings dialog's first value) fit no sheet.
    for (const Paper &paper : papers()) {
        for (int l : {40, 70}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 lines").arg(paper.name).arg(l)))
                << paper.size << paper.orientation << l << (l == 40 && paper.orientation == QPageLayout::Landscape);
        }
    }
}

// The preview printed after the amortisation plan (whose "Courier New" bold
// 12 it used to keep) prints in its own font, each page on a sheet, and
// shows the rate at the end of its widest line.
void TstReportSheets::previewAfterThePlan()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, linesPerPage);
    QFETCH(bool, ownSize);
    PDF_TOOLS_OR_FAIL();
    QStringList lines = summary();
    lines += summary();

    RecordingPrinter recorded;
    QVERIFY(ReportPrinting::stampaAnteprima(lines, linesPerPage, recorded));

    QtLinePrinter printer;
    printToPdf(printer, dir_.filePath(QStringLiteral("piano.pdf")), paper, orientation);
    printer.setFont(QStringLiteral("Courier New"), 12, true);
    printer.printLine(QStringLiteral("     N.   SCADENZA   Q.INTERESSI   Q.CAPITALE    SPESE   TOTALE RATA"));
    QVERIFY(printer.endDoc());
    const QString pdf = dir_.filePath(QStringLiteral("anteprima.pdf"));
    printer.printer()->setOutputFileName(pdf);
    QVERIFY2(ReportPrinting::stampaAnteprima(lines, linesPerPage, printer), qPrintable(printer.errorString()));

    const QString differ = pagesDifferFromSheets(recorded.documents.first(), pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QVERIFY(PdfText::text(pdf, 1).contains(QStringLiteral("= 11,656")));
    if (!ownSize)
        return;
    // "11,656" in "Courier New" 10: six characters of 6 points.
    const QList<PdfText::Sheet> sheets = PdfText::words(pdf);
    QVERIFY(!sheets.isEmpty());
    bool found = false;
    for (const PdfText::Word &w : sheets.first().words) {
        if (w.text == QStringLiteral("11,656")) {
            found = true;
            QVERIFY2(qAbs(w.xMax - w.xMin - 36) < 0.5, qPrintable(QString::number(w.xMax - w.xMin)));
        }
    }
    QVERIFY(found);
}

QTEST_MAIN(TstReportSheets)
#include "tst_reportsheets.moc"
