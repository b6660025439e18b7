#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "bench/thousand_node_page.h"

#include "app/providers/runtime_holders.h"
#include "app/xboard/shell/chrome/xb_ui_compatibility_host.h"
#include "app/xboard/shell/xboard_app_shell.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

constexpr QSizeF kShellDesktop(1280, 720);
constexpr QSizeF kShellMobile(600, 720);
constexpr double kShellDpr = 2.0;

// The panel shell at the root of a kit application, its Home, Nodes and Mine tabs each a page
// of some 1,000 nodes; no core runs, so it owns no adapters.
struct ShellStage {
    explicit ShellStage(QSizeF size) : view(size, kShellDpr)
    {
        container.notifier(providers::viewSizeProvider)->setState({size.width(), size.height()});
        const xbpanel::XbTabBuilder tabs = [](int index, const xbpanel::XbTabInputs& inputs) {
            if (index == 3)
                return xbpanel::xbShellTab(index, inputs);
            return thousandNodePage(0x30 + 0x30 * std::uint32_t(index));
        };
        view.setContent(std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
            .home = std::make_shared<lumiq::ViewScope>(
                size, size.width() <= 600, QSizeF(),
                std::make_shared<xbpanel::XbUiCompatibilityHost>(
                    std::make_shared<xbpanel::XboardAppShell>(
                        xbpanel::XboardAppShellParts{container, nullptr, nullptr, tabs}))),
            .theme = lumiq::ThemeData::create({.colorScheme = lumiq::ColorScheme::fromSeed(
                                                   lumiq::Brightness::Light, 0xFF1E88E5)})}));
    }
    ~ShellStage()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    toolkit::HeadlessView view;
    reactive::Container container{{}, view.timers()};
};

// The desktop shell's first frame: the rail and the three tabs of the indexed stack built,
// laid out and drawn at dpr 2.
void desktopShellFirstFrame(benchmark::State& state)
{
    offscreenApplication();
    bench::DrawnFrames first;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<ShellStage>(kShellDesktop);
        state.ResumeTiming();
        first.add(bench::drawFrame(stage->view));
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["first frame ms"] = first.totalMs / first.count;
    state.counters["slowest first frame ms"] = first.slowestMs;
}
BENCHMARK(desktopShellFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Home to Nodes to Mine and back on the rail, every frame of each switch drawn whole.
void desktopTabSwitch(benchmark::State& state)
{
    offscreenApplication();
    ShellStage stage(kShellDesktop);
    stage.view.advance(1s);
    // The rail's entries: 12 in, then the brand's 40 and 16, each entry 52 high and 8 apart.
    const auto entry = [](int index) { return QPointF(100, 12 + 40 + 16 + 26 + index * 60.0); };
    bench::DrawnFrames frames;
    for (auto _ : state) {
        for (const int index : {1, 2, 0}) {
            stage.view.tap(entry(index));
            frames.add(bench::drawFrame(stage.view));
            bench::drawFramesUntilIdle(stage.view, frames);
        }
    }
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / frames.count;
}
BENCHMARK(desktopTabSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

// A swipe from Home to Nodes and back on the mobile pages, every frame of the drag and of the
// settling drawn whole.
void mobilePageSwipe(benchmark::State& state)
{
    offscreenApplication();
    ShellStage stage(kShellMobile);
    stage.view.advance(1s);
    const auto swipe = [&stage](double from, double to, bench::DrawnFrames& frames) {
        constexpr int kSteps = 12;
        stage.view.pointerDown({from, 300}, toolkit::PointerDeviceKind::Touch);
        for (int step = 1; step <= kSteps; ++step) {
            stage.view.pointerMove({from + (to - from) * step / kSteps, 300},
                                   toolkit::PointerDeviceKind::Touch);
            frames.add(bench::drawFrame(stage.view));
        }
        stage.view.pointerUp({to, 300}, toolkit::PointerDeviceKind::Touch);
        bench::drawFramesUntilIdle(stage.view, frames);
    };
    bench::DrawnFrames frames;
    for (auto _ : state) {
        swipe(500, 100, frames);
        swipe(100, 500, frames);
    }
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / frames.count;
}
BENCHMARK(mobilePageSwipe)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
