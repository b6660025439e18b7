// The Nodes tab's list of a group of 2,000 nodes at a device pixel ratio of 2, flung by touch
// while ten latency figures arrive each second, in one and in two columns, against two bare
// toolkit lists: one of the same cards (fill, border, shadow, name and figure) built from plain
// boxes, which tells what the tab adds to drawing them, and one of the names and figures as
// text alone; and the paged layout's strip of 300 groups, whose widths are measured once
// however often it is built.
#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"

#include "app/models/core/delay.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/widgets/group_tabs/tab_extents.h"
#include "app/xboard/shell/adapters/xb_nodes_view.h"
#include "app/xboard/shell/tabs/nodes/xb_group_tabs.h"
#include "app/xboard/shell/tabs/nodes/xb_node_group.h"
#include "app/xboard/shell/tabs/nodes/xb_node_row.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

constexpr QSizeF kWindow(840, 720);
constexpr double kDpr = 2.0;
constexpr int kNodes = 2000;
constexpr const char* kTestUrl = "https://probe.example/generate_204";
constexpr int kPagerGroups = 300;
// Ten figures a second at a frame every 16 ms.
constexpr int kFramesPerFigure = 6;
// The frames after the release that a fling takes to come to rest; the figures keep the view
// from idling, so the count bounds the run.
constexpr int kSettleFrames = 60;

enum class Rows { NodeGroup, BareCards, BareList };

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

// A line of the bare list: the line's nodes side by side, each its name and a figure as text,
// in the node rows' padding.
toolkit::ComponentPtr bareLine(int line, int columns)
{
    std::vector<toolkit::ComponentPtr> cells;
    for (int column = 0; column < columns; ++column) {
        const int index = line * columns + column;
        cells.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{14, 13, 14, 13},
            toolkit::Flex::row({toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                    QString::fromStdString(nodeName(index)))),
                                std::make_shared<toolkit::Text>(QStringLiteral("160 ms"))}))));
    }
    return toolkit::Flex::row(std::move(cells));
}

// A line of the bare cards: the line's nodes side by side, each the card a node row draws, of
// plain boxes, in the list's gaps.
toolkit::ComponentPtr bareCardLine(const xbpanel::XbTokens& tokens, int line, int columns)
{
    const double vertical =
        columns > 1 ? xbpanel::XbNodeRow::kSpaciousPadding : xbpanel::XbNodeRow::kPadding;
    std::vector<toolkit::ComponentPtr> cells;
    for (int column = 0; column < columns; ++column) {
        const int index = line * columns + column;
        toolkit::ShapeDecoration card;
        card.color = tokens.card;
        card.shape = std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(14),
            toolkit::BorderSide{tokens.outline, 1.0, toolkit::BorderStyle::Solid});
        card.shadows = {tokens.shadow};
        toolkit::FlexOptions centred;
        centred.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.softWrap = false;
        cells.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::DecoratedBox>(
            std::move(card),
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{15, vertical + 1, 15, vertical + 1},
                toolkit::Flex::row(
                    {toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                         QString::fromStdString(nodeName(index)),
                         xbpanel::xbTextStyle(14, 500, tokens.text), oneLine)),
                     toolkit::ConstrainedBox::sized(10, std::nullopt),
                     std::make_shared<toolkit::Text>(
                         QStringLiteral("160 ms"),
                         xbpanel::xbTextStyle(12.5, 600, toolkit::Color(0xFFC57F0A)), oneLine)},
                    centred)))));
    }
    toolkit::FlexOptions options;
    options.spacing = xbpanel::XbNodeGroup::kColumnGap;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 0, 0, xbpanel::XbNodeGroup::kRowGap},
        toolkit::Flex::row(std::move(cells), options));
}

struct NodesStage {
    NodesStage(Rows rows, int columns) : view(kWindow, kDpr)
    {
        models::PatchQueltConfig overlay;
        overlay.testUrl = kTestUrl;
        container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
        toolkit::ComponentPtr list;
        if (rows == Rows::BareCards) {
            const double side = columns == 1 ? 16 : 0;
            list = std::make_shared<toolkit::ListView>(
                toolkit::ScrollViewOptions{},
                toolkit::SliverChildBuilderDelegate{
                    [columns](toolkit::BuildContext& context, int line) -> toolkit::ComponentPtr {
                        return bareCardLine(xbpanel::XbTokens::of(context), line, columns);
                    },
                    (kNodes + columns - 1) / columns,
                    {}},
                std::nullopt, toolkit::EdgeInsets{side, 2, side, 24});
        } else if (rows == Rows::BareList) {
            list = std::make_shared<toolkit::ListView>(
                toolkit::ScrollViewOptions{},
                toolkit::SliverChildBuilderDelegate{
                    [columns](toolkit::BuildContext&, int line) -> toolkit::ComponentPtr {
                        return bareLine(line, columns);
                    },
                    (kNodes + columns - 1) / columns,
                    {}});
        } else {
            list = std::make_shared<xbpanel::XbNodeGroup>(
                container, nullptr,
                xbpanel::XbNodeGroupOptions{.group = benchGroup(), .columns = columns});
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
void flingWhileFiguresLand(benchmark::State& state, Rows rows, int columns)
{
    offscreenApplication();
    NodesStage stage(rows, columns);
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
        for (int settle = 0; settle < kSettleFrames && !stage.view.isIdle(); ++settle)
            frame();
    }
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / frames.count;
}
BENCHMARK_CAPTURE(flingWhileFiguresLand, oneColumn, Rows::NodeGroup, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(flingWhileFiguresLand, twoColumns, Rows::NodeGroup, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(flingWhileFiguresLand, bareCardsOneColumn, Rows::BareCards, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(flingWhileFiguresLand, bareCardsTwoColumns, Rows::BareCards, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(flingWhileFiguresLand, bareOneColumn, Rows::BareList, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(flingWhileFiguresLand, bareTwoColumns, Rows::BareList, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The paged layout's strip over 300 groups, shown on one group after another: its item widths
// are measured once for the names, however often it is rebuilt.
void pagerOfManyGroups(benchmark::State& state)
{
    offscreenApplication();
    toolkit::HeadlessView view(QSizeF(600, 720), kDpr);
    std::vector<xbpanel::XbGroupSummary> groups;
    for (int index = 1; index <= kPagerGroups; ++index)
        groups.push_back({"线路分组 " + std::to_string(index), xbpanel::XbGroupKind::Selector, {}});
    const auto show = [&](int selected) {
        xbpanel::XbGroupTabsOptions options{
            .groups = groups,
            .selectedName = groups[std::size_t(selected)].name,
            .onSelected = {},
            .pageBuilder = [](toolkit::BuildContext&,
                              const xbpanel::XbGroupSummary& group) -> toolkit::ComponentPtr {
                return std::make_shared<toolkit::Text>(QString::fromStdString(group.name));
            },
            .headerBuilder = [](toolkit::BuildContext&, const xbpanel::XbGroupSummary&)
                -> toolkit::ComponentPtr { return toolkit::ConstrainedBox::sized(0, 40); },
            .targetRevision = 0};
        view.setContent(std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
            .home = std::make_shared<xbpanel::XbGroupTabs>(std::move(options)),
            .theme = lumiq::ThemeData::create(
                {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF1E88E5),
                 .platform = lumiq::TargetPlatform::Android})}));
        view.advance(400ms);
    };
    const long long before = widgets::TabExtents::measurements();
    int selected = 0;
    for (auto _ : state) {
        show(selected);
        selected = (selected + 37) % kPagerGroups;
    }
    state.counters["measurements per item"] =
        double(widgets::TabExtents::measurements() - before) / kPagerGroups;
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.advance(1s);
}
BENCHMARK(pagerOfManyGroups)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
