#include "reactive/spawn.h"

#include "reactive/timer_service.h"
#include "tests/reactive/captured_failures.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;

namespace {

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

} // namespace
