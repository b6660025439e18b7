/*
 * Checks the issues that are found in a custom profile before it is used. Small helpers build a
 * CustomProfileData, and collectCustomIssues or a single-purpose check such as groupIssues,
 * ruleIssues or dialerIssues is run on it. Issues are filed under the id of the group or proxy,
 * and entries without issues are absent from the maps. Comparisons use the text form, so both the
 * kind of issue and the order within an entry are pinned.
 */
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/models/record/text_form.h"

#include <gtest/gtest.h>

namespace {

using models::CustomIssue;
using models::CustomProfileData;
using models::CustomProxy;
using models::ProxyGroup;
using models::Rule;
using records::Json;

// An empty list leaves the group's proxies at their default, which is how the tests build a group
// without any proxy source.
ProxyGroup group(std::int64_t id, std::string name, std::vector<std::string> proxies = {})
{
    ProxyGroup result;
    result.id = id;
    result.name = std::move(name);
    if (!proxies.empty())
        result.proxies = std::move(proxies);
    return result;
}

// Builds data that agrees with itself: rule targets are the base names plus the name of each given
// group. Proxies are not added to the targets, so whether a rule may name one is left to the
// check. The provider names are fixed: airport for proxies, cn and private for rules.
CustomProfileData dataOf(std::vector<ProxyGroup> groups, std::vector<std::string> proxies,
                         records::OrderedMap<std::string, std::string> dialers = {})
{
    CustomProfileData data;
    data.proxyGroups = std::move(groups);
    data.proxyProviders = {"airport"};
    data.ruleProviders = {"cn", "private"};
    for (const auto& name : models::baseTargetNames())
        data.ruleTargets.insert(name);
    // Reads data.proxyGroups because the groups parameter has been moved from by now.
    for (const auto& g : data.proxyGroups)
        data.ruleTargets.insert(g.name);
    for (auto& proxy : proxies)
        data.proxies.insert(std::move(proxy));
    data.dialers = std::move(dialers);
    return data;
}

std::string texts(const std::vector<CustomIssue>& issues)
{
    return records::textOf(issues);
}

TEST(CustomProfileIssues, GroupChecksInTheirOrder)
{
    ProxyGroup fallback = group(4, "Fallback", {"🇭🇰 HK", "GLOBAL", "gone"});
    fallback.use = std::vector<std::string>{"airport", "other"};
    fallback.emptyFallback = "Auto";
    ProxyGroup onlyProviders = group(5, "All providers");
    onlyProviders.includeAllProviders = true;
    // Auto and G2 list each other to form a loop, group 3 takes a reserved name, group 6 takes the
    // name of a proxy and group 7 has none. The last groups are given a source where their name is
    // the point of the case.
    const CustomProfileData data =
        dataOf({group(1, "Auto", {"G2"}), group(2, "G2", {"Auto"}), group(3, "REJECT"), fallback,
                onlyProviders, group(6, "🇭🇰 HK", {"DIRECT"}), group(7, "")},
               {"🇭🇰 HK"});
    // The arguments after data are the custom proxies, the names DNS uses and the dialer of NTP;
    // the last one stays empty throughout these tests.
    const auto issues = models::collectCustomIssues({data, {}, {}, {}, {}});
    // The path starts and ends with the group it is reported for.
    EXPECT_EQ(texts(issues.proxyGroups.at(1)), "[CustomIssue.groupLoop(names: [Auto, G2, Auto])]");
    EXPECT_EQ(texts(issues.proxyGroups.at(3)),
              "[CustomIssue.reservedName(name: REJECT), CustomIssue.noProxySource()]");
    // GLOBAL is refused as a group member, though a rule may target it. The fallback name Auto is
    // invalid even though a group of that name exists.
    EXPECT_EQ(texts(issues.proxyGroups.at(4)),
              "[CustomIssue.missingProxies(names: [GLOBAL, gone]), "
              "CustomIssue.missingProviders(names: [other]), "
              "CustomIssue.invalidEmptyFallback(name: Auto)]");
    EXPECT_EQ(issues.proxyGroups.count(5), 0u) << "another group uses an existing provider";
    EXPECT_EQ(texts(issues.proxyGroups.at(6)), "[CustomIssue.duplicateName(name: 🇭🇰 HK)]");
    EXPECT_EQ(texts(issues.proxyGroups.at(7)),
              "[CustomIssue.emptyName(), CustomIssue.noProxySource()]");

    // An edited group is compared by id: G2 with id 2 does not collide with its own stored entry,
    // while the same name under id 9 does. Its new list, DIRECT, also ends the loop, although data
    // still holds the old G2 that leads back to Auto.
    ProxyGroup edited = group(2, "G2", {"DIRECT"});
    EXPECT_TRUE(models::groupIssues(edited, data).empty());
    EXPECT_EQ(texts(models::groupIssues(group(9, "G2", {"DIRECT"}), data)),
              "[CustomIssue.duplicateName(name: G2)]");
}

TEST(CustomProfileIssues, RuleChecksReportTheFirstProblemOnly)
{
    const CustomProfileData data = dataOf({group(1, "Proxy", {"HK"})}, {"HK", "unused"});
    struct Case {
        const char* line;
        const char* expected;
    };
    // HK and unused are both known proxies, but a group lists HK alone, and that makes it a valid
    // target. The DST-PORT line has a bad payload and a bad target, and the payload is reported
    // first. In the AND line the nested rule sets are looked up as well: cn exists, ads does not.
    const Case cases[] = {
        {"DOMAIN,example.com,Proxy", "[]"},
        {"MATCH,GLOBAL", "[]"},
        {"DOMAIN,a.example,REJECT-DROP", "[]"},
        {"DOMAIN,a.example,HK", "[]"},
        {"DOMAIN,a.example,unused", "[CustomIssue.missingTarget(name: unused)]"},
        {"DST-PORT,abc,nowhere",
         "[CustomIssue.invalidPayload(error: RulePayloadError.numberRange)]"},
        {"RULE-SET,,DIRECT", "[CustomIssue.missingRuleSet(name: )]"},
        {"RULE-SET,geo,DIRECT", "[CustomIssue.missingRuleSet(name: geo)]"},
        {"SUB-RULE,(NETWORK,tcp),sub", "[CustomIssue.missingSubRule(name: sub)]"},
        {"AND,((RULE-SET,cn),(RULE-SET,ads)),DIRECT", "[CustomIssue.missingRuleSet(name: ads)]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(texts(models::ruleIssues(Rule::parse(c.line, 1), data)), c.expected);
    }
    ProxyGroup comma = group(2, "A,B", {"HK"});
    const CustomProfileData withComma = dataOf({comma}, {"HK"});
    EXPECT_EQ(texts(models::ruleIssues(Rule::parse("MATCH,HK", 1), withComma)), "[]");
    // The target is set by hand because parsing would split the line at the comma. For the same
    // reason a group named A,B cannot be reached by a rule and is reported as missing.
    Rule targetingComma = Rule::parse("MATCH,x", 1);
    targetingComma.ruleTarget = "A,B";
    EXPECT_EQ(texts(models::ruleIssues(targetingComma, withComma)),
              "[CustomIssue.missingTarget(name: A,B)]");
}

TEST(CustomProfileIssues, DialerLoopsThroughGroupsAndTakeAllGroups)
{
    const CustomProxy a = CustomProxy::create(Json{{"name", "A"}}, 10);
    const CustomProxy b = CustomProxy::create(Json{{"name", "B"}}, 11);
    // A dials G, and G lists A.
    CustomProfileData data = dataOf({group(1, "G", {"A", "B"})}, {"A", "B"}, {{"A", "G"}});
    // The loop is filed twice, under proxy id 10 and under group id 1, so that both can show it.
    auto issues = models::collectCustomIssues({data, {a}, {}, {}, {}});
    EXPECT_EQ(texts(issues.dialers.at(10)), "[CustomIssue.dialerLoop(proxy: A, target: G)]");
    EXPECT_EQ(texts(issues.proxyGroups.at(1)), "[CustomIssue.dialerLoop(proxy: A, target: G)]");
    EXPECT_TRUE(models::dialerIssues(b, std::string("DIRECT"), data).empty());
    // Asks about a link that data does not hold yet. G lists B, so letting B dial G would close a
    // circle.
    EXPECT_EQ(texts(models::dialerIssues(b, std::string("G"), data)),
              "[CustomIssue.dialerLoop(proxy: B, target: G)]");
    EXPECT_EQ(texts(models::dialerIssues(b, std::string("nowhere"), data)),
              "[CustomIssue.missingDialer(name: nowhere)]");

    // A takes-all group holds every dialed proxy; with a filter it holds none implicitly.
    ProxyGroup all = group(2, "All");
    all.includeAllProxies = true;
    data = dataOf({group(1, "Select", {"A"}), all}, {"A"}, {{"A", "All"}});
    EXPECT_EQ(models::collectCustomIssues({data, {a}, {}, {}, {}}).dialers.count(10), 1u);
    // Index 1 is the takes-all group, as dataOf keeps the order given.
    data.proxyGroups[1].filter = "HK";
    EXPECT_EQ(models::collectCustomIssues({data, {a}, {}, {}, {}}).dialers.count(10), 0u);

    // A link to itself loops; only a group of the same name is told.
    data = dataOf({group(1, "Select", {"A"})}, {"A"}, {{"A", "A"}});
    issues = models::collectCustomIssues({data, {a}, {}, {}, {}});
    EXPECT_EQ(issues.dialers.count(10), 1u);
    EXPECT_EQ(issues.proxyGroups.count(1), 0u);
}

TEST(CustomProfileIssues, OverrideChecksUseKnownNames)
{
    const CustomProfileData data = dataOf({group(1, "Proxy", {"HK"})}, {"HK", "unused"});
    const auto issues =
        models::collectCustomIssues({data, {}, {"Proxy", "unused", "GLOBAL", "x"}, "ghost", {}});
    EXPECT_EQ(texts(issues.dns), "[CustomIssue.missingProxies(names: [unused, x])]");
    EXPECT_EQ(texts(issues.ntp), "[CustomIssue.missingDialer(name: ghost)]");
    EXPECT_TRUE(models::collectCustomIssues({data, {}, {}, {}, {}}).empty());
    // Both proxies have a dialer, but the group lists HK and not x, so one link counts as used.
    EXPECT_EQ(models::usedDialerCount(
                  dataOf({group(1, "P", {"HK"})}, {"HK", "x"}, {{"HK", "P"}, {"x", "P"}})),
              1u);
}

TEST(CustomProfileIssues, ProxyListChecksNamesAndTheCoresVerdict)
{
    const std::vector<CustomProxy> proxies{
        CustomProxy::create(Json{{"name", "GLOBAL"}}, 1),
        CustomProxy::create(Json{{"name", "twin"}}, 2),
        CustomProxy::create(Json{{"name", "twin"}}, 3),
        CustomProxy::create(Json{{"type", "ss"}}, 4),
        CustomProxy::create(Json{{"name", "Auto"}}, 5),
        CustomProxy::create(Json{{"name", "fine"}}, 6),
    };
    // The second argument holds the group names, which proxies may not repeat. The callback stands
    // for the core and returns a message for a proxy it rejects; here that is id 2, whose name
    // clash must come before the core's message.
    const auto issues = models::customProxyListIssues(
        proxies, {"Auto"}, [](std::int64_t id) -> std::optional<std::string> {
            if (id == 2)
                return "unsupported cipher";
            return std::nullopt;
        });
    EXPECT_EQ(texts(issues.at(1)), "[CustomIssue.reservedName(name: GLOBAL)]");
    EXPECT_EQ(texts(issues.at(2)), "[CustomIssue.duplicateName(name: twin), "
                                   "CustomIssue.coreRejected(message: unsupported cipher)]");
    EXPECT_EQ(texts(issues.at(3)), "[CustomIssue.duplicateName(name: twin)]");
    // A proxy without a name key is treated like one with an empty name.
    EXPECT_EQ(texts(issues.at(4)), "[CustomIssue.emptyName()]");
    EXPECT_EQ(texts(issues.at(5)), "[CustomIssue.duplicateName(name: Auto)]");
    // A proxy with no issues gets no entry, not an empty list.
    EXPECT_FALSE(issues.contains(6));

    ProxyGroup filtered = group(1, "HK");
    // The backtick separates patterns, so the callback sees (?i)hk and ([ one at a time. It
    // answers to exactly ([ and would stay silent if it were handed the whole string.
    filtered.filter = "(?i)hk`([";
    const auto filterIssues = models::filterIssues(filtered, [](const std::string& pattern) {
        return pattern == "([" ? std::optional<std::string>("missing )") : std::nullopt;
    });
    // The first closing bracket after missing belongs to the message, the second to the text form.
    EXPECT_EQ(texts(filterIssues), "[CustomIssue.invalidFilter(name: HK, message: missing ))]");
}

TEST(CustomProfileIssues, GroupsReserveSixNamesAndProxiesSevenWithGlobal)
{
    for (const std::string name :
         {"DIRECT", "REJECT", "REJECT-DROP", "COMPATIBLE", "PASS", "PASS-RULE", "GLOBAL"}) {
        SCOPED_TRACE(name);
        // GLOBAL is the one name of the seven that a group may carry and a proxy may not.
        const bool groupReserved = name != "GLOBAL";
        const auto groupIssues =
            models::groupIssues(group(1, name, {"DIRECT"}), dataOf({group(1, name)}, {}));
        // The stored group has the same id, so no duplicate is reported and the reserved name
        // comes first. The emptiness test guards the index, as GLOBAL may yield an empty list.
        EXPECT_EQ(!groupIssues.empty() && groupIssues[0] == CustomIssue::reservedName(name),
                  groupReserved);
        const auto proxyIssues =
            models::customProxyListIssues({CustomProxy::create(Json{{"name", name}}, 1)}, {},
                                          [](std::int64_t) { return std::nullopt; });
        EXPECT_EQ(texts(proxyIssues.at(1)), "[CustomIssue.reservedName(name: " + name + ")]");
    }
}

} // namespace
