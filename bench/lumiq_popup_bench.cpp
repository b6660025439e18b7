#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "bench/thousand_node_page.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/popup/menu_label_widths.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumiq;

constexpr QSizeF kViewSize(800, 600);
constexpr double kDpr = 2.0;
const QRectF kButton(680, 40, 88, 40);

std::shared_ptr<const ThemeData> theme()
{
    static const auto kTheme =
        ThemeData::create({.colorScheme = ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4)});
    return kTheme;
}

PopupMenuItems menuOf(int count, const QString& prefix)
{
    PopupMenuItems items;
    for (int i = 0; i < count; ++i) {
        items.push_back(std::make_shared<const PopupMenuItem>(PopupMenuItem{
            .label = prefix + " " + QString::number(i + 1), .onTap = [] {}, .checked = i == 19}));
    }
    return items;
}

// A view showing a navigator over `page`.
struct Stage {
    explicit Stage(toolkit::ComponentPtr page) : view(kViewSize, kDpr)
    {
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
        view.setContent(std::make_shared<Theme>(
            theme(), std::make_shared<toolkit::Navigator>(options, key.key())));
        view.pump();
    }
    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *key.currentState<toolkit::NavigatorState>();
    }

    toolkit::GlobalKey key;
    toolkit::HeadlessView view;
};

// The 1,000-node page with a button at its top right that opens a menu of `items` out of
// itself, with a picture of the button.
toolkit::ComponentPtr pageWithMenuButton(PopupMenuItems items)
{
    toolkit::Positioned::Edges edges;
    edges.left = kButton.left();
    edges.top = kButton.top();
    edges.width = kButton.width();
    edges.height = kButton.height();
    auto anchor = std::make_shared<PopupAnchor>(
        [](std::function<void()> open) {
            return std::make_shared<TextButton>(LabelButtonOptions{.onPressed = std::move(open)},
                                                std::make_shared<toolkit::Text>("More"));
        },
        [items](toolkit::BuildContext&) { return std::make_shared<PopupMenu>(items, 7); },
        PopupPlacement::OverAnchorEnd);
    return std::make_shared<toolkit::Stack>(
        std::vector<toolkit::ComponentPtr>{thousandNodePage(0x40),
                                           std::make_shared<toolkit::Positioned>(edges, anchor)},
        toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
}

// Frames until nothing is scheduled, then the work the event loop would run after them (a
// popup's route hands its leaving over through a microtask).
void runFrames(toolkit::HeadlessView& view, bench::DrawnFrames& frames)
{
    bench::drawFramesUntilIdle(view, frames);
    reactive::MicrotaskQueue::main().drain();
}

void openAndClose(Stage& stage, bench::DrawnFrames& frames)
{
    stage.view.pointerDown(kButton.center());
    stage.view.pointerUp(kButton.center());
    runFrames(stage.view, frames);
    stage.navigator().pop();
    runFrames(stage.view, frames);
}

// Opening a 30-item menu out of its button (with the button's picture) over the 1,000-node
// page, and folding it back, every frame timed after one round to warm up. Its counters are
// the slowest frame and the mean frame.
void openCloseMenuOverPage(benchmark::State& state)
{
    offscreenApplication();
    Stage stage(pageWithMenuButton(menuOf(30, "Proxy")));
    bench::DrawnFrames warmUp;
    openAndClose(stage, warmUp);
    bench::DrawnFrames frames;
    for (auto _ : state)
        openAndClose(stage, frames);
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / std::max(1, frames.count);
    state.counters["frames"] = double(frames.count) / double(state.iterations());
}
BENCHMARK(openCloseMenuOverPage)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor of those frames: the open menu over the page, composed whole again unmoved.
void paintOpenMenuStill(benchmark::State& state)
{
    offscreenApplication();
    Stage stage(pageWithMenuButton(menuOf(30, "Proxy")));
    stage.view.pointerDown(kButton.center());
    stage.view.pointerUp(kButton.center());
    bench::DrawnFrames opening;
    runFrames(stage.view, opening);
    for (auto _ : state)
        benchmark::DoNotOptimize(stage.view.root().composeWhole());
}
BENCHMARK(paintOpenMenuStill)->Unit(benchmark::kMillisecond);

// Opening a 1,000-item menu again: its labels were measured the first time, so reopening lays
// out none of them (the counter is the labels measured per reopening).
void reopenThousandItemMenu(benchmark::State& state)
{
    offscreenApplication();
    Stage stage(pageWithMenuButton(menuOf(1000, "Node")));
    bench::DrawnFrames frames;
    openAndClose(stage, frames);
    const long long before = MenuLabelWidths::measurements();
    for (auto _ : state)
        openAndClose(stage, frames);
    state.counters["labels measured"] =
        double(MenuLabelWidths::measurements() - before) / double(state.iterations());
}
BENCHMARK(reopenThousandItemMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

// Scrolling a list by a wheel notch a frame, over the menu's 1,000-row list or a plain list of
// the same texts; the counters are the slowest and the mean frame.
void scrollFrames(benchmark::State& state, Stage& stage, QPointF over)
{
    bench::DrawnFrames frames;
    int notch = 0;
    for (auto _ : state) {
        // Down through the list and back, so that every frame moves it.
        stage.view.wheel(over, QPoint(0, (notch++ / 40) % 2 == 0 ? -120 : 120));
        frames.add(bench::drawFrame(stage.view));
    }
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / std::max(1, frames.count);
}

void scrollThousandItemMenu(benchmark::State& state)
{
    offscreenApplication();
    Stage stage(pageWithMenuButton(menuOf(1000, "Node")));
    stage.view.pointerDown(kButton.center());
    stage.view.pointerUp(kButton.center());
    bench::DrawnFrames opening;
    runFrames(stage.view, opening);
    scrollFrames(state, stage, QPointF(kButton.right() - 80, kButton.top() + 120));
}
BENCHMARK(scrollThousandItemMenu)->Unit(benchmark::kMillisecond)->Iterations(400);

void scrollPlainList(benchmark::State& state)
{
    offscreenApplication();
    const PopupMenuItems items = menuOf(1000, "Node");
    toolkit::SliverChildBuilderDelegate rows;
    rows.childCount = int(items.size());
    rows.builder = [items](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
        return std::make_shared<toolkit::Text>(items[std::size_t(index)]->label);
    };
    toolkit::Positioned::Edges edges;
    edges.left = kButton.right() - 200;
    edges.top = kButton.top() - 8;
    edges.width = 200;
    edges.height = 7.5 * 44 + 16;
    Stage stage(std::make_shared<toolkit::Stack>(
        std::vector<toolkit::ComponentPtr>{
            thousandNodePage(0x40),
            std::make_shared<toolkit::Positioned>(
                edges, std::make_shared<toolkit::ListView>(toolkit::ScrollViewOptions{},
                                                           std::move(rows), 44.0))},
        toolkit::Alignment::topLeft, toolkit::StackFit::Expand));
    scrollFrames(state, stage, QPointF(kButton.right() - 80, kButton.top() + 120));
}
BENCHMARK(scrollPlainList)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
