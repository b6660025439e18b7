#include "reactive/microtask_queue.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct CapturedFailures {
    CapturedFailures()
    {
        reactive::setFailureSink(
            [this](const reactive::Failure& failure) { failures.push_back(failure); });
    }
    ~CapturedFailures() { reactive::setFailureSink(nullptr); }
    std::vector<reactive::Failure> failures;
};

QCoro::Task<void> refreshGroups(reactive::TimerService& timers)
{
    co_await timers.sleep(5ms);
    throw std::runtime_error("core unavailable");
}

TEST(Spawn, FailureOfAnUnawaitedTaskIsLoggedWithLabelErrorAndTrace)
{
    CapturedFailures captured;
    reactive::VirtualTimerService timers;
    reactive::spawn(refreshGroups(timers), "refreshGroups");
    EXPECT_TRUE(captured.failures.empty());
    timers.advance(5ms);
    ASSERT_EQ(captured.failures.size(), 1u);
    const std::string text = captured.failures.front().text();
    EXPECT_EQ(text.substr(0, text.find('\n')), "refreshGroups ===> core unavailable");
    EXPECT_FALSE(captured.failures.front().trace.empty());
}

TEST(Spawn, SuccessfulTaskLogsNothing)
{
    CapturedFailures captured;
    reactive::spawn([]() -> QCoro::Task<int> { co_return 1; }(), "quiet");
    EXPECT_TRUE(captured.failures.empty());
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
    auto late = wait();
    EXPECT_EQ(results, (std::vector<std::string>{"first", "first", "first"}));
}

TEST(SharedCompleter, FailureReachesEveryWaiter)
{
    reactive::SharedCompleter<int> completer;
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
    auto late = wait();
    EXPECT_EQ(failures, 2);
}

TEST(MicrotaskQueue, DrainsOncePerEventLoopTurnIncludingTasksPostedMeanwhile)
{
    CapturedFailures captured;
    reactive::MicrotaskQueue queue;
    std::vector<int> ran;
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] { ran.push_back(3); });
        throw std::runtime_error("broken task");
    });
    queue.post([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(captured.failures.size(), 1u);
    EXPECT_EQ(captured.failures.front().label, "microtask");
}

} // namespace
