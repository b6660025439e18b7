/*
 * Times reading a large configuration text, checking one edited group for issues and checking a
 * whole profile, with a plain hash lookup as the reference. The import works on generated JSON
 * text, while the other benchmarks share the in-memory profile that largeProfile() builds. Inputs
 * are made before the timing loop, so building them is not measured, and results pass through
 * DoNotOptimize so that the compiler cannot drop the work.
 */
#include "app/models/quelt_config/custom_profile_import.h"
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/models/quelt_config/rule_target.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>

namespace {

using records::Json;

// A configuration of 10,000 proxies, 500 groups of 20 members each and 50,000 rules, written
// as JSON, which the YAML reader takes as it is.
std::string largeConfiguration()
{
    Json proxies = Json::array();
    for (int i = 0; i < 10000; ++i)
        proxies.push_back({{"name", "🇭🇰 HK " + std::to_string(i)},
                           {"type", "trojan"},
                           {"server", "hk" + std::to_string(i) + ".example"},
                           {"port", 443},
                           {"password", "p" + std::to_string(i)}});
    Json groups = Json::array();
    for (int g = 0; g < 500; ++g) {
        Json members = Json::array();
        // Group g takes the 20 proxies from g * 20 on: G1 lists HK 20 to HK 39 and G499 ends at HK
        // 9999, so every proxy is in exactly one group.
        for (int m = 0; m < 20; ++m)
            members.push_back("🇭🇰 HK " + std::to_string((g * 20 + m) % 10000));
        groups.push_back({{"name", "G" + std::to_string(g)},
                          {"type", "url-test"},
                          {"proxies", members},
                          {"url", "https://cp.example/204"},
                          {"filter", "(?i)港|hk"}});
    }
    Json rules = Json::array();
    for (int i = 0; i < 50000; ++i)
        rules.push_back("DOMAIN-SUFFIX,site" + std::to_string(i) + ".example,G" +
                        std::to_string(i % 500));
    return Json{{"proxies", proxies}, {"proxy-groups", groups}, {"rules", rules}}.dump();
}

void importLargeConfiguration(benchmark::State& state)
{
    const std::string text = largeConfiguration();
    models::CustomImportContext context;
    // The callback hands the label back unchanged and never calls the predicate, so it adds next
    // to nothing to the measured time.
    const models::CustomImportTools tools{
        [](const std::string& label, const std::function<bool(const std::string&)>&) {
            return label;
        }};
    for (auto _ : state)
        benchmark::DoNotOptimize(models::readCustomProfileImport(context, text, tools));
}
BENCHMARK(importLargeConfiguration)->Unit(benchmark::kMillisecond);

// 500 groups of 200 members: proxies, and every tenth member another group, so that the
// member graph has long chains and cycles for the loop check to walk.
models::CustomProfileData largeProfile()
{
    models::CustomProfileData data;
    for (const auto& name : models::baseTargetNames())
        data.ruleTargets.insert(name);
    for (int p = 0; p < 2000; ++p)
        data.proxies.insert("P" + std::to_string(p));
    for (int g = 0; g < 500; ++g) {
        models::ProxyGroup group;
        group.id = g + 1;
        group.name = "G" + std::to_string(g);
        group.proxies.emplace();
        // Slots 0, 10 and so on up to 190 hold groups g + 1 to g + 20, wrapping at 500: G499 lists
        // G0 to G19. No group lists itself directly, but following the links leads back to it.
        for (int m = 0; m < 200; ++m)
            group.proxies->push_back(m % 10 == 0 ? "G" + std::to_string((g + m / 10 + 1) % 500)
                                                 : "P" + std::to_string((g * 7 + m) % 2000));
        // The name has to be read before the next line moves the group away.
        data.ruleTargets.insert(group.name);
        data.proxyGroups.push_back(std::move(group));
    }
    // 40 proxies get a dialer out of ten groups: P0, P500, P1000 and P1500 all get G0.
    for (int p = 0; p < 2000; p += 50)
        data.dialers.set("P" + std::to_string(p), "G" + std::to_string(p % 500));
    return data;
}

// What the group editor computes after one change to a group of the profile.
void issuesOfOneGroupEdit(benchmark::State& state)
{
    const models::CustomProfileData data = largeProfile();
    // A copy: data keeps its own G250 with the same id, 251, and without the added member.
    models::ProxyGroup edited = data.proxyGroups[250];
    edited.proxies->push_back("Missing");
    for (auto _ : state)
        benchmark::DoNotOptimize(models::groupIssues(edited, data));
}
BENCHMARK(issuesOfOneGroupEdit)->Unit(benchmark::kMillisecond);

// The floor the check is held against: every member name of the profile looked up once.
void lookUpEveryMemberOnce(benchmark::State& state)
{
    const models::CustomProfileData data = largeProfile();
    std::unordered_set<std::string> known(data.proxies.begin(), data.proxies.end());
    known.insert(data.ruleTargets.begin(), data.ruleTargets.end());
    for (auto _ : state) {
        // One pass makes 100,000 lookups, 500 groups of 200 members, and all of them succeed,
        // since largeProfile() lists only names it also inserts.
        std::size_t found = 0;
        for (const models::ProxyGroup& group : data.proxyGroups)
            for (const std::string& member : *group.proxies)
                found += known.contains(member);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(lookUpEveryMemberOnce)->Unit(benchmark::kMillisecond);

void checkLargeProfile(benchmark::State& state)
{
    // Only the profile data is filled in; the input's rules stay at their default.
    models::CustomIssueInput input;
    input.data = largeProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(models::collectCustomIssues(input));
}
BENCHMARK(checkLargeProfile)->Unit(benchmark::kMillisecond);

} // namespace
