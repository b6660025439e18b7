/*
 * Checks how the run state of the core becomes a connection state, and how a press lock drops
 * presses that come too soon and tells the newest action from older ones. The first part is a
 * plain table, the second moves a virtual clock.
 */
#include "app/xboard/view_models/xb_conn_state.h"
#include "app/xboard/view_models/xb_press_lock.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;

TEST(ConnectPress, StateFollowsTheOrderOfChecks)
{
    struct Case {
        const char* name;
        XbCoreRunState core;
        bool requested;
        XbConnState expected;
    };
    // Not being booted outranks the other flags. A connecting core shows Connecting if the request
    // was ours or it is already started, and Booting otherwise.
    const Case cases[] = {
        {"not booted, even when connecting",
         {false, true, true, false},
         true,
         XbConnState::Booting},
        {"core connecting after our press",
         {true, true, false, false},
         true,
         XbConnState::Connecting},
        {"core connecting while started", {true, true, true, true}, false, XbConnState::Connecting},
        {"core connecting unasked", {true, true, false, false}, false, XbConnState::Booting},
        {"not started", {true, false, false, true}, false, XbConnState::Disconnected},
        {"suspended", {true, false, true, true}, false, XbConnState::Paused},
        {"running", {true, false, true, false}, false, XbConnState::Connected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(connStateOf(c.core, c.requested), c.expected);
    }
    EXPECT_FALSE(shouldConnect({true, false, true, true}));
}

TEST(ConnectPress, PressesWithinTheWindowAreSwallowedAndOnlyTheNewestActionCounts)
{
    reactive::VirtualTimerService timers;
    XbPressLock lock(timers);
    ASSERT_TRUE(lock.tryPress());
    const long long first = lock.beginAction();
    // The window is 800 ms from the accepted press. The refused press at 799 ms does not extend
    // it, since one more millisecond is enough.
    timers.advance(799ms);
    EXPECT_FALSE(lock.tryPress());
    timers.advance(1ms);
    ASSERT_TRUE(lock.tryPress());
    const long long second = lock.beginAction();
    EXPECT_FALSE(lock.isNewest(first));
    EXPECT_TRUE(lock.isNewest(second));
}

} // namespace
} // namespace xbpanel
