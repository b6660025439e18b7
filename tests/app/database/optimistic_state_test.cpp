/*
 * Drives an optimistic holder over an in-memory database and checks what it shows while writes are
 * queued, succeed or fail. The fixture seeds rows through the executor, records values the holder
 * announces, and wraps the query's fold so that reads are counted and can be held back. A typical
 * test waits for the first value, starts a write, checks the edit before any event is processed,
 * then pumps and drains the event loop before checking the settled value.
 */
#include "app/database/holders/optimistic_state.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/schema/app_schema.h"

#include "app/common/common_print.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace database {
namespace {

using Scripts = std::vector<ScriptRow>;
using test_support::processUntil;
using test_support::resultOf;

// While closed, a read of the holder's query waits on the worker, so that a test can queue work
// behind a read that has already seen the table.
class ReadGate {
public:
    void close()
    {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
    }
    void open()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_closed = false;
        }
        m_opened.notify_all();
    }
    // Becomes true once a read is parked in pass(); it may stay true briefly after open(), until
    // the worker wakes up.
    [[nodiscard]] bool holdsARead()
    {
        const std::scoped_lock lock(m_mutex);
        return m_waiting;
    }
    void pass()
    {
        std::unique_lock lock(m_mutex);
        // Set under the same lock that the wait releases, so a test that sees true knows the
        // worker is already waiting.
        m_waiting = m_closed;
        m_opened.wait(lock, [this] { return !m_closed; });
        m_waiting = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_closed = false;
    bool m_waiting = false;
};

ScriptRow scriptRow(std::int64_t id, std::string label = "s")
{
    // The order equals the id, so a query sorted by order returns these rows by ascending id.
    return {id, std::move(label), 0, std::nullopt, id};
}

class OptimisticStateTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    OptimisticStateTest()
        : executor([] {
              // Every open of ":memory:" makes a separate, empty database, so the schema has to be
              // created on the very connection the executor will use.
              auto connection = Connection::open(":memory:");
              createSchema(*connection);
              return connection;
          })
    {
        common::commonPrint().setSink([this](const models::Log& log) {
            if (log.logLevel == models::LogLevel::Warning)
                warnings.push_back(log.payload);
        });
    }
    ~OptimisticStateTest() override
    {
        // A test that fails with the gate closed must not leave the worker waiting.
        gate->open();
        common::commonPrint().setSink({});
    }

    // The scripts in order; counts the reads that reach the database.
    Query<Scripts> scriptsQuery()
    {
        Query<Scripts> query = selectRows<ScriptRow>({}, "\"order\"");
        // The fold holds shared pointers by value, so it stays usable however long the query
        // lives. It passes the gate before counting, so a held read is not counted until the gate
        // opens.
        query.fold = [inner = query.fold, reads = reads, gate = gate](const RowStream& rows) {
            gate->pass();
            ++*reads;
            return inner(rows);
        };
        return query;
    }

    std::unique_ptr<OptimisticState<Scripts>> holder()
    {
        auto state = std::make_unique<OptimisticState<Scripts>>(
            executor, scriptsQuery(),
            [this](std::exception_ptr, const reactive::StackTrace&) { ++failures; });
        // The listener captures a raw pointer because the holder is owned by the caller.
        // Notifications without a value add nothing to the list.
        state->subscribe(state.get(), [this, raw = state.get()] {
            if (raw->value())
                shown.push_back(*raw->value());
        });
        return state;
    }

    void store(const Scripts& scripts)
    {
        resultOf(executor.run([scripts](Connection& c) {
            for (const ScriptRow& row : scripts)
                upsertRow(c, Companion::of(row));
        }));
    }

    static OptimisticState<Scripts>::Write save(ScriptRow row)
    {
        // The row is captured by value because the write runs later, when the argument is gone.
        return [row](Connection& c) { upsertRow(c, Companion::of(row)); };
    }

    static OptimisticState<Scripts>::Write failing()
    {
        // Tests rely on the schema refusing this insert, so the write ends in a DatabaseException
        // and stores nothing.
        return [](Connection& c) { c.execute("INSERT INTO scripts (id) VALUES (NULL)"); };
    }

    Executor executor;
    // Atomic because the fold counts on the worker while the test thread reads the number.
    std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<ReadGate> gate = std::make_shared<ReadGate>();
    std::vector<Scripts> shown;
    std::vector<std::string> warnings;
    int failures = 0;
};

TEST_F(OptimisticStateTest, ShowsAnEditAtOnceAndTheStoredRowsAfterIt)
{
    store({scriptRow(1)});
    auto state = holder();
    processUntil([&] { return state->value() != nullptr; });
    EXPECT_EQ(*state->value(), Scripts{scriptRow(1)});

    Scripts next = state->currentOrEmpty();
    next.push_back(scriptRow(2));
    auto write = test_support::start(state->enqueueWrite(next, save(scriptRow(2))));
    // No event has been processed since enqueueWrite, so the edit must already be visible when
    // that call returns.
    EXPECT_EQ(*state->value(), next);
    processUntil([&] { return write->done; });
    write->get();
    test_support::drainIdle();
    EXPECT_EQ(*state->value(), next);
    // The watched query's value equals the edit, so nobody is told twice.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(OptimisticStateTest, DropsValuesSeenDuringAWriteAndReadsBackOnceAfterIt)
{
    store({scriptRow(1)});
    auto state = holder();
    processUntil([&] { return state->value() != nullptr; });
    const int readsBefore = *reads;

    // A change made elsewhere makes the watch read; the read has seen the table without the
    // edit and is held until the edit is in flight.
    gate->close();
    auto elsewhere = test_support::start(executor.run([](Connection& c) {
        upsertRow(c, Companion::of(ScriptRow{3, "other", 0, {}, 3}));
    }));
    processUntil([&] { return gate->holdsARead(); });
    // The held read has not delivered row 3 yet, so this edit is built from row 1 alone.
    Scripts next = state->currentOrEmpty();
    next[0].label = "edited";
    auto write = test_support::start(state->enqueueWrite(next, save(next[0])));
    gate->open();
    processUntil([&] { return write->done; });
    test_support::drainIdle();

    // Neither the edit nor the held read contains both changes; only a read made after the write
    // can give this value.
    EXPECT_EQ(*state->value(), (Scripts{scriptRow(1, "edited"), ScriptRow{3, "other", 0, {}, 3}}));
    // This is what the held read saw: row 3 with the old label "s". Showing it would briefly undo
    // the edit.
    for (const Scripts& value : shown)
        EXPECT_NE(value, (Scripts{scriptRow(1), ScriptRow{3, "other", 0, {}, 3}}));
    // The held read counts as one and the read-back as another; further reads are tolerated.
    EXPECT_GE(*reads - readsBefore, 2);
}

TEST_F(OptimisticStateTest, RollsBackAFailedWriteAndReportsIt)
{
    store({scriptRow(1)});
    auto state = holder();
    processUntil([&] { return state->value() != nullptr; });
    const int readsBefore = *reads;

    // This variant hands back nothing to wait on, so the failure is observed through the holder's
    // callback.
    state->reportOptimisticWrite({scriptRow(1), scriptRow(2)}, failing());
    EXPECT_EQ(state->value()->size(), 2u);
    processUntil([&] { return failures == 1; });
    EXPECT_EQ(*state->value(), Scripts{scriptRow(1)});
    // One read-back shows the rows as stored.
    processUntil([&] { return *reads == readsBefore + 1; });
    // Draining after the expected count is reached gives a surplus read the chance to show up.
    test_support::drainIdle();
    EXPECT_EQ(*reads, readsBefore + 1);
    EXPECT_EQ(*state->value(), Scripts{scriptRow(1)});
    EXPECT_EQ(state->writesInFlight(), 0);
}

TEST_F(OptimisticStateTest, KeepsALaterEditWhenAnEarlierWriteFails)
{
    store({scriptRow(1)});
    auto state = holder();
    processUntil([&] { return state->value() != nullptr; });

    // Both edits are queued before any event runs, so the first write fails when the second edit
    // is already shown.
    auto first = test_support::start(state->enqueueWrite({scriptRow(1), scriptRow(2)}, failing()));
    const Scripts second{scriptRow(1, "second")};
    auto later = test_support::start(state->enqueueWrite(second, save(second[0])));
    processUntil([&] { return first->done && later->done; });
    EXPECT_THROW(first->get(), DatabaseException);
    // Undoing the first edit would bring back label "s"; the later edit has to win over that
    // rollback.
    EXPECT_EQ(*state->value(), second);
    test_support::drainIdle();
    EXPECT_EQ(*state->value(), second);
}

TEST_F(OptimisticStateTest, StartsAnEditMadeWhileLoadingFromAnEmptyList)
{
    auto state = holder();
    // Nothing has pumped the event loop since the holder was built, so its first read cannot have
    // been delivered.
    EXPECT_TRUE(state->isLoading());
    EXPECT_TRUE(state->currentOrEmpty().empty());
    auto write = test_support::start(state->enqueueWrite({scriptRow(5)}, save(scriptRow(5))));
    processUntil([&] { return write->done; });
    test_support::drainIdle();
    EXPECT_EQ(*state->value(), Scripts{scriptRow(5)});
}

TEST_F(OptimisticStateTest, OutlivesNothingItStarted)
{
    store({scriptRow(1)});
    auto state = holder();
    processUntil([&] { return state->value() != nullptr; });
    state->reportOptimisticWrite({scriptRow(1), scriptRow(2)}, failing());
    state->reportOptimisticWrite({scriptRow(9)}, save(scriptRow(9)));
    // Destroys the holder while both of its writes may still be pending.
    state.reset();
    test_support::drainIdle();
    // The failing write still reports once although its holder is gone; the valid one adds
    // nothing.
    EXPECT_EQ(failures, 1);
}

TEST_F(OptimisticStateTest, ShowsTheReadableRowsOfATableWithADamagedOne)
{
    resultOf(executor.run([](Connection& c) {
        // The text in row 2 is not JSON, so that row is skipped while rows 1 and 3 remain.
        c.executeScript("INSERT INTO custom_proxies (id, definition) VALUES (1, '{}'), (2, "
                        "'damaged'), (3, '{}');");
    }));
    OptimisticState<std::vector<CustomProxyRow>> state(executor, selectRows<CustomProxyRow>());
    processUntil([&] { return state.value() != nullptr; });
    EXPECT_EQ(state.value()->size(), 2u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Skipped unreadable custom_proxies row: "), std::string::npos);
}

} // namespace
} // namespace database
