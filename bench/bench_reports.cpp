// The report list with one long line among the rows of a report: how long a
// user waits when a report file holding such a line is loaded and drawn, and
// when the line is taken out and put back. And the report print of long
// lines into a PDF file, beside the drawing alone of the same rows in the
// same fonts on the same printer. Run with
//     build/bench/bench_reports
// (offscreen unless QT_QPA_PLATFORM says otherwise).

#include "common/QtLinePrinter.h"
#include "reports/ReportEditor.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeaders.h"
#include "reports/ReportPrinting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// A report file: the quarterly header, the long line (in sight when the
// report is opened), 200 rows.
QByteArray fileWithALongLine(qsizetype length)
{
    QStringList righe = ReportHeaders::TestataTrimestre();
    QString lunga;
    lunga.reserve(length);
    while (lunga.size() < length)
        lunga += QStringLiteral("c/c 0123456789 ");
    lunga.truncate(length);
    righe << lunga;
    for (int i = 0; i < 200; ++i)
        righe << QStringLiteral(" 1/2011  %1").arg(i, 130, 10, QLatin1Char(' '));
    return ReportFile::contenuto(righe);
}

struct Editor
{
    Editor()
    {
        editor.resize(1000, 500);
        editor.show();
        QCoreApplication::processEvents();
    }
    // Lays out and paints what the window shows.
    void draw()
    {
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(editor.grab());
    }
    ReportEditor editor{ReportEditor::Sede::Scheda, nullptr};
};

// The file's lines read, put in the list, and the window drawn.
void BM_CaricaRigaLunga(benchmark::State &state)
{
    const QByteArray file = fileWithALongLine(state.range(0));
    Editor e;
    for (auto _ : state) {
        e.editor.List1->clear();
        e.editor.List1->addItems(ReportFile::righe(file));
        e.draw();
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

// The long line taken out (its text goes into the boxes), put back at the
// first line, and the window drawn after each step.
void BM_TogliERimettiRigaLunga(benchmark::State &state)
{
    Editor e;
    e.editor.List1->addItems(ReportFile::righe(fileWithALongLine(state.range(0))));
    e.draw();
    const int lunga = 3;
    for (auto _ : state) {
        e.editor.List1->setCurrentRow(lunga);
        e.editor.togliRiga();
        e.draw();
        e.editor.List1->setCurrentRow(0);
        e.editor.rimettiRiga();
        e.draw();
        state.PauseTiming();
        // Back where it was for the next round.
        e.editor.List1->insertItem(lunga, e.editor.List1->takeItem(0));
        e.editor.testo->clear();
        e.draw();
        state.ResumeTiming();
    }
}

// The two long documents: a report of one line of 1,000,000 characters,
// and one of 2,000 lines of 2,000 characters (some 250 sheets).
QStringList documento(int quale)
{
    const auto riga = [](qsizetype length) {
        QString r;
        r.reserve(length + 20);
        for (int i = 0; r.size() < length; ++i)
            r += QStringLiteral("saldo %1 1.234.567,89 ").arg(i);
        r.truncate(length);
        return r;
    };
    if (quale == 0)
        return {riga(1000000)};
    return QStringList(2000, riga(2000));
}

// The real printer into a PDF file on A4, as the report print uses it; the
// rows it is given are kept, with their fonts, for the drawing alone.
class Stampante : public LinePrinter
{
public:
    struct Riga
    {
        QString testo;
        QFont font;
    };

    explicit Stampante(const QString &file)
    {
        real.printer()->setOutputFormat(QPrinter::PdfFormat);
        real.printer()->setOutputFileName(file);
        real.printer()->setPageSize(QPageSize(QPageSize::A4));
    }
    void setOrientation(Orientation o) override { real.setOrientation(o); }
    void setFont(const QString &name, double size, bool bold) override
    {
        real.setFont(name, size, bold);
        font = QFont(QtLinePrinter::family(name));
        font.setPointSizeF(size);
        font.setBold(bold);
    }
    void setCountedPages(bool counted) override { real.setCountedPages(counted); }
    void setLayout(const QString &widest, int lines) override { real.setLayout(widest, lines); }
    QStringList rows(const QString &line) override { return real.rows(line); }
    bool fitsSheet(const QStringList &lines) override { return real.fitsSheet(lines); }
    void printLine(const QString &line) override
    {
        real.printLine(line);
        if (tenute)
            pagine.last().append(Riga{line, font});
    }
    void newPage() override
    {
        real.newPage();
        if (tenute)
            pagine.append(QList<Riga>());
    }
    bool endDoc() override { return real.endDoc(); }
    QString errorString() const override { return real.errorString(); }
    QString replacedFile() const override { return real.replacedFile(); }

    QtLinePrinter real;
    bool tenute = false; // whether the rows are kept
    QList<QList<Riga>> pagine{{}};
    QFont font;
};

// The whole report print into a PDF file: its size, its rows, its pages.
void BM_StampaReport(benchmark::State &state)
{
    const QStringList righe = documento(int(state.range(0)));
    QTemporaryDir cartella;
    Stampante stampante(cartella.filePath(QStringLiteral("report.pdf")));
    for (auto _ : state) {
        if (!ReportPrinting::stampaReport(righe, 45, stampante))
            state.SkipWithError("the print failed");
    }
}

// The same rows alone, in the same fonts (the report's own sizes: its 45
// lines a page fit A4 across as chosen), drawn on the same printer, one
// sheet a page.
void BM_DisegnoRighe(benchmark::State &state)
{
    const QStringList righe = documento(int(state.range(0)));
    QTemporaryDir cartella;
    Stampante stampante(cartella.filePath(QStringLiteral("tenute.pdf")));
    stampante.tenute = true;
    ReportPrinting::stampaReport(righe, 45, stampante);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(cartella.filePath(QStringLiteral("disegno.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    std::map<QString, QFontMetricsF> misure; // by font, measured once
    for (const auto &pagina : stampante.pagine) {
        for (const Stampante::Riga &riga : pagina)
            misure.try_emplace(riga.font.key(), riga.font, &printer);
    }
    for (auto _ : state) {
        QPainter painter(&printer);
        bool prima = true;
        QString ultimo;
        for (const auto &pagina : stampante.pagine) {
            if (!prima)
                printer.newPage();
            prima = false;
            double y = 0;
            for (const Stampante::Riga &riga : pagina) {
                const QFontMetricsF &metrics = misure.at(riga.font.key());
                if (riga.font.key() != ultimo) {
                    painter.setFont(riga.font);
                    ultimo = riga.font.key();
                }
                if (!riga.testo.trimmed().isEmpty())
                    painter.drawText(QPointF(0, y + metrics.ascent()), riga.testo);
                y += metrics.lineSpacing();
            }
        }
    }
}

BENCHMARK(BM_StampaReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisegnoRighe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaricaRigaLunga)->Arg(150)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TogliERimettiRigaLunga)->Arg(150)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
