#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/thousand_node_page.h"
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

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>

namespace {

using namespace toolkit;
using Clock = std::chrono::steady_clock;

constexpr QSizeF kViewSize(800, 600);
constexpr double kDpr = 2.0;
constexpr auto kFrame = std::chrono::milliseconds(16);

// How the pushed page moves in: sliding as it paints, sliding as an image of itself, or fading,
// which draws the whole page into a group of its own each frame.
enum class Entrance { Slide, SnapshottedSlide, Fade };

std::shared_ptr<PageRoute> enteringPage(std::uint32_t tint, Entrance entrance)
{
    auto snapshot = entrance == Entrance::SnapshottedSlide
                        ? std::make_shared<SnapshotController>(true)
                        : nullptr;
    PageRouteOptions options;
    options.transitions = [snapshot, entrance](BuildContext&, Animation<double>& animation,
                                               Animation<double>&,
                                               ComponentPtr child) -> ComponentPtr {
        if (entrance == Entrance::Fade)
            return std::make_shared<FadeTransition>(animation, std::move(child));
        if (snapshot)
            child = std::make_shared<Snapshot>(snapshot, std::move(child));
        return std::make_shared<SlideTransition>(animation, QPointF(1, 0), QPointF(0, 0),
                                                 std::move(child));
    };
    return std::make_shared<PageRoute>([tint](BuildContext&) { return thousandNodePage(tint); },
                                       options);
}

// Page faults so far: a frame that must grow the heap faults in every fresh page it touches.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

using bench::processCpuMs;

struct Frames {
    double slowestMs = 0;
    double slowestCpuMs = 0;
    long faults = 0;
    int count = 0;
};

// Runs frames 16 ms apart until nothing is scheduled, each drawn into the view's image, and
// adds each one to the tally. Each frame starts from a heap whose free memory went back to the
// system, as in a program whose other work comes and goes: what a frame allocates afresh, it
// must fault in.
void runFrames(HeadlessView& view, Frames& frames)
{
    while (!view.isIdle()) {
        malloc_trim(0);
        const long faultsBefore = minorFaults();
        const double cpuBefore = processCpuMs();
        const auto start = Clock::now();
        view.advance(kFrame);
        benchmark::DoNotOptimize(view.root().toImage());
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        frames.slowestMs = std::max(frames.slowestMs, ms);
        frames.slowestCpuMs = std::max(frames.slowestCpuMs, processCpuMs() - cpuBefore);
        frames.faults += minorFaults() - faultsBefore;
        ++frames.count;
    }
}

// Push and pop of a 1,000-node page coming in over another, every frame timed, after one push and
// pop to warm up; the counters are the slowest frame (by the clock and in processor time), and
// the frames and page faults per push and pop.
void pushPop(benchmark::State& state, Entrance entrance)
{
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    GlobalKey key;
    NavigatorOptions options;
    options.initialRouteObject = enteringPage(0x40, Entrance::Slide);
    view.setContent(std::make_shared<Navigator>(options, key.key()));
    view.pump();
    auto& navigator = *key.currentState<NavigatorState>();
    const auto pushAndPop = [&](Frames& frames) {
        (void)navigator.push(enteringPage(0xC0, entrance));
        runFrames(view, frames);
        navigator.pop();
        runFrames(view, frames);
    };
    Frames warmUp;
    pushAndPop(warmUp);
    Frames frames;
    for (auto _ : state)
        pushAndPop(frames);
    state.counters["slowest frame ms"] = frames.slowestMs;
    state.counters["slowest frame cpu ms"] = frames.slowestCpuMs;
    state.counters["frames"] = double(frames.count) / double(state.iterations());
    state.counters["faults"] = double(frames.faults) / double(state.iterations());
}

void pushPopSlide(benchmark::State& state)
{
    pushPop(state, Entrance::Slide);
}
BENCHMARK(pushPopSlide)->Unit(benchmark::kMillisecond)->Iterations(10);

void pushPopSlideSnapshotted(benchmark::State& state)
{
    pushPop(state, Entrance::SnapshottedSlide);
}
BENCHMARK(pushPopSlideSnapshotted)->Unit(benchmark::kMillisecond)->Iterations(10);

void pushPopFade(benchmark::State& state)
{
    pushPop(state, Entrance::Fade);
}
BENCHMARK(pushPopFade)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor of a transition frame: both pages' recorded display lists composed whole again,
// unmoved.
void paintBothPages(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    view.setContent(std::make_shared<Stack>(
        std::vector<ComponentPtr>{
            thousandNodePage(0x40),
            std::make_shared<FractionalTranslation>(QPointF(0.5, 0), thousandNodePage(0xC0))},
        Alignment::topLeft, StackFit::Expand));
    view.pump();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.root().composeWhole());
}
BENCHMARK(paintBothPages)->Unit(benchmark::kMillisecond);

// The floor of a snapshotted frame: the page underneath drawn again from its recording, and the
// moving page's image drawn over it.
void drawSnapshotOverPage(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view(kViewSize, kDpr);
    view.setContent(thousandNodePage(0x40));
    view.pump();
    QImage snapshot((kViewSize * kDpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    snapshot.setDevicePixelRatio(kDpr);
    snapshot.fill(QColor(0x30, 0x60, 0xC0));
    // One image for every frame, as the view's image pool gives it.
    QImage frame((kViewSize * kDpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(kDpr);
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        view.root().compose(painter);
        painter.drawImage(QPointF(400, 0), snapshot);
        painter.end();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(drawSnapshotOverPage)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
