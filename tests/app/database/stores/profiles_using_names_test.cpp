/*
 * Fills a test database with groups, rules, dialers and overrides, then checks two lookups over
 * them: which custom profiles refer to one of a set of names, and which names of groups about to
 * be deleted would still be referred to afterwards. The fixture reads the profile list first and
 * hands it to the first lookup, so the ids come back in that list's order. The last test runs that
 * lookup through an executor with a connection of its own, after the fixture's has been released.
 */
#include "app/database/stores/profiles_using_names.h"

#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include "tests/support/await_task.h"
#include "tests/support/database/store_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::Profile;

using test_support::idsOf;

models::ProxyGroup namedGroup(std::int64_t id, std::int64_t profileId, std::string name)
{
    models::ProxyGroup made;
    made.id = id;
    made.profileId = profileId;
    made.name = std::move(name);
    return made;
}

class ProfilesUsingNamesTest : public StoreTest {
protected:
    // The candidate profiles are read again on each call, so rows added between two calls are
    // taken into account.
    std::vector<std::int64_t> profilesUsing(const std::set<std::string>& names)
    {
        return idsOf(
            customProfilesUsingNames(*connection, names, ProfilesDao::all().read(*connection)));
    }

    // A null profileId stores a rule that belongs to no profile.
    void addRule(std::int64_t id, std::optional<std::int64_t> profileId, std::string target)
    {
        models::Rule rule;
        rule.id = id;
        rule.profileId = profileId;
        rule.ruleTarget = std::move(target);
        RulesDao::addRule(*connection, rule);
    }
};

TEST_F(ProfilesUsingNamesTest, FindsEachKindOfReferenceInProfileListOrder)
{
    // Profiles 1 to 5 each get one kind of reference to A: group member, preselected entry, rule
    // target, dialer and NTP dialer. Profile 6 gets only references that do not count, and 7 is
    // not a custom profile.
    for (std::int64_t id : {1, 2, 3, 4, 5, 6})
        addProfile(id);
    addProfile(7, models::ProfileType::Url);

    models::ProxyGroup member = namedGroup(1, 1, "G");
    member.proxies = std::vector<std::string>{"A"};
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, member);
    models::ProxyGroup selected = namedGroup(2, 2, "G");
    selected.defaultSelected = "A";
    ProxyGroupsDao::addGroup(*connection, 2, std::nullopt, selected);
    addRule(1, 3, "A");
    CustomProxiesDao::addProxy(*connection, models::CustomProxy::create({{"name", "A"}}, 9), "a0");
    ProxyDialersDao::setDialer(*connection, 4, 9, "A");
    Profile ntp = *ProfilesDao::byId(5).read(*connection);
    ntp.overrides.ntp.dialerProxy = "A";
    // The value is paired with its override key, the switch that puts an overridden field into
    // force. The DNS cases further down show a value with and without its key.
    ntp.overrides.ntpOverrideKeys = {models::NtpOverrideKey::DialerProxy};
    ProfilesDao::upsert(*connection, ntp);
    // Neither a fallback, a provider list, a global rule nor a subscription's rule counts.
    models::ProxyGroup unused = namedGroup(3, 6, "F");
    unused.emptyFallback = "A";
    unused.use = std::vector<std::string>{"A"};
    ProxyGroupsDao::addGroup(*connection, 6, std::nullopt, unused);
    addRule(2, std::nullopt, "A");
    addRule(3, 7, "A");

    EXPECT_TRUE(profilesUsing({}).empty());
    EXPECT_EQ(profilesUsing({"A"}), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    // One matching name is enough; the unmatched B neither adds nor removes a profile.
    EXPECT_EQ(profilesUsing({"B", "A"}), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(profilesUsing({"B"}).empty());
}

TEST_F(ProfilesUsingNamesTest, ANameThatIsAlsoTheProfilesOwnGroupDoesNotCount)
{
    addProfile(1);
    models::ProxyGroup listing = namedGroup(1, 1, "G");
    listing.proxies = std::vector<std::string>{"A"};
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, listing);
    // Within profile 1, A now means this group, so the member entry in G and the rule target both
    // point at it and not at something outside the profile.
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, namedGroup(2, 1, "A"));
    addRule(1, 1, "A");

    EXPECT_TRUE(profilesUsing({"A"}).empty());
}

TEST_F(ProfilesUsingNamesTest, GroupNamesInUseCountOnlyWhatOutlivesTheDeletion)
{
    addProfile(1);
    addProfile(2);
    const auto addGroup = [&](std::int64_t id, std::int64_t profileId, std::string name,
                              std::vector<std::string> members) {
        models::ProxyGroup made = namedGroup(id, profileId, std::move(name));
        made.proxies = std::move(members);
        ProxyGroupsDao::addGroup(*connection, profileId, std::nullopt, made);
    };
    // C lists B and B lists A. Deleting 1 and 2 leaves C pointing at B, so B is in use, while A
    // was listed only by B, which goes as well. Deleting 2 and 3 leaves nothing that points at
    // either.
    addGroup(1, 1, "A", {"DIRECT"});
    addGroup(2, 1, "B", {"A"});
    addGroup(3, 1, "C", {"B"});
    addGroup(4, 1, "R", {"DIRECT"});
    addGroup(5, 1, "D", {"DIRECT"});
    addGroup(6, 1, "N", {"DIRECT"});
    addGroup(7, 2, "Other", {"R"});
    addRule(1, 1, "R");
    addRule(2, 2, "D");
    CustomProxiesDao::addProxy(*connection, models::CustomProxy::create({{"name", "p"}}, 9), "a0");
    ProxyDialersDao::setDialer(*connection, 1, 9, "D");
    models::ProfileOverrides switchedOff;
    // The part after the # names the group the server is reached through, here N. It counts only
    // in switchedOn, where the Nameserver key is set.
    switchedOff.dns.nameserver = {"tls://192.0.2.1#N"};
    models::ProfileOverrides switchedOn = switchedOff;
    switchedOn.dnsOverrideKeys = {models::DnsOverrideKey::Nameserver};

    const struct {
        const char* name;
        std::set<std::int64_t> ids;
        models::ProfileOverrides overrides;
        std::set<std::string> inUse;
    } cases[] = {
        {"a member of a third group", {1, 2}, switchedOff, {"B"}},
        {"a member only of a group going too", {2, 3}, switchedOff, {}},
        {"a rule target of this profile only", {4}, switchedOff, {"R"}},
        {"a dialer link, not another profile's rule", {5}, switchedOff, {"D"}},
        {"a DNS server the overrides leave off", {6}, switchedOff, {}},
        {"a DNS server the overrides switch on", {6}, switchedOn, {"N"}},
        {"another profile's group", {7}, switchedOn, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(groupNamesInUse(*connection, 1, c.ids, c.overrides), c.inUse);
    }
}

TEST_F(ProfilesUsingNamesTest, ReadsOnTheDatabaseWorker)
{
    addProfile(1);
    addRule(1, 1, "A");
    const auto profiles = ProfilesDao::all().read(*connection);
    // The profiles are read before this, because the fixture's connection is gone from here on and
    // the lookup can only use the one the executor opens on the same file.
    connection.reset();
    Executor executor([path = folder.filePath("database.sqlite").toStdString()] {
        return openAppDatabase(path);
    });

    const auto found = test_support::resultOf(customProfilesUsingNames(executor, {"A"}, profiles));
    EXPECT_EQ(idsOf(found), std::vector<std::int64_t>{1});
}

} // namespace
} // namespace database
