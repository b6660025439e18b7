#include "app/database/stores/profiles.h"

#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"

#include "holder_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::Profile;

Profile profile(std::int64_t id, std::optional<std::int64_t> order, std::string label,
                models::ProfileType type = models::ProfileType::Url)
{
    Profile made =
        Profile::create(id, std::move(label), "https://example.test/" + std::to_string(id));
    made.type = type;
    made.order = order;
    return made;
}

using test_support::idsOf;

class ProfilesTest : public HolderTest {
protected:
    std::unique_ptr<Profiles> holder(const std::vector<Profile>& initial)
    {
        write([initial](Connection& c) { ProfilesDao::insertAll(c, initial); });
        auto profiles = std::make_unique<Profiles>(executor, countFailures());
        settle(profiles->state());
        return profiles;
    }
};

TEST_F(ProfilesTest, PutInsertsInListOrderWithAUniqueLabelAndStoresIt)
{
    auto profiles = holder({profile(5, 0, "a"), profile(6, 1, "b"), profile(9, std::nullopt, "c")});
    profiles->put(profile(7, std::nullopt, "a"));

    const auto shown = profiles->currentOrEmpty();
    EXPECT_EQ(idsOf(shown), (std::vector<std::int64_t>{5, 6, 7, 9}));
    EXPECT_EQ(shown[2].label, "a(1)");
    EXPECT_EQ(shown[2].order, std::nullopt);
    settle(profiles->state());
    EXPECT_EQ(stored(ProfilesDao::all()), profiles->currentOrEmpty());
}

TEST_F(ProfilesTest, ANewLabelOfASubscriptionReachesTheCustomProfilesThatUseIt)
{
    Profile custom = profile(2, 1, "mine", models::ProfileType::Custom);
    custom.overrides.proxyProviders.set("sub", {});
    auto profiles = holder({profile(1, 0, "sub"), custom});
    models::ProxyGroup group;
    group.id = 10;
    group.profileId = 2;
    group.name = "G";
    group.use = std::vector<std::string>{"sub"};
    write([group](Connection& c) { ProxyGroupsDao::addGroup(c, 2, "a0", group); });

    Profile renamed = profiles->currentOrEmpty().front();
    renamed.label = "subscription";
    profiles->put(renamed);

    EXPECT_TRUE(profiles->currentOrEmpty()[1].overrides.proxyProviders.find("subscription"));
    settle(profiles->state());
    const Profile storedCustom = *stored(ProfilesDao::byId(2));
    EXPECT_TRUE(storedCustom.overrides.proxyProviders.find("subscription"));
    EXPECT_FALSE(storedCustom.overrides.proxyProviders.find("sub"));
    EXPECT_EQ(stored(ProxyGroupsDao::byProfileId(2)).front().use,
              std::vector<std::string>{"subscription"});
    EXPECT_EQ(stored(ProfilesDao::byId(1))->label, "subscription");
}

TEST_F(ProfilesTest, UpdatesReordersAndSkipsUpdatesThatChangeNothing)
{
    auto profiles = holder({profile(1, 0, "a"), profile(2, 1, "b")});
    profiles->updateById(2, [](const Profile& each) { return each; });
    profiles->updateById(3, [](Profile each) {
        each.label = "never";
        return each;
    });
    EXPECT_EQ(profiles->state().writesInFlight(), 0);

    profiles->updateById(1, [](Profile each) {
        each.label = "first";
        return each;
    });
    const auto current = profiles->currentOrEmpty();
    profiles->reorder({current[1], current[0]});
    EXPECT_EQ(idsOf(profiles->currentOrEmpty()), (std::vector<std::int64_t>{2, 1}));
    settle(profiles->state());
    const auto rows = stored(ProfilesDao::all());
    EXPECT_EQ(idsOf(rows), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(rows[1].label, "first");
    EXPECT_EQ(rows[1].order, 1);
}

TEST_F(ProfilesTest, RemovingFinishesOnceTheRowAndItsChildrenAreGone)
{
    auto profiles = holder({profile(1, 0, "a", models::ProfileType::Custom), profile(2, 1, "b")});
    models::ProxyGroup group;
    group.id = 10;
    group.profileId = 1;
    group.name = "G";
    write([group](Connection& c) { ProxyGroupsDao::addGroup(c, 1, "a0", group); });

    test_support::resultOf(profiles->remove(1));
    EXPECT_EQ(idsOf(profiles->currentOrEmpty()), std::vector<std::int64_t>{2});
    EXPECT_EQ(stored(ProfilesDao::allIds()), std::vector<std::int64_t>{2});
    EXPECT_EQ(stored(ProxyGroupsDao::countByProfileId(1)), 0);
}

// Work that read a profile before its delete (a download, an apply) writes it back afterwards,
// sometimes while the delete is still being written.
TEST_F(ProfilesTest, AReplaceLeavesADeletedProfileDeletedWhileAPutAddsItAgain)
{
    auto profiles = holder({profile(1, 0, "a"), profile(2, 1, "b")});
    Profile late = profiles->currentOrEmpty()[1];
    late.label = "downloaded";
    auto removing = profiles->remove(2);
    profiles->replace(late);
    test_support::resultOf(std::move(removing));
    Profile kept = profiles->currentOrEmpty()[0];
    kept.label = "kept";
    profiles->replace(kept);
    settle(profiles->state());
    EXPECT_EQ(idsOf(profiles->currentOrEmpty()), std::vector<std::int64_t>{1});
    EXPECT_EQ(stored(ProfilesDao::allIds()), std::vector<std::int64_t>{1});
    EXPECT_EQ(stored(ProfilesDao::byId(1))->label, "kept");

    profiles->put(profile(2, 1, "b"));
    settle(profiles->state());
    EXPECT_EQ(stored(ProfilesDao::allIds()), (std::vector<std::int64_t>{1, 2}))
        << "an id used again is a new profile";
}

// A download works on the copy of the profile it started from; what the user changed meanwhile
// has to survive it.
TEST_F(ProfilesTest, ADownloadKeepsWhatWasEditedWhileItRanAndLeavesADeletedProfileDeleted)
{
    auto profiles = holder({profile(1, 0, "a"), profile(2, 1, ""), profile(3, 2, "c")});
    Profile downloaded = profiles->currentOrEmpty()[0];
    Profile unlabelled = profiles->currentOrEmpty()[1];
    const Profile late = profiles->currentOrEmpty()[2];
    profiles->updateById(1, [](const Profile& current) {
        Profile edited = current;
        edited.label = "renamed";
        edited.autoUpdate = false;
        return edited;
    });
    downloaded.label = "offered";
    downloaded.lastUpdateDate = models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000);
    downloaded.subscriptionInfo =
        models::SubscriptionInfo{.upload = 1, .download = 2, .total = 9, .expire = 0};
    profiles->storeDownload(downloaded);
    unlabelled.label = "example.test";
    profiles->storeDownload(unlabelled);
    auto removing = profiles->remove(3);
    profiles->storeDownload(late);
    test_support::resultOf(std::move(removing));
    settle(profiles->state());

    const std::optional<Profile> first = stored(ProfilesDao::byId(1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->label, "renamed");
    EXPECT_FALSE(first->autoUpdate);
    EXPECT_EQ(first->lastUpdateDate, downloaded.lastUpdateDate);
    EXPECT_EQ(first->subscriptionInfo, downloaded.subscriptionInfo);
    EXPECT_EQ(stored(ProfilesDao::byId(2))->label, "example.test")
        << "a blank label takes the offer";
    EXPECT_EQ(stored(ProfilesDao::allIds()), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(ProfilesTest, AppliesUpdatersAfterTheirTransactionOrNotAtAll)
{
    auto profiles = holder({profile(1, 0, "a"), profile(2, 1, "b")});
    const auto rename = [](Profile each) {
        each.label = "renamed";
        return each;
    };

    EXPECT_THROW(test_support::resultOf(profiles->applyUpdaters([rename](Connection& c) {
                     c.execute("UPDATE profiles SET label = 'x' WHERE id = 2");
                     ProfileUpdaters updaters{{1, rename}};
                     c.execute("INSERT INTO profiles (id) VALUES (NULL)");
                     return updaters;
                 })),
                 DatabaseException);
    EXPECT_EQ(profiles->currentOrEmpty()[0].label, "a");
    EXPECT_EQ(stored(ProfilesDao::byId(2))->label, "b");

    test_support::resultOf(profiles->applyUpdaters([rename](Connection&) {
        return ProfileUpdaters{{1, rename}};
    }));
    EXPECT_EQ(profiles->currentOrEmpty()[0].label, "renamed");
    EXPECT_EQ(stored(ProfilesDao::byId(1))->label, "renamed");
}

TEST_F(ProfilesTest, AFailedWriteRollsBackAndIsReported)
{
    auto profiles = holder({profile(1, 0, "a")});
    // Every later update of a profile row fails.
    write([](Connection& c) {
        c.execute("CREATE TRIGGER refuse BEFORE UPDATE ON profiles BEGIN SELECT RAISE(ABORT, "
                  "'refused'); END");
    });
    profiles->updateById(1, [](Profile each) {
        each.label = "changed";
        return each;
    });
    EXPECT_EQ(profiles->currentOrEmpty()[0].label, "changed");
    settle(profiles->state());
    EXPECT_EQ(profiles->currentOrEmpty()[0].label, "a");
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace database
