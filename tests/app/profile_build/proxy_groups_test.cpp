/*
 * Hand-made proxy listings go through buildGroups, which turns the group entries into groups with
 * resolved members in the order of the listing. Members are sorted by the state's sort type;
 * delays are looked up first by test URL and then by proxy name, and a group is measured through
 * its selected member. The remaining tests cover how a group settles on its current proxy and
 * which members stay when unavailable ones are hidden.
 */
#include "app/profile_build/proxy_groups.h"

#include "app/common/common_print.h"
#include "tests/support/installed_logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using models::ComputeGroupsState;
using models::Group;
using models::Proxy;
using profile_build::buildGroups;
using records::Json;

constexpr const char* kUrl = "https://test.example/generate_204";

// The name goes into the map key, the entry itself and the all list. The order of all is the order
// in which groups are expected back, so tests index the result by position in the listing.
ComputeGroupsState listing(const std::vector<std::pair<std::string, Json>>& entries)
{
    ComputeGroupsState state;
    for (const auto& [name, entry] : entries) {
        Json full = entry;
        full["name"] = name;
        state.proxiesData.proxies.set(name, records::JsonValue{full});
        state.proxiesData.all.push_back(name);
    }
    state.defaultTestUrl = kUrl;
    return state;
}

Json proxy(const char* type = "Shadowsocks")
{
    return {{"type", type}};
}

Json group(const char* type, std::vector<std::string> members, const char* testUrl = nullptr)
{
    Json entry = {{"type", type}, {"all", members}};
    // With null the key is left out altogether, which differs from a blank URL that is present.
    if (testUrl)
        entry["testUrl"] = testUrl;
    return entry;
}

std::vector<std::string> namesOf(const std::vector<Proxy>& proxies)
{
    std::vector<std::string> names;
    for (const Proxy& p : proxies)
        names.push_back(p.name);
    return names;
}

TEST(ProxyGroups, BuildsGroupsInTheCoreOrderFromGroupEntriesOnly)
{
    // Six entries give three groups. The first two have no group type, and "odd" is dropped for
    // its unknown type even though it lists members. Auto loses "missing", which has no entry of
    // its own. The lower-case "relay" is still recognised, and a group without members is kept.
    const ComputeGroupsState state = listing({
        {"a", proxy()},
        {"DIRECT", proxy("Direct")},
        {"Auto", group("URLTest", {"a", "missing"})},
        {"odd", {{"type", "Mystery"}, {"all", {"a"}}}},
        {"Proxy", group("Selector", {"Auto", "a", "DIRECT"})},
        {"flat", group("relay", {})},
    });
    const std::vector<Group> groups = buildGroups(state);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Auto");
    EXPECT_EQ(namesOf(groups[0].all), (std::vector<std::string>{"a"}));
    EXPECT_EQ(groups[1].name, "Proxy");
    EXPECT_EQ(namesOf(groups[1].all), (std::vector<std::string>{"Auto", "a", "DIRECT"}));
    EXPECT_EQ(groups[1].all[2].type, "Direct");
    EXPECT_EQ(groups[2].type, models::GroupType::Relay);
    EXPECT_TRUE(buildGroups(ComputeGroupsState{}).empty());
}

TEST(ProxyGroups, AGroupEntryThatDoesNotDecodeIsSkippedWithOneWarning)
{
    test_support::InstalledLogger installedLogger;
    ComputeGroupsState state = listing({
        {"a", proxy()},
        {"Broken", group("Selector", {"a"})},
        {"Proxy", group("Selector", {"a"})},
    });
    Json broken = group("Selector", {"a"});
    // A number where a string belongs makes the entry undecodable, while its key and type still
    // mark it as a group.
    broken["name"] = 7;
    state.proxiesData.proxies.set("Broken", records::JsonValue{broken});
    std::vector<std::string> warnings;
    common::commonPrint().setSink([&](const models::Log& log) {
        if (log.logLevel == models::LogLevel::Warning)
            warnings.push_back(log.payload);
    });
    const std::vector<Group> groups = buildGroups(state);
    // The sink refers to the local vector, so it is removed before the assertions: a failing
    // ASSERT returns at once and would leave it installed with a dangling reference.
    common::commonPrint().setSink({});

    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name, "Proxy");
    ASSERT_EQ(warnings.size(), 1u);
    // The entry's own name is unusable, so the warning has to identify it by its key.
    EXPECT_NE(warnings[0].find("Broken"), std::string::npos);
}

TEST(ProxyGroups, DelayOrderRanksMeasuredThenUntestedThenTimeoutsThenFailures)
{
    ComputeGroupsState state = listing({
        {"p120", proxy()},
        {"p0", proxy()},
        {"pTimeout", proxy()},
        {"p80", proxy()},
        {"pFailed", proxy()},
        {"G", group("Selector", {"p120", "p0", "pTimeout", "p80", "pFailed"})},
    });
    state.sortType = models::ProxiesSortType::Delay;
    // p0 has no delay at all and counts as untested. It ranks behind 80 and 120 but ahead of the
    // timeout at -1 and the failure at -2, so plain numeric order would be wrong.
    state.delayMap[kUrl] = {{"p120", 120}, {"pTimeout", -1}, {"p80", 80}, {"pFailed", -2}};
    const std::vector<Group> groups = buildGroups(state);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(namesOf(groups[0].all),
              (std::vector<std::string>{"p80", "p120", "p0", "pTimeout", "pFailed"}));
}

TEST(ProxyGroups, AtEqualDelayAGroupComesFirstAndItsOwnTestUrlCounts)
{
    ComputeGroupsState state = listing({
        {"plain", proxy()},
        {"inner", proxy()},
        {"Sub", group("Selector", {"inner"}, "https://own.example")},
        {"Top", group("Selector", {"plain", "Sub"}, "   ")},
    });
    state.sortType = models::ProxiesSortType::Delay;
    // The blank test URL of Top falls back to the default; Sub's own URL measures inner.
    state.delayMap[kUrl] = {{"plain", 100}, {"inner", 50}};
    // Sub is measured through its selected member inner at its own URL, which gives 100. That ties
    // with plain at 100, and the tie puts the group first although Top lists plain before it.
    state.delayMap["https://own.example"] = {{"inner", 100}};
    state.selectedMap["Sub"] = "inner";
    const std::vector<Group> groups = buildGroups(state);
    // Sub is listed before Top, so Top is at index 1.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(namesOf(groups[1].all), (std::vector<std::string>{"Sub", "plain"}));
}

TEST(ProxyGroups, NameOrderComparesUtf16CodeUnits)
{
    ComputeGroupsState state = listing({
        {"\xEF\xBD\x9E wide tilde", proxy()},
        {"\xF0\x9F\x98\x80 emoji", proxy()},
        {"b", proxy()},
        {"B", proxy()},
        {"G", group("Selector", {"\xEF\xBD\x9E wide tilde", "\xF0\x9F\x98\x80 emoji", "b", "B"})},
    });
    // The order is case-sensitive: B is 0x42 and comes before b at 0x62.
    state.sortType = models::ProxiesSortType::Name;
    const std::vector<Group> groups = buildGroups(state);
    ASSERT_EQ(groups.size(), 1u);
    // U+1F600 is a surrogate pair starting at 0xD83D, below U+FF5E in UTF-16 though not in UTF-8.
    EXPECT_EQ(namesOf(groups[0].all), (std::vector<std::string>{"B", "b", "\xF0\x9F\x98\x80 emoji",
                                                                "\xEF\xBD\x9E wide tilde"}));
}

TEST(ProxyGroups, CurrentSelectionFollowsTheGroupKind)
{
    struct Case {
        const char* name;
        models::GroupType type;
        std::vector<std::string> members;
        // An absent value and an empty string both mean that the group reports no choice.
        std::optional<std::string> now;
        std::string chosen;
        std::string expected;
    };
    using enum models::GroupType;
    // An automatic group follows its own choice and uses the user's when it has none. A selector
    // does the reverse: the user's choice wins if it is a member, otherwise now applies, so "gone"
    // yields "b". With an empty member list there is nothing to test the choice against, and it is
    // taken as it is.
    const Case cases[] = {
        {"automatic uses its own choice", URLTest, {"a", "b"}, "b", "a", "b"},
        {"automatic without one takes the user's", Fallback, {"a"}, "", "a", "a"},
        {"selector takes a chosen member", Selector, {"a", "b"}, "b", "a", "a"},
        {"selector ignores a stale choice", Selector, {"a", "b"}, "b", "gone", "b"},
        {"selector without members trusts the choice", Selector, {}, "b", "x", "x"},
        {"nothing known", Selector, {"a"}, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group group;
        group.type = c.type;
        group.now = c.now;
        for (const std::string& member : c.members)
            group.all.push_back(Proxy{member, "Shadowsocks", {}, {}});
        EXPECT_EQ(group.currentSelection(c.chosen), c.expected);
    }
}

// A member is hidden when its delay is known and not above zero, unless it is the selected one, a
// built-in policy or a group.
TEST(ProxyGroups, HidingUnavailableMembersKeepsWhatCannotBeJudged)
{
    ComputeGroupsState state = listing({
        {"fast", proxy()},
        {"dead", proxy()},
        {"zero", proxy()},
        {"untested", proxy()},
        {"chosen", proxy()},
        {"REJECT", proxy("Reject")},
        {"Sub", group("Selector", {"dead"})},
        {"G", group("Selector", {"fast", "dead", "zero", "untested", "chosen", "REJECT", "Sub"})},
        {"AllDead", group("Selector", {"dead", "zero"})},
    });
    // "untested" has no entry and stays visible. "chosen" and REJECT have the same -1 as "dead"
    // but are kept, the first through selectedMap below, the second by its type. Sub stays
    // although its sole member is dead.
    state.delayMap[kUrl] = {
        {"fast", 30}, {"dead", -1}, {"zero", 0}, {"chosen", -1}, {"REJECT", -1}};
    state.selectedMap["G"] = "chosen";
    const std::vector<Group> groups = buildGroups(state);
    const std::vector<Group> filtered =
        profile_build::hideUnavailable(groups, kUrl, state.delayMap, groups, state.selectedMap);
    // Filtering shortens member lists but drops no group, so indexes still follow the listing:
    // Sub, G, AllDead.
    ASSERT_EQ(filtered.size(), 3u);
    EXPECT_EQ(namesOf(filtered[1].all),
              (std::vector<std::string>{"fast", "untested", "chosen", "REJECT", "Sub"}));
    // Hiding both members would leave the group empty, so its list is kept whole.
    EXPECT_EQ(namesOf(filtered[2].all), (std::vector<std::string>{"dead", "zero"}));
}

} // namespace
