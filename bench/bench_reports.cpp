// The report list with one long line among the rows of a report: how long a
// user waits when a report file holding such a line is loaded and drawn, and
// when the line is taken out and put back. Run with
//     build/bench/bench_reports
// (offscreen unless QT_QPA_PLATFORM says otherwise).

#include "reports/ReportEditor.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeaders.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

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
