/*
 * Drives ReportPrinting's report print and preview print into a RecordingPrinter, then checks each
 * recorded document line by line for text, font, size and bold. The helpers pin the fixed blocks
 * the cases share: the report's title block at the top of page one, the rule, blank and number
 * that end each page, and the bold rule, blank and end-of-print line that close the last page. The
 * cases trace how a lines-a-page value L becomes L - 2 list lines a page. They also cover which
 * values of L turn page breaking off and how a sheet's rows cut pages short. A failing printer is
 * checked too: it leaves no document at all.
 */
#include "common/RecordingPrinter.h"
#include "reports/ReportHeaders.h"
#include "reports/ReportPrinting.h"

#include <QtTest>

// The report print and the preview print, line by line through the
// recording printer.
class TstReportPrinting : public QObject
{
    Q_OBJECT
private slots:
    void fixedTexts();
    void hundredLinesOnPagesOf45();
    void noPageBreaks_data();
    void noPageBreaks();
    void twoLinesAPageBreaksAtOnce();
    void threeLinesAPage();
    void emptyList();
    void bold_data();
    void bold();
    void previewPrint();
    void previewTakesItsOwnFont();
    void countedPages_data();
    void countedPages();
    void ownLayoutSetsTheSize_data();
    void ownLayoutSetsTheSize();
    void pagesEndWhereTheSheetIsFull_data();
    void pagesEndWhereTheSheetIsFull();
    void failingPrinter();

private:
    using Line = RecordingPrinter::Line;
    // Gives "riga 1" to "riga n"; for n of 0 or less the loop never runs and the list is empty.
    static QStringList numbered(int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("riga %1").arg(i);
        return l;
    }
    static QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
    static void checkTitleBlock(const RecordingPrinter::Page &page);
    static void checkLine(const Line &line, const QString &text, const QString &font, double size, bool bold)
    {
        QCOMPARE(line.text, text);
        QCOMPARE(line.font, font);
        QCOMPARE(line.size, size);
        QCOMPARE(line.bold, bold);
    }
    static void checkPageEnd(const RecordingPrinter::Page &page, int number);
    static void checkClosing(const RecordingPrinter::Page &page, int number);
};

void TstReportPrinting::fixedTexts()
{
    // The title is 37 blanks and a 34-character text ending in a blank, 71 in all; both rules
    // follow an 11-blank margin, and the closing rule is one dash shorter than the page rule.
    QCOMPARE(ReportPrinting::titolo(), blanks(37) + "Elenco dei valori di VRN rilevati ");
    QCOMPARE(ReportPrinting::titolo().size(), 71);
    QCOMPARE(ReportPrinting::regolaPagina(), blanks(11) + QString(95, '-'));
    QCOMPARE(ReportPrinting::regolaChiusura(), blanks(11) + QString(94, '-'));
    // The number follows "Pagina" after two blanks and ends in a blank, so a two-digit number only
    // makes the line one longer; the closing line starts "Pagina" four columns further left.
    QCOMPARE(ReportPrinting::rigaPagina(1), blanks(53) + "Pagina  1 ");
    QCOMPARE(ReportPrinting::rigaPagina(12), blanks(53) + "Pagina  12 ");
    QCOMPARE(ReportPrinting::rigaChiusura(3), blanks(49) + "Pagina  3 " + blanks(17) + ".....fine stampa");
}

void TstReportPrinting::checkTitleBlock(const RecordingPrinter::Page &page)
{
    // Page one opens with an empty Arial 10 line, then the title between two blank lines, all in
    // plain Arial 18.
    QVERIFY(page.size() >= 4);
    checkLine(page.at(0), QString(), "Arial", 10, false); // the printer's font of a fresh run
    checkLine(page.at(1), QString(), "Arial", 18, false);
    checkLine(page.at(2), ReportPrinting::titolo(), "Arial", 18, false);
    checkLine(page.at(3), QString(), "Arial", 18, false);
}

void TstReportPrinting::checkPageEnd(const RecordingPrinter::Page &page, int number)
{
    // A page's length varies, so its end is checked from the back: the page rule, a blank and its
    // number, all in plain Courier New 8.
    const qsizetype n = page.size();
    QVERIFY(n >= 3);
    checkLine(page.at(n - 3), ReportPrinting::regolaPagina(), "Courier New", 8, false);
    checkLine(page.at(n - 2), QString(), "Courier New", 8, false);
    checkLine(page.at(n - 1), ReportPrinting::rigaPagina(number), "Courier New", 8, false);
}

void TstReportPrinting::checkClosing(const RecordingPrinter::Page &page, int number)
{
    const qsizetype n = page.size();
    QVERIFY(n >= 3);
    // The closing differs from a page end: its rule is the shorter one, and it is the only bold
    // line of the three.
    checkLine(page.at(n - 3), ReportPrinting::regolaChiusura(), "Courier New", 8, true);
    checkLine(page.at(n - 2), QString(), "Courier New", 8, false);
    checkLine(page.at(n - 1), ReportPrinting::rigaChiusura(number), "Courier New", 8, false);
}

void TstReportPrinting::hundredLinesOnPagesOf45()
{
    RecordingPrinter printer;
    QVERIFY(ReportPrinting::stampaReport(numbered(100), 45, printer));
    QCOMPARE(printer.documents.size(), 1);
    const RecordingPrinter::Document &doc = printer.documents.first();
    // The report sets landscape itself; the preview below keeps the printer's portrait.
    QCOMPARE(doc.orientation, LinePrinter::Orientation::Landscape);
    QCOMPARE(doc.pages.size(), 3);

    const RecordingPrinter::Page &one = doc.pages.at(0);
    checkTitleBlock(one);
    QCOMPARE(one.size(), 4 + 43 + 3);
    for (int i = 0; i < 43; ++i)
        checkLine(one.at(4 + i), blanks(7) + QStringLiteral("riga %1").arg(i + 1), "Courier New", 8, false);
    checkPageEnd(one, 1);

    const RecordingPrinter::Page &two = doc.pages.at(1);
    QCOMPARE(two.size(), 43 + 3);
    QCOMPARE(two.first().text, blanks(7) + "riga 44");
    QCOMPARE(two.at(42).text, blanks(7) + "riga 86");
    checkPageEnd(two, 2);

    const RecordingPrinter::Page &three = doc.pages.at(2);
    QCOMPARE(three.size(), 14 + 29 + 3);
    QCOMPARE(three.first().text, blanks(7) + "riga 87");
    QCOMPARE(three.at(13).text, blanks(7) + "riga 100");
    // The last page is padded with blank lines up to 43 list lines (14 + 29), so its closing falls
    // where a full page's number would.
    for (int i = 14; i < 14 + 29; ++i)
        QCOMPARE(three.at(i).text, QString());
    checkClosing(three, 3);
}

void TstReportPrinting::noPageBreaks_data()
{
    QTest::addColumn<int>("linesPerPage");
    QTest::newRow("never saved") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("negative") << -5;
}

void TstReportPrinting::noPageBreaks()
{
    QFETCH(int, linesPerPage);
    RecordingPrinter printer;
    QVERIFY(ReportPrinting::stampaReport(numbered(100), linesPerPage, printer));
    const RecordingPrinter::Document &doc = printer.documents.first();
    QCOMPARE(doc.pages.size(), 1);
    const RecordingPrinter::Page &page = doc.pages.first();
    checkTitleBlock(page);
    QCOMPARE(page.size(), 4 + 100 + 3); // no blank lines before the closing
    QCOMPARE(page.at(103).text, blanks(7) + "riga 100");
    checkClosing(page, 1);
}

void TstReportPrinting::twoLinesAPageBreaksAtOnce()
{
    RecordingPrinter printer;
    // At 2 lines a page a page holds 2 - 2 = 0 list lines, so page one ends right after the title
    // block; page two then takes all 60 lines with no further break and no padding.
    QVERIFY(ReportPrinting::stampaReport(numbered(60), 2, printer));
    const RecordingPrinter::Document &doc = printer.documents.first();
    QCOMPARE(doc.pages.size(), 2);
    QCOMPARE(doc.pages.at(0).size(), 4 + 3); // the title block and the page's end
    checkPageEnd(doc.pages.at(0), 1);
    QCOMPARE(doc.pages.at(1).size(), 60 + 3);
    checkClosing(doc.pages.at(1), 2);
}

void TstReportPrinting::threeLinesAPage()
{
    RecordingPrinter printer;
    // Each page holds 3 - 2 = 1 list line; pages two and three have no title block, and page two
    // still ends with a plain page end.
    QVERIFY(ReportPrinting::stampaReport(numbered(3), 3, printer));
    const RecordingPrinter::Document &doc = printer.documents.first();
    QCOMPARE(doc.pages.size(), 3);
    QCOMPARE(doc.pages.at(0).size(), 4 + 1 + 3);
    QCOMPARE(doc.pages.at(1).size(), 1 + 3);
    checkPageEnd(doc.pages.at(1), 2);
    QCOMPARE(doc.pages.at(2).size(), 1 + 3); // 3 - 1 - 2: no blank line
    QCOMPARE(doc.pages.at(2).first().text, blanks(7) + "riga 3");
    checkClosing(doc.pages.at(2), 3);
}

void TstReportPrinting::emptyList()
{
    RecordingPrinter printer;
    // An empty list still makes one page: the title block, 43 blank lines and the closing.
    QVERIFY(ReportPrinting::stampaReport({}, 45, printer));
    const RecordingPrinter::Page &page = printer.documents.first().pages.first();
    checkTitleBlock(page);
    QCOMPARE(page.size(), 4 + 43 + 3);
    checkClosing(page, 1);
}

void TstReportPrinting::bold_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("bold");
    // As the rows show, a line is bold when it holds c/c, C/C, conto, Conto, CONTO, nr., Cassa,
    // CASSA, Banca or BANCA with that exact case, or when it is "Intestato" with only blanks
    // around it; a leading tab or a following name keeps it plain.
    QTest::newRow("c/c and a number") << "c/c 000012345" << true;
    QTest::newRow("C.C. instead") << "C.C. 000012345" << false;
    QTest::newRow("C/C") << "C/C" << true;
    QTest::newRow("conto inside a word") << "raccontO contocorrente" << true;
    QTest::newRow("Conto") << "Conto n. 5" << true;
    QTest::newRow("CONTO") << "CONTO" << true;
    QTest::newRow("nr.") << "Rapporto nr.5" << true;
    QTest::newRow("Cassa") << "Cassa di Risparmio" << true;
    QTest::newRow("CASSA") << "CASSA" << true;
    QTest::newRow("Banca") << "Banca d'Italia" << true;
    QTest::newRow("BANCA") << "BANCA" << true;
    QTest::newRow("banca in small letters") << "banca" << false;
    QTest::newRow("Intestato with blanks") << "   Intestato  " << true;
    QTest::newRow("Intestato and a name") << "Intestato Mario Rossi" << false;
    QTest::newRow("Intestato after a tab") << "\tIntestato" << false;
    QTest::newRow("quarterly header") << ReportHeaders::TestataTrimestre().at(1) << false;
    QTest::newRow("date header") << ReportHeaders::TestataPeriodo().at(1) << false;
}

void TstReportPrinting::bold()
{
    QFETCH(QString, line);
    QFETCH(bool, bold);
    RecordingPrinter printer;
    QVERIFY(ReportPrinting::stampaReport({QStringLiteral("prima"), line, QStringLiteral("dopo")}, 45, printer));
    const RecordingPrinter::Page &page = printer.documents.first().pages.first();
    // The lines before and after stay plain, so bold applies to the matching line only and does
    // not carry over.
    checkLine(page.at(4), blanks(7) + "prima", "Courier New", 8, false);
    checkLine(page.at(5), blanks(7) + line, "Courier New", 8, bold);
    checkLine(page.at(6), blanks(7) + "dopo", "Courier New", 8, false);
}

void TstReportPrinting::previewPrint()
{
    RecordingPrinter printer;
    // At 40 lines a page the preview opens with seven blank Arial 10 lines instead of the title
    // block, then 38 list lines in bold Courier New 10 after an 11-blank margin.
    QVERIFY(ReportPrinting::stampaAnteprima(numbered(50), 40, printer));
    const RecordingPrinter::Document &doc = printer.documents.first();
    // No orientation of its own: the printer's stays.
    QCOMPARE(doc.orientation, LinePrinter::Orientation::Portrait);
    QCOMPARE(doc.pages.size(), 2);
    const RecordingPrinter::Page &one = doc.pages.at(0);
    for (int i = 0; i < 7; ++i)
        checkLine(one.at(i), QString(), "Arial", 10, false);
    QCOMPARE(one.size(), 7 + 38 + 3);
    for (int i = 0; i < 38; ++i)
        checkLine(one.at(7 + i), blanks(11) + QStringLiteral("riga %1").arg(i + 1), "Courier New", 10, true);
    QCOMPARE(one.at(45).text, ReportPrinting::regolaPagina());
    QCOMPARE(one.at(47).text, ReportPrinting::rigaPagina(1));
    const RecordingPrinter::Page &two = doc.pages.at(1);
    QCOMPARE(two.size(), 12 + (40 - 12 - 2) + 3);
    QCOMPARE(two.at(11).text, blanks(11) + "riga 50");
    checkClosing(two, 2);
}

// The preview prints in the fonts of a fresh run, whatever the print before
// it chose (the plan's "Courier New" bold 12, the report's "Courier New" 8).
void TstReportPrinting::previewTakesItsOwnFont()
{
    RecordingPrinter printer;
    // The printer is left in bold Courier New 12 before the preview; the recorded lines show the
    // preview setting Arial 10 and Courier New 10 again.
    printer.setFont(QStringLiteral("Courier New"), 12, true);
    QVERIFY(ReportPrinting::stampaAnteprima(numbered(3), 40, printer));
    const RecordingPrinter::Page &page = printer.documents.first().pages.first();
    // The page holds seven blank lines, the three list lines, 35 padding blanks and the closing;
    // the padding line at index 10 is plain, while the list lines are bold.
    QCOMPARE(page.size(), 7 + 3 + (40 - 3 - 2) + 3);
    checkLine(page.at(0), QString(), "Arial", 10, false);
    checkLine(page.at(7), blanks(11) + "riga 1", "Courier New", 10, true);
    checkLine(page.at(9), blanks(11) + "riga 3", "Courier New", 10, true);
    checkLine(page.at(10), QString(), "Courier New", 10, false);
}

void TstReportPrinting::countedPages_data()
{
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<bool>("counted");
    // Pages are counted only from 3 lines a page on; at 2, page one holds no list line and the
    // rest runs on one page, so that case is not counted either.
    QTest::newRow("never saved") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two: everything on the second page") << 2 << false;
    QTest::newRow("three") << 3 << true;
    QTest::newRow("45") << 45 << true;
    QTest::newRow("99") << 99 << true;
}

// A print that breaks its pages has each page on one sheet; one that does
// not runs on.
void TstReportPrinting::countedPages()
{
    QFETCH(int, linesPerPage);
    QFETCH(bool, counted);
    RecordingPrinter printer;
    QVERIFY(ReportPrinting::stampaReport(numbered(10), linesPerPage, printer));
    // Both prints go to one printer, each adding its own document, and both follow the same
    // counting rule.
    QVERIFY(ReportPrinting::stampaAnteprima(numbered(10), linesPerPage, printer));
    QCOMPARE(printer.documents.size(), 2);
    QCOMPARE(printer.documents.at(0).countedPages, counted);
    QCOMPARE(printer.documents.at(1).countedPages, counted);
}

void TstReportPrinting::ownLayoutSetsTheSize_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<QString>("widest");
    QTest::addColumn<int>("pageLines");
    // The report: its header's dashes after the margin; the preview: the
    // page rule, wider than any line of the summary. A page holds L - 2
    // lines of the list and its three closing lines.
    const QString dashes = blanks(7) + QString(ReportHeaders::DashLength, QLatin1Char('-'));
    // A counted page is L - 2 list lines plus three, which is L + 1: 45 gives 46 and 70 gives 71,
    // while an uncounted print reports 0.
    QTest::newRow("report, 45 a page") << false << 45 << dashes << 46;
    QTest::newRow("report, 70 a page") << false << 70 << dashes << 71;
    QTest::newRow("report, pages not counted") << false << 0 << dashes << 0;
    QTest::newRow("preview, 40 a page") << true << 40 << ReportPrinting::regolaPagina() << 41;
    QTest::newRow("preview, 2 a page") << true << 2 << ReportPrinting::regolaPagina() << 0;
}

// Each print says what sets its size, its own layout and its lines a page,
// whatever lines the list holds: a long note among them changes nothing.
void TstReportPrinting::ownLayoutSetsTheSize()
{
    QFETCH(bool, preview);
    QFETCH(int, linesPerPage);
    QFETCH(QString, widest);
    QFETCH(int, pageLines);
    // Notes of 300 and 20000 characters, inserted as the fourth line, must not change the widest
    // line or the page lines the print reports.
    for (const int note : {0, 300, 20000}) {
        QStringList list = numbered(10);
        if (note > 0)
            list.insert(3, QString(note, QLatin1Char('n')));
        RecordingPrinter printer;
        QVERIFY(preview ? ReportPrinting::stampaAnteprima(list, linesPerPage, printer)
                        : ReportPrinting::stampaReport(list, linesPerPage, printer));
        const RecordingPrinter::Document &doc = printer.documents.first();
        QCOMPARE(doc.widest, widest);
        QCOMPARE(doc.pageLines, pageLines);
    }
}

void TstReportPrinting::pagesEndWhereTheSheetIsFull_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<int>("columns");  // of the sheet; 0: no limit
    QTest::addColumn<QList<int>>("listLines"); // of each page
    // Sheets of 30 rows. The report's first page also holds the title
    // block (4 rows), the preview's its 7 blank lines; each page keeps 3
    // rows for its rule, a blank and its number.
    QTest::newRow("report, 99 a page") << false << 100 << 99 << 0 << QList<int>{23, 27, 27, 23};
    // At 20 lines there is a single page; it is still filled with blanks down to the sheet's 30th
    // row.
    QTest::newRow("report, 32767 a page") << false << 20 << 32767 << 0 << QList<int>{20};
    // The tenth line, 200 characters after the margin, takes two rows of
    // 150 characters.
    QTest::newRow("report, a line on two rows") << false << 40 << 99 << 150 << QList<int>{22, 18};
    // The preview's page one loses seven rows to its blanks, so it holds 30 - 7 - 3 = 20 lines,
    // then 27, 27 and the remaining 26.
    QTest::newRow("preview, 99 a page") << true << 100 << 99 << 0 << QList<int>{20, 27, 27, 26};
}

// Where the lines a page do not fit a sheet, a page ends where its sheet is
// full, with its own rule and number, and the last page is filled down to
// the sheet's end only: each page stays one sheet, none is left blank.
void TstReportPrinting::pagesEndWhereTheSheetIsFull()
{
    QFETCH(bool, preview);
    QFETCH(int, lines);
    QFETCH(int, linesPerPage);
    QFETCH(int, columns);
    QFETCH(QList<int>, listLines);
    QStringList list = numbered(lines);
    if (columns > 0)
        list[9] = QString(200, QLatin1Char('x'));
    RecordingPrinter printer;
    // These set the sheet the recorded print must fit: 30 rows, with no width limit when columns
    // is 0.
    printer.sheetRows = 30;
    printer.sheetColumns = columns;
    QVERIFY(preview ? ReportPrinting::stampaAnteprima(list, linesPerPage, printer)
                    : ReportPrinting::stampaReport(list, linesPerPage, printer));
    const RecordingPrinter::Document &doc = printer.documents.first();
    const QString margin = blanks(preview ? 11 : 7);
    QList<int> got;
    QStringList printed;
    for (qsizetype p = 0; p < doc.pages.size(); ++p) {
        const RecordingPrinter::Page &page = doc.pages.at(p);
        int rows = 0;
        int count = 0;
        for (const Line &line : page) {
            // A line wider than the sheet counts as two rows; no line here is more than twice that
            // width, so two rows are always enough.
            rows += columns > 0 && line.text.size() > columns ? 2 : 1;
            const QString body = line.text.mid(margin.size());
            // List lines are told apart by the margin followed by "riga " or the x line, so the
            // title, the padding blanks and the page ends are not counted.
            if (line.text.startsWith(margin) && (body.startsWith(QLatin1String("riga ")) || body.startsWith('x'))) {
                ++count;
                printed << body;
            }
        }
        got << count;
        QVERIFY2(rows <= 30, qPrintable(QString::number(rows)));
        QVERIFY(page.size() >= 3);
        const qsizetype n = page.size();
        if (p + 1 < doc.pages.size()) {
            QCOMPARE(page.at(n - 3).text, ReportPrinting::regolaPagina());
            QCOMPARE(page.at(n - 1).text, ReportPrinting::rigaPagina(int(p + 1)));
        } else {
            QCOMPARE(rows, 30); // the closing at the sheet's end
            QCOMPARE(page.at(n - 3).text, ReportPrinting::regolaChiusura());
            QCOMPARE(page.at(n - 1).text, ReportPrinting::rigaChiusura(int(p + 1)));
        }
    }
    QCOMPARE(got, listLines);
    // The list lines read back in order equal the list, so no line is lost or printed twice at a
    // page break.
    QCOMPARE(printed, list);
}

void TstReportPrinting::failingPrinter()
{
    RecordingPrinter printer;
    printer.setFailing(true);
    // On a failing printer both prints return false and record no document.
    QVERIFY(!ReportPrinting::stampaReport(numbered(5), 45, printer));
    QVERIFY(!ReportPrinting::stampaAnteprima(numbered(5), 45, printer));
    QVERIFY(printer.documents.isEmpty());
}

QTEST_APPLESS_MAIN(TstReportPrinting)
#include "tst_reportprinting.moc"
