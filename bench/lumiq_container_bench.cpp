/*
 * Times the container transform in full and then its floor. The first benchmark opens and closes a
 * container through a real navigator and collects figures for each drawn frame; the second paints
 * by hand what one mid-transition frame needs, namely the page below and two scaled images. Both
 * use the same window size, pixel ratio and row rectangle, so a frame of one can be set against a
 * frame of the other.
 */
#include "lumiq_ui/container/open_container.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/theme_data.h"

#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "bench/thousand_node_page.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stack_components.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace toolkit;

constexpr QSizeF kViewSize(800, 600);
constexpr double kDpr = 2.0;
constexpr QRectF kRow(100, 120, 300, 60);

ComponentPtr themed(ComponentPtr child)
{
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4)}),
        std::make_shared<lumiq::ViewScope>(kViewSize, true, QSizeF(), std::move(child)));
}

// The 1,000-node page with a container row on it whose open view is another such page.
ComponentPtr pageWithContainer(std::function<void()>& opener)
{
    lumiq::OpenContainerOptions options;
    options.shape = lumiq::superellipseShape(20);
    options.transition = lumiq::OpenContainerTransition::ContainerTransform;
    options.closedBuilder = [&opener](BuildContext&, std::function<void()> open) {
        // Each build of the closed view replaces the caller's function, so the caller holds the
        // latest one. The variable is captured by reference and must still exist whenever the view
        // rebuilds.
        opener = std::move(open);
        return DecoratedBox::colored(Color(0xFF3366CC));
    };
    options.openBuilder = [](BuildContext&, std::function<void(RouteResult)>) {
        return thousandNodePage(0xC0);
    };
    // The row is placed by left, top, width and height, with right and bottom left unset, while
    // the page beneath is pinned to all four edges and fills the stack.
    Positioned::Edges row;
    row.left = kRow.left();
    row.top = kRow.top();
    row.width = kRow.width();
    row.height = kRow.height();
    return std::make_shared<Stack>(
        std::vector<ComponentPtr>{
            std::make_shared<Positioned>(Positioned::Edges{0, 0, 0, 0, {}, {}},
                                         thousandNodePage(0x40)),
            std::make_shared<Positioned>(
                row, std::make_shared<lumiq::OpenContainer>(std::move(options)))},
        Alignment::topLeft, StackFit::Expand);
}

// Opening a container over the 1,000-node page and closing it again, every frame timed after
// one round to warm up: the slowest frame, the mean frame and the frames per round.
void openCloseContainer(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    GlobalKey key;
    std::function<void()> opener;
    NavigatorOptions options;
    options.initialRouteObject = std::make_shared<lumiq::HomeRoute>(
        [&opener](BuildContext&) { return pageWithContainer(opener); });
    view.setContent(themed(std::make_shared<Navigator>(options, key.key())));
    // This pump has to come first: it builds the navigator and the closed view, and without them
    // the key has no state to give and the opener is still empty.
    view.pump();
    auto& navigator = *key.currentState<NavigatorState>();
    // One round. The queue is drained after opening so that deferred work runs before the first
    // frame is drawn, and again at the end so that nothing from the closing leaks into the next
    // round.
    const auto openAndClose = [&](bench::DrawnFrames& frames) {
        opener();
        reactive::MicrotaskQueue::main().drain();
        bench::drawFramesUntilIdle(view, frames);
        navigator.pop();
        bench::drawFramesUntilIdle(view, frames);
        reactive::MicrotaskQueue::main().drain();
    };
    bench::DrawnFrames warmUp;
    openAndClose(warmUp);
    bench::DrawnFrames frames;
    for (auto _ : state)
        openAndClose(frames);
    // The frames of all timed rounds gather in one object, so the slowest and the mean span the
    // whole run. The last counter divides by the rounds: 600 frames in 10 rounds would show as 60.
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["mean frame ms"] = frames.totalMs / frames.count;
    state.counters["frames"] = double(frames.count) / double(state.iterations());
}
BENCHMARK(openCloseContainer)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor of a container frame: the page below drawn from its recording, and the two views'
// snapshot images drawn scaled into a frame half-way between the row and the window, inside a
// rounded clip.
void drawContainerSnapshotsAlone(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    view.setContent(thousandNodePage(0x40));
    view.pump();
    // Images are sized in device pixels, 1600 by 1200 for the window and 600 by 120 for the row.
    // Setting their pixel ratio to 2 lets the drawing below use logical coordinates.
    const QSize pixels = (kViewSize * kDpr).toSize();
    QImage open(pixels, QImage::Format_ARGB32_Premultiplied);
    open.setDevicePixelRatio(kDpr);
    open.fill(QColor(0x30, 0x60, 0xC0));
    QImage closed((kRow.size() * kDpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    closed.setDevicePixelRatio(kDpr);
    closed.fill(QColor(0x33, 0x66, 0xCC));
    QImage frame(pixels, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(kDpr);
    // Half-way from the row (100, 120, 300, 60) to the window (0, 0, 800, 600): left 50, top 60,
    // width 550, height 330.
    const QRectF between(kRow.left() / 2, kRow.top() / 2, (kRow.width() + kViewSize.width()) / 2,
                         (kRow.height() + kViewSize.height()) / 2);
    for (auto _ : state) {
        // The same image serves every pass, so the previous frame is wiped first; otherwise the
        // translucent layers would be drawn over old pixels.
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        view.root().compose(painter);
        QPainterPath clip;
        clip.addRoundedRect(between, 14, 14);
        // The clip is set after the page is composed, so it rounds the two snapshots and leaves
        // the page whole.
        painter.setClipPath(clip);
        painter.setOpacity(0.6);
        painter.drawImage(between, closed);
        painter.setOpacity(0.5);
        painter.drawImage(between, open);
        painter.end();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(drawContainerSnapshotsAlone)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
