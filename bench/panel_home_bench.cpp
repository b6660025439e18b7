/*
 * Times drawn frames of one desktop Home tab and reports them as counters. A stage builds the tab
 * in a headless view over a container whose providers are overridden with fixed values, so the
 * orb's state is chosen once per stage. One benchmark compares a connecting stage with a resting
 * one; the other pushes a traffic sample into a connected stage before each frame. Frame times
 * gather in records kept outside the benchmark loop, so the counters cover all iterations.
 */
#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"

#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/shell/adapters/xb_core_run_state_provider.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_tab.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

constexpr QSizeF kHomeDesktop(1280, 720);
constexpr double kHomeDpr = 2.0;
// Goes to the panel config, the brand theme and the colour scheme's seed, so the three agree.
constexpr std::uint32_t kHomeBrand = 0xFF1E88E5;
constexpr int kFramesPerRun = 60;

// A fixed time serves both as the tab's clock and as the base of the plan's expiry, so the plan
// stays five days from its end whatever day the bench runs.
QDateTime homeBenchNow()
{
    return QDateTime(QDate(2026, 11, 12), QTime(10, 0));
}

// A plan five days from its end with 92 % of its traffic used: both notices show.
xbpanel::XbDomainSubscription homeBenchPlan()
{
    xbpanel::XbDomainSubscription plan;
    plan.planId = 3;
    plan.planName = "高级套餐";
    // The LL suffix makes the product 64-bit; 200 GiB would overflow an int.
    plan.totalBytes = 200LL * 1024 * 1024 * 1024;
    plan.usedBytes = 184LL * 1024 * 1024 * 1024;
    plan.expiredAt = homeBenchNow().addDays(5);
    return plan;
}

// Connecting sets both coreConnecting and started, Connected sets started alone, and Disconnected
// leaves both unset.
xbpanel::XbCoreRunState runStateOf(xbpanel::XbConnState state)
{
    xbpanel::XbCoreRunState run;
    run.bootstrapReady = true;
    run.coreConnecting = state == xbpanel::XbConnState::Connecting;
    run.started = state != xbpanel::XbConnState::Disconnected;
    return run;
}

// The group and node named in the selected map must match the group the stage's constructor adds.
std::vector<reactive::Override> homeOverrides(xbpanel::XbConnState state)
{
    xbpanel::XboardConfig config;
    config.enabled = true;
    config.brandName = "Ombrel加速";
    config.brandColor = kHomeBrand;
    xbpanel::XbIpStatus exit;
    exit.ip = "203.0.113.8";
    exit.countryCode = "AE";
    return {xbpanel::panelConfigProvider.overrideWithValue(config),
            xbpanel::xbWallClockProvider.overrideWithValue(xbpanel::XbWallClock{&homeBenchNow}),
            xbpanel::xbCoreRunStateProvider.overrideWithValue(runStateOf(state)),
            xbpanel::homeIpStatusProvider.overrideWithValue(exit),
            xbpanel::userProfileProvider.overrideWithValue(homeBenchPlan()),
            providers::selectedMapProvider.overrideWithValue(
                records::OrderedMap<std::string, std::string>{{"节点选择", "🇭🇰 香港 01"}})};
}

// The signed-in desktop Home tab in a kit application at dpr 2, the orb in `state`; no core
// runs, so the tab has no adapters and the orb only shows its state.
struct HomeStage {
    explicit HomeStage(xbpanel::XbConnState state)
        : view(kHomeDesktop, kHomeDpr), container(homeOverrides(state), view.timers())
    {
        container.notifier(providers::viewSizeProvider)
            ->setState({kHomeDesktop.width(), kHomeDesktop.height()});
        models::Group group;
        group.name = "节点选择";
        group.now = "🇭🇰 香港 01";
        container.notifier(providers::groupsProvider)->setState({group});
        container.notifier(xbpanel::authStateProvider)
            ->applyState(xbpanel::AuthState::Authenticated);
        view.setContent(std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
            .home = std::make_shared<lumiq::ViewScope>(
                kHomeDesktop, false, QSizeF(),
                std::make_shared<xbpanel::XbBrandTheme>(
                    xbpanel::xbBrandColorFromArgb(kHomeBrand),
                    std::make_shared<xbpanel::HomeTab>(
                        xbpanel::HomeTabParts{.container = container,
                                              .connect = nullptr,
                                              .nodes = nullptr,
                                              .onLogin = [] {},
                                              .onTapToNodes = [](std::string, std::string) {}}))),
            .theme = lumiq::ThemeData::create({.colorScheme = lumiq::ColorScheme::fromSeed(
                                                   lumiq::Brightness::Light, kHomeBrand)})}));
        // Lets the first second of view time pass here, so it stays out of the frames the
        // benchmarks record.
        view.advance(1s);
    }
    ~HomeStage()
    {
        // The tab was given the container, so it is replaced by an empty box while both members
        // are still alive.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    // Declared before the container, which is built from this view's timers and is therefore
    // destroyed first.
    toolkit::HeadlessView view;
    reactive::Container container;
};

void drawFrames(HomeStage& stage, bench::DrawnFrames& frames)
{
    for (int frame = 0; frame < kFramesPerRun; ++frame)
        frames.add(bench::drawFrame(stage.view));
}

void composeWhole(HomeStage& stage, bench::DrawnFrames& frames)
{
    for (int frame = 0; frame < kFramesPerRun; ++frame)
        frames.add(bench::composeWholeMs(stage.view));
}

// Frames of the desktop tab while the orb connects (its rings and sonar turning), beside as
// many of the same tab with the orb at rest, composed whole.
void desktopHomeConnectingFrames(benchmark::State& state)
{
    offscreenApplication();
    HomeStage connecting(xbpanel::XbConnState::Connecting);
    HomeStage resting(xbpanel::XbConnState::Disconnected);
    // Five iterations of 60 frames put 300 frames in each record.
    bench::DrawnFrames moving;
    bench::DrawnFrames still;
    for (auto _ : state) {
        drawFrames(connecting, moving);
        composeWhole(resting, still);
    }
    state.counters["slowest connecting frame ms"] = moving.slowestMs;
    state.counters["mean connecting frame ms"] = moving.totalMs / moving.count;
    state.counters["mean resting frame ms"] = still.totalMs / still.count;
    state.counters["connecting / resting"] =
        (moving.totalMs / moving.count) / (still.totalMs / still.count);
    // The slowest connecting frame is set against the mean resting frame, not the slowest one: 12
    // ms against a mean of 4 ms gives 3.
    state.counters["slowest connecting / resting"] =
        moving.slowestMs / (still.totalMs / still.count);
}
BENCHMARK(desktopHomeConnectingFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// The frame after a traffic sample arrives on the connected desktop tab: the speed tiles
// rebuild with the new rates.
void desktopHomeTrafficSample(benchmark::State& state)
{
    offscreenApplication();
    HomeStage stage(xbpanel::XbConnState::Connected);
    bench::DrawnFrames frames;
    double rate = 1000;
    for (auto _ : state) {
        // Each sample differs from the one before. The rates climb from 1700 by a factor of 1.7 to
        // about 1.67e9 at the 27th sample; the 28th goes back to 1000, so 200 iterations pass
        // through the range about seven times.
        rate = rate > 1e9 ? 1000 : rate * 1.7;
        stage.container.notifier(providers::trafficsProvider)->add(models::Traffic{rate / 3, rate});
        frames.add(bench::drawFrame(stage.view));
    }
    state.counters["slowest sample frame ms"] = frames.slowestMs;
    state.counters["mean sample frame ms"] = frames.totalMs / frames.count;
}
BENCHMARK(desktopHomeTrafficSample)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

// Stands outside the unnamed namespace because the macro defines main, which must be global.
PELAXON_GUI_BENCHMARK_MAIN()
