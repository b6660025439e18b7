#include "app/models/quelt_config/proxy_group.h"
#include "app/models/record/record_errors.h"
#include "app/models/record/text_form.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using models::GroupType;
using models::LoadBalanceStrategy;
using models::MemberKind;
using models::ProxyGroup;
using records::Json;

std::int64_t noNewId()
{
    ADD_FAILURE() << "no fresh id expected";
    return -1;
}

// Groups with every option independently set or absent, drawn from a fixed seed.
class GroupGenerator {
public:
    ProxyGroup next()
    {
        ProxyGroup group;
        group.profileId = maybe<std::int64_t>(std::int64_t(1) << 53 | pick(0, 99));
        group.id = (std::int64_t(1) << 60) + pick(0, 1000);
        group.name = pick(0, 1) ? "🚀 节点选择" : "Auto · HK";
        group.type = static_cast<GroupType>(pick(0, 4));
        group.proxies = maybe(std::vector<std::string>{"🇭🇰 HK 01", "DIRECT", "Auto · HK"});
        group.use = maybe(std::vector<std::string>{"airport", "backup"});
        group.usePosition = maybe(records::OrderedMap<std::string, std::int64_t>{{"airport", 1}});
        group.interval = maybe<std::int64_t>(pick(0, 600));
        group.lazy = maybe(pick(0, 1) == 1);
        group.disableUDP = maybe(pick(0, 1) == 1);
        group.url = maybe(std::string("https://www.gstatic.com/generate_204"));
        group.timeout = maybe<std::int64_t>(pick(1, 5000));
        group.maxFailedTimes = maybe<std::int64_t>(pick(0, 9));
        group.filter = maybe(std::string("(?i)港|hk`^(?!.*(x))"));
        group.excludeFilter = maybe(std::string("剩余|到期"));
        group.excludeType = maybe(std::string("vmess|ss"));
        group.expectedStatus = maybe(std::string("204"));
        group.tolerance = maybe<std::int64_t>(pick(0, 150));
        group.strategy = maybe(static_cast<LoadBalanceStrategy>(pick(0, 2)));
        group.hashKey = maybe(std::string("src-ip"));
        group.defaultSelected = maybe(std::string("DIRECT"));
        group.emptyFallback = maybe(std::string("REJECT"));
        group.includeAllProxies = maybe(pick(0, 1) == 1);
        group.includeAllProviders = maybe(pick(0, 1) == 1);
        group.hidden = maybe(pick(0, 1) == 1);
        group.icon = maybe(std::string("https://icons.example/hk.png"));
        group.order = maybe(std::string("a0V"));
        group.memberLayout = maybe(std::vector<std::string>{"provider", "proxy"});
        return group;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    template <typename T>
    std::optional<T> maybe(T value)
    {
        return pick(0, 1) ? std::optional<T>(std::move(value)) : std::nullopt;
    }
    std::mt19937 m_random{1107};
};

TEST(ProxyGroup, EmptyFallbackIsCompatibleUnlessTheGroupNamesOne)
{
    const struct {
        std::optional<std::string> fallback;
        std::string expected;
    } cases[] = {{std::nullopt, "COMPATIBLE"}, {"", "COMPATIBLE"}, {"DIRECT", "DIRECT"}};
    for (const auto& c : cases) {
        ProxyGroup group;
        group.emptyFallback = c.fallback;
        EXPECT_EQ(models::emptyFallbackOf(group), c.expected);
    }
}

TEST(ProxyGroup, RoundTripsThroughJsonAndStorage)
{
    GroupGenerator generator;
    for (int i = 0; i < 200; ++i) {
        ProxyGroup group = generator.next();
        if (group.includeAllProxies != group.includeAllProviders)
            group.includeAllProviders = group.includeAllProxies;
        const Json json = group.toJson();
        SCOPED_TRACE(json.dump());
        EXPECT_EQ(json.size(), 28u);
        EXPECT_EQ(ProxyGroup::fromJson(json, noNewId), group);
        ProxyGroup stored = group;
        stored.profileId = stored.profileId.value_or(5);
        EXPECT_EQ(models::fromRow(models::toRow(group, 5)), stored);
    }
}

TEST(ProxyGroup, ReadingFillsIdsAndIncludeAllAndReportsBadValues)
{
    const ProxyGroup read =
        ProxyGroup::fromJson(Json::parse(R"({"name": "G", "type": "select", "include-all": true,
                        "include-all-proxies": false, "interval": 300.9})"),
                             [] { return 42; });
    EXPECT_EQ(read.id, 42);
    EXPECT_EQ(read.includeAllProxies, true);
    EXPECT_EQ(read.includeAllProviders, true);
    EXPECT_EQ(read.interval, 300);

    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"unknown type", R"({"name": "G", "type": "smart"})",
         "`smart` is not one of the supported values: select, url-test, fallback, load-balance, "
         "relay"},
        {"unknown strategy", R"({"name": "G", "type": "load-balance", "strategy": "random"})",
         "`random` is not one of the supported values: consistent-hashing, round-robin, "
         "sticky-sessions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)ProxyGroup::fromJson(Json::parse(c.json), [] { return 1; });
            ADD_FAILURE() << "read succeeded";
        } catch (const records::ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    for (const char* json :
         {R"({"type": "select"})", R"({"name": "G"})", R"({"name": 3, "type": "select"})",
          R"({"name": "G", "type": "select", "proxies": [1]})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)ProxyGroup::fromJson(Json::parse(json), [] { return 1; }),
                     records::JsonTypeError);
    }
}

TEST(ProxyGroup, CoreMapWritesOnlyWhatTheTypeUses)
{
    ProxyGroup group;
    group.name = "G";
    group.tolerance = 50;
    group.defaultSelected = "HK";
    group.hashKey = "src-ip";
    group.includeAllProxies = false;
    group.includeAllProviders = true;
    group.url = "";
    group.lazy = false;
    struct Case {
        GroupType type;
        std::optional<LoadBalanceStrategy> strategy;
        const char* expected;
    };
    const Case cases[] = {
        {GroupType::URLTest, std::nullopt,
         R"({"name":"G","type":"url-test","lazy":false,"include-all-providers":true,"tolerance":50})"},
        {GroupType::Selector, std::nullopt,
         R"({"name":"G","type":"select","lazy":false,"include-all-providers":true,"default-selected":"HK"})"},
        {GroupType::LoadBalance, LoadBalanceStrategy::RoundRobin,
         R"({"name":"G","type":"load-balance","lazy":false,"include-all-providers":true,"strategy":"round-robin"})"},
        {GroupType::LoadBalance, std::nullopt,
         R"({"name":"G","type":"load-balance","lazy":false,"include-all-providers":true,"hash-key":"src-ip"})"},
    };
    for (const auto& c : cases) {
        group.type = c.type;
        group.strategy = c.strategy;
        EXPECT_EQ(group.toCoreMap().dump(), c.expected);
    }
}

TEST(ProxyGroup, NormalisesProviderPositions)
{
    ProxyGroup group;
    group.proxies = std::vector<std::string>{"a", "b", "c"};
    group.use = std::vector<std::string>{"P", "Q", "R"};
    group.usePosition =
        records::OrderedMap<std::string, std::int64_t>{{"R", -2}, {"P", 5}, {"X", 1}};
    EXPECT_EQ(records::textOf(group.usePositions()), "{R: 0}");
    group.usePosition = records::OrderedMap<std::string, std::int64_t>{{"P", 5}};
    EXPECT_FALSE(group.usePositions());
}

TEST(ProxyGroup, StoresJustTheOptionsThatAreSet)
{
    ProxyGroup group;
    group.id = 9;
    group.name = "G";
    group.url = "https://cp.example/204";
    group.order = "a1";
    const auto row = models::toRow(group, 3, "b2");
    EXPECT_EQ(row.definition, R"({"url":"https://cp.example/204"})");
    EXPECT_EQ(row.profileId, 3);
    EXPECT_EQ(row.order, "b2");
    group.profileId = 4;
    EXPECT_EQ(models::toRow(group, 3).profileId, 4);
}

TEST(ProxyGroup, StoredRowsDropDamagedOptionsOnly)
{
    models::ProxyGroupRow row{1,
                              2,
                              "G",
                              "url-test",
                              std::nullopt,
                              std::nullopt,
                              R"({"interval": "often", "url": "https://cp.example"})",
                              "a"};
    const ProxyGroup group = models::fromRow(row);
    EXPECT_EQ(group.url, "https://cp.example");
    EXPECT_FALSE(group.interval);
    row.definition = "not json";
    EXPECT_EQ(models::fromRow(row).name, "G");
}

TEST(ProxyGroup, QuickEditReplacesShownKeysAndKeepsTheRest)
{
    ProxyGroup group;
    group.profileId = 7;
    group.id = 11;
    group.name = "Auto";
    group.type = GroupType::URLTest;
    group.url = "https://cp.example/204";
    group.memberLayout = std::vector<std::string>{"provider", "proxy"};
    group.order = "a5";
    const ProxyGroup edited = group.applyYaml(R"(
base: &base {interval: 300, lazy: true}
name: 🇭🇰 Auto
type: url-test
<<: *base
proxies: [1, HK-02]
use: [airport]
use-position: {airport: 0, other: "x"}
order: zz
profileId: 99
filter: 123
)");
    EXPECT_EQ(edited.id, 11);
    EXPECT_EQ(edited.profileId, 7);
    EXPECT_EQ(edited.order, "a5");
    EXPECT_EQ(edited.name, "🇭🇰 Auto");
    EXPECT_FALSE(edited.url);
    EXPECT_EQ(edited.interval, 300);
    EXPECT_EQ(edited.filter, "123");
    EXPECT_EQ(edited.proxies, (std::vector<std::string>{"1", "HK-02"}));
    EXPECT_EQ(records::textOf(edited.usePosition), "{airport: 0}");
    EXPECT_EQ(edited.memberLayout, group.memberLayout);

    for (const char* text : {"- a", "name: G", "type: select", "name: [G]\ntype: select"}) {
        SCOPED_TRACE(text);
        try {
            (void)group.applyYaml(text);
            ADD_FAILURE() << "applied";
        } catch (const records::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Not a proxy group mapping");
        }
    }
}

TEST(ProxyGroup, QuickEditTextIsTheCoreMapAndAppliesBackUnchanged)
{
    ProxyGroup group;
    group.id = 3;
    group.name = "yes";
    group.type = GroupType::URLTest;
    group.proxies = std::vector<std::string>{"🇭🇰 HK: 01", "DIRECT"};
    group.interval = 300;
    group.url = "https://cp.example/204";
    EXPECT_EQ(group.toYaml(), "name: \"yes\"\n"
                              "type: \"url-test\"\n"
                              "proxies:\n"
                              "  - \"🇭🇰 HK: 01\"\n"
                              "  - \"DIRECT\"\n"
                              "url: \"https://cp.example/204\"\n"
                              "interval: 300\n");

    GroupGenerator groups;
    for (int i = 0; i < 200; ++i) {
        const ProxyGroup original = groups.next();
        SCOPED_TRACE(original.toString());
        ProxyGroup expected = original;
        expected.usePosition = original.usePositions();
        EXPECT_EQ(original.applyYaml(original.toYaml()), expected);
    }
}

TEST(ProxyGroup, MembersKeepProviderPositions)
{
    using enum MemberKind;
    ProxyGroup group;
    const std::vector<std::pair<MemberKind, std::string>> entries{
        {Provider, "A"}, {Proxy, "x"}, {Provider, "B"}, {Proxy, "y"}, {Provider, "C"}};
    group = models::withMembers(group, Proxy, {"x", "y"});
    group = models::withMembers(group, Provider, {"A", "B", "C"});
    group = models::withMembers(group, Filter, {"港", "", "HK"});
    group = models::applyMembers(group, entries);
    EXPECT_EQ(records::textOf(group.usePosition), "{A: 0, B: 1}");
    EXPECT_EQ(models::memberEntries(group), entries);
    EXPECT_EQ(models::filterPatterns(group.filter), (std::vector<std::string>{"港", "HK"}));
    EXPECT_FALSE(models::withMembers(group, Proxy, {}).proxies);
    EXPECT_EQ(models::withMembers(group, AllProxies, {"*"}).includeAllProxies, true);
}

TEST(ProxyGroup, FindsLoopsThroughMemberGroups)
{
    const auto groupOf = [](std::int64_t id, std::string name, std::vector<std::string> proxies) {
        ProxyGroup group;
        group.id = id;
        group.name = std::move(name);
        group.proxies = std::move(proxies);
        return group;
    };
    const std::vector<ProxyGroup> groups{groupOf(1, "G1", {"HK", "G2"}), groupOf(2, "G2", {"G1"}),
                                         groupOf(3, "G3", {"G3"}), groupOf(4, "G4", {"G2"})};
    EXPECT_EQ(records::textOf(groups[0].loopPath(groups)), "[G1, G2, G1]");
    EXPECT_EQ(records::textOf(groups[2].loopPath(groups)), "[G3, G3]");
    EXPECT_FALSE(groups[3].loopPath(groups));
    const ProxyGroup edited = groupOf(2, "G2", {"DIRECT"});
    EXPECT_FALSE(groups[0].loopPath({groups[0], edited}));

    const auto renamed = groups[0].renameProxies({{"HK", "HK-01"}, {"G2", "G2-01"}});
    EXPECT_EQ(renamed.proxies, (std::vector<std::string>{"HK-01", "G2-01"}));
}

} // namespace
