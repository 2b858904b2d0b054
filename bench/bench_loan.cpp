// The loan tab's searches and plan, each beside the walk over the grid one
// step (or the plan one row) at a time that they replace. Run with
//     build/bench/bench_loan
// or, for a quick look, --benchmark_min_time=0.01 (see the README).

#include "ReferenceWalk.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// 100.000 in 240 monthly instalments of 659,96: the rate search stops at
// 5,0001 %, step 45001 of the grid.
constexpr double Importo = 100000;
constexpr double NumRate = 240;
constexpr double Rata = 659.96;

void BM_TassoAnnuo(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoanFormulas::TassoAnnuo(Importo, NumRate, Rata, 12));
}

void BM_TassoAnnuo_Walk(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceWalk::tassoAnnuo(Importo, NumRate, Rata, 12));
}

// The annual percentage rate of four loans: the 20-year loan with charges
// (found at step 17), a 30-year loan (360 instalments), one of 32767
// instalments, and one whose instalment no rate of the grid can bring down
// to the net amount (all 2,000,000 steps).
LoanApr::Dati loan(int which)
{
    switch (which) {
    case 0: return LoanApr::leggi({"100.000,00", "1.000,00", "661,96", "5", "240"}, 12);
    case 1: return LoanApr::leggi({"150.000,00", "3.500,00", "1.120,00", "4,5", "360"}, 12);
    case 2: return LoanApr::leggi({"5.000.000,00", "20.000,00", "17.000,00", "4", "32767"}, 12);
    default: return LoanApr::leggi({"1.000,00", "0", "60.000,00", "5", "12"}, 12);
    }
}

void aprLabel(benchmark::State &state)
{
    static const char *labels[] = {"240 instalments", "360 instalments", "32767 instalments", "no rate, 12 instalments"};
    state.SetLabel(labels[state.range(0)]);
}

void BM_Taeg(benchmark::State &state)
{
    const auto d = loan(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(LoanApr::passo(d));
    aprLabel(state);
}

void BM_Taeg_Walk(benchmark::State &state)
{
    const auto d = loan(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceWalk::passoTaeg(d));
    aprLabel(state);
}

// The plan of 32767 monthly instalments.
AmortisationPlan::Caselle longPlan()
{
    AmortisationPlan::Caselle c;
    c.importo = QStringLiteral("5.000.000,00");
    c.numRate = QStringLiteral("32767");
    c.tasso = QStringLiteral("4");
    c.data = QStringLiteral("15/03/2011");
    c.spesaUT = QStringLiteral("20.000");
    c.spesaM = QStringLiteral("2");
    return c;
}

void BM_PianoAmm(benchmark::State &state)
{
    const auto c = longPlan();
    for (auto _ : state) {
        AmortisationPlan::Valori v;
        benchmark::DoNotOptimize(AmortisationPlan::PianoAmm(c, 1, 12, v));
    }
}

void BM_PianoAmm_Walk(benchmark::State &state)
{
    const auto c = longPlan();
    for (auto _ : state) {
        AmortisationPlan::Valori v;
        benchmark::DoNotOptimize(ReferenceWalk::piano(c, 1, 12, v));
    }
}

// A due date far from the disbursement date costs as much as a near one.
void BM_AggiungiMese(benchmark::State &state)
{
    const QDate data(2011, 3, 15);
    const int mesi = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LoanHelpers::AggiungiMese(data, mesi));
}

} // namespace

BENCHMARK(BM_TassoAnnuo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TassoAnnuo_Walk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Taeg)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Taeg_Walk)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PianoAmm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PianoAmm_Walk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AggiungiMese)->Arg(1)->Arg(32767)->Arg(32767 * 12);

BENCHMARK_MAIN();
