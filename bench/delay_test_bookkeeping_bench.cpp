#include "app/providers/delay_data_source.h"
#include "app/providers/pending_delay_tests.h"

#include "reactive/reactive.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace providers;

constexpr int kProxies = 2000;
// Tests outstanding at once, and so about the results that land in one publication window.
constexpr int kRunning = 32;
constexpr const char* kTestUrl = "https://bench.test/204";

struct Result {
    std::string key;
    models::Delay delay;
};

// Every proxy's result, in the order a busy core would return them: any order at all.
std::vector<Result> shuffledResults()
{
    std::vector<Result> results;
    for (int i = 0; i < kProxies; ++i) {
        std::string name = "HK " + std::to_string(i) + " Premium";
        results.push_back({delayTestKey(kTestUrl, name), {name, kTestUrl, 50 + i % 700}});
    }
    std::mt19937 random(42);
    std::shuffle(results.begin(), results.end(), random);
    return results;
}

// One test run as the delay tests hand it to the holders: every key acquired with the first
// batch running, then per publication window the results that arrived, the keys that finished
// and the late starts. Built once, so that only the bookkeeping is measured.
struct Run {
    DelayTestChanges begin;
    std::vector<DelayTestChanges> windows;
    std::vector<std::vector<models::Delay>> delays;
};

Run runOf(const std::vector<Result>& results)
{
    Run run;
    for (int i = 0; i < kProxies; ++i) {
        run.begin.acquired.push_back(results[i].key);
        if (i < kRunning)
            run.begin.started.push_back(results[i].key);
    }
    for (int i = 0; i < kProxies; ++i) {
        if (i % kRunning == 0) {
            run.windows.emplace_back();
            run.delays.emplace_back();
        }
        run.windows.back().finished.push_back(results[i].key);
        if (i + kRunning < kProxies)
            run.windows.back().started.push_back(results[i + kRunning].key);
        run.delays.back().push_back(results[i].delay);
    }
    return run;
}

void BM_DelayTestBookkeeping(benchmark::State& state)
{
    const Run run = runOf(shuffledResults());
    for (auto _ : state) {
        reactive::Container container;
        auto pending = container.notifier(pendingDelayTestsProvider);
        auto table = container.notifier(delayDataSourceProvider);
        pending->update(run.begin);
        for (std::size_t window = 0; window < run.windows.size(); ++window) {
            table->apply(run.delays[window]);
            pending->update(run.windows[window]);
        }
        benchmark::DoNotOptimize(container.read(delayDataSourceProvider));
    }
    state.SetItemsProcessed(state.iterations() * kProxies);
}
BENCHMARK(BM_DelayTestBookkeeping)->Unit(benchmark::kMillisecond);

// The floor: the same results stored in a plain hash map by URL and name.
void BM_PlainHashMapInsert(benchmark::State& state)
{
    const std::vector<Result> results = shuffledResults();
    for (auto _ : state) {
        std::unordered_map<std::string,
                           std::unordered_map<std::string, std::optional<std::int64_t>>>
            table;
        for (const Result& result : results)
            table[result.delay.url][result.delay.name] = result.delay.value;
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * kProxies);
}
BENCHMARK(BM_PlainHashMapInsert)->Unit(benchmark::kMillisecond);

} // namespace
