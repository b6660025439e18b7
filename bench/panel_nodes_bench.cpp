// The Nodes tab's list of a group of 2,000 nodes at a device pixel ratio of 2, flung by touch
// while ten latency figures arrive each second, in one and in two columns, against a bare
// toolkit list of the same names.
#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"

#include "app/models/core/delay.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/shell/adapters/xb_nodes_view.h"
#include "app/xboard/shell/tabs/nodes/xb_node_group.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/theme.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

constexpr QSizeF kWindow(840, 720);
constexpr double kDpr = 2.0;
constexpr int kNodes = 2000;
constexpr const char* kTestUrl = "https://probe.example/generate_204";
// Ten figures a second at a frame every 16 ms.
constexpr int kFramesPerFigure = 6;

enum class Rows { NodeGroupOneColumn, NodeGroupTwoColumns, BareList };

std::string nodeName(int index)
{
    return "节点 " + std::to_string(index + 1);
}

xbpanel::XbGroupSummary benchGroup()
{
    xbpanel::XbGroupSummary group{"Many", xbpanel::XbGroupKind::Selector, {}};
    for (int index = 0; index < kNodes; ++index)
        group.nodes.push_back({nodeName(index), "Vmess", std::nullopt});
    return group;
}

struct NodesStage {
    explicit NodesStage(Rows rows) : view(kWindow, kDpr)
    {
        models::PatchQueltConfig overlay;
        overlay.testUrl = kTestUrl;
        container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
        toolkit::ComponentPtr list;
        if (rows == Rows::BareList) {
            list = std::make_shared<toolkit::ListView>(
                toolkit::ScrollViewOptions{},
                toolkit::SliverChildBuilderDelegate{
                    [](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
                        return std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets{14, 13, 14, 13},
                            std::make_shared<toolkit::Text>(
                                QString::fromStdString(nodeName(index))));
                    },
                    kNodes,
                    {}});
        } else {
            list = std::make_shared<xbpanel::XbNodeGroup>(
                container, nullptr,
                xbpanel::XbNodeGroupOptions{.group = benchGroup(),
                                            .columns = rows == Rows::NodeGroupTwoColumns ? 2 : 1});
        }
        view.setContent(std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
            .home = std::make_shared<xbpanel::XbBrandTheme>(
                xbpanel::xbBrandColorFromArgb(0xFF1E88E5), list),
            .theme = lumiq::ThemeData::create({.colorScheme = lumiq::ColorScheme::fromSeed(
                                                   lumiq::Brightness::Light, 0xFF1E88E5)})}));
        view.advance(1s);
    }
    ~NodesStage()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    toolkit::HeadlessView view;
    reactive::Container container{
        {providers::currentProfileProvider.overrideWithValue(std::optional<models::Profile>())},
        view.timers()};
};

// A touch fling down the list and the frames until it rests, a figure landing every sixth.
void flingWhileFiguresLand(benchmark::State& state, Rows rows)
{
    offscreenApplication();
    NodesStage stage(rows);
    bench::DrawnFrames frames;
    int landed = 0;
    const auto frame = [&] {
        if (frames.count % kFramesPerFigure == 0) {
            stage.container.notifier(providers::delayDataSourceProvider)
                ->apply({{nodeName(landed % kNodes), kTestUrl, 40 + landed % 900}});
            ++landed;
        }
        frames.add(bench::drawFrame(stage.view));
    };
    for (auto _ : state) {
        stage.view.pointerDown({400, 600}, toolkit::PointerDeviceKind::Touch);
        for (int step = 1; step <= 6; ++step) {
            stage.view.pointerMove({400, 600 - step * 80.0}, toolkit::PointerDeviceKind::Touch);
            frame();
        }
        stage.view.pointerUp({400, 120}, toolkit::PointerDeviceKind::Touch);
        for (int settle = 0; settle < 240 && !stage.view.isIdle(); ++settle)
            frame();
    }
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / frames.count;
}
BENCHMARK_CAPTURE(flingWhileFiguresLand, oneColumn, Rows::NodeGroupOneColumn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(flingWhileFiguresLand, twoColumns, Rows::NodeGroupTwoColumns)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(flingWhileFiguresLand, bareList, Rows::BareList)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
