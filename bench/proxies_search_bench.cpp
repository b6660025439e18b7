#include "app/common/search_query.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace providers;

constexpr int kGroups = 100;
constexpr int kMembers = 10'000;
constexpr const char* kTestUrl = "https://bench.test/204";
// What a user types into the proxies page's search box, one keystroke at a time.
constexpr std::array<const char*, 8> kKeystrokes = {"h",     "hk",     "hk ",     "hk 0",
                                                    "hk 00", "hk 004", "hk 0042", "hk 00421"};

std::string memberName(int index)
{
    static constexpr std::array<const char*, 4> kRegions = {"HK", "JP", "US", "SG"};
    std::string number = std::to_string(index);
    number.insert(0, 5 - number.size(), '0');
    return std::string(kRegions[index % kRegions.size()]) + " " + number + " Premium";
}

enum class Warm { No, Yes };

// A container holding the groups, a latency batch in which every tenth proxy timed out and the
// hiding of timed-out proxies switched on; warm, it keeps the search's inputs built.
class ProxiesPage {
public:
    explicit ProxiesPage(Warm warm)
        : m_container(
              {profilesProvider.overrideWithValue({}), groupsProvider.overrideWithValue(groups())})
    {
        auto overlay = m_container.read(patchQueltConfigProvider);
        overlay.mode = models::Mode::Global;
        overlay.testUrl = kTestUrl;
        m_container.notifier(patchQueltConfigProvider)->setState(overlay);
        m_container.notifier(proxiesStyleSettingProvider)
            ->update([](models::ProxiesStyleProps style) {
                style.hideTimeoutProxies = true;
                return style;
            });
        std::vector<models::Delay> delays;
        for (int member = 0; member < kMembers; ++member)
            delays.push_back({memberName(member), kTestUrl, member % 10 == 0 ? -1 : 100});
        m_container.notifier(delayDataSourceProvider)->apply(delays);
        (void)m_container.notifier(sortNumProvider)->add();
        if (warm == Warm::No)
            return;
        const auto keep = [](const auto*, const auto&) {};
        m_kept.push_back(m_container.listen(groupSearchTextsProvider, keep));
        m_kept.push_back(m_container.listen(availableMembersProvider, keep));
        m_kept.push_back(m_container.listen(currentGroupsStateProvider, keep));
    }

    [[nodiscard]] reactive::Container& container() { return m_container; }
    [[nodiscard]] const GroupSearchTexts& texts()
    {
        return *m_container.read(groupSearchTextsProvider);
    }

private:
    static std::vector<models::Group> groups()
    {
        std::vector<models::Proxy> members(kMembers);
        for (int member = 0; member < kMembers; ++member) {
            members[member].name = memberName(member);
            members[member].type = "Shadowsocks";
        }
        std::vector<models::Group> made(kGroups);
        for (int group = 0; group < kGroups; ++group) {
            made[group].all = members;
            made[group].hidden = false;
            made[group].name = "Group " + std::to_string(group);
        }
        return made;
    }

    reactive::Container m_container;
    std::vector<reactive::Subscription> m_kept;
};

ProxiesPage& page()
{
    static ProxiesPage shared(Warm::Yes);
    return shared;
}

void BM_ProxiesSearchPerKeystroke(benchmark::State& state)
{
    reactive::Container& container = page().container();
    std::size_t keystroke = 0;
    std::size_t shown = 0;
    for (auto _ : state) {
        const models::GroupsState result = container.read(
            filterGroupsStateProvider(kKeystrokes[keystroke++ % kKeystrokes.size()]));
        shown += result.size();
        benchmark::DoNotOptimize(result);
    }
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_ProxiesSearchPerKeystroke)->Unit(benchmark::kMillisecond);

// The first keystroke after the groups arrive builds the shown listing, the search texts and the
// availability marks.
void BM_ProxiesFirstSearch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto cold = std::make_unique<ProxiesPage>(Warm::No);
        state.ResumeTiming();
        const models::GroupsState result = cold->container().read(filterGroupsStateProvider("h"));
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        cold.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProxiesFirstSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same pre-lowered texts scanned for the same terms, nothing built.
void BM_BareSubstringScanPerKeystroke(benchmark::State& state)
{
    const GroupSearchTexts& texts = page().texts();
    std::size_t keystroke = 0;
    for (auto _ : state) {
        const common::SearchQuery query(kKeystrokes[keystroke++ % kKeystrokes.size()]);
        std::size_t matches = 0;
        for (const std::vector<std::string>& group : texts) {
            for (const std::string& haystack : group)
                matches += query.matchesHaystack(haystack);
        }
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(BM_BareSubstringScanPerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
