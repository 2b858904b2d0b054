#include "common/QtLinePrinter.h"
#include "common/RecordingPrinter.h"
#include "reports/ReportHeaders.h"
#include "reports/ReportPrinting.h"
#include "common/Testo.h"
#include "support/PrintedSheets.h"

#include <QtTest>

// The report print and the preview print into PDF files on A4 and Letter:
// each page the print counts is one sheet ending in its number, every line
// whole, no print smaller than 6 points, a long line continued without
// making the rest smaller, and the preview in its own font whatever print
// came before.
class TstReportSheets : public QObject
{
    Q_OBJECT
private slots:
    void reportPagesAreSheets_data();
    void reportPagesAreSheets();
    void longNoteKeepsTheSize_data();
    void longNoteKeepsTheSize();
    void notesLeaveTheSize_data();
    void notesLeaveTheSize();
    void previewAfterThePlan_data();
    void previewAfterThePlan();
    void previewWithALongLine_data();
    void previewWithALongLine();

private:
    static void columns();
    // Whether each sheet ends with its own page number (and the last with
    // the end of the print): gives what differs first, or an empty text.
    static QString sheetsEndWithTheirNumbers(const QString &pdf);
    // The size of the first word on the sheets that reads `word`, 0 if none.
    static double sizeOf(const QString &pdf, const QString &word);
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

QString TstReportSheets::sheetsEndWithTheirNumbers(const QString &pdf)
{
    const QList<PdfText::Sheet> sheets = PdfText::words(pdf);
    if (sheets.isEmpty())
        return QStringLiteral("no sheets");
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        QList<PdfText::Word> words = sheets.at(i).words;
        if (words.isEmpty())
            return QStringLiteral("sheet %1 is blank").arg(i + 1);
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
        if (bottom != expected)
            return QStringLiteral("sheet %1 ends in \"%2\"").arg(i + 1).arg(bottom.join(QLatin1Char(' ')));
    }
    return QString();
}

double TstReportSheets::sizeOf(const QString &pdf, const QString &word)
{
    for (const PdfText::Sheet &sheet : PdfText::words(pdf)) {
        for (const PdfText::Word &w : sheet.words) {
            if (w.text == word)
                return pointSize(w);
        }
    }
    return 0;
}

void TstReportSheets::reportPagesAreSheets_data()
{
    columns();
    // The report print is always across, whatever the printer's own
    // orientation; 45 lines a page fit its sheet, 60 only smaller, and 99,
    // 120 and 32767 not even in 6 points.
    for (const Paper &paper : papers()) {
        for (int l : {45, 60, 99, 120, 32767}) {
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

    const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
    QtLinePrinter printer;
    printToPdf(printer, pdf, paper, orientation);
    RecordedPrinter recorded(printer);
    QVERIFY2(ReportPrinting::stampaReport(lines, linesPerPage, recorded), qPrintable(printer.errorString()));
    const RecordingPrinter::Document &doc = recorded.record.documents.first();
    QVERIFY(doc.pages.size() > 1);

    const QString differ = pagesDifferFromSheets(doc, pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    const QString ends = sheetsEndWithTheirNumbers(pdf);
    QVERIFY2(ends.isEmpty(), qPrintable(ends));
    const QList<PdfText::Sheet> sheets = PdfText::words(pdf);
    QVERIFY(sheets.first().width > sheets.first().height);
    // No smaller than 6 points; in its own 8 where the pages fit.
    const double size = sizeOf(pdf, QStringLiteral("123.456,7"));
    QVERIFY2(size > 5.95 && size < 8.05, qPrintable(QString::number(size)));
    if (linesPerPage == 45)
        QVERIFY2(size > 7.95, qPrintable(QString::number(size)));
    // A page that holds fewer lines than a page's lines ends at the
    // sheet's end: no half-empty sheet before the last.
    for (qsizetype i = 0; i + 1 < sheets.size(); ++i) {
        const qsizetype listLines = doc.pages.at(i).size() - 3 - (i == 0 ? 4 : 0);
        if (listLines == linesPerPage - 2)
            continue;
        double lowest = 0;
        for (const PdfText::Word &w : sheets.at(i).words)
            lowest = qMax(lowest, w.yMax);
        QVERIFY2(lowest > sheets.at(i).height * 0.9,
                 qPrintable(QStringLiteral("sheet %1: %2 lines down to %3").arg(i + 1).arg(listLines).arg(lowest)));
    }
}

void TstReportSheets::longNoteKeepsTheSize_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("note");
    for (const Paper &paper : papers()) {
        for (int note : {201, 501, 800}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 printer, note of %2").arg(paper.name).arg(note)))
                << paper.size << paper.orientation << note;
        }
    }
}

// A report of 100 rows with one note far wider than the sheet prints in its
// own 8 points; the note continues on the next lines, whole.
void TstReportSheets::longNoteKeepsTheSize()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, note);
    PDF_TOOLS_OR_FAIL();
    QString text;
    for (int i = 1; text.size() < note; ++i)
        text += QStringLiteral("nota%1 ").arg(i);
    text = text.left(note - 4) + QStringLiteral("FINE");
    QStringList lines = rows(100);
    lines.insert(50, text);

    const QString pdf = dir_.filePath(QStringLiteral("nota.pdf"));
    QtLinePrinter printer;
    printToPdf(printer, pdf, paper, orientation);
    RecordedPrinter recorded(printer);
    QVERIFY2(ReportPrinting::stampaReport(lines, 45, recorded), qPrintable(printer.errorString()));
    const RecordingPrinter::Document &doc = recorded.record.documents.first();
    QCOMPARE(doc.pages.size(), 3);

    const QString differ = pagesDifferFromSheets(doc, pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    const QString ends = sheetsEndWithTheirNumbers(pdf);
    QVERIFY2(ends.isEmpty(), qPrintable(ends));
    const double size = sizeOf(pdf, QStringLiteral("123.456,7"));
    QVERIFY2(qAbs(size - 8) < 0.05, qPrintable(QString::number(size)));
}

void TstReportSheets::notesLeaveTheSize_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("rows");         // of the report, its header included
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<int>("at");           // where the notes go
    QTest::addColumn<QList<int>>("notes"); // their lengths
    for (const Paper &paper : papers()) {
        if (paper.size != QPageSize::A4)
            continue;
        const auto row = [&](const char *shape) {
            return &QTest::newRow(qPrintable(paper.name + QStringLiteral(" printer, ") + QLatin1String(shape)));
        };
        *row("100 rows, a note of 3,000") << paper.orientation << 100 << 45 << 50 << QList<int>{3000};
        *row("100 rows, a note of 10,000") << paper.orientation << 100 << 45 << 50 << QList<int>{10000};
        *row("100 rows, a note of 20,000") << paper.orientation << 100 << 45 << 50 << QList<int>{20000};
        *row("70 a page, a note of 800 on a full page") << paper.orientation << 100 << 70 << 40 << QList<int>{800};
        *row("header and one row, four notes of 300")
            << paper.orientation << 4 << 45 << 4 << QList<int>{300, 300, 300, 300};
    }
    // A line as long as a pasted file, as line 31.
    QTest::newRow("A4 across printer, line 31 of 1,000,000") << QPageLayout::Landscape << 100 << 45 << 30
                                                              << QList<int>{1000000};
}

// Notes typed in a report (or read from its file) leave the print in the
// size of the same report without them: a note continues on the following
// rows, broken after a blank, a page ends where its sheet is full (also
// between two rows of a note) with its own number at the sheet's foot, and
// no amount is split across rows.
void TstReportSheets::notesLeaveTheSize()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, rows);
    QFETCH(int, linesPerPage);
    QFETCH(int, at);
    QFETCH(QList<int>, notes);
    PDF_TOOLS_OR_FAIL();
    const QStringList plain = ::rows(rows);
    const QString alone = dir_.filePath(QStringLiteral("senza.pdf"));
    {
        QtLinePrinter printer;
        printToPdf(printer, alone, QPageSize::A4, orientation);
        QVERIFY2(ReportPrinting::stampaReport(plain, linesPerPage, printer), qPrintable(printer.errorString()));
    }
    const double size = sizeOf(alone, QStringLiteral("123.456,7"));
    QVERIFY(size > 5.95);

    const QString word = QStringLiteral("1.234.567,89");
    QStringList lines = plain;
    qsizetype amounts = 0;
    for (int length : notes) {
        QString note;
        note.reserve(length + 20);
        while (note.size() < length)
            note += QStringLiteral("saldo ") + word + QLatin1Char(' ');
        note = finoAllUltimoSegno(note).toString();
        amounts += note.count(word);
        lines.insert(at, note);
    }
    const QString pdf = dir_.filePath(QStringLiteral("note.pdf"));
    QtLinePrinter printer;
    printToPdf(printer, pdf, QPageSize::A4, orientation);
    RecordedPrinter recorded(printer);
    QVERIFY2(ReportPrinting::stampaReport(lines, linesPerPage, recorded), qPrintable(printer.errorString()));

    const QString differ = pagesDifferFromSheets(recorded.record.documents.first(), pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    const QString ends = sheetsEndWithTheirNumbers(pdf);
    QVERIFY2(ends.isEmpty(), qPrintable(ends));
    const double got = sizeOf(pdf, QStringLiteral("123.456,7"));
    QVERIFY2(qAbs(got - size) < 0.02, qPrintable(QStringLiteral("%1 alone, %2 with the notes").arg(size).arg(got)));

    // The notes read back row by row, with their blanks: every row of a
    // note after the first continues it after the blank it broke at, and
    // each sheet holds one page number, at its foot.
    QStringList read;
    const QStringList sheets = PdfText::sheets(pdf);
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        QCOMPARE(sheets.at(i).count(QStringLiteral("Pagina")), 1);
        for (const QString &line : sheets.at(i).split(QLatin1Char('\n'))) {
            const QString row = line.trimmed();
            if (row.startsWith(QLatin1String("saldo")) || row.startsWith(word))
                read << row;
        }
    }
    QString expected;
    const QString joined = read.join(QLatin1Char(' '));
    for (qsizetype i = 0; i < notes.size(); ++i)
        expected += (i ? QStringLiteral(" ") : QString()) + lines.at(at + i);
    QCOMPARE(joined.size(), expected.size());
    QVERIFY(joined == expected);
    QCOMPARE(joined.count(word), amounts);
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

void TstReportSheets::previewWithALongLine_data()
{
    columns();
    QTest::addColumn<int>("length");
    // 30 lines a page, and a few more for the line, fit every sheet in
    // the summary's own size.
    for (const Paper &paper : papers()) {
        for (int length : {201, 501}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, a line of %2").arg(paper.name).arg(length)))
                << paper.size << paper.orientation << 30 << length;
        }
    }
}

// A long line added to the summary continues on the next lines and leaves
// the print in the size it has without it.
void TstReportSheets::previewWithALongLine()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, linesPerPage);
    QFETCH(int, length);
    PDF_TOOLS_OR_FAIL();
    QtLinePrinter printer;
    const QString alone = dir_.filePath(QStringLiteral("riepilogo.pdf"));
    printToPdf(printer, alone, paper, orientation);
    QVERIFY2(ReportPrinting::stampaAnteprima(summary(), linesPerPage, printer), qPrintable(printer.errorString()));
    const double size = sizeOf(alone, QStringLiteral("11,656"));
    QVERIFY(size > 5.95);

    QStringList lines = summary();
    lines.insert(3, QString(length - 4, QLatin1Char('n')) + QStringLiteral("FINE"));
    const QString pdf = dir_.filePath(QStringLiteral("lunga.pdf"));
    printer.printer()->setOutputFileName(pdf);
    RecordedPrinter recorded(printer);
    QVERIFY2(ReportPrinting::stampaAnteprima(lines, linesPerPage, recorded), qPrintable(printer.errorString()));
    const QString differ = pagesDifferFromSheets(recorded.record.documents.first(), pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    const double got = sizeOf(pdf, QStringLiteral("11,656"));
    QVERIFY2(qAbs(got - size) < 0.02, qPrintable(QStringLiteral("%1 alone, %2 with the line").arg(size).arg(got)));
}

QTEST_MAIN(TstReportSheets)
#include "tst_reportsheets.moc"
