#include "app/common/fixed_list.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Item = std::shared_ptr<const std::string>;

// Appends through the newest handle while the 64 handles before it stay alive, as the state
// layer and the views keep them; with a second argument of 1, every 100,000th handle also
// lives to the end, like a view paused for long. The cost per append must not grow with the
// capacity.
void appendWhileOlderHandlesLive(benchmark::State& state)
{
    const auto capacity = static_cast<std::size_t>(state.range(0));
    const bool keepLongLived = state.range(1) != 0;
    constexpr int kAppends = 1'000'000;
    std::vector<Item> pool;
    for (int i = 0; i < 1024; ++i)
        pool.push_back(std::make_shared<const std::string>("line " + std::to_string(i)));

    for (auto _ : state) {
        common::FixedList<Item> list(capacity);
        std::vector<common::FixedList<Item>> recent(64, list);
        std::vector<common::FixedList<Item>> longLived;
        for (int i = 0; i < kAppends; ++i) {
            list = list.append(pool[i & 1023]);
            recent[i & 63] = list;
            if (keepLongLived && i % 100'000 == 0)
                longLived.push_back(list);
        }
        benchmark::DoNotOptimize(list.size());
    }
    state.SetItemsProcessed(state.iterations() * kAppends);
}

BENCHMARK(appendWhileOlderHandlesLive)
    ->ArgsProduct({{50, 500, 5'000, 50'000}, {0, 1}})
    ->ArgNames({"capacity", "longLived"})
    ->Unit(benchmark::kMillisecond);

} // namespace
