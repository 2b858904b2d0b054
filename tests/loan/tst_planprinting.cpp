#include "common/QtLinePrinter.h"
#include "common/RecordingPrinter.h"
#include "common/Testo.h"
#include "loan/AmortisationPlan.h"
#include "loan/PlanPrinting.h"
#include "support/PrintedSheets.h"

#include <QtTest>

// The amortisation plan printed into PDF files on A4 and Letter, upright
// and across: each page the print counts is one sheet, every line whole.
class TstPlanPrinting : public QObject
{
    Q_OBJECT
private slots:
    void pagesAreSheets_data();
    void pagesAreSheets();
    void countsItsPages();
    void columnsSetTheSize();

private:
    static QStringList plan(int instalments);
    QTemporaryDir dir_;
};

QStringList TstPlanPrinting::plan(int instalments)
{
    AmortisationPlan::Caselle c;
    c.importo = QStringLiteral("100.000");
    c.numRate = QString::number(instalments);
    c.tasso = QStringLiteral("5");
    c.data = QStringLiteral("15/03/2011");
    c.spesaUT = QStringLiteral("0");
    c.spesaM = QStringLiteral("0");
    AmortisationPlan::Valori v;
    return AmortisationPlan::PianoAmm(c, 1, 12, v).righe;
}

void TstPlanPrinting::pagesAreSheets_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("instalments");
    QTest::addColumn<int>("sheets");
    for (const Paper &paper : papers()) {
        // 251 lines: 52 on the first page, 49 on each of five more.
        QTest::newRow(qPrintable(paper.name + QStringLiteral(", 240 instalments")))
            << paper.size << paper.orientation << 240 << 6;
        // 52 lines: one full page, and no sheet with the header alone.
        QTest::newRow(qPrintable(paper.name + QStringLiteral(", 41 instalments")))
            << paper.size << paper.orientation << 41 << 1;
        // 53 lines: the 53rd on a second page, after the header.
        QTest::newRow(qPrintable(paper.name + QStringLiteral(", 42 instalments")))
            << paper.size << paper.orientation << 42 << 2;
    }
}

void TstPlanPrinting::pagesAreSheets()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, instalments);
    QFETCH(int, sheets);
    PDF_TOOLS_OR_FAIL();
    const QStringList lines = plan(instalments);
    QCOMPARE(lines.size(), 11 + instalments);

    RecordingPrinter recorded;
    QVERIFY(PlanPrinting::stampa(lines, recorded));
    QCOMPARE(recorded.documents.first().pages.size(), sheets);

    const QString pdf = dir_.filePath(QStringLiteral("piano.pdf"));
    QtLinePrinter printer;
    printToPdf(printer, pdf, paper, orientation);
    QVERIFY2(PlanPrinting::stampa(lines, printer), qPrintable(printer.errorString()));

    QCOMPARE(PdfText::pages(pdf), sheets);
    const QString differ = pagesDifferFromSheets(recorded.documents.first(), pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // The widest line, the column header, ends on the sheet, in no less
    // than 6 points.
    QVERIFY(PdfText::text(pdf, 1).contains(QStringLiteral("DEB.RESIDUO")));
    const QList<PdfText::Sheet> words = PdfText::words(pdf);
    for (const PdfText::Sheet &sheet : words) {
        QVERIFY(!sheet.words.isEmpty());
        const double size = pointSize(sheet.words.first());
        QVERIFY2(size > 5.95 && size < 12.05, qPrintable(QString::number(size)));
    }
}

// The plan counts its pages whatever its length, in the plan's own font.
void TstPlanPrinting::countsItsPages()
{
    RecordingPrinter recorded;
    recorded.setFont(QStringLiteral("Arial"), 8, false);
    QVERIFY(PlanPrinting::stampa(plan(4), recorded));
    const RecordingPrinter::Document &doc = recorded.documents.first();
    QVERIFY(doc.countedPages);
    for (const RecordingPrinter::Line &line : doc.pages.first()) {
        QCOMPARE(line.font, QStringLiteral("Courier New"));
        QCOMPARE(line.size, 12.0);
        QVERIFY(line.bold);
    }
}

// The plan's own columns (its column header and dashes, the widest of its
// lines) and its 52 lines a page set the size of its print.
void TstPlanPrinting::columnsSetTheSize()
{
    const QStringList lines = plan(60);
    RecordingPrinter printer;
    QVERIFY(PlanPrinting::stampa(lines, printer));
    const RecordingPrinter::Document &doc = printer.documents.first();
    const QString margin(5, QLatin1Char(' '));
    QCOMPARE(doc.widest, margin + lines.at(AmortisationPlan::LineaTrattini));
    QCOMPARE(doc.pageLines, PlanPrinting::RighePerPagina);
    for (const RecordingPrinter::Page &page : doc.pages) {
        for (const RecordingPrinter::Line &line : page)
            QVERIFY(finoAllUltimoSegno(line.text).size() <= finoAllUltimoSegno(doc.widest).size());
    }
}

QTEST_MAIN(TstPlanPrinting)
#include "tst_planprinting.moc"
