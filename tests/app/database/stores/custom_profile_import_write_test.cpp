#include "app/database/stores/custom_profile_import_write.h"

#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include "holder_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::CustomProxy;
using test_support::idsOf;

constexpr std::int64_t kProfile = 1;

CustomProxy importedProxy(std::int64_t id, const std::string& name,
                          std::optional<std::string> order = {})
{
    CustomProxy made = CustomProxy::create({{"name", name}, {"type", "ss"}}, id);
    made.order = std::move(order);
    return made;
}

models::ProxyGroup importedGroup(std::int64_t id, const std::string& name)
{
    models::ProxyGroup made;
    made.id = id;
    made.name = name;
    return made;
}

models::Rule importedRule(std::int64_t id, const std::string& content)
{
    return models::Rule::parse("DOMAIN," + content + ",DIRECT", id);
}

std::string nameOf(const models::ProxyGroup& group)
{
    return group.name;
}

std::string nameOf(const models::Rule& rule)
{
    return rule.content.value_or("");
}

template <typename T>
std::vector<std::string> namesOf(const std::vector<T>& items)
{
    std::vector<std::string> names;
    for (const T& item : items)
        names.push_back(nameOf(item));
    return names;
}

// A custom profile that already has proxies, groups, rules and a dialer link.
class CustomProfileImportWriteTest : public HolderTest {
protected:
    CustomProfileImportWriteTest()
    {
        write([](Connection& c) {
            models::Profile profile = models::Profile::create(kProfile, "mine");
            profile.type = models::ProfileType::Custom;
            ProfilesDao::upsert(c, profile);
            CustomProxiesDao::insertAllRows(
                c, {importedProxy(1, "A", "a0"), importedProxy(2, "B", "a1")});
            ProxyGroupsDao::addGroup(c, kProfile, "a0", importedGroup(10, "Old"));
            RulesDao::addRule(c, importedRule(20, "old.example"), kProfile);
            ProxyDialersDao::setDialer(c, kProfile, 1, "Old");
        });
        test_support::processUntil([&] { return profiles.state().value() != nullptr; });
    }

    CustomProfileImportRows rows() const
    {
        CustomProfileImportRows made;
        made.proxies = {importedProxy(3, "C"), importedProxy(4, "A")};
        made.groups = {importedGroup(11, "New"), importedGroup(12, "Other")};
        made.rules = {importedRule(21, "one.example"), importedRule(22, "two.example")};
        made.dialers.set("A", "New");
        made.dialers.set("Nowhere", "New");
        made.overrides.dns.ipv6 = true;
        return made;
    }

    Profiles profiles{executor, countFailures()};
};

TEST_F(CustomProfileImportWriteTest, AppendsProxiesReplacesTheProfilesListsAndReadsThemBack)
{
    const StoredCustomImport back =
        test_support::resultOf(importIntoCustomProfile(profiles, kProfile, rows()));

    EXPECT_EQ(idsOf(back.proxies), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_GT(back.proxies[2].order, back.proxies[1].order);
    EXPECT_EQ(namesOf(back.groups), (std::vector<std::string>{"New", "Other"}));
    EXPECT_EQ(namesOf(back.rules), (std::vector<std::string>{"one.example", "two.example"}));
    // Of the two proxies named A the later one is linked; a link to no proxy is dropped, and
    // the profile's earlier link is gone.
    EXPECT_EQ(back.dialers, (DialerTargets{{4, "New"}}));

    EXPECT_EQ(back.proxies, stored(CustomProxiesDao::all()));
    EXPECT_EQ(back.groups, stored(ProxyGroupsDao::byProfileId(kProfile)));
    EXPECT_EQ(back.rules, stored(RulesDao::rulesOfProfile(kProfile)));
    EXPECT_EQ(back.dialers, targets(stored(ProxyDialersDao::byProfileId(kProfile))));
    EXPECT_EQ(stored(ProfilesDao::byId(kProfile))->overrides, rows().overrides);
    EXPECT_EQ(findProfileById(profiles.currentOrEmpty(), kProfile)->overrides, rows().overrides);
    EXPECT_EQ(failures, 0);
}

TEST_F(CustomProfileImportWriteTest, AFailureOnTheWayKeepsNothingAndReachesTheCaller)
{
    // The dialer links are written after the proxies, groups and rules.
    write([](Connection& c) {
        c.execute("CREATE TRIGGER refuse BEFORE INSERT ON proxy_dialers "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    });
    const models::Profile before = *stored(ProfilesDao::byId(kProfile));

    EXPECT_NE(test_support::errorOf(importIntoCustomProfile(profiles, kProfile, rows())), nullptr);

    EXPECT_EQ(idsOf(stored(CustomProxiesDao::all())), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(namesOf(stored(ProxyGroupsDao::byProfileId(kProfile))),
              (std::vector<std::string>{"Old"}));
    EXPECT_EQ(namesOf(stored(RulesDao::rulesOfProfile(kProfile))),
              (std::vector<std::string>{"old.example"}));
    EXPECT_EQ(targets(stored(ProxyDialersDao::byProfileId(kProfile))), (DialerTargets{{1, "Old"}}));
    EXPECT_EQ(*stored(ProfilesDao::byId(kProfile)), before);
    EXPECT_EQ(findProfileById(profiles.currentOrEmpty(), kProfile)->overrides, before.overrides);
}

} // namespace
} // namespace database
