/*
 * Runs database work on an executor's own thread and checks what the caller sees from the Qt side.
 * Work goes in through run as a callable that gets the connection; its result or exception comes
 * back through a coroutine task, and tablesChanged announces what a commit touched. The connection
 * is opened by a factory when work first needs it, and again after a close or a failed attempt.
 */
#include "app/database/sql/executor.h"

#include "app/database/sql/database_exception.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/left_unreachable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace database {
namespace {

using test_support::resultOf;

// The counter is atomic because the factory need not run on the test's thread. Each opening gives
// a new, empty memory database, so rows do not outlast a close.
std::unique_ptr<Executor> openMemory(std::atomic<int>* opens = nullptr)
{
    return std::make_unique<Executor>([opens] {
        if (opens)
            ++*opens;
        auto connection = Connection::open(":memory:");
        connection->executeScript("PRAGMA foreign_keys = ON;"
                                  "CREATE TABLE item (id INTEGER NOT NULL, PRIMARY KEY (id));"
                                  "CREATE TABLE part (item_id INTEGER NOT NULL REFERENCES item "
                                  "(id) ON DELETE CASCADE);");
        return connection;
    });
}

TEST(Executor, RunsWorkOnItsOwnThreadInCallOrder)
{
    auto database = openMemory();
    const auto caller = std::this_thread::get_id();
    // No lock is needed: the callables fill it one after another on the executor's thread, and the
    // test reads it only after both are done.
    std::vector<int> order;
    auto first = test_support::start(database->run([&](Connection& c) {
        EXPECT_NE(std::this_thread::get_id(), caller);
        c.execute("INSERT INTO item (id) VALUES (1)");
        order.push_back(1);
    }));
    // Started without waiting for the first, and still has to count its row.
    auto second = test_support::start(database->run([&](Connection& c) {
        order.push_back(2);
        return c.query("SELECT COUNT(*) AS n FROM item").at(0).integer("n");
    }));
    test_support::processUntil([&] { return first->done && second->done; });
    EXPECT_EQ(second->get(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Executor, OpensOnTheFirstWorkAndAgainAfterClose)
{
    std::atomic<int> opens = 0;
    auto database = openMemory(&opens);
    // Building the executor alone must not open anything.
    EXPECT_EQ(opens, 0);
    resultOf(database->run([](Connection&) {}));
    resultOf(database->run([](Connection&) {}));
    EXPECT_EQ(opens, 1);
    resultOf(database->close());
    resultOf(database->run([](Connection&) {}));
    EXPECT_EQ(opens, 2);
}

TEST(Executor, PassesErrorsToTheCallerAndRetriesAFailedOpen)
{
    // Only the first attempt throws, so the second run succeeds only if the executor calls the
    // factory again instead of keeping the failure.
    int attempts = 0;
    Executor database([&attempts]() -> std::unique_ptr<Connection> {
        if (++attempts == 1)
            throw DatabaseException(codes::kOpenFailed, "disk is away");
        return Connection::open(":memory:");
    });
    auto failed = test_support::errorOf(database.run([](Connection&) { return 1; }));
    ASSERT_TRUE(failed);
    EXPECT_THROW(std::rethrow_exception(failed), DatabaseException);
    EXPECT_EQ(resultOf(database.run([](Connection&) { return 2; })), 2);
    EXPECT_THROW(resultOf(database.run([](Connection& c) { c.execute("NOT SQL"); })),
                 DatabaseException);
}

TEST(Executor, AnnouncesChangedTablesOnceAfterTheCommit)
{
    auto database = openMemory();
    // Done before the signal is connected, so these inserts are not counted below. The row in part
    // gives the later delete something to cascade to.
    resultOf(database->run([](Connection& c) {
        c.execute("INSERT INTO item (id) VALUES (1)");
        c.execute("INSERT INTO part (item_id) VALUES (1)");
    }));
    std::vector<TableSet> announced;
    QObject::connect(database.get(), &Executor::tablesChanged, database.get(),
                     [&](const TableSet& tables) { announced.push_back(tables); });
    bool seenBeforeResume = false;
    // The lambda object lives until resultOf returns, so the references it captured stay valid
    // while the coroutine is suspended.
    resultOf([&]() -> QCoro::Task<void> {
        co_await database->run([](Connection& c) {
            c.transaction([](Connection& t) {
                t.execute("INSERT INTO item (id) VALUES (2)");
                t.execute("DELETE FROM item WHERE id = 1");
            });
        });
        // Checked right after the await: the announcement must have arrived before the caller goes
        // on, or it could read stale state.
        seenBeforeResume = announced.size() == 1;
    }());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(seenBeforeResume);
    // part is never named in the transaction; it comes from the cascade of deleting item 1.
    EXPECT_EQ(announced[0], (TableSet{"item", "part"}));

    EXPECT_THROW(resultOf(database->run([](Connection& c) {
                     c.transaction([](Connection& t) {
                         t.execute("INSERT INTO item (id) VALUES (3)");
                         throw std::runtime_error("abandoned");
                     });
                 })),
                 std::runtime_error);
    // Gives a late announcement the chance to arrive, without which the unchanged count would
    // prove little.
    test_support::drainIdle();
    EXPECT_EQ(announced.size(), 1u);
}

TEST(Executor, FinishesQueuedWorkBeforeItCloses)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("queued.sqlite").toStdString();
    {
        // The inner scope destroys the executor straight after the work is queued, so its
        // destructor has to let that work finish.
        Executor database([path] { return Connection::open(path); });
        // Its caller is never resumed once the executor is gone, so its frames stay behind.
        const test_support::LeftUnreachable abandoned;
        test_support::start(database.run([](Connection& c) {
            c.executeScript("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (7);");
        }));
    }
    // Read-only, so the table can only come from the queued work.
    auto connection = Connection::open(path, Connection::Mode::ReadOnly);
    EXPECT_EQ(connection->query("SELECT v FROM t").at(0).integer("v"), 7);
}

} // namespace
} // namespace database
