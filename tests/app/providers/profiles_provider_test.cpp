/*
 * Drives profilesProvider through a FakeStoreFeed that stands in for the stored profiles. Each
 * test overrides the feed provider, publishes lists or a failure through the fake, and checks what
 * readers and listeners of the container get. The fake also counts reads and live subscriptions,
 * which shows how the provider treats its source.
 */
#include "app/providers/profiles_provider.h"

#include "tests/support/providers/fake_store_feed.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <vector>

namespace providers {
namespace {

models::Profile profile(std::int64_t id, std::string label)
{
    models::Profile profile = models::Profile::create(id, std::move(label));
    profile.order = id;
    return profile;
}

std::vector<std::string> labels(const Profiles& profiles)
{
    std::vector<std::string> result;
    for (const models::Profile& profile : profiles)
        result.push_back(profile.label);
    return result;
}

TEST(ProfilesProvider, IsEmptyUntilTheStoreHasReadThenFollowsIt)
{
    FakeStoreFeed<Profiles> store;
    // The container is handed the store's address, so it is declared after the store and destroyed
    // before it.
    reactive::Container container({profilesFeedProvider.overrideWithValue(&store)});
    std::vector<std::vector<std::string>> seen;
    auto subscription =
        container.listen(profilesProvider, [&](const Profiles*, const Profiles& next) {
            seen.push_back(labels(next));
        });
    EXPECT_TRUE(container.read(profilesProvider).empty());

    store.set({profile(1, "Home")});
    // An equal list must not notify again: three sets give two entries in seen.
    store.set({profile(1, "Home")});
    store.set({profile(1, "Home"), profile(2, "Work")});

    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"Home"}, {"Home", "Work"}}));
}

TEST(ProfilesProvider, StaysSubscribedWithNoOneWatchingAndRereadsWhenInvalidated)
{
    FakeStoreFeed<Profiles> store;
    store.set({profile(1, "Home")});
    reactive::Container container({profilesFeedProvider.overrideWithValue(&store)});
    {
        // The listener ends with this block, so the next set arrives unwatched and the one live
        // subscription left is the provider's own.
        auto subscription =
            container.listen(profilesProvider, [](const Profiles*, const Profiles&) {});
    }
    store.set({profile(2, "Work")});
    EXPECT_EQ(store.liveSubscriptions(), 1);
    EXPECT_EQ(labels(container.read(profilesProvider)), std::vector<std::string>{"Work"});

    // Taken after the read above, so that the one extra read can only come from the invalidation.
    const int readsBefore = store.reads();
    container.invalidate(profilesProvider);
    EXPECT_EQ(labels(container.read(profilesProvider)), std::vector<std::string>{"Work"});
    EXPECT_EQ(store.reads(), readsBefore + 1);
    EXPECT_EQ(store.liveSubscriptions(), 1);
}

TEST(ProfilesProvider, AFailedReadReachesReaders)
{
    FakeStoreFeed<Profiles> store;
    store.set({profile(1, "Home")});
    reactive::Container container({profilesFeedProvider.overrideWithValue(&store)});
    (void)container.read(profilesProvider);

    store.fail("database is locked");
    EXPECT_THROW((void)container.read(profilesProvider), std::runtime_error);
    // A failure does not stick: the next stored list replaces it.
    store.set({profile(1, "Home")});
    EXPECT_EQ(labels(container.read(profilesProvider)), std::vector<std::string>{"Home"});
}

} // namespace
} // namespace providers
