#include "app/database/stores/custom_proxies.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers.h"
#include "app/database/stores/proxy_groups.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include "holder_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::CustomProxy;
using models::ProxyGroup;

ProxyGroup group(std::int64_t id, std::string name, std::optional<std::string> order = {},
                 std::vector<std::string> proxies = {})
{
    ProxyGroup made;
    made.id = id;
    made.name = std::move(name);
    made.order = std::move(order);
    if (!proxies.empty())
        made.proxies = std::move(proxies);
    return made;
}

CustomProxy proxy(std::int64_t id, std::string name, std::optional<std::string> order = {})
{
    CustomProxy made = CustomProxy::create({{"name", std::move(name)}, {"type", "ss"}}, id);
    made.order = std::move(order);
    return made;
}

template <typename T>
std::vector<std::optional<std::string>> keysOf(const std::vector<T>& items)
{
    std::vector<std::optional<std::string>> keys;
    for (const T& each : items)
        keys.push_back(each.order);
    return keys;
}

using test_support::idsOf;

class CustomProfileHoldersTest : public HolderTest {
protected:
    CustomProfileHoldersTest()
    {
        write([](Connection& c) {
            for (std::int64_t id : {1, 2}) {
                models::Profile profile = models::Profile::create(id, "p" + std::to_string(id));
                profile.type = models::ProfileType::Custom;
                ProfilesDao::upsert(c, profile);
            }
        });
    }

    std::unique_ptr<ProxyGroups> groupsOf(std::int64_t profileId, const GroupList& initial = {})
    {
        write([profileId, initial](Connection& c) {
            for (const ProxyGroup& each : initial)
                ProxyGroupsDao::addGroup(c, profileId, std::nullopt, each);
        });
        auto groups = std::make_unique<ProxyGroups>(
            executor, profileId, [] { return std::int64_t{1'700'000'000'000}; }, countFailures());
        settle(groups->state());
        return groups;
    }

    std::unique_ptr<CustomProxies> proxies(const ProxyList& initial = {})
    {
        write([initial](Connection& c) { CustomProxiesDao::insertAllRows(c, initial); });
        auto holder = std::make_unique<CustomProxies>(executor, countFailures());
        settle(holder->state());
        return holder;
    }

    template <typename Holder>
    void expectStoredAsShown(Holder& holder, const auto& query)
    {
        settle(holder.state());
        EXPECT_EQ(stored(query), holder.currentOrEmpty());
        EXPECT_EQ(failures, 0);
    }
};

TEST_F(CustomProfileHoldersTest, GroupsPutAppendsAfterTheLastKeyAndRefusesATakenName)
{
    auto empty = groupsOf(2);
    EXPECT_TRUE(empty->put(group(1, "First")));
    EXPECT_EQ(keysOf(empty->currentOrEmpty()), std::vector<std::optional<std::string>>{"a0"});

    ProxyGroup iconic = group(5, "New");
    iconic.icon = "https://icons.test/a.png";
    auto groups = groupsOf(1, {group(2, "A", "a1"), group(3, "B", "a2"), group(4, "C")});
    EXPECT_TRUE(groups->put(iconic));
    EXPECT_EQ(keysOf(groups->currentOrEmpty()).back(), "a3");
    EXPECT_FALSE(groups->put(group(6, "A")));
    EXPECT_EQ(groups->currentOrEmpty().size(), 4u);
    expectStoredAsShown(*groups, ProxyGroupsDao::byProfileId(1));
    expectStoredAsShown(*empty, ProxyGroupsDao::byProfileId(2));
    const auto icons = stored(Query<SqlRows>{"SELECT url, last_accessed FROM icon_records",
                                             {},
                                             [](const SqlRows& rows) { return rows; }});
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].integer("last_accessed"), 1'700'000'000'000);
}

TEST_F(CustomProfileHoldersTest, GroupsMoveDuplicateAndReplaceWithFreshKeys)
{
    auto groups = groupsOf(1, {group(1, "A", "a0"), group(2, "B", "a1"), group(3, "C", "a2")});
    groups->order(2, 0);
    EXPECT_EQ(idsOf(groups->currentOrEmpty()), (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_LT(*groups->currentOrEmpty()[0].order, "a0");
    expectStoredAsShown(*groups, ProxyGroupsDao::byProfileId(1));

    groups->duplicate({{1, group(11, "A copy")}});
    const auto shown = groups->currentOrEmpty();
    EXPECT_EQ(idsOf(shown), (std::vector<std::int64_t>{3, 1, 11, 2}));
    EXPECT_GT(*shown[2].order, "a0");
    EXPECT_LT(*shown[2].order, "a1");
    expectStoredAsShown(*groups, ProxyGroupsDao::byProfileId(1));

    groups->replaceAll({group(20, "X", "zz"), group(21, "Y"), group(22, "Z")});
    EXPECT_EQ(keysOf(groups->currentOrEmpty()),
              (std::vector<std::optional<std::string>>{"a0", "a1", "a2"}));
    expectStoredAsShown(*groups, ProxyGroupsDao::byProfileId(1));
    groups->remove({21});
    expectStoredAsShown(*groups, ProxyGroupsDao::byProfileId(1));
    EXPECT_EQ(idsOf(groups->currentOrEmpty()), (std::vector<std::int64_t>{20, 22}));
}

TEST_F(CustomProfileHoldersTest, ARenamedGroupIsFollowedByTheProfilesOtherReferences)
{
    auto groups = groupsOf(1, {group(1, "G", "a0", {"DIRECT"}), group(2, "Outer", "a1", {"G"})});
    write([](Connection& c) {
        models::Rule rule;
        rule.id = 9;
        rule.profileId = 1;
        rule.ruleTarget = "G";
        RulesDao::addRule(c, rule);
        models::Profile profile = *ProfilesDao::byId(1).read(c);
        profile.selectedMap = {{"G", "DIRECT"}};
        ProfilesDao::upsert(c, profile);
    });

    ProxyGroup renamed = groups->currentOrEmpty()[0];
    renamed.name = "H";
    EXPECT_TRUE(groups->put(renamed));
    EXPECT_EQ(groups->currentOrEmpty()[1].proxies, std::vector<std::string>{"H"});
    expectStoredAsShown(*groups, ProxyGroupsDao::byProfileId(1));
    EXPECT_EQ(stored(RulesDao::rulesOfProfile(1)).front().ruleTarget, "H");
    EXPECT_TRUE(stored(ProfilesDao::byId(1))->selectedMap.find("H"));
}

TEST_F(CustomProfileHoldersTest, DeletingAProfileEmptiesItsGroupsHolder)
{
    auto groups = groupsOf(1, {group(1, "G", "a0")});
    write([](Connection& c) { c.execute("DELETE FROM profiles WHERE id = 1"); });
    test_support::processUntil([&] { return groups->currentOrEmpty().empty(); });
    EXPECT_TRUE(groups->currentOrEmpty().empty());
}

TEST_F(CustomProfileHoldersTest, ProxiesPutAllAppendsWithKeysAfterTheLast)
{
    auto holder = proxies();
    holder->putAll({});
    EXPECT_EQ(holder->state().writesInFlight(), 0);
    holder->putAll({proxy(1, "A"), proxy(2, "B")});
    holder->putAll({proxy(3, "C"), proxy(4, "D")});
    EXPECT_EQ(keysOf(holder->currentOrEmpty()),
              (std::vector<std::optional<std::string>>{"a0", "a1", "a2", "a3"}));
    expectStoredAsShown(*holder, CustomProxiesDao::all());

    holder->order(3, 0);
    holder->put(proxy(5, "E"));
    EXPECT_EQ(idsOf(holder->currentOrEmpty()), (std::vector<std::int64_t>{4, 1, 2, 3, 5}));
    EXPECT_EQ(holder->currentOrEmpty().back().order, "a3");
    expectStoredAsShown(*holder, CustomProxiesDao::all());
}

TEST_F(CustomProfileHoldersTest, ReplacingProxiesDropsTheRemovedOnesAndTheirLinks)
{
    auto holder = proxies({proxy(1, "A", "a0"), proxy(2, "B", "a1"), proxy(3, "C", "a2")});
    ProxyDialers dialers(executor, 2, countFailures());
    settle(dialers.state());
    dialers.setAll({{2, "G"}, {3, "G"}});
    settle(dialers.state());

    holder->replaceAll({proxy(1, "A"), proxy(3, "C")});
    EXPECT_EQ(keysOf(holder->currentOrEmpty()),
              (std::vector<std::optional<std::string>>{"a0", "a1"}));
    expectStoredAsShown(*holder, CustomProxiesDao::all());
    test_support::processUntil([&] { return dialers.state().value()->size() == 1; });
    EXPECT_EQ(*dialers.state().value(), (DialerTargets{{3, "G"}}));

    holder->remove({3});
    test_support::processUntil([&] { return dialers.state().value()->empty(); });
    EXPECT_TRUE(dialers.state().value()->empty());
}

TEST_F(CustomProfileHoldersTest, DialersSetAndRemoveOneLink)
{
    auto holder = proxies({proxy(1, "A", "a0"), proxy(2, "B", "a1")});
    ProxyDialers dialers(executor, 1, countFailures());
    settle(dialers.state());
    dialers.set(1, "G");
    dialers.set(2, "H");
    dialers.set(1, "K");
    EXPECT_EQ(*dialers.state().value(), (DialerTargets{{1, "K"}, {2, "H"}}));
    dialers.set(2, std::nullopt);
    settle(dialers.state());
    EXPECT_EQ(*dialers.state().value(), (DialerTargets{{1, "K"}}));
    EXPECT_EQ(targets(stored(ProxyDialersDao::byProfileId(1))), (DialerTargets{{1, "K"}}));

    // A link to a proxy that does not exist is refused and rolled back.
    dialers.set(9, "G");
    settle(dialers.state());
    EXPECT_EQ(*dialers.state().value(), (DialerTargets{{1, "K"}}));
    EXPECT_EQ(failures, 1);
}

TEST_F(CustomProfileHoldersTest, ARenamedProxyReachesCustomProfilesButNotOnesWithThatGroupName)
{
    auto holder = proxies({proxy(1, "A", "a0")});
    auto first = groupsOf(1, {group(1, "G", "a0", {"A"})});
    auto second = groupsOf(2, {group(2, "B", "a0", {"A"})});

    holder->put(proxy(1, "B", "a0"));
    expectStoredAsShown(*holder, CustomProxiesDao::all());
    EXPECT_EQ(holder->currentOrEmpty().front().name(), "B");
    settle(first->state());
    EXPECT_EQ(first->currentOrEmpty().front().proxies, std::vector<std::string>{"B"});
    EXPECT_EQ(stored(ProxyGroupsDao::byProfileId(2)).front().proxies,
              std::vector<std::string>{"A"});
}

} // namespace
} // namespace database
