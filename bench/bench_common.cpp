// The number patterns and the code page of the record files: the pieces that
// every report line, plan row and rate record goes through. Run with
//     build/bench/bench_common
// or, for a quick look, --benchmark_min_time=0.01 (see the README).

#include "common/NumberFormat.h"
#include "common/RecordBuffer.h"
#include "rates/RateTable.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Amounts of every size, as a plan row writes them.
const std::array<double, 8> Amounts = {0.0, 0.5, 7.54, 256.28, 16668.67, 99756.71, 4983333.33, -1234.565};

void BM_Pattern(benchmark::State &state)
{
    const QString pattern = QStringLiteral("#,#0.00");
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberFormat::format(Amounts[i++ % Amounts.size()], pattern));
}

void BM_PatternSingle(benchmark::State &state)
{
    const QString pattern = QStringLiteral("##.000");
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberFormat::formatSingle(float(Amounts[i++ % 4]), pattern));
}

// A 40-character text field of a record, read and written.
void BM_RecordText(benchmark::State &state)
{
    RecordBuffer b(40);
    b.setText(0, 40, QStringLiteral("Conto corrente n. 1234 \u20ac - banca"));
    for (auto _ : state)
        benchmark::DoNotOptimize(b.text(0, 40));
}

void BM_RecordSetText(benchmark::State &state)
{
    RecordBuffer b(40);
    const QString text = QStringLiteral("Conto corrente n. 1234 \u20ac - banca");
    for (auto _ : state) {
        b.setText(0, 40, text);
        benchmark::DoNotOptimize(b.bytes());
    }
}

// The period search over a full rate table (200 periods), for the last one:
// every key is read from its record bytes.
void BM_CercaPeriodo(benchmark::State &state)
{
    RateTable &t = RateTable::instance();
    t.reset();
    for (int k = 1; k <= RateTable::MaxPeriodi; ++k)
        t.TabTassi[std::size_t(k)].setPeriodo(QString::number(k % 4 + 1) + QString::number(1997 + k / 4));
    t.NumTassi = RateTable::MaxPeriodi;
    const QString last = t.TabTassi[RateTable::MaxPeriodi].periodo();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.CercaPeriodo(last));
    t.reset();
}

} // namespace

BENCHMARK(BM_Pattern);
BENCHMARK(BM_PatternSingle);
BENCHMARK(BM_RecordText);
BENCHMARK(BM_RecordSetText);
BENCHMARK(BM_CercaPeriodo)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
