#include "app/providers/database_store_feeds.h"

#include "app/database/schema/app_schema.h"
#include "app/database/stores/profiles_dao.h"
#include "tests/support/await_task.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using test_support::processUntil;
using test_support::resultOf;

std::unique_ptr<database::Executor> emptyDatabase()
{
    return std::make_unique<database::Executor>([] {
        auto connection = database::Connection::open(":memory:");
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    });
}

TEST(DatabaseStoreFeeds, HoldersFollowTheStoredIconSetsAndProfiles)
{
    auto executor = emptyDatabase();
    DatabaseStoreFeeds feeds(*executor, database::logOptimisticFailure);
    reactive::Container container(feeds.overrides());
    std::vector<std::size_t> iconSetCounts;
    auto subscription = container.listen(
        iconSetsProvider, [&](const auto*, const reactive::AsyncValue<IconSets>& next) {
            if (next.hasData())
                iconSetCounts.push_back(next.data()->size());
        });
    processUntil([&] { return !iconSetCounts.empty(); });
    EXPECT_TRUE(container.read(profilesProvider).empty());

    feeds.iconSets().put({1, "Flags", "", {}, std::nullopt, std::nullopt});
    EXPECT_EQ(iconSetCounts.back(), 1U);
    resultOf(executor->run([](database::Connection& c) {
        database::ProfilesDao::upsert(c, models::Profile::create(7, std::string("p"), {}));
    }));
    processUntil([&] { return container.read(profilesProvider).size() == 1; });
    EXPECT_EQ(container.read(profilesProvider).front().id, 7);
    processUntil([&] { return feeds.iconSets().state().writesInFlight() == 0; });
    EXPECT_EQ(container.read(iconSetsProvider).data()->front().name, "Flags");
}

} // namespace
} // namespace providers
