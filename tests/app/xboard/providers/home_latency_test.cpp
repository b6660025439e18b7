#include "app/xboard/providers/home_latency.h"

#include "app/providers/patch_quelt_config_setting.h"
#include "app/providers/settings_holders.h"
#include "reactive/container.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

class HomeLatencyTest : public ::testing::Test {
protected:
    reactive::Container container;
    reactive::Subscription watching =
        container.listen(homeLatencyProvider, [](const auto*, const auto&) {});

    std::shared_ptr<HomeLatencyNotifier> latency()
    {
        return container.notifier(homeLatencyProvider);
    }
    std::optional<std::int64_t> shown() { return container.read(homeLatencyProvider).delay; }
};

TEST_F(HomeLatencyTest, AReportOfAMeasurementTheApplicationMovedPastIsIgnored)
{
    const std::uint64_t shownBefore = latency()->beginMeasurement();
    latency()->complete(shownBefore, 120);
    EXPECT_EQ(shown(), 120);

    const std::uint64_t beforeSwitch = latency()->beginMeasurement();
    container.notifier(providers::currentProfileIdProvider)->setState(7);
    test_support::drainIdle();
    EXPECT_EQ(shown(), std::nullopt);
    latency()->complete(beforeSwitch, 80);
    EXPECT_EQ(shown(), std::nullopt);

    const std::uint64_t beforeModeChange = latency()->beginMeasurement();
    models::PatchQueltConfig global;
    global.mode = models::Mode::Global;
    container.notifier(providers::patchQueltConfigProvider)->setState(global);
    test_support::drainIdle();
    EXPECT_FALSE(latency()->isCurrent(beforeModeChange));
}

TEST_F(HomeLatencyTest, OtherSettingsKeepTheFigureAndNoDelayShowsNothing)
{
    latency()->complete(latency()->beginMeasurement(), 95);
    models::PatchQueltConfig verbose;
    verbose.logLevel = models::LogLevel::Debug;
    container.notifier(providers::patchQueltConfigProvider)->setState(verbose);
    test_support::drainIdle();
    EXPECT_EQ(shown(), 95);

    latency()->complete(latency()->beginMeasurement(), 0);
    EXPECT_EQ(shown(), std::nullopt);
}

} // namespace
} // namespace xbpanel
