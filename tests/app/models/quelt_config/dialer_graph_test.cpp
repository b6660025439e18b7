/*
 * Checks how proxies dialed through other proxies or groups are kept free of loops. The cycle
 * guard answers, for one proxy and one possible target, which names would lead back to that proxy.
 * customProxyDefinitions then applies links to the definitions, dropping looping ones and
 * reporting them. Its result holds pointers, partly into the caller's proxies and partly into
 * rewritten definitions it holds itself, so the last tests check where they point.
 */
#include "app/models/quelt_config/dialer_graph.h"

#include <gtest/gtest.h>

namespace {

using models::CustomProxy;
using models::ProxyGroup;
using records::Json;

// An empty list leaves the group's proxies member at its default instead of assigning an empty
// list.
ProxyGroup group(std::string name, std::vector<std::string> proxies = {})
{
    ProxyGroup result;
    result.name = std::move(name);
    if (!proxies.empty())
        result.proxies = std::move(proxies);
    return result;
}

ProxyGroup takingAll(std::string name, std::optional<std::string> filter = std::nullopt)
{
    ProxyGroup result = group(std::move(name));
    result.includeAllProxies = true;
    result.filter = std::move(filter);
    return result;
}

TEST(DialerGraph, CycleGuardNamesWhatWouldLeadBackToTheProxy)
{
    // G1 lists A directly and Mid reaches it through G1, so choosing Mid for A names both groups.
    // "All" takes in proxies without listing them; "Filtered" does the same, but its filter keeps
    // it out of the result.
    const std::vector<ProxyGroup> groups{group("G1", {"A", "B"}), group("Mid", {"G1"}),
                                         takingAll("All"), takingAll("Filtered", "HK"),
                                         group("Other", {"C"})};
    // B is already dialed through C, which is the state the guard starts from.
    const records::OrderedMap<std::string, std::string> dialers{{"B", "C"}};
    struct Case {
        const char* name;
        const char* proxy;
        const char* target;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"itself", "A", "A", {"A"}},
        {"a group listing it", "A", "G1", {"G1"}},
        {"a group above that one", "A", "Mid", {"Mid", "G1"}},
        {"a group taking every dialed proxy", "A", "All", {"All"}},
        {"a filtered group taking all", "A", "Filtered", {}},
        {"an unrelated group", "A", "Other", {}},
        {"a proxy no group lists", "Z", "G1", {}},
        {"a dialed proxy and a group taking all", "B", "All", {"All"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const models::DialerCycleGuard guard(models::groupPointers(groups), dialers, row.proxy);
        EXPECT_EQ(guard(row.target), row.expected);
    }
}

TEST(DialerGraph, ProxyDefinitionsDropLoopingLinksAndUnlistedProxies)
{
    // Each definition made here carries an old dialer-proxy. The links decide the final value, so
    // "stale" must not show up in the output.
    const auto proxy = [](std::int64_t id, const char* name) {
        return CustomProxy::create({{"name", name}, {"type", "ss"}, {"dialer-proxy", "stale"}}, id);
    };
    const std::vector<CustomProxy> proxies{proxy(1, "A"), proxy(2, "B"), proxy(3, "C"),
                                           proxy(4, "D"),
                                           CustomProxy::create({{"name", "E"}, {"type", "ss"}}, 5)};
    // Links map a proxy id to its target's name. A leads to G, which lists A, and D leads to
    // itself, so both are dropped. B to E is kept. C is in no group, so it is left out altogether
    // and its link is not reported.
    const records::OrderedMap<std::int64_t, std::string> links{
        {1, "G"}, {2, "E"}, {3, "A"}, {4, "D"}};
    const auto made =
        models::customProxyDefinitions(proxies, links, {group("G", {"A", "B", "D", "E"})});

    const std::vector<Json> expected{
        {{"name", "A"}, {"type", "ss"}},
        {{"name", "B"}, {"type", "ss"}, {"dialer-proxy", "E"}},
        {{"name", "D"}, {"type", "ss"}},
        {{"name", "E"}, {"type", "ss"}},
    };
    std::vector<Json> written;
    for (const Json* definition : made.definitions)
        written.push_back(*definition);
    EXPECT_EQ(written, expected);
    // E has no link and no dialer-proxy to remove, so its pointer goes straight into proxies,
    // which must outlive the result.
    EXPECT_EQ(made.definitions[3], &proxies[4].map()) << "an unchanged definition is not copied";
    const std::vector<models::DroppedDialer> dropped{{"A", "G"}, {"D", "D"}};
    EXPECT_EQ(made.dropped, dropped);
    EXPECT_EQ(made.dropped[0].logLine(), "Dropped the dialer of A: G leads back to it");
}

TEST(DialerGraph, ACopyOfTheDefinitionsStaysValidAfterTheOriginalIsGone)
{
    const std::vector<CustomProxy> proxies{CustomProxy::create({{"name", "A"}, {"type", "ss"}}, 1),
                                           CustomProxy::create({{"name", "B"}, {"type", "ss"}}, 2)};
    const records::OrderedMap<std::int64_t, std::string> links{{1, "B"}};
    // Held on the heap so that the original can be destroyed while the copy is still in use.
    auto original = std::make_unique<models::ProxyDefinitions>(
        models::customProxyDefinitions(proxies, links, {group("G", {"A", "B"})}));
    const models::ProxyDefinitions copy = *original;
    original.reset();

    ASSERT_EQ(copy.definitions.size(), 2u);
    ASSERT_TRUE(copy.rewritten);
    // A's definition gained a dialer and so was rewritten. The copy's pointer must lead into
    // storage the copy keeps alive, or it would dangle after the reset.
    EXPECT_EQ(copy.definitions[0], &copy.rewritten->front())
        << "a rewritten definition points into what the copy holds";
    EXPECT_EQ(*copy.definitions[0], (Json{{"name", "A"}, {"type", "ss"}, {"dialer-proxy", "B"}}));
    // B was not rewritten, so the pointer still refers to the caller's proxy, in the copy as well.
    EXPECT_EQ(copy.definitions[1], &proxies[1].map());
}

} // namespace
