#include "common/QtLinePrinter.h"
#include "common/RecordingPrinter.h"
#include "support/MappedLibraries.h"
#include "support/PrintedSheets.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>

// The real line printer, printing into PDF files.
class TstQtLinePrinter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void printerMadeOnFirstUse();
    void standInFonts_data();
    void standInFonts();
    void printsPagesAndOrientation();
    void longDocumentBreaksPages();
    void orientationHoldsForItsDocumentOnly_data();
    void orientationHoldsForItsDocumentOnly();
    void fontWithoutSizeKeepsTheSize_data();
    void fontWithoutSizeKeepsTheSize();
    void countedPagesFitTheirSheets_data();
    void countedPagesFitTheirSheets();
    void runOnDocumentKeepsToTheWidth();
    void fittingHoldsForItsDocumentOnly();
    void linesWiderThanTheSheetContinue_data();
    void linesWiderThanTheSheetContinue();
    void lineOfAMillionCharacters();
    void longLineBreaksAtABlank_data();
    void longLineBreaksAtABlank();
    void failingPrinterReportsAndRecovers();
    void noPrinterChosen();
    void sharedPrinter();

private:
    static QByteArray readAll(const QString &path);
    static int pages(const QByteArray &pdf);
    // Whether the first page of a PDF is wider than high (-1: no page size).
    static int across(const QByteArray &pdf);
    // The pages of 400 lines printed after the given font changes.
    int pagesOf400Lines(const QString &name, const QList<double> &sizes);
    // Prints pages of lines "p<page>r<line>" in "Courier New" bold 12; with
    // width above 0 every line is that many characters, x's before its name
    // (a table of that width).
    static void printPages(LinePrinter &p, int pages, int lines, int width, bool counted);
    static QString row(int page, int line, int width);
    // The first word of a PDF file's first sheet.
    PdfText::Word firstWord(const QString &name);
    QTemporaryDir dir_;
};

void TstQtLinePrinter::init()
{
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
}

QByteArray TstQtLinePrinter::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int TstQtLinePrinter::pages(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

int TstQtLinePrinter::across(const QByteArray &pdf)
{
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
            .match(QString::fromLatin1(pdf));
    if (!box.hasMatch())
        return -1;
    return box.captured(1).toDouble() > box.captured(2).toDouble() ? 1 : 0;
}

void TstQtLinePrinter::printerMadeOnFirstUse()
{
    // Runs before any other function of this test has made a QPrinter.
    const bool cups = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                                        + QStringLiteral("/printsupport/libcupsprintersupport.so"));
    QtLinePrinter p;
    QVERIFY(!p.hasPrinter());
    QVERIFY(!isMapped(QStringLiteral("cupsprintersupport")));
    QPrinter *shared = QtLinePrinter::sharedPrinter();
    QVERIFY(shared);
    QVERIFY(p.hasPrinter());
    QCOMPARE(p.printer(), shared);
    if (cups)
        QVERIFY(isMapped(QStringLiteral("cupsprintersupport")));
}

void TstQtLinePrinter::standInFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
}

void TstQtLinePrinter::standInFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    if (!QFontDatabase::families().contains(family))
        QSKIP("fonts-liberation2 is not installed");
    QCOMPARE(QtLinePrinter::family(name), family);
    QCOMPARE(QFontInfo(QFont(QtLinePrinter::family(name))).family(), family);
}

void TstQtLinePrinter::printsPagesAndOrientation()
{
    QtLinePrinter p;
    const QString file = dir_.filePath("stampa.pdf");
    p.printer()->setOutputFormat(QPrinter::PdfFormat);
    p.printer()->setOutputFileName(file);
    p.printer()->setPageSize(QPageSize(QPageSize::A4));
    p.setOrientation(LinePrinter::Orientation::Landscape);
    p.setFont(QStringLiteral("Courier New"), 8.25, false);
    p.printLine(QStringLiteral("prima riga"));
    p.setFont(QStringLiteral("Arial"), 12, true);
    p.printLine(QStringLiteral("seconda riga"));
    p.newPage();
    p.printLine(QStringLiteral("terza riga"));
    QVERIFY2(p.endDoc(), qPrintable(p.errorString()));
    QVERIFY(p.errorString().isEmpty());

    const QByteArray pdf = readAll(file);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pages(pdf), 2);
    // A4 across: wider than high.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
            .match(QString::fromLatin1(pdf));
    QVERIFY(box.hasMatch());
    QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
}

void TstQtLinePrinter::longDocumentBreaksPages()
{
    QtLinePrinter p;
    const QString file = dir_.filePath("lunga.pdf");
    p.printer()->setOutputFormat(QPrinter::PdfFormat);
    p.printer()->setOutputFileName(file);
    p.setOrientation(LinePrinter::Orientation::Portrait);
    p.setFont(QStringLiteral("Arial"), 12, false);
    for (int i = 0; i < 200; ++i)
        p.printLine(QStringLiteral("riga %1").arg(i));
    QVERIFY(p.endDoc());
    QVERIFY(pages(readAll(file)) >= 3);
}

void TstQtLinePrinter::orientationHoldsForItsDocumentOnly_data()
{
    QTest::addColumn<QPageLayout::Orientation>("own");
    // One document after the other: "P" or "L" set for it, "-" none.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("printed");
    const auto upright = QPageLayout::Portrait;
    const auto across = QPageLayout::Landscape;
    QTest::newRow("none, printer upright") << upright << "-" << "P";
    QTest::newRow("none, printer across") << across << "-" << "L";
    QTest::newRow("across, then none, printer upright") << upright << "L-" << "LP";
    QTest::newRow("across, then none, printer across") << across << "L-" << "LL";
    QTest::newRow("upright, then none, printer across") << across << "P-" << "PL";
    QTest::newRow("none, across, none, printer upright") << upright << "-L-" << "PLP";
}

// A document prints in the orientation set for it, or else in the printer's
// own; the printer keeps its own for the documents after.
void TstQtLinePrinter::orientationHoldsForItsDocumentOnly()
{
    QFETCH(QPageLayout::Orientation, own);
    QFETCH(QString, asked);
    QFETCH(QString, printed);
    QtLinePrinter p;
    p.printer()->setOutputFormat(QPrinter::PdfFormat);
    p.printer()->setPageSize(QPageSize(QPageSize::A4));
    p.printer()->setPageOrientation(own);
    QString got;
    for (int i = 0; i < asked.size(); ++i) {
        const QString file = dir_.filePath(QStringLiteral("doc%1.pdf").arg(i));
        p.printer()->setOutputFileName(file);
        if (asked.at(i) != QLatin1Char('-'))
            p.setOrientation(asked.at(i) == QLatin1Char('L') ? LinePrinter::Orientation::Landscape
                                                             : LinePrinter::Orientation::Portrait);
        p.setFont(QStringLiteral("Courier New"), 8, false);
        p.printLine(QStringLiteral("riga"));
        QVERIFY2(p.endDoc(), qPrintable(p.errorString()));
        const int a = across(readAll(file));
        QVERIFY(a >= 0);
        got += QLatin1Char(a ? 'L' : 'P');
        QCOMPARE(p.printer()->pageLayout().orientation(), own);
    }
    QCOMPARE(got, printed);
}

int TstQtLinePrinter::pagesOf400Lines(const QString &name, const QList<double> &sizes)
{
    QtLinePrinter p;
    const QString file = dir_.filePath(name);
    p.printer()->setOutputFormat(QPrinter::PdfFormat);
    p.printer()->setOutputFileName(file);
    p.printer()->setPageSize(QPageSize(QPageSize::A4));
    p.setOrientation(LinePrinter::Orientation::Portrait);
    for (double size : sizes)
        p.setFont(QStringLiteral("Courier New"), size, true);
    for (int i = 0; i < 400; ++i)
        p.printLine(QStringLiteral("riga %1").arg(i));
    if (!p.endDoc())
        return -1;
    return pages(readAll(file));
}

void TstQtLinePrinter::fontWithoutSizeKeepsTheSize_data()
{
    QTest::addColumn<QList<double>>("sizes");
    QTest::addColumn<double>("size");
    QTest::newRow("after a size of 8") << QList<double>{8, 0} << 8.0;
    QTest::newRow("after a size of 14") << QList<double>{14, 0} << 14.0;
    QTest::newRow("before any font: the printer's 10") << QList<double>{0} << 10.0;
}

// A font chosen without a size (0) keeps the size the printer has.
void TstQtLinePrinter::fontWithoutSizeKeepsTheSize()
{
    QFETCH(QList<double>, sizes);
    QFETCH(double, size);
    const int expected = pagesOf400Lines(QStringLiteral("atteso.pdf"), {size});
    QVERIFY(expected > 1);
    QCOMPARE(pagesOf400Lines(QStringLiteral("senza.pdf"), sizes), expected);
}

QString TstQtLinePrinter::row(int page, int line, int width)
{
    const QString name = QStringLiteral("p%1r%2").arg(page).arg(line, 2, 10, QLatin1Char('0'));
    return QString(qMax(0, width - int(name.size())), QLatin1Char('x')) + name;
}

void TstQtLinePrinter::printPages(LinePrinter &p, int pages, int lines, int width, bool counted)
{
    p.setCountedPages(counted);
    p.setFont(QStringLiteral("Courier New"), 12, true);
    // The table's own layout: its rows, and its lines a page where it
    // counts them.
    p.setLayout(row(1, 1, width), counted ? lines : 0);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            p.newPage();
        for (int line = 1; line <= lines; ++line)
            p.printLine(row(page, line, width));
    }
}

PdfText::Word TstQtLinePrinter::firstWord(const QString &name)
{
    const QList<PdfText::Sheet> sheets = PdfText::words(dir_.filePath(name));
    return sheets.isEmpty() || sheets.first().words.isEmpty() ? PdfText::Word() : sheets.first().words.first();
}

void TstQtLinePrinter::countedPagesFitTheirSheets_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("widest");
    QTest::addColumn<bool>("asChosen");
    for (const Paper &paper : papers()) {
        const auto row = [&](const char *shape) {
            return &QTest::newRow(qPrintable(paper.name + QStringLiteral(", ") + QLatin1String(shape)));
        };
        // 20 lines of 12 points and 40 characters fit every sheet; 80 lines
        // fit none, nor does a table of 130 characters.
        *row("fits") << paper.size << paper.orientation << 20 << 40 << true;
        *row("too wide") << paper.size << paper.orientation << 20 << 130 << false;
        *row("too long") << paper.size << paper.orientation << 80 << 0 << false;
        *row("too wide and too long") << paper.size << paper.orientation << 80 << 130 << false;
    }
}

// A document that counts its pages prints each on one sheet, every line
// whole, in the size chosen when it fits and else in the largest size at
// which it does: a table too wide for the sheet makes it smaller.
void TstQtLinePrinter::countedPagesFitTheirSheets()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, lines);
    QFETCH(int, widest);
    QFETCH(bool, asChosen);
    PDF_TOOLS_OR_FAIL();

    RecordingPrinter recorded;
    printPages(recorded, 3, lines, widest, true);
    QVERIFY(recorded.endDoc());
    QtLinePrinter p;
    printToPdf(p, dir_.filePath("pagine.pdf"), paper, orientation);
    printPages(p, 3, lines, widest, true);
    QVERIFY2(p.endDoc(), qPrintable(p.errorString()));

    const QString pdf = dir_.filePath("pagine.pdf");
    const QString differ = pagesDifferFromSheets(recorded.documents.first(), pdf);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));

    const QList<PdfText::Sheet> sheets = PdfText::words(pdf);
    QCOMPARE(sheets.size(), 3);
    const QList<PdfText::Word> &words = sheets.first().words;
    QVERIFY(words.size() >= lines);
    const double size = pointSize(words.first());
    if (asChosen) {
        QVERIFY2(qAbs(size - 12) < 0.1, qPrintable(QString::number(size)));
        return;
    }
    QVERIFY2(size < 12, qPrintable(QString::number(size)));
    // The largest size: the widest line or the page fills its room.
    QPageLayout layout = p.printer()->pageLayout();
    layout.setOrientation(orientation);
    const QRectF area = layout.paintRect(QPageLayout::Point);
    const double across = widest > 0 ? (words.at(1).xMax - area.left()) / area.width() : 0;
    const double down = (words.last().yMax - area.top()) / area.height();
    QVERIFY2(across <= 1.001 && down <= 1.001, qPrintable(QStringLiteral("%1 %2").arg(across).arg(down)));
    QVERIFY2(across > 0.99 || down > 0.95, qPrintable(QStringLiteral("%1 %2").arg(across).arg(down)));
}

// A document that counts no pages runs on to new sheets, and a table too
// wide for the sheet is narrowed to the sheet's width.
void TstQtLinePrinter::runOnDocumentKeepsToTheWidth()
{
    PDF_TOOLS_OR_FAIL();
    QtLinePrinter p;
    printToPdf(p, dir_.filePath("continua.pdf"), QPageSize::A4, QPageLayout::Portrait);
    printPages(p, 1, 200, 130, false);
    QVERIFY2(p.endDoc(), qPrintable(p.errorString()));
    const QStringList sheets = PdfText::sheets(dir_.filePath("continua.pdf"));
    QVERIFY(sheets.size() > 2);
    QVERIFY(sheets.first().contains(row(1, 1, 130)));
    QVERIFY(sheets.last().contains(row(1, 200, 130)));
}

// The smaller size is for the document that needs it: the next one prints
// in the size chosen.
void TstQtLinePrinter::fittingHoldsForItsDocumentOnly()
{
    PDF_TOOLS_OR_FAIL();
    QtLinePrinter p;
    printToPdf(p, dir_.filePath("larga.pdf"), QPageSize::A4, QPageLayout::Portrait);
    printPages(p, 1, 5, 130, true);
    QVERIFY(p.endDoc());
    p.printer()->setOutputFileName(dir_.filePath("stretta.pdf"));
    p.printLine(QStringLiteral("p1r01"));
    QVERIFY(p.endDoc());
    const auto width = [&](const QString &name) {
        const PdfText::Word w = firstWord(name);
        return w.xMax - w.xMin;
    };
    QVERIFY(pointSize(firstWord(QStringLiteral("larga.pdf"))) < 11.5);
    QVERIFY(qAbs(width(QStringLiteral("stretta.pdf")) - 36) < 0.5); // 5 characters of 12 points
}

void TstQtLinePrinter::linesWiderThanTheSheetContinue_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<int>("width");  // of the table's lines
    QTest::addColumn<int>("note");   // characters of a note among them, 0: none
    QTest::addColumn<double>("size"); // of the table
    for (const Paper &paper : papers()) {
        const auto row = [&](const QString &shape) {
            return &QTest::newRow(qPrintable(paper.name + QStringLiteral(", ") + shape));
        };
        // A table of 60 characters fits every sheet in 12 points: a note
        // much longer leaves it so, however long.
        for (int note : {201, 501, 2000})
            *row(QStringLiteral("note of %1").arg(note))
                << paper.size << paper.orientation << true << 60 << note << 12.0;
        // A page that does not count runs on to the next sheet.
        *row(QStringLiteral("note of 5000, pages not counted"))
            << paper.size << paper.orientation << false << 60 << 5000 << 12.0;
        // A table of 300 characters fits no sheet even in 6 points: it
        // prints in 6, its lines continued.
        *row(QStringLiteral("table of 300")) << paper.size << paper.orientation << true << 300 << 0 << 6.0;
    }
}

// A line wider than the sheet at the document's size continues on the next
// lines, no character lost: a single long note does not make the rest
// smaller, and nothing prints smaller than 6 points.
void TstQtLinePrinter::linesWiderThanTheSheetContinue()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, counted);
    QFETCH(int, width);
    QFETCH(int, note);
    QFETCH(double, size);
    PDF_TOOLS_OR_FAIL();
    // The note: a margin, then words, ending in "FINE".
    QString text;
    for (int i = 1; text.size() < note; ++i)
        text += QStringLiteral("nota%1 ").arg(i);
    text = QStringLiteral("     ") + text.left(qMax(0, note - 4)) + QStringLiteral("FINE");

    const QString pdf = dir_.filePath("lunga.pdf");
    QtLinePrinter p;
    printToPdf(p, pdf, paper, orientation);
    RecordedPrinter recorded(p);
    recorded.setCountedPages(counted);
    recorded.setFont(QStringLiteral("Courier New"), 12, true);
    recorded.setLayout(row(1, 1, width), counted ? 10 : 0);
    for (int page = 1; page <= 2; ++page) {
        if (page > 1)
            recorded.newPage();
        for (int line = 1; line <= 10; ++line) {
            const QString l = page == 1 && line == 5 && note > 0 ? text : row(page, line, width);
            if (!counted) {
                recorded.printLine(l);
                continue;
            }
            // A document that counts its pages prints row by row and ends a
            // page where its sheet is full.
            for (const QString &r : recorded.rows(l)) {
                if (!recorded.fitsSheet({r}))
                    recorded.newPage();
                recorded.printLine(r);
            }
        }
    }
    QVERIFY2(recorded.endDoc(), qPrintable(p.errorString()));
    const RecordingPrinter::Document &doc = recorded.record.documents.first();

    if (counted) {
        const QString differ = pagesDifferFromSheets(doc, pdf);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    } else {
        // Every character, in order, over as many sheets as it takes.
        static const QRegularExpression blank(QStringLiteral("\\s+"));
        QString expected;
        for (const RecordingPrinter::Page &page : doc.pages) {
            for (const RecordingPrinter::Line &line : page)
                expected += QString(line.text).remove(blank);
        }
        QCOMPARE(PdfText::sheets(pdf).join(QString()).remove(blank), expected);
    }
    // The table's size, on the sheet, and every word within its printable
    // area.
    const QList<PdfText::Sheet> sheets = PdfText::words(pdf);
    QVERIFY(!sheets.isEmpty() && !sheets.first().words.isEmpty());
    const double got = pointSize(sheets.first().words.first());
    QVERIFY2(qAbs(got - size) < 0.05, qPrintable(QString::number(got)));
    QPageLayout layout = p.printer()->pageLayout();
    layout.setOrientation(orientation);
    const QRectF area = layout.paintRect(QPageLayout::Point);
    for (const PdfText::Sheet &sheet : sheets) {
        for (const PdfText::Word &w : sheet.words)
            QVERIFY2(w.xMax <= area.right() + 0.5 && w.yMax <= area.bottom() + 0.5, qPrintable(w.text));
    }
}

// A line of a million characters (a pasted file) prints whole, as a report
// keeps it, also in a print that counts its pages and so measures it at
// several sizes: the font's measures of so long a line overflow, which must
// not make it look short enough for one row.
void TstQtLinePrinter::lineOfAMillionCharacters()
{
    PDF_TOOLS_OR_FAIL();
    QString text;
    for (int i = 0; text.size() < 1000000; ++i)
        text += QStringLiteral("%1;").arg(i % 10000, 4, 10, QLatin1Char('0'));
    const QString pdf = dir_.filePath("milione.pdf");
    QtLinePrinter p;
    printToPdf(p, pdf, QPageSize::A4, QPageLayout::Landscape);
    p.setCountedPages(true);
    p.setFont(QStringLiteral("Courier New"), 8, false);
    p.printLine(QStringLiteral("prima"));
    p.printLine(text);
    p.printLine(QStringLiteral("dopo"));
    QVERIFY2(p.endDoc(), qPrintable(p.errorString()));

    static const QRegularExpression blank(QStringLiteral("\\s+"));
    QString expected = QStringLiteral("prima") + text + QStringLiteral("dopo");
    QCOMPARE(PdfText::sheets(pdf).join(QString()).remove(blank), expected.remove(blank));
}

void TstQtLinePrinter::longLineBreaksAtABlank_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<int>("longWord"); // characters of a word longer than a row at the start, 0: none
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QString name = orientation == QPageLayout::Portrait ? QStringLiteral("A4 upright")
                                                                  : QStringLiteral("A4 across");
        QTest::newRow(qPrintable(name + QStringLiteral(", words"))) << orientation << QString() << 0;
        QTest::newRow(qPrintable(name + QStringLiteral(", words after a margin")))
            << orientation << QStringLiteral("       ") << 0;
        QTest::newRow(qPrintable(name + QStringLiteral(", a word longer than a row, then words")))
            << orientation << QString() << 400;
    }
}

// A line wider than the sheet continues on rows that end after the last
// blank that fits: read back from the sheet, the rows joined by a blank
// give the line again, and no amount is split. Only a word longer than a
// row breaks inside it.
void TstQtLinePrinter::longLineBreaksAtABlank()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QString, margin);
    QFETCH(int, longWord);
    PDF_TOOLS_OR_FAIL();
    const QString amount = QStringLiteral("1.234.567,89");
    QString words;
    for (int i = 1; words.size() < 2000; ++i)
        words += QStringLiteral(" saldo%1 ").arg(i) + amount;
    const QString text = margin + QString(longWord, QLatin1Char('x')) + (longWord ? words : words.mid(1));
    const QString pdf = dir_.filePath(QStringLiteral("righe.pdf"));
    QtLinePrinter p;
    printToPdf(p, pdf, QPageSize::A4, orientation);
    p.setFont(QStringLiteral("Courier New"), 10, false);
    p.printLine(text);
    QVERIFY2(p.endDoc(), qPrintable(p.errorString()));

    QStringList rows;
    for (const QString &sheet : PdfText::sheets(pdf)) {
        for (const QString &line : sheet.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                rows << line.trimmed();
        }
    }
    QVERIFY(rows.size() > 10);
    // The rows of the long word follow each other without a blank.
    static const QRegularExpression onlyX(QStringLiteral("^x+$"));
    QString joined;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool inWord = i > 0 && onlyX.match(rows.at(i - 1)).hasMatch() && !rows.at(i).startsWith(QLatin1Char(' '));
        joined += (i == 0 || (inWord && rows.at(i).startsWith(QLatin1Char('x'))) ? QString() : QStringLiteral(" "))
                  + rows.at(i);
    }
    QCOMPARE(joined.size(), text.trimmed().size());
    QVERIFY(joined == text.trimmed());
    QCOMPARE(joined.count(amount), text.count(amount));
}

void TstQtLinePrinter::failingPrinterReportsAndRecovers()
{
    QtLinePrinter p;
    p.printer()->setOutputFormat(QPrinter::PdfFormat);
    p.printer()->setOutputFileName(dir_.filePath("manca/cartella/stampa.pdf"));
    p.printLine(QStringLiteral("riga"));
    p.newPage();
    p.printLine(QStringLiteral("riga"));
    QVERIFY(!p.endDoc());
    QVERIFY(!p.errorString().isEmpty());

    // The next document starts afresh.
    p.printer()->setOutputFileName(dir_.filePath("buona.pdf"));
    p.printLine(QStringLiteral("riga"));
    QVERIFY(p.endDoc());
    QVERIFY(readAll(dir_.filePath("buona.pdf")).startsWith("%PDF"));
}

void TstQtLinePrinter::noPrinterChosen()
{
    QtLinePrinter p;
    p.printer()->setOutputFormat(QPrinter::PdfFormat);
    p.printer()->setOutputFileName(QString());
    p.printLine(QStringLiteral("riga"));
    QVERIFY(!p.endDoc());
    QVERIFY(p.errorString().contains(QStringLiteral("Imposta stampante")));
    // A document with nothing printed has nothing to fail.
    QVERIFY(p.endDoc());
}

void TstQtLinePrinter::sharedPrinter()
{
    QVERIFY(!QtLinePrinter::sharedPrinter());
    {
        QtLinePrinter p;
        QCOMPARE(QtLinePrinter::sharedPrinter(), p.printer());
    }
    QVERIFY(!QtLinePrinter::sharedPrinter());
}

QTEST_MAIN(TstQtLinePrinter)
#include "tst_qtlineprinter.moc"
