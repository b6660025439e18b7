#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include "tests/support/database/store_fixture.h"
#include "tests/support/ids_of.h"

#include <algorithm>

namespace database {
namespace {

using models::Profile;

Profile profile(std::int64_t id, std::optional<std::int64_t> order,
                models::ProfileType type = models::ProfileType::Url)
{
    Profile made = Profile::create(id, "p" + std::to_string(id));
    made.type = type;
    made.order = order;
    return made;
}

using test_support::idsOf;

class ProfilesDaoTest : public StoreTest {
protected:
    std::vector<Profile> all() { return ProfilesDao::all().read(*connection); }
};

TEST_F(ProfilesDaoTest, ListsByOrderKeyThenKeylessByIdInTheDatabaseAndInMemory)
{
    std::vector<Profile> profiles{profile(3, std::nullopt), profile(2, std::nullopt), profile(9, 0),
                                  profile(5, 1)};
    ProfilesDao::insertAll(*connection, profiles);
    EXPECT_EQ(idsOf(all()), (std::vector<std::int64_t>{9, 5, 2, 3}));

    std::sort(profiles.begin(), profiles.end(),
              [](const Profile& a, const Profile& b) { return ProfilesDao::compare(a, b) < 0; });
    EXPECT_EQ(idsOf(profiles), (std::vector<std::int64_t>{9, 5, 2, 3}));
    EXPECT_EQ(ProfilesDao::compare(profile(1, 4), profile(2, 4)), -1);
}

TEST_F(ProfilesDaoTest, ReplacingKeysByPositionAndDeletesTheRest)
{
    ProfilesDao::insertAll(*connection, {profile(1, 0), profile(2, 1), profile(3, 2)});
    ProfilesDao::replaceAll(*connection, {profile(3, 7), profile(1, std::nullopt)});
    const auto stored = all();
    EXPECT_EQ(idsOf(stored), (std::vector<std::int64_t>{3, 1}));
    EXPECT_EQ(stored[0].order, 0);
    EXPECT_EQ(stored[1].order, 1);

    ProfilesDao::replaceAll(*connection, {});
    EXPECT_TRUE(all().empty());
}

TEST_F(ProfilesDaoTest, ReadsIdsAndSingleProfilesAndSkipsUnreadableRows)
{
    ProfilesDao::insertAll(
        *connection, {profile(1, 0, models::ProfileType::Custom), profile(2, 1), profile(3, 2)});
    connection->execute("UPDATE profiles SET type = 'bogus' WHERE id = 3");

    EXPECT_EQ(ProfilesDao::customProfileIds().read(*connection), std::vector<std::int64_t>{1});
    auto ids = ProfilesDao::allIds().read(*connection);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(idsOf(all()), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(warned("Skipped unreadable profiles row: "));
    EXPECT_EQ(ProfilesDao::byId(2).read(*connection)->id, 2);
    EXPECT_FALSE(ProfilesDao::byId(3).read(*connection));
    EXPECT_FALSE(ProfilesDao::byId(4).read(*connection));

    const auto list = all();
    EXPECT_EQ(findProfileById(list, 2), &list[1]);
    EXPECT_EQ(findProfileById(list, 7), nullptr);
}

TEST_F(ProfilesDaoTest, SavingAProfileAgainKeepsItsGroupsAndRules)
{
    Profile custom = profile(1, 0, models::ProfileType::Custom);
    ProfilesDao::upsert(*connection, custom);
    models::ProxyGroup group;
    group.id = 2;
    group.name = "G";
    ProxyGroupsDao::addGroup(*connection, 1, "a0", group);
    models::Rule rule;
    rule.id = 3;
    RulesDao::addRule(*connection, rule, 1);

    custom.label = "renamed";
    ProfilesDao::upsert(*connection, custom);
    ProfilesDao::insertAll(*connection, {custom});
    ProfilesDao::replaceAll(*connection, {custom});

    EXPECT_EQ(ProxyGroupsDao::countByProfileId(1).read(*connection), 1);
    EXPECT_EQ(RulesDao::rulesOfProfile(1).read(*connection).size(), 1u);
    EXPECT_EQ(all().front().label, "renamed");
}

} // namespace
} // namespace database
