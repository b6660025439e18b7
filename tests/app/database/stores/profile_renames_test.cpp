#include "app/database/stores/profile_renames.h"

#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include "tests/support/database/store_fixture.h"

namespace database {
namespace {

using models::Profile;
using models::ProxyGroup;

ProxyGroup group(std::int64_t id, std::int64_t profileId, std::string name,
                 std::vector<std::string> proxies, std::string order)
{
    ProxyGroup made;
    made.id = id;
    made.profileId = profileId;
    made.name = std::move(name);
    made.proxies = std::move(proxies);
    made.order = std::move(order);
    return made;
}

models::Rule ruleTo(std::int64_t id, std::int64_t profileId, std::string target)
{
    models::Rule made;
    made.id = id;
    made.profileId = profileId;
    made.content = "example.test";
    made.ruleTarget = std::move(target);
    return made;
}

class ProfileRenamesTest : public StoreTest {
protected:
    ProfileRenamesTest()
    {
        Profile first = addProfile(1);
        first.selectedMap = {{"G1", "A"}, {"G2", "A"}};
        first.currentGroupName = "G1";
        first.unfoldSet = {"G1"};
        first.overrides.ntp.dialerProxy = "A";
        first.overrides.ntpOverrideKeys = {models::NtpOverrideKey::DialerProxy};
        first.overrides.dns.nameserver = {"https://dns.test/dns-query#A"};
        first.overrides.dnsOverrideKeys = {models::DnsOverrideKey::Nameserver};
        ProfilesDao::upsert(*connection, first);
        addProfile(2);
        addProfile(3, models::ProfileType::Url);

        ProxyGroup listing = group(1, 1, "G1", {"A", "X"}, "a0");
        listing.defaultSelected = "A";
        ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, listing);
        ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, group(2, 1, "G2", {"G1"}, "a1"));
        ProxyGroupsDao::addGroup(*connection, 2, std::nullopt, group(3, 2, "A", {"X"}, "a0"));
        for (std::int64_t profile : {1, 2, 3})
            RulesDao::addRule(*connection, ruleTo(profile * 10, profile, "A"));
        RulesDao::addRule(*connection, ruleTo(11, 1, "G1"));
        proxyA = models::CustomProxy::create({{"name", "A"}, {"type", "ss"}}, 7);
        proxyA.order = "a0";
        CustomProxiesDao::addProxy(*connection, proxyA, std::nullopt);
        CustomProxiesDao::addProxy(*connection, models::CustomProxy::create({{"name", "X"}}, 8),
                                   "a1");
        ProxyDialersDao::replaceProfileDialers(*connection, 1, {{8, "A"}, {7, "G1"}});
        ProxyDialersDao::replaceProfileDialers(*connection, 2, {{8, "A"}});
    }

    // The rename and the profile changes in one transaction, as the profile store runs them.
    void inOneTransaction(const std::function<ProfileUpdaters(Connection&)>& work)
    {
        connection->transaction([&](Connection& c) {
            const auto updaters = work(c);
            writeProfileUpdates(c, ProfilesDao::all().read(c), updaters);
        });
    }

    Profile stored(std::int64_t id) { return *ProfilesDao::byId(id).read(*connection); }
    std::vector<ProxyGroup> groupsOf(std::int64_t id)
    {
        return ProxyGroupsDao::byProfileId(id).read(*connection);
    }
    std::string targetOf(std::int64_t ruleId, std::int64_t profileId)
    {
        for (const models::Rule& rule : RulesDao::rulesOfProfile(profileId).read(*connection))
            if (rule.id == ruleId)
                return rule.ruleTarget.value_or("");
        return {};
    }
    DialerTargets linksOf(std::int64_t profileId)
    {
        return targets(ProxyDialersDao::byProfileId(profileId).read(*connection));
    }

    models::CustomProxy proxyA;
};

TEST_F(ProfileRenamesTest, AProxyRenameReachesEveryCustomProfileThatCanTellItFromAGroup)
{
    const models::CustomProxy renamed = proxyA.withValue("name", "B");
    inOneTransaction([&](Connection& c) { return renameProxyEverywhere(c, renamed, "A"); });

    const auto groups = groupsOf(1);
    EXPECT_EQ(groups[0].proxies, (std::vector<std::string>{"B", "X"}));
    EXPECT_EQ(groups[0].defaultSelected, "B");
    EXPECT_EQ(groups[1].proxies, std::vector<std::string>{"G1"});
    EXPECT_EQ(targetOf(10, 1), "B");
    EXPECT_EQ(targetOf(11, 1), "G1");
    EXPECT_EQ(linksOf(1), (DialerTargets{{7, "G1"}, {8, "B"}}));

    const Profile first = stored(1);
    EXPECT_EQ(first.selectedMap,
              (records::OrderedMap<std::string, std::string>{{"G1", "B"}, {"G2", "A"}}));
    EXPECT_EQ(first.currentGroupName, "G1");
    EXPECT_EQ(first.overrides.ntp.dialerProxy, "B");
    EXPECT_EQ(first.overrides.dns.nameserver,
              std::vector<std::string>{"https://dns.test/dns-query#B"});

    // Profile 2 has a group named A; the subscription profile is not custom.
    EXPECT_EQ(groupsOf(2).front().name, "A");
    EXPECT_EQ(targetOf(20, 2), "A");
    EXPECT_EQ(linksOf(2), (DialerTargets{{8, "A"}}));
    EXPECT_EQ(targetOf(30, 3), "A");
    EXPECT_EQ(CustomProxiesDao::all().read(*connection).front().name(), "B");
}

TEST_F(ProfileRenamesTest, AProxyRenameSkipsAProfileWithAGroupOfTheNewName)
{
    inOneTransaction([&](Connection& c) {
        return renameProxyEverywhere(c, proxyA.withValue("name", "G2"), "A");
    });
    EXPECT_EQ(groupsOf(1)[0].proxies, (std::vector<std::string>{"A", "X"}));
    EXPECT_EQ(stored(1).overrides.ntp.dialerProxy, "A");
}

TEST_F(ProfileRenamesTest, AGroupRenameFollowsSelectionsCurrentGroupUnfoldingRulesAndDialers)
{
    bool written = false;
    inOneTransaction([&](Connection& c) {
        return renameGroupInProfile(c, 1, "H", "G1", [&](Connection& w) {
            ProxyGroup group = groupsOf(1)[0];
            group.name = "H";
            ProxyGroupsDao::addGroup(w, 1, std::nullopt, group);
            written = true;
        });
    });

    EXPECT_TRUE(written);
    const auto groups = groupsOf(1);
    EXPECT_EQ(groups[0].name, "H");
    EXPECT_EQ(groups[1].proxies, std::vector<std::string>{"H"});
    EXPECT_EQ(targetOf(11, 1), "H");
    EXPECT_EQ(linksOf(1), (DialerTargets{{7, "H"}, {8, "A"}}));
    const Profile first = stored(1);
    EXPECT_EQ(first.selectedMap,
              (records::OrderedMap<std::string, std::string>{{"H", "A"}, {"G2", "A"}}));
    EXPECT_EQ(first.currentGroupName, "H");
    EXPECT_EQ(first.unfoldSet, records::OrderedSet<std::string>{"H"});
}

TEST_F(ProfileRenamesTest, AFailedStepLeavesEveryRowAsItWas)
{
    EXPECT_THROW(inOneTransaction([&](Connection& c) {
                     auto updaters = renameProxyEverywhere(c, proxyA.withValue("name", "B"), "A");
                     c.execute("INSERT INTO proxy_dialers (profile_id, proxy_id, target) "
                               "VALUES (99, 99, 'x')");
                     return updaters;
                 }),
                 DatabaseException);
    EXPECT_EQ(groupsOf(1)[0].proxies, (std::vector<std::string>{"A", "X"}));
    EXPECT_EQ(targetOf(10, 1), "A");
    EXPECT_EQ(stored(1).selectedMap.find("G1") ? *stored(1).selectedMap.find("G1") : "", "A");
}

TEST(RenameProfileSelections, AProxyRenameNeverTouchesKeysCurrentGroupOrUnfolding)
{
    Profile profile = Profile::create(1);
    profile.selectedMap = {{"A", "A"}, {"G", "A"}};
    profile.currentGroupName = "A";
    profile.unfoldSet = {"A"};
    const GroupMembership membership{{"G", {"A"}}};

    const Profile proxy =
        renameProfileSelections(profile, {{"A", "B"}}, RenamedKind::Proxy, membership);
    EXPECT_EQ(proxy.selectedMap,
              (records::OrderedMap<std::string, std::string>{{"A", "A"}, {"G", "B"}}));
    EXPECT_EQ(proxy.currentGroupName, "A");
    EXPECT_EQ(proxy.unfoldSet, records::OrderedSet<std::string>{"A"});

    const Profile grouped =
        renameProfileSelections(profile, {{"A", "B"}}, RenamedKind::Group, membership);
    EXPECT_EQ(grouped.selectedMap,
              (records::OrderedMap<std::string, std::string>{{"B", "A"}, {"G", "B"}}));
    EXPECT_EQ(grouped.currentGroupName, "B");
}

} // namespace
} // namespace database
