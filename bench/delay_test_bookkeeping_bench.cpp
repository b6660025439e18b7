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

// One test run as the delay tests keep it: every key acquired, the first batch running, then
// per result a finished key, a late start and a delay, published together once per window.
void BM_DelayTestBookkeeping(benchmark::State& state)
{
    const std::vector<Result> results = shuffledResults();
    for (auto _ : state) {
        reactive::Container container;
        auto pending = container.notifier(pendingDelayTestsProvider);
        auto table = container.notifier(delayDataSourceProvider);
        DelayTestChanges begin;
        for (int i = 0; i < kProxies; ++i) {
            begin.acquired.push_back(results[i].key);
            if (i < kRunning)
                begin.started.push_back(results[i].key);
        }
        pending->update(begin);
        DelayTestChanges window;
        std::vector<models::Delay> delays;
        for (int i = 0; i < kProxies; ++i) {
            window.finished.push_back(results[i].key);
            if (i + kRunning < kProxies)
                window.started.push_back(results[i + kRunning].key);
            delays.push_back(results[i].delay);
            if (delays.size() == kRunning || i + 1 == kProxies) {
                table->apply(delays);
                pending->update(window);
                delays.clear();
                window = {};
            }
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
