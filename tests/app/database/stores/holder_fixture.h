#pragma once

#include "app/database/holders/optimistic_state.h"
#include "tests/support/await_task.h"
#include "tests/support/database/store_fixture.h"
#include "tests/support/drain_idle.h"

#include <chrono>
#include <functional>

namespace database {

// Holders over the test's database file on the worker; write failures are counted, not shown.
class HolderTest : public StoreTest {
protected:
    HolderTest()
        : executor([path = databasePath("database.sqlite")] { return openAppDatabase(path); })
    {}

    WriteFailureReporter countFailures()
    {
        return [this](std::exception_ptr, const reactive::StackTrace&) { ++failures; };
    }

    template <typename T>
    T stored(const Query<T>& query)
    {
        return test_support::resultOf(get(executor, query));
    }

    void write(std::function<void(Connection&)> work)
    {
        test_support::resultOf(executor.run(std::move(work)));
    }

    // Waits for the holder's first value, or for its writes and the read-back after them.
    template <typename T>
    void settle(OptimisticState<T>& state)
    {
        test_support::processUntil([&] { return state.value() && state.writesInFlight() == 0; });
        test_support::drainIdle();
    }

    Executor executor;
    int failures = 0;
};

} // namespace database
