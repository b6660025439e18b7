/*
 * Runs the database-backed store feeds against real SQLite connections and checks what listeners
 * see before, during and after a write. A test opens an executor, builds the feeds on it and hands
 * their overrides to a reactive container, through which the providers are read. Edits made
 * through a store must show at once, while rows written straight through the executor must arrive
 * by a new read. Since queries run apart from the test, it pumps events until a value appears or
 * no write is in flight. The last test checks the list comparison by itself.
 */
#include "app/providers/database_store_feeds.h"

#include "app/providers/list_changed.h"

#include "app/database/schema/app_schema.h"
#include "app/database/stores/profiles_dao.h"
#include "tests/support/await_task.h"
#include "tests/support/database/empty_database.h"
#include "tests/support/drain_idle.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using test_support::processUntil;
using test_support::resultOf;

TEST(DatabaseStoreFeeds, HoldersFollowTheStoredIconSetsAndProfiles)
{
    auto executor = providers_test::emptyDatabase();
    DatabaseStoreFeeds feeds(*executor, database::logOptimisticFailure);
    reactive::Container container(feeds.overrides());
    // Collects a count for each state that carries data; states without data are skipped, so a
    // non-empty list means the first read has come back.
    std::vector<std::size_t> iconSetCounts;
    auto subscription = container.listen(
        iconSetsProvider, [&](const auto*, const reactive::AsyncValue<IconSets>& next) {
            if (next.hasData())
                iconSetCounts.push_back(next.data()->size());
        });
    processUntil([&] { return !iconSetCounts.empty(); });
    EXPECT_TRUE(container.read(profilesProvider).empty());

    feeds.iconSets().put({1, "Flags", "", {}, std::nullopt, std::nullopt});
    // Checked without pumping events: the put must reach listeners before the database has
    // confirmed it.
    EXPECT_EQ(iconSetCounts.back(), 1U);
    // This write goes around the feeds, so the profile can appear in the provider only if the feed
    // notices the change in the database and reads again.
    resultOf(executor->run([](database::Connection& c) {
        database::ProfilesDao::upsert(c, models::Profile::create(7, std::string("p"), {}));
    }));
    processUntil([&] { return container.read(profilesProvider).size() == 1; });
    EXPECT_EQ(container.read(profilesProvider).front().id, 7);
    // Once no write is in flight the name is checked again, to show that the set survives the end
    // of its write and not just the optimistic step.
    processUntil([&] { return feeds.iconSets().state().writesInFlight() == 0; });
    EXPECT_EQ(container.read(iconSetsProvider).data()->front().name, "Flags");
}

TEST(DatabaseStoreFeeds, StoredListsNotifyOnlyWhenTheListChanged)
{
    // Declared before the executor, so the folder is removed after the connection to the file
    // inside it has gone.
    QTemporaryDir folder;
    const std::string path = folder.filePath("database.sqlite").toStdString();
    auto executor = std::make_unique<database::Executor>([path] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    });
    // The feeds refer to the executor and the container uses the feeds' overrides. Declared in
    // this order, they are destroyed in the reverse one, users before what they use.
    DatabaseStoreFeeds feeds(*executor, database::logOptimisticFailure);
    reactive::Container container(feeds.overrides());
    std::vector<std::vector<std::string>> seen;
    auto subscription = container.listen(
        scriptsProvider, [&](const auto*, const reactive::AsyncValue<Scripts>& next) {
            if (!next.hasData())
                return;
            std::vector<std::string> labels;
            for (const models::Script& script : *next.data())
                labels.push_back(script.label);
            seen.push_back(labels);
        });
    processUntil([&] { return !seen.empty(); });

    models::Script script;
    script.id = 3;
    script.label = "rewrite";
    feeds.scripts().put(script);
    // The write has to settle before the notifications are counted, or its own updates could be
    // mistaken for an answer to the statement below.
    processUntil([&] { return feeds.scripts().state().writesInFlight() == 0; });
    ASSERT_EQ(seen.back(), std::vector<std::string>{"rewrite"});
    const std::size_t notified = seen.size();
    // SQLite treats a row as updated even when the new value equals the old one, so this touches
    // the table without changing the list.
    resultOf(executor->run(
        [](database::Connection& c) { c.execute("UPDATE scripts SET label = label"); }));
    // Gives the second read time to finish. Without it the count would match simply because
    // nothing had happened yet.
    test_support::drainIdle();
    EXPECT_EQ(seen.size(), notified) << "an equal re-read tells nobody";
}

TEST(DatabaseStoreFeeds, AProfilesGroupsAndTheirCountFollowItsStore)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("database.sqlite").toStdString();
    auto executor = std::make_unique<database::Executor>([path] {
        auto connection = database::Connection::open(path);
        // SQLite leaves foreign keys unenforced by default and keeps the setting per connection,
        // so it is switched on where the connection is opened.
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    });
    // Profile 4 is stored first, so the group written later belongs to a profile that exists.
    resultOf(executor->run([](database::Connection& c) {
        database::ProfilesDao::upsert(c, models::Profile::create(4, std::string("custom"), {}));
    }));
    DatabaseStoreFeeds feeds(*executor, database::logOptimisticFailure);
    reactive::Container container(feeds.overrides());
    // Starts empty, so the wait for a count of 1 stays false until the listener has delivered a
    // number.
    std::optional<std::int64_t> count;
    auto counting = container.listen(profileGroupsCountProvider(4),
                                     [&](const auto*, const auto& next) { count = next; });
    auto groups = container.listen(proxyGroupsProvider(4), [](const auto*, const auto&) {});
    // No value means the groups have not been read yet, which differs from a value holding an
    // empty list. The next check needs the second case.
    processUntil([&] { return container.read(proxyGroupsProvider(4)).has_value(); });
    EXPECT_TRUE(container.read(proxyGroupsProvider(4))->empty());

    models::ProxyGroup group;
    group.profileId = 4;
    group.id = 11;
    group.name = "Proxy";
    group.proxies = std::vector<std::string>{"DIRECT"};
    container.read(proxyGroupsStoreProvider(4))->put(group);

    EXPECT_EQ(container.read(proxyGroupsProvider(4))->front().name, "Proxy")
        << "the edit shows before the database has it";
    processUntil([&] { return count == 1; });
    // The write's commit sends the groups' query again; it ends before the executor does.
    test_support::drainIdle();
}

TEST(DatabaseStoreFeeds, AProfileListFailsOnAFailedFirstReadUntilAWriteShowsRows)
{
    auto executor = std::make_unique<database::Executor>([] {
        auto connection = database::Connection::open(":memory:");
        database::createSchema(*connection);
        // With the table renamed, the dialers' first query has nothing to read and fails. Renaming
        // it back later restores the same table.
        connection->execute("ALTER TABLE proxy_dialers RENAME TO parked_dialers");
        return connection;
    });
    DatabaseStoreFeeds feeds(*executor, database::logOptimisticFailure);
    reactive::Container container(feeds.overrides());
    auto keep = container.listen(proxyDialersProvider(4), [](const auto*, const auto&) {});
    // Reading the provider throws when its state is a failure, so the exception itself is the
    // condition to wait for.
    const auto fails = [&] {
        try {
            (void)container.read(proxyDialersProvider(4));
            return false;
        } catch (const std::exception&) {
            return true;
        }
    };
    processUntil(fails);

    // Repairing the table is not expected to clear the failure; the write that follows is what
    // gives the provider rows to show.
    resultOf(executor->run([](database::Connection& c) {
        c.execute("ALTER TABLE parked_dialers RENAME TO proxy_dialers");
    }));
    const auto store = container.read(proxyDialersStoreProvider(4));
    // The edit replaces the failed state at once, even though no read has succeeded so far.
    store->set(41, std::string("Proxy"));
    EXPECT_EQ(container.read(proxyDialersProvider(4)), (database::DialerTargets{{41, "Proxy"}}));
    processUntil([&] { return store->state().writesInFlight() == 0; });
    EXPECT_EQ(container.read(proxyDialersProvider(4)), (database::DialerTargets{{41, "Proxy"}}))
        << "the rows read back after the write";
    // The commit sends the dialers' query again; it ends before the executor does.
    test_support::drainIdle();
}

TEST(ListChanged, ComparesLengthsThenPositions)
{
    using Labels = std::optional<std::vector<int>>;
    // An absent list differs from an empty one, so previous and next are optional. Lists of 1 and
    // 2 entries differ by length alone, while {1, 2} and {2, 1} have equal lengths and differ at
    // the first position.
    struct Case {
        const char* name;
        Labels previous;
        Labels next;
        bool changed;
    };
    const Case cases[] = {{"both absent", {}, {}, false},
                          {"appeared", {}, std::vector{1}, true},
                          {"equal", std::vector{1, 2}, std::vector{1, 2}, false},
                          {"longer", std::vector{1}, std::vector{1, 2}, true},
                          {"reordered", std::vector{1, 2}, std::vector{2, 1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listChanged(c.previous, c.next), c.changed);
    }
}

} // namespace
} // namespace providers
