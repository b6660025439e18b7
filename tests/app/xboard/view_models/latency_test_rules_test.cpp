/*
 * Checks two rules for latency tests: which of several samples counts, and what a press on a group
 * test does while a test runs, during the cooldown and for an empty group.
 */
#include "app/xboard/view_models/latency_test_rules.h"
#include "app/xboard/view_models/rate_text.h"
#include "app/xboard/view_models/xb_refresh_throttle_guard.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;

TEST(LatencyTestRules, BestOfThreeIgnoresTimeouts)
{
    const auto best = bestLatencyOf({480, std::nullopt, 395});
    EXPECT_EQ(best, 395);
    EXPECT_EQ(formatLatency(*best), "98");
    // Zero and negative samples count as timeouts too, so nothing is left to choose from.
    EXPECT_EQ(bestLatencyOf({std::nullopt, -1, 0}), std::nullopt);
}

TEST(LatencyTestRules, GroupTestPressesDuringATestAndDuringTheSharedCooldown)
{
    EXPECT_EQ(groupTestPressMessage(groupTestPress(true, true, 0, 3)), "测速中，请稍候");
    // While a test runs, the second flag decides between a message and silence.
    EXPECT_EQ(groupTestPress(true, false, 0, 3), XbGroupTestPress::Nothing);
    EXPECT_EQ(groupTestPress(false, false, 0, 0), XbGroupTestPress::Nothing);

    // The cooldown counts like the refresh window: 60 seconds from the end of the last test.
    reactive::VirtualTimerService timers;
    XbRefreshThrottleGuard cooldown(timers);
    cooldown.markRefreshed();
    timers.advance(30s);
    EXPECT_EQ(groupTestPressMessage(groupTestPress(false, false, cooldown.remainingSeconds(), 3)),
              "延迟刚刚测试过，请勿频繁测试，您可以点击单个节点进行测试延迟");
    // 61 s in all, one past the window, so no seconds remain and the press runs.
    timers.advance(31s);
    EXPECT_EQ(groupTestPress(false, false, cooldown.remainingSeconds(), 3), XbGroupTestPress::Run);
}

} // namespace
} // namespace xbpanel
