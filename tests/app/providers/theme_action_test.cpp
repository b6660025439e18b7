/*
 * Checks that ThemeAction defers its writes to the end of the frame. An update call schedules a
 * callback on the container, and the view size or brightness changes when that callback runs,
 * either through a hook that the test calls by hand or by advancing the virtual clock.
 */
#include "app/providers/actions/theme_action.h"

#include "app/providers/runtime_holders.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace providers {
namespace {

using namespace std::chrono_literals;

class ThemeActionTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService clock;
    reactive::Container container{{}, clock};
    models::Brightness platform = models::Brightness::Light;
    ThemeAction action{container, [this] { return platform; }};
};

TEST_F(ThemeActionTest, TheViewSizeIsStoredOnlyOnceTheFrameIsDone)
{
    std::vector<std::function<void()>> frame;
    // Collects the callbacks instead of running them, so the test decides when the frame ends.
    container.setAfterFrameHook([&](std::function<void()> callback) { frame.push_back(callback); });

    action.updateViewSize({800, 600});
    EXPECT_EQ(container.read(viewSizeProvider), (common::ViewSize{}));
    ASSERT_EQ(frame.size(), 1u);
    frame.front()();
    EXPECT_EQ(container.read(viewSizeProvider), (common::ViewSize{800, 600}));
}

TEST_F(ThemeActionTest, TheBrightnessIsTheOneThePlatformHasWhenTheFrameEnds)
{
    action.updateBrightness();
    platform = models::Brightness::Dark;
    action.updateBrightness();
    platform = models::Brightness::Light;
    // A different value is put in first, so Light below must come from the callback. It also shows
    // that the platform is asked at that moment: Dark was current at the second call.
    container.notifier(systemBrightnessProvider)->setState(models::Brightness::Dark);

    // Advancing by zero runs what is already due, here the end of the frame.
    clock.advance(0ms);
    EXPECT_EQ(container.read(systemBrightnessProvider), models::Brightness::Light);
}

TEST_F(ThemeActionTest, AnActionReleasedBeforeTheFrameStillStoresWhatItWasGiven)
{
    {
        // The action is gone when its callbacks run, so they must not reach back into it.
        ThemeAction shortLived{container, [] { return models::Brightness::Light; }};
        shortLived.updateBrightness();
        shortLived.updateViewSize({320, 640});
    }
    clock.advance(0ms);
    EXPECT_EQ(container.read(systemBrightnessProvider), models::Brightness::Light);
    EXPECT_EQ(container.read(viewSizeProvider), (common::ViewSize{320, 640}));
}

} // namespace
} // namespace providers
