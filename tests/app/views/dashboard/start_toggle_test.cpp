#include "app/views/dashboard/cards/start_toggle.h"

#include "app/common/network/release_updater.h"
#include "app/database/stores/profiles_dao.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/derived_config.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/cards/current_outbound.h"
#include "tests/app/views/dashboard/dashboard_action_stage.h"

#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using dashboard_test::DashboardActionStage;
using namespace std::chrono_literals;
using test_support::processUntil;

class NoExit final : public providers::ExitPort {
public:
    QCoro::Task<void> requestExit(providers::SaveSettings) override { co_return; }
};

// The status card over the real start switch: the common action on the running switch of the
// stage, whose setup action applies the current profile to the stand-in core.
class StartToggleTest : public DashboardActionStage {
protected:
    explicit StartToggleTest(bool withProfile = true)
    {
        if (withProfile) {
            test_support::resultOf(executor.run([](database::Connection& connection) {
                database::ProfilesDao::upsert(connection, models::Profile::create(3, "Mine"));
            }));
            processUntil([&] { return !container.read(providers::profilesProvider).empty(); });
            container.notifier(providers::currentProfileIdProvider)->setState(3);
        }
        container.notifier(providers::screenActionsProvider)
            ->setState({.setup = &setup, .core = &coreAction, .common = &common});
    }

    [[nodiscard]] const StartToggleOptions& toggle()
    {
        toolkit::Element* found = find<StartToggle>();
        EXPECT_NE(found, nullptr);
        return static_cast<const StartToggle&>(found->component()).options();
    }
    void tapToggle()
    {
        toolkit::Element* found = find<StartToggle>();
        ASSERT_NE(found, nullptr);
        view.tap(boundsOf(*found).center());
        // The tap itself, before the core has answered.
        view.advance(16ms);
    }

    NoExit exit;
    ::network::ReleaseUpdater releases{
        {QUrl("http://127.0.0.1:9"), QUrl("http://127.0.0.1:9"), "me/app"}, "2.0.0", nullptr};
    providers::CommonAction common{
        container, global,
        providers::CommonActionPorts{running, exit, releases, dir.filePath("update")}};
};

class NoProfileStartToggleTest : public StartToggleTest {
protected:
    NoProfileStartToggleTest() : StartToggleTest(false) {}
};

TEST_F(StartToggleTest, ATapRunsAtOnceAndASecondTapWhileStartingStops)
{
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {500, 200});
    ASSERT_TRUE(toggle().enabled);
    EXPECT_TRUE(shows("Not running"));
    EXPECT_TRUE(shows("—")) << "no run time while stopped";

    tapToggle();
    EXPECT_TRUE(container.read(providers::isStartProvider));
    EXPECT_TRUE(toggle().running);
    EXPECT_TRUE(shows("Running"));
    EXPECT_TRUE(shows("00:00:00"));

    tapToggle();
    EXPECT_FALSE(container.read(providers::isStartProvider));
    EXPECT_FALSE(toggle().running);
    EXPECT_TRUE(shows("Not running"));
}

TEST_F(StartToggleTest, OnceRunningTheRunTimeCountsAndTheMixedPortReachesALocalServer)
{
    core_test::OriginServer origin;
    // The profile sends everything out directly.
    const QString profile = paths.profilePath(3);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(profile).path()));
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("proxies: []\nproxy-groups: []\nrules:\n  - MATCH,DIRECT\n");
    file.close();
    global.setPackageInfo({.version = "1.0.0"});
    const int mixedPort = core_test::freePort();
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([mixedPort](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig overlay = current;
            overlay.mixedPort = mixedPort;
            return overlay;
        });
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {500, 200});
    tapToggle();
    test_support::processUntil([&] {
        timers.advance(16ms);
        test_support::drainIdle();
        return !recorded.argumentsOf(core::CoreMethod::ListenerStart).empty() &&
               recorded.inFlight == 0;
    });

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(mixedPort));
    ASSERT_TRUE(client.waitForConnected(5000)) << "the core listens on the configured port";
    client.write("GET http://" + origin.authority() + "/hello HTTP/1.1\r\nHost: " +
                 origin.authority() + "\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(core_test::readUntilClosed(client).endsWith("hello"));
    EXPECT_TRUE(shows("Running"));

    timers.advance(2s);
    view.advance(16ms);
    const std::optional<std::int64_t> ran = container.read(providers::runTimeProvider);
    ASSERT_TRUE(ran);
    EXPECT_GE(*ran, 2000);
    EXPECT_TRUE(shows(QString::fromStdString(formatRunTime(ran)))) << "the run time counts";
}

TEST_F(StartToggleTest, HidingTheAddressShowsStarsAndASuspendedRunShowsNoRunTime)
{
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    probed.entries[""].phase = models::ProbePhase::Fresh;
    probed.entries[""].value = models::IpInfo{"203.0.113.7", "jp"};
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {500, 200});
    EXPECT_TRUE(shows("203.0.113.7"));
    EXPECT_TRUE(shows("JP"));

    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.hideIp = true;
        return props;
    });
    view.advance(16ms);
    EXPECT_TRUE(shows("*****"));
    EXPECT_FALSE(shows("203.0.113.7"));

    tapToggle();
    container.notifier(providers::currentSSIDProvider)->setState("Cafe");
    container.notifier(providers::excludeSSIDsProvider)->setState({"Cafe"});
    view.advance(16ms);
    EXPECT_TRUE(shows("Suspended…"));
    EXPECT_TRUE(toggle().suspended);
    EXPECT_FALSE(shows("00:00:00"));
}

TEST_F(NoProfileStartToggleTest, WithoutProfilesTheToggleIsDisabled)
{
    show(std::make_shared<CurrentOutboundCard>(container), DashboardDensity::Mobile, {500, 200});
    EXPECT_FALSE(toggle().enabled);
    tapToggle();
    EXPECT_FALSE(container.read(providers::isStartProvider));
}

TEST_F(StartToggleTest, WhereGlassIsOnTheToggleIsAGlassPaneThatLightsWhilePressed)
{
    show(std::make_shared<lumiq::LiquidGlassScope>(
             true, std::nullopt,
             std::make_shared<lumiq::LiquidGlassHost>(
                 true, std::make_shared<CurrentOutboundCard>(container))),
         DashboardDensity::Mobile, {500, 200});
    const auto glass = [&]() -> const lumiq::LiquidGlass* {
        const lumiq::LiquidGlass* found = nullptr;
        dashboard_test::visitStageElements(*find<StartToggle>(), [&](toolkit::Element& child) {
            if (const auto* pane = dynamic_cast<const lumiq::LiquidGlass*>(&child.component()))
                found = pane;
        });
        return found;
    };
    ASSERT_NE(glass(), nullptr);
    EXPECT_NE(glass()->options().clipper, nullptr) << "cut to the toggle's shape";
    EXPECT_FALSE(glass()->options().pressed);

    const QPointF centre = boundsOf(*find<StartToggle>()).center();
    view.pointerDown(centre);
    // Past the tap's press deadline.
    view.advance(200ms);
    EXPECT_TRUE(glass()->options().pressed);
    view.pointerUp(centre);
    view.advance(16ms);
    EXPECT_FALSE(glass()->options().pressed);
}

TEST(StartToggleIcon, IsAPlayMarkWhenStoppedAndTwoUprightBarsWhenRunning)
{
    const QPainterPath play = StartToggle::playPauseIcon(0);
    EXPECT_TRUE(play.contains(QPointF(12, 12)));
    EXPECT_FALSE(play.contains(QPointF(12, 7.5)));
    const QPainterPath bars = StartToggle::playPauseIcon(1);
    // Turned a quarter, the bars stand upright either side of the middle.
    EXPECT_TRUE(bars.contains(QPointF(8, 12)));
    EXPECT_TRUE(bars.contains(QPointF(16, 12)));
    EXPECT_FALSE(bars.contains(QPointF(12, 12)));
}

} // namespace
} // namespace views::dashboard
