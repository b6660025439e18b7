/*
 * Runs queries that stay alive and deliver a new value whenever a commit changes a table they
 * read. Writes go through the same executor that the watchers use, and the tests then process
 * events until the expected value has arrived. Where nothing more may arrive, they drain the
 * pending work first, because a missing delivery proves nothing while one could still be on its
 * way. What a callback writes to is declared before the watcher, so it outlives it.
 */
#include "app/database/sql/watched_query.h"

#include "app/database/schema/app_schema.h"

#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <gtest/gtest.h>

namespace database {
namespace {

using test_support::resultOf;

class WatchedQueryTest : public ::testing::Test {
protected:
    WatchedQueryTest()
        : database([] {
              auto connection = Connection::open(":memory:");
              // The watched query reads only part. Deleting an item removes its parts by cascade,
              // which works only with foreign keys turned on, and other is a table the query never
              // touches.
              connection->executeScript(
                  "PRAGMA foreign_keys = ON;"
                  "CREATE TABLE item (id INTEGER NOT NULL, PRIMARY KEY (id));"
                  "CREATE TABLE part (id INTEGER NOT NULL, item_id INTEGER NOT NULL REFERENCES "
                  "item (id) ON DELETE CASCADE, PRIMARY KEY (id));"
                  "CREATE TABLE other (v INTEGER);"
                  "INSERT INTO item (id) VALUES (1), (2);"
                  "INSERT INTO part (id, item_id) VALUES (10, 1), (20, 2);");
              return connection;
          })
    {}

    void write(std::string sql)
    {
        resultOf(database.run([sql](Connection& c) { c.execute(sql); }));
    }

    static Query<std::vector<std::int64_t>> partIds()
    {
        return {"SELECT id FROM part ORDER BY id", {}, [](const SqlRows& rows) {
                    std::vector<std::int64_t> ids;
                    for (const SqlRow& row : rows)
                        ids.push_back(row.integer("id"));
                    return ids;
                }};
    }

    Executor database;
};

TEST_F(WatchedQueryTest, DeliversTheFirstValueAndEachChangeOfATableItReads)
{
    std::vector<std::vector<std::int64_t>> values;
    // The rows are already there, so the first value comes without any write.
    WatchedQuery<std::vector<std::int64_t>> watch(
        database, partIds(), [&](const auto& value) { values.push_back(value); });
    test_support::processUntil([&] { return values.size() == 1; });
    EXPECT_EQ(values[0], (std::vector<std::int64_t>{10, 20}));

    write("INSERT INTO part (id, item_id) VALUES (30, 1)");
    test_support::processUntil([&] { return values.size() == 2; });
    EXPECT_EQ(values[1], (std::vector<std::int64_t>{10, 20, 30}));

    // Rows removed by a cascade from another table re-run the query once.
    write("DELETE FROM item WHERE id = 1");
    test_support::processUntil([&] { return values.size() == 3; });
    EXPECT_EQ(values[2], (std::vector<std::int64_t>{20}));

    // A write to a table the query does not read must not cause a fourth delivery.
    write("INSERT INTO other (v) VALUES (1)");
    test_support::drainIdle();
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(WatchedQueryTest, FoldsABurstOfCommitsIntoFewReads)
{
    int reads = 0;
    std::vector<std::int64_t> last;
    WatchedQuery<std::vector<std::int64_t>> watch(database, partIds(), [&](const auto& value) {
        ++reads;
        last = value;
    });
    test_support::processUntil([&] { return reads == 1; });
    std::vector<std::shared_ptr<test_support::Pending<void>>> writes;
    for (int i = 0; i < 20; ++i) {
        // The writes are started without waiting for each other, so that commits can pile up while
        // a read is pending.
        writes.push_back(test_support::start(database.run([i](Connection& c) {
            c.execute("INSERT INTO part (id, item_id) VALUES (?, 2)", {std::int64_t(100 + i)});
        })));
    }
    // The two parts from the setup and the 20 inserted ones make 22. However many reads are folded
    // together, the last value has to include every commit.
    test_support::processUntil([&] { return last.size() == 22; });
    test_support::drainIdle();
    EXPECT_EQ(last.size(), 22u);
    // One read at the start and one for each of the 20 commits would make 21, so anything below
    // that shows some folding without fixing how much.
    EXPECT_LT(reads, 21);
}

TEST_F(WatchedQueryTest, StopsDeliveringOnceDestroyed)
{
    int reads = 0;
    auto watch = std::make_unique<WatchedQuery<std::vector<std::int64_t>>>(
        database, partIds(), [&](const auto&) { ++reads; });
    test_support::processUntil([&] { return reads == 1; });
    write("INSERT INTO part (id, item_id) VALUES (30, 1)");
    watch.reset();
    write("INSERT INTO part (id, item_id) VALUES (40, 1)");
    test_support::drainIdle();
    // The read caused by the first write may or may not be delivered before the reset, so both 1
    // and 2 are fine. A third would have to come from the write after it.
    EXPECT_LE(reads, 2);
}

TEST_F(WatchedQueryTest, ReportsAFailedReadAndGoesOnWatching)
{
    std::vector<std::int64_t> last;
    int errors = 0;
    Query<std::vector<std::int64_t>> query = partIds();
    // The original mapping is copied out first, because the new one takes its place in the query
    // and still has to call it.
    auto inner = query.map;
    query.map = [inner](const SqlRows& rows) {
        // Fails at exactly three rows, so the query works at the start, breaks after the first
        // write and recovers after the second.
        if (rows.size() == 3)
            throw std::runtime_error("unreadable");
        return inner(rows);
    };
    WatchedQuery<std::vector<std::int64_t>> watch(
        database, query, [&](const auto& value) { last = value; }, [&](auto) { ++errors; });
    test_support::processUntil([&] { return last.size() == 2; });
    write("INSERT INTO part (id, item_id) VALUES (30, 1)");
    // The failure reaches the error callback instead of ending the watch, which the fourth row
    // then proves by delivering a value again.
    test_support::processUntil([&] { return errors == 1; });
    write("INSERT INTO part (id, item_id) VALUES (40, 1)");
    test_support::processUntil([&] { return last.size() == 4; });
}

TEST(WatchedQueryCascade, TellsEveryWatcherOfATableADeletedProfileReachesOnce)
{
    Executor executor([] {
        auto connection = Connection::open(":memory:");
        connection->execute("PRAGMA foreign_keys = ON");
        createSchema(*connection);
        // Fills every table that hangs on profile 1 with one row. The custom proxy belongs to no
        // profile, and only the dialer row connects the two, so the proxy has to survive.
        connection->executeScript(
            "INSERT INTO profiles (id, type, label, url, extend_type, auto_update_duration_millis, "
            "auto_update, selected_map, unfold_set) VALUES (1, 'url', 'p', '', 'standard', 0, 0, "
            "'{}', '[]');"
            "INSERT INTO rules (id, profile_id, rule_action) VALUES (1, 1, 'MATCH');"
            "INSERT INTO disabled_rules (profile_id, rule_id) VALUES (1, 1);"
            "INSERT INTO proxy_groups (id, profile_id, name, type) VALUES (1, 1, 'g', 'select');"
            "INSERT INTO custom_proxies (id, definition) VALUES (1, '{}');"
            "INSERT INTO proxy_dialers (profile_id, proxy_id, target) VALUES (1, 1, 'g');");
        return connection;
    });
    const auto count = [](const std::string& table) {
        return Query<std::int64_t>{"SELECT COUNT(*) AS n FROM " + table,
                                   {},
                                   [](const SqlRows& rows) { return rows.at(0).integer("n"); }};
    };
    struct Watcher {
        std::string table;
        std::vector<std::int64_t> counts;
        // Declared last, so it is destroyed before the counts that its callback writes to.
        std::unique_ptr<WatchedQuery<std::int64_t>> watch;
    };
    // Sized once and never grown, because the callbacks keep references to the elements, and a
    // reallocation would leave those dangling.
    std::vector<Watcher> watchers(5);
    const char* tables[] = {"rules", "disabled_rules", "proxy_groups", "proxy_dialers",
                            "custom_proxies"};
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        Watcher& watcher = watchers[i];
        watcher.table = tables[i];
        watcher.watch = std::make_unique<WatchedQuery<std::int64_t>>(
            executor, count(watcher.table),
            [&watcher](const std::int64_t& n) { watcher.counts.push_back(n); });
    }
    // Each watcher must have its first count of 1 before the delete, or it could start with 0 and
    // miss the change.
    test_support::processUntil([&] {
        return std::all_of(watchers.begin(), watchers.end(),
                           [](const Watcher& w) { return w.counts.size() == 1; });
    });

    resultOf(executor.run([](Connection& c) {
        c.transaction([](Connection& t) { t.execute("DELETE FROM profiles WHERE id = 1"); });
    }));
    // Waits for the first watcher only; the drain after it gives the others time to deliver, and
    // also lets any surplus delivery show up.
    test_support::processUntil([&] { return watchers[0].counts.size() == 2; });
    test_support::drainIdle();
    for (const Watcher& watcher : watchers) {
        SCOPED_TRACE(watcher.table);
        if (watcher.table == "custom_proxies")
            EXPECT_EQ(watcher.counts, std::vector<std::int64_t>{1});
        else
            EXPECT_EQ(watcher.counts, (std::vector<std::int64_t>{1, 0}));
    }
}

} // namespace
} // namespace database
