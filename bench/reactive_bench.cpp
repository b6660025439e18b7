/*
 * Measures the reactive state library in two ways: what one changed field costs as it runs through
 * a graph of dependent holders with listeners at its end, and how fast many short-lived holders
 * are created and released. SectionSetting supplies the root values of both. The graph counts its
 * rebuilds and notifications and reports them per wave, so that needless recomputation shows as a
 * number and not only as time.
 */
#include "reactive/reactive.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using reactive::Container;
using reactive::Lifetime;
using reactive::Ref;

namespace {

struct Section {
    int port = 7890;
    int mode = 0;
    bool enabled = false;
    std::string name = "section";
    bool operator==(const Section&) const = default;
};

class SectionSetting final : public reactive::Notifier<Section> {
protected:
    Section build(Ref&) override { return {}; }
};

constexpr int kSettings = 10;
constexpr int kDerived = 40;
constexpr int kViews = 100;

// Settings → derived configuration → view state, 150 holders; each derived holder selects one
// or two fields of two sections, each view combines two derived holders and one setting field,
// and every view has a listener as a screen would.
struct StateGraph {
    // Held by unique_ptr, so a growing vector leaves the providers at their addresses; the
    // builders below keep raw pointers to them. They also capture `this`, so a StateGraph must
    // stay where it was built.
    std::vector<std::unique_ptr<reactive::NotifierProvider<SectionSetting>>> settings;
    std::vector<std::unique_ptr<reactive::Provider<int>>> derived;
    std::vector<std::unique_ptr<reactive::Provider<std::string>>> views;
    std::size_t rebuilds = 0;

    StateGraph()
    {
        for (int i = 0; i < kSettings; ++i)
            settings.push_back(
                std::make_unique<reactive::NotifierProvider<SectionSetting>>(Lifetime::Kept));
        for (int i = 0; i < kDerived; ++i) {
            // For i = 4 the holder reads settings 4 and 7 and field 4 % 3 = 1, the mode. The index
            // wraps: i = 38 reads settings 8 and 1.
            const auto* first = settings[i % kSettings].get();
            const auto* second = settings[(i + 3) % kSettings].get();
            const int field = i % 3;
            derived.push_back(std::make_unique<reactive::Provider<int>>([=, this](Ref& ref) {
                ++rebuilds;
                const int own =
                    field == 0 ? ref.watch(first->select([](const Section& s) { return s.port; }))
                    : field == 1
                        ? ref.watch(first->select([](const Section& s) { return s.mode; }))
                        : int(ref.watch(first->select([](const Section& s) { return s.enabled; })));
                return own * 31 +
                       ref.watch(second->select([](const Section& s) { return s.mode; }));
            }));
        }
        for (int j = 0; j < kViews; ++j) {
            const auto* left = derived[j % kDerived].get();
            const auto* right = derived[(j * 7 + 1) % kDerived].get();
            const auto* setting = settings[j % kSettings].get();
            views.push_back(std::make_unique<reactive::Provider<std::string>>([=, this](Ref& ref) {
                ++rebuilds;
                return ref.watch(setting->select([](const Section& s) { return s.name; })) + ":" +
                       std::to_string(ref.watch(*left) + ref.watch(*right));
            }));
        }
    }
};

void BM_SettleWaveAfterOneSettingChange(benchmark::State& state)
{
    StateGraph graph;
    Container container;
    std::vector<reactive::Subscription> screens;
    std::size_t notifications = 0;
    for (const auto& view : graph.views)
        screens.push_back(container.listen(
            *view, [&](const std::string*, const std::string&) { ++notifications; }));
    auto setting = container.notifier(*graph.settings[0]);
    int port = 7890;
    // Taken after the listeners are in place, so the first builds of the graph stay out of the
    // count.
    const std::size_t rebuildsBefore = graph.rebuilds;
    for (auto _ : state)
        setting->update([&](Section section) {
            // The port grows with each wave, so the value differs from the last one. Only derived
            // holders 0 and 30 read the port of setting 0, and ten views use one of them: a wave
            // that rebuilds just what depends on it counts 2 + 10 = 12 rebuilds and 10
            // notifications.
            section.port = ++port;
            return section;
        });
    state.counters["notifications/wave"] =
        benchmark::Counter(double(notifications) / double(state.iterations()));
    state.counters["rebuilds/wave"] =
        benchmark::Counter(double(graph.rebuilds - rebuildsBefore) / double(state.iterations()));
}
BENCHMARK(BM_SettleWaveAfterOneSettingChange);

const reactive::NotifierProvider<SectionSetting> sharedSetting(Lifetime::Kept);
const reactive::ProviderFamily<int, int> rowFamily{[](Ref& ref, const int& key) {
    // With the default port, key 5 gives 5 + 7890 = 7895.
    return key + ref.watch(sharedSetting.select([](const Section& s) { return s.port; }));
}};

// 10,000 members watched then released; each row also watches one shared holder.
void BM_CreateAndDispose10000FamilyMembers(benchmark::State& state)
{
    Container container;
    std::vector<reactive::Subscription> rows;
    rows.reserve(10'000);
    for (auto _ : state) {
        for (int key = 0; key < 10'000; ++key)
            rows.push_back(container.listen(rowFamily(key), [](const int*, const int&) {}));
        // Dropping the subscriptions is part of the timing. clear() keeps the vector's capacity,
        // so later rounds do not allocate it again.
        rows.clear();
    }
}
BENCHMARK(BM_CreateAndDispose10000FamilyMembers)->Unit(benchmark::kMillisecond);

} // namespace
