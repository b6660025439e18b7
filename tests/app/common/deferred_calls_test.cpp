/*
 * Tests the debouncer, the throttler and ScheduledCallback on virtual time, without real waiting.
 * Their timers come from m_timers, which moves only when a test advances it, so a delay can be
 * checked to the millisecond on both sides of its end. The calls under test write to m_calls, and
 * logged warnings reach m_warnings through the sink. m_timers is declared before the debouncer and
 * throttler built from it, and so is destroyed after them.
 */
#include "app/common/debouncer.h"
#include "app/common/scheduled_callback.h"
#include "app/common/throttler.h"

#include "app/common/common_print.h"
#include "tests/support/installed_logger.h"

#include "reactive/timer_service.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <stdexcept>

namespace common {
namespace {

using namespace std::chrono_literals;

class DeferredCalls : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    DeferredCalls()
    {
        commonPrint().setSink([this](const models::Log& log) {
            if (log.logLevel == models::LogLevel::Warning)
                m_warnings.push_back(log.payload);
        });
    }
    // The sink captures this and the logger outlives the fixture, so it has to be removed here.
    ~DeferredCalls() override { commonPrint().setSink({}); }

    reactive::VirtualTimerService m_timers;
    Debouncer m_debouncer{m_timers};
    Throttler m_throttler{m_timers};
    std::vector<std::string> m_calls;
    std::vector<std::string> m_warnings;
};

TEST_F(DeferredCalls, DebouncingRunsOnlyTheLastCallOnceTheTagIsQuiet)
{
    m_debouncer.call(FunctionTag::SavePreferences, [this] { m_calls.push_back("first"); });
    m_timers.advance(500ms);
    m_debouncer.call(FunctionTag::SavePreferences, [this] { m_calls.push_back("second"); });
    m_debouncer.call(FunctionTag::SavePreferences, [this] { m_calls.push_back("third"); });
    m_debouncer.call(
        FunctionTag::NetworkChange, [this] { m_calls.push_back("network"); }, 200ms);
    // The third call came at 500 ms with the default delay of 600 ms, so it is due at 1,100 ms.
    // This step ends at 1,099 ms, past the network call's 700 ms but one short of the other.
    m_timers.advance(599ms);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"network"}));
    m_timers.advance(1ms);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"network", "third"}));
    EXPECT_FALSE(m_debouncer.isPending(FunctionTag::SavePreferences));
}

TEST_F(DeferredCalls, CancellingADebouncedTagDropsItsCall)
{
    m_debouncer.call(FunctionTag::Suspend, [this] { m_calls.push_back("suspend"); });
    m_debouncer.cancel(FunctionTag::Suspend);
    // Would fire a leftover timer whatever its delay, so an empty list proves that the call is
    // gone.
    m_timers.runUntilIdle();
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(DeferredCalls, ThrottlingAtStartRunsAtOnceAndSwallowsRepeats)
{
    const auto notify = [this] { m_calls.push_back("notify"); };
    // False means that the call opened a window, true that it was swallowed by an open one.
    EXPECT_FALSE(
        m_throttler.call(FunctionTag::CoreErrorNotifier, notify, 3s, ThrottleFire::AtStart));
    EXPECT_EQ(m_calls.size(), 1u);
    m_timers.advance(2999ms);
    // The swallowed call does not lengthen the window: it still closes at 3,000 ms, so the next
    // call runs.
    EXPECT_TRUE(
        m_throttler.call(FunctionTag::CoreErrorNotifier, notify, 3s, ThrottleFire::AtStart));
    m_timers.advance(1ms);
    EXPECT_EQ(m_calls.size(), 1u);
    EXPECT_FALSE(
        m_throttler.call(FunctionTag::CoreErrorNotifier, notify, 3s, ThrottleFire::AtStart));
    EXPECT_EQ(m_calls.size(), 2u);
}

TEST_F(DeferredCalls, ThrottlingAtEndRunsTheFirstCallOnceTheWindowCloses)
{
    // Without a ThrottleFire argument the call waits for the end of the window. The first call is
    // the one kept, whereas the debouncer keeps the last.
    EXPECT_FALSE(m_throttler.call(
        FunctionTag::Logs, [this] { m_calls.push_back("first"); }, 300ms));
    EXPECT_TRUE(m_throttler.call(
        FunctionTag::Logs, [this] { m_calls.push_back("second"); }, 300ms));
    EXPECT_TRUE(m_calls.empty());
    m_timers.advance(300ms);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(m_throttler.isThrottling(FunctionTag::Logs));
}

TEST_F(DeferredCalls, FailuresAreLoggedUnderTheirTag)
{
    // Fails in two ways: this function throws while it is being called, the next one as a
    // coroutine that has already been suspended.
    m_debouncer.call(FunctionTag::UpdateConfig, []() { throw std::runtime_error("boom"); });
    m_debouncer.call(FunctionTag::UpdateGroups, [this]() -> QCoro::Task<void> {
        co_await m_timers.sleep(1s);
        throw std::runtime_error("late");
    });
    // Both debounced calls start at 600 ms, and only then does the coroutine begin its sleep,
    // which ends at 1,600 ms.
    m_timers.advance(600ms);
    m_timers.advance(1s);
    EXPECT_EQ(m_warnings,
              (std::vector<std::string>{"[APP] Scheduled task updateConfig failed: boom",
                                        "[APP] Scheduled task updateGroups failed: late"}));
}

TEST_F(DeferredCalls, CancelledScheduledCallbacksSeeANewGeneration)
{
    ScheduledCallback scheduled;
    const std::uint64_t generation = scheduled.generation;
    scheduled.timer = m_timers.schedule(1s, [this] { m_calls.push_back("ran"); });
    cancelScheduled(scheduled);
    m_timers.runUntilIdle();
    EXPECT_TRUE(m_calls.empty());
    // The changed number lets whoever noted the old one see that its schedule no longer counts.
    EXPECT_NE(scheduled.generation, generation);
}

} // namespace
} // namespace common
