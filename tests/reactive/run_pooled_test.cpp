#include "reactive/run_pooled.h"

#include "reactive/shared_completer.h"

#include <QCoreApplication>
#include <QCoroTask>

#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace reactive {
namespace {

using namespace std::chrono_literals;

using test_support::processUntil;
using test_support::start;

// Items that end only when the test says so, counting how many run at once.
struct PooledGate {
    std::vector<SharedCompleter<bool>> releases;
    std::vector<int> started;
    int inFlight = 0;
    int peak = 0;

    explicit PooledGate(std::size_t count) : releases(count) {}

    auto task()
    {
        return [this](int index) -> QCoro::Task<void> {
            started.push_back(index);
            peak = std::max(peak, ++inFlight);
            const bool succeeds = co_await releases[static_cast<std::size_t>(index)].future();
            --inFlight;
            if (!succeeds)
                throw std::runtime_error("node " + std::to_string(index) + " timed out");
        };
    }
};

std::vector<int> indexes(int count)
{
    std::vector<int> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        items[static_cast<std::size_t>(i)] = i;
    return items;
}

TEST(RunPooled, KeepsTenInFlightAndStartsOneMorePerFinish)
{
    PooledGate gate(25);
    const auto outcome = start(runPooled(indexes(25), gate.task()));
    processUntil([&] { return gate.started.size() == 10; });
    test_support::drainIdle();
    EXPECT_EQ(gate.started.size(), 10u);
    gate.releases[3].complete(true);
    processUntil([&] { return gate.started.size() == 11; });
    test_support::drainIdle();
    EXPECT_EQ(gate.started.size(), 11u);
    EXPECT_EQ(gate.started.back(), 10);
    for (int i = 0; i < 25; ++i) {
        gate.releases[static_cast<std::size_t>(i)].complete(true);
        test_support::drainIdle();
    }
    processUntil([&] { return outcome->done; });
    EXPECT_EQ(gate.peak, 10);
    EXPECT_EQ(gate.started.size(), 25u);
    EXPECT_FALSE(outcome->error);
}

TEST(RunPooled, CompletesAtOnceWithoutItems)
{
    const auto outcome =
        start(runPooled(std::vector<int>{}, [](int) -> QCoro::Task<void> { co_return; }));
    EXPECT_TRUE(outcome->done);
}

TEST(RunPooled, RunsEveryItemAndReportsEveryFailure)
{
    PooledGate gate(12);
    const auto outcome = start(runPooled(indexes(12), gate.task()));
    processUntil([&] { return gate.started.size() == 10; });
    gate.releases[7].complete(false);
    gate.releases[2].complete(false);
    for (int i = 0; i < 12; ++i) {
        processUntil(
            [&] { return gate.started.size() > static_cast<std::size_t>(std::min(i, 11)); });
        gate.releases[static_cast<std::size_t>(i)].complete(true);
    }
    processUntil([&] { return outcome->done; });
    EXPECT_EQ(gate.started.size(), 12u);
    ASSERT_TRUE(outcome->error);
    try {
        std::rethrow_exception(outcome->error);
    } catch (const PooledRunError& error) {
        ASSERT_EQ(error.failures().size(), 2u);
        EXPECT_EQ(error.failures()[0].index, 2u);
        EXPECT_STREQ(error.what(), "2 of 12 pooled tasks failed: #2 node 2 timed out; "
                                   "#7 node 7 timed out");
    }
}

TEST(RunPooled, StartsNothingMoreOnceTheOwnerIsGone)
{
    PooledGate gate(25);
    bool alive = true;
    const auto outcome = start(runPooled(indexes(25), gate.task(), [&] { return alive; }));
    processUntil([&] { return gate.started.size() == 10; });
    alive = false;
    for (int i = 0; i < 10; ++i)
        gate.releases[static_cast<std::size_t>(i)].complete(true);
    processUntil([&] { return outcome->done; });
    EXPECT_EQ(gate.started.size(), 10u);
    EXPECT_FALSE(outcome->error);
}

} // namespace
} // namespace reactive
