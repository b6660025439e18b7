/*
 * Checks the retry around database writes: a busy error is waited out at most twice, other errors
 * end it at once, and so does a session that is over. The first two tests throw by hand and pass a
 * delay that does not sleep. The last lets two real SQLite connections contend for one file and
 * frees the lock from inside the delay.
 */
#include "app/database/sql/executor.h"
#include "app/xboard/storage/database_busy_retry.h"
#include "tests/support/await_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace xbpanel;

TEST(DatabaseBusyRetryTest, ABusyDatabaseIsTriedTwiceMoreAndOtherErrorsAtOnce)
{
    struct Case {
        const char* name;
        const records::CodeEntry* code;
        int failures;
        bool succeeds;
        std::vector<long> waits;
    };
    // With two failures, attempts 1 and 2 throw, each is followed by a wait of 100 ms, and attempt
    // 3 returns. With three, the same two waits are used up and the third error comes out. The
    // constraint error gets no wait at all.
    const Case cases[] = {
        {"busy twice", &database::codes::kBusy, 2, true, {100, 100}},
        {"busy three times", &database::codes::kBusy, 3, false, {100, 100}},
        {"constraint", &database::codes::kConstraintFailed, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int failures = c.failures;
        int attempts = 0;
        std::vector<long> waits;
        auto task = retryWhileDatabaseBusy<int>(
            [] {},
            [&]() -> QCoro::Task<int> {
                ++attempts;
                // The old value is compared: starting from 2, the attempts see 2, 1 and 0, and the
                // third goes through.
                if (failures-- > 0)
                    throw database::DatabaseException(*c.code, "write failed");
                co_return 5;
            },
            [&](std::chrono::milliseconds delay) -> QCoro::Task<void> {
                waits.push_back(delay.count());
                co_return;
            });
        const std::exception_ptr error = test_support::errorOf(std::move(task));
        EXPECT_EQ(!error, c.succeeds);
        EXPECT_EQ(waits, c.waits);
        // Each wait is followed by exactly one more attempt, and the first attempt needs none.
        EXPECT_EQ(attempts, static_cast<int>(c.waits.size()) + 1);
    }
}

TEST(DatabaseBusyRetryTest, AnEndedSessionStopsTheRetries)
{
    int checks = 0;
    auto task = retryWhileDatabaseBusy<int>(
        [&] {
            // The first check passes and the second throws. Since the operation is busy every
            // time, a retry that ignored the check would end in a DatabaseException, so the
            // exception type shows what stopped it.
            if (++checks == 2)
                throw ProfileSyncCancelled();
        },
        []() -> QCoro::Task<int> {
            throw database::DatabaseException(database::codes::kBusy, "locked");
            // Never reached, but it makes the lambda a coroutine; without it the exception would
            // leave the call itself instead of the task.
            co_return 0;
        },
        [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; });
    EXPECT_THROW(test_support::resultOf(std::move(task)), ProfileSyncCancelled);
}

TEST(DatabaseBusyRetryTest, AWriteLockedByAnotherConnectionGoesThroughOnceItIsReleased)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("busy.sqlite").toStdString();
    auto holder = database::Connection::open(path);
    holder->execute("CREATE TABLE t (x INTEGER)");
    // Without its own wait, the writer meets the lock at once instead of after a second.
    database::Executor writer([path] {
        auto connection = database::Connection::open(path);
        connection->execute("PRAGMA busy_timeout = 0");
        return connection;
    });
    // IMMEDIATE takes the write lock right away, where a plain BEGIN would put it off until the
    // first write.
    holder->execute("BEGIN IMMEDIATE");
    std::vector<long> waits;
    std::function<QCoro::Task<void>()> insert = [&]() -> QCoro::Task<void> {
        auto write = [](database::Connection& c) { c.execute("INSERT INTO t VALUES (1)"); };
        co_await writer.run(std::move(write));
    };
    test_support::resultOf(
        retryWhileDatabaseBusy<void>([] {}, insert,
                                     [&](std::chrono::milliseconds delay) -> QCoro::Task<void> {
                                         waits.push_back(delay.count());
                                         // Releasing the lock here places it between attempts 1
                                         // and 2, hence the single wait of 100 ms below.
                                         holder->execute("COMMIT");
                                         co_return;
                                     }));
    EXPECT_EQ(waits, std::vector<long>{100});
    // One row means that the attempt that met the lock wrote nothing.
    EXPECT_EQ(holder->query("SELECT x FROM t").size(), 1u);
}

} // namespace
