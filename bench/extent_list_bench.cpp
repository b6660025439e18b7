#include "lumiq_ui/sliver_list/extent_list.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr std::size_t kRows = 100000;
constexpr int kOperations = 1000000;

// 1,000,000 mixed operations on 100,000 rows: a third set an extent, a third ask an item's
// offset, a third ask the item at an offset.
void BM_ExtentUpdatesAndQueries(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        lumiq::ExtentList list;
        list.resize(kRows, [](std::optional<std::size_t>) { return 48.0; });
        std::mt19937 random(42);
        std::uniform_int_distribution<std::size_t> row(0, kRows - 1);
        std::uniform_int_distribution<int> extent(0, 800);
        state.ResumeTiming();

        double sink = 0;
        for (int i = 0; i < kOperations; ++i) {
            switch (i % 3) {
            case 0:
                list.setExtent(row(random), extent(random) / 8.0);
                break;
            case 1:
                sink += list.offsetOfIndex(row(random));
                break;
            default:
                sink += double(list.indexAtOffset(double(row(random)) * 40.0).value_or(kRows));
                break;
            }
        }
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_ExtentUpdatesAndQueries)->Unit(benchmark::kMillisecond);

} // namespace
