#include "reactive/shared_completer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void drainMicrotasks()
{
    reactive::MicrotaskQueue::main().drain();
}

TEST(SharedCompleter, EveryWaiterBeforeAndAfterGetsTheSameResult)
{
    reactive::SharedCompleter<std::string> completer;
    std::vector<std::string> results;
    auto wait = [&]() -> QCoro::Task<void> { results.push_back(co_await completer.future()); };
    auto early1 = wait();
    auto early2 = wait();
    completer.complete("first");
    completer.complete("second");
    EXPECT_TRUE(results.empty()) << "waiters resumed inside complete()";
    drainMicrotasks();
    auto late = wait();
    EXPECT_EQ(results, (std::vector<std::string>{"first", "first", "first"}));
}

TEST(SharedCompleter, FailureReachesEveryWaiter)
{
    reactive::SharedCompleter<void> completer;
    int failures = 0;
    auto wait = [&]() -> QCoro::Task<void> {
        try {
            co_await completer.future();
        } catch (const std::runtime_error&) {
            ++failures;
        }
    };
    auto early = wait();
    completer.fail(std::make_exception_ptr(std::runtime_error("no")));
    drainMicrotasks();
    auto late = wait();
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(completer.hasFailed());
}

TEST(SharedCompleter, StartedTaskCompletesIt)
{
    reactive::SharedCompleter<int> gate;
    auto doubled = reactive::SharedCompleter<int>::start(
        [](reactive::SharedCompleter<int> input) -> QCoro::Task<int> {
            co_return 2 * co_await input.future();
        }(gate));
    EXPECT_FALSE(doubled.isCompleted());
    gate.complete(21);
    drainMicrotasks();
    ASSERT_TRUE(doubled.isCompleted());
    int result = 0;
    auto read = [&]() -> QCoro::Task<void> { result = co_await doubled.future(); };
    auto reading = read();
    EXPECT_EQ(result, 42);
}

TEST(SharedCompleter, InlineResumptionRunsWaitersInsideComplete)
{
    reactive::SharedCompleter<int> completer(reactive::Resumption::Inline);
    int result = 0;
    auto wait = [&]() -> QCoro::Task<void> { result = co_await completer.future(); };
    auto waiting = wait();
    completer.complete(7);
    EXPECT_EQ(result, 7);
}

// Each waiter completes the next completer of a long chain. Resumed inside complete(), the
// chain would nest one call per link; deferred, every link runs from the queue's loop.
TEST(SharedCompleter, CompletingInsideAWaiterDoesNotNest)
{
    constexpr int kLinks = 10'000;
    std::vector<reactive::SharedCompleter<int>> chain(kLinks);
    int depth = 0;
    int deepest = 0;
    int reached = 0;
    std::vector<QCoro::Task<void>> waiters;
    for (int i = 0; i < kLinks; ++i)
        waiters.push_back([](std::vector<reactive::SharedCompleter<int>>& links, int index,
                             int& depth, int& deepest, int& reached) -> QCoro::Task<void> {
            const int value = co_await links[std::size_t(index)].future();
            ++depth;
            deepest = std::max(deepest, depth);
            reached = value;
            if (index + 1 < int(links.size()))
                links[std::size_t(index) + 1].complete(value + 1);
            --depth;
        }(chain, i, depth, deepest, reached));
    chain.front().complete(1);
    drainMicrotasks();
    EXPECT_EQ(reached, kLinks);
    EXPECT_EQ(deepest, 1);
}

// The object that completes keeps working after complete(); its waiter deletes it. Run under
// AddressSanitizer, a waiter resumed inside complete() is a use after free.
TEST(SharedCompleter, WaiterMayDeleteTheCompletingObject)
{
    struct Job {
        reactive::SharedCompleter<int> done;
        std::vector<std::string> log;
        void finish()
        {
            done.complete(1);
            log.push_back("finished");
        }
    };
    auto job = std::make_unique<Job>();
    bool resumed = false;
    auto waiter = [](std::unique_ptr<Job>& owner, bool& resumed) -> QCoro::Task<void> {
        auto done = owner->done.future();
        co_await std::move(done);
        EXPECT_EQ(owner->log, std::vector<std::string>{"finished"});
        owner.reset();
        resumed = true;
    }(job, resumed);
    job->finish();
    drainMicrotasks();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(job, nullptr);
}

} // namespace
