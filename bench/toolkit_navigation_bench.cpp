#include "bench/offscreen_application.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/snapshot_controller.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/snapshot.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/transitions.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace toolkit;
using Clock = std::chrono::steady_clock;

constexpr QSizeF kViewSize(800, 600);
constexpr double kDpr = 2.0;
constexpr auto kFrame = std::chrono::milliseconds(16);

// Some 1,000 components: a column of 50 rows of 10 coloured cells with gaps.
ComponentPtr page(std::uint32_t tint)
{
    std::vector<ComponentPtr> rows;
    for (int row = 0; row < 50; ++row) {
        std::vector<ComponentPtr> cells;
        for (int cell = 0; cell < 10; ++cell) {
            const auto shade = std::uint32_t((row * 7 + cell * 13) % 200);
            cells.push_back(Flexible::expanded(std::make_shared<Padding>(
                EdgeInsets::all(1),
                DecoratedBox::colored(Color(0xFF000000u | shade << 16 | tint),
                                      ConstrainedBox::sized(std::nullopt, 10)))));
        }
        rows.push_back(Flex::row(std::move(cells)));
    }
    return DecoratedBox::colored(Color(0xFFF6F7FA), Flex::column(std::move(rows)));
}

std::shared_ptr<PageRoute> slidingPage(std::uint32_t tint,
                                       std::shared_ptr<SnapshotController> snapshot)
{
    PageRouteOptions options;
    options.transitions = [snapshot](BuildContext&, Animation<double>& animation,
                                     Animation<double>&, ComponentPtr child) -> ComponentPtr {
        if (snapshot)
            child = std::make_shared<Snapshot>(snapshot, std::move(child));
        return std::make_shared<SlideTransition>(animation, QPointF(1, 0), QPointF(0, 0),
                                                 std::move(child));
    };
    return std::make_shared<PageRoute>([tint](BuildContext&) { return page(tint); }, options);
}

// Runs frames 16 ms apart until nothing is scheduled, each drawn into the view's image; returns
// the slowest frame.
double runFrames(HeadlessView& view)
{
    double slowest = 0;
    while (!view.isIdle()) {
        const auto start = Clock::now();
        view.advance(kFrame);
        benchmark::DoNotOptimize(view.root().toImage());
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return slowest;
}

// Push and pop of a 1,000-node page sliding over another; the counter is the slowest frame.
void pushPop(benchmark::State& state, bool snapshotted)
{
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    GlobalKey key;
    NavigatorOptions options;
    options.initialRouteObject = slidingPage(0x40, nullptr);
    view.setContent(std::make_shared<Navigator>(options, key.key()));
    view.pump();
    auto& navigator = *key.currentState<NavigatorState>();
    double slowest = 0;
    for (auto _ : state) {
        auto snapshot = snapshotted ? std::make_shared<SnapshotController>(true) : nullptr;
        (void)navigator.push(slidingPage(0xC0, snapshot));
        slowest = std::max(slowest, runFrames(view));
        navigator.pop();
        slowest = std::max(slowest, runFrames(view));
    }
    state.counters["slowest frame ms"] = slowest;
}

void pushPopSlide(benchmark::State& state)
{
    pushPop(state, false);
}
BENCHMARK(pushPopSlide)->Unit(benchmark::kMillisecond);

void pushPopSlideSnapshotted(benchmark::State& state)
{
    pushPop(state, true);
}
BENCHMARK(pushPopSlideSnapshotted)->Unit(benchmark::kMillisecond);

// The floor of a transition frame: both pages' recorded display lists drawn again, unmoved.
void paintBothPages(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    view.setContent(std::make_shared<Stack>(
        std::vector<ComponentPtr>{
            page(0x40), std::make_shared<FractionalTranslation>(QPointF(0.5, 0), page(0xC0))},
        Alignment::topLeft, StackFit::Expand));
    view.pump();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.root().toImage());
}
BENCHMARK(paintBothPages)->Unit(benchmark::kMillisecond);

// The floor of a snapshotted frame: the moving page's image alone drawn into the view's image.
void drawSnapshotImage(benchmark::State& state)
{
    offscreenApplication();
    QImage snapshot((kViewSize * kDpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    snapshot.setDevicePixelRatio(kDpr);
    snapshot.fill(QColor(0x30, 0x60, 0xC0));
    for (auto _ : state) {
        QImage target((kViewSize * kDpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(kDpr);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        painter.drawImage(QPointF(400, 0), snapshot);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(drawSnapshotImage)->Unit(benchmark::kMillisecond);

} // namespace
