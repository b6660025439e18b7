/*
 * Checks how iconSetsProvider follows a store feed, which each container replaces with a fake. The
 * provider is loading until the store has a list, passes on later changes, and keeps its one
 * subscription to the store when its listeners leave.
 */
#include "app/providers/icon_sets_provider.h"

#include "tests/support/providers/fake_store_feed.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <vector>

namespace providers {
namespace {

using FakeIconSetStore = FakeStoreFeed<IconSets>;

// Only id and name vary, so two calls with the same arguments give equal sets.
models::IconSet iconSet(std::int64_t id, std::string name)
{
    return {.id = id,
            .name = std::move(name),
            .url = "",
            .icons = {},
            .lastUpdateTime = {},
            .order = id};
}

TEST(IconSetsProvider, LoadsUntilTheStoreHasReadThenFollowsIt)
{
    // Declared before the container so that it outlives the subscription made to it.
    FakeIconSetStore store;
    reactive::Container container({iconSetsFeedProvider.overrideWithValue(&store)});
    std::vector<std::size_t> seen;
    auto subscription = container.listen(
        iconSetsProvider, [&](const auto*, const reactive::AsyncValue<IconSets>& next) {
            seen.push_back(next.data() ? next.data()->size() : 0);
        });
    EXPECT_TRUE(container.read(iconSetsProvider).isLoading());

    // The second list equals the first and causes no notification, so the sizes seen are 1 and 2
    // and not 1, 1 and 2.
    store.set({iconSet(1, "Flags")});
    store.set({iconSet(1, "Flags")});
    store.set({iconSet(1, "Flags"), iconSet(2, "Brands")});

    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(container.read(iconSetsProvider).data()->back().name, "Brands");
}

TEST(IconSetsProvider, StaysSubscribedWithNoOneWatching)
{
    FakeIconSetStore store;
    store.set({iconSet(1, "Flags")});
    reactive::Container container({iconSetsFeedProvider.overrideWithValue(&store)});
    {
        // The only listener is gone when this block ends.
        auto subscription = container.listen(iconSetsProvider, [](const auto*, const auto&) {});
    }
    store.set({});
    EXPECT_EQ(store.liveSubscriptions(), 1);
    const reactive::AsyncValue<IconSets> value = container.read(iconSetsProvider);
    ASSERT_TRUE(value.hasData());
    // An empty list is data, distinct from still loading.
    EXPECT_TRUE(value.data()->empty());
    EXPECT_EQ(store.liveSubscriptions(), 1);
}

TEST(IconSetsProvider, AFailedReadKeepsTheLastList)
{
    FakeIconSetStore store;
    store.set({iconSet(1, "Flags")});
    reactive::Container container({iconSetsFeedProvider.overrideWithValue(&store)});
    // This first read matters: the provider must have taken the list before the failure to have
    // one to keep.
    ASSERT_TRUE(container.read(iconSetsProvider).hasData());

    store.fail("disk I/O error");
    const reactive::AsyncValue<IconSets> failed = container.read(iconSetsProvider);
    EXPECT_EQ(failed.errorMessage(), "disk I/O error");
    ASSERT_TRUE(failed.hasData());
    EXPECT_EQ(failed.data()->front().name, "Flags");
}

TEST(IconSetsProvider, FailsInAContainerWithoutAStore)
{
    reactive::Container container;
    // A forgotten override throws at the read and does not look like endless loading.
    EXPECT_THROW((void)container.read(iconSetsProvider), reactive::SlotNotOverridden);
}

} // namespace
} // namespace providers
