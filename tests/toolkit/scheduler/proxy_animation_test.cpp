#include "toolkit/scheduler/proxy_animation.h"

#include "toolkit/scheduler/animation_controller.h"

#include "reactive/timer_service.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;

// A route's exit: the animation's own status listener swaps the proxy away as it ends, before
// the proxy hears of the end. Whoever watches the proxy must still learn that it came to rest.
TEST(ProxyAnimation, ReportsAnEndItsParentDidNotTellBeforeBeingSwappedOut)
{
    reactive::VirtualTimerService timers;
    FrameScheduler scheduler{timers};
    AnimationControllerOptions options;
    options.duration = milliseconds(100);
    options.value = 1.0;
    AnimationController exit(scheduler, options);
    StoppedAnimation nothing;
    StoppedAnimation alsoNothing;
    ProxyAnimation proxy;
    const ListenerId swap = exit.addStatusListener([&] {
        if (exit.status() == AnimationStatus::Dismissed)
            proxy.setParent(&nothing);
    });
    proxy.setParent(&exit);
    std::vector<AnimationStatus> seen;
    const ListenerId watch = proxy.addStatusListener([&] { seen.push_back(proxy.status()); });

    exit.reverse();
    timers.advance(milliseconds(0));
    timers.advance(milliseconds(120));
    EXPECT_EQ(seen, (std::vector{AnimationStatus::Reverse, AnimationStatus::Dismissed}));

    // A swap that changes nothing the listeners saw tells them nothing.
    proxy.setParent(&alsoNothing);
    EXPECT_EQ(seen.size(), 2u);
    proxy.removeStatusListener(watch);
    exit.removeStatusListener(swap);
}

} // namespace
} // namespace toolkit
