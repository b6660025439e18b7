#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/thousand_node_page.h"
#include "lumiq_ui/indicators/empty_illustration.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/loading_painters.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/stack_components.h"

#include <QPainter>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace lumiq;

constexpr QSizeF kViewSize(800, 600);
constexpr double kDpr = 2.0;
constexpr auto kFrame = std::chrono::milliseconds(16);
constexpr int kArcs = 20;
constexpr double kArcSide = 24;
constexpr int kRelays = 5;
// A view 600 high gives page artwork of 120, and a relay of 0.8 of that.
constexpr double kRelaySide = 96;
constexpr double kArtSide = 160;
constexpr std::uint32_t kArtSeed = 7;
constexpr toolkit::Color kInk{0xFF6750A4};

std::shared_ptr<const ThemeData> benchTheme()
{
    static const std::shared_ptr<const ThemeData> theme =
        ThemeData::create({.colorScheme = ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4)});
    return theme;
}

toolkit::ComponentPtr row(std::vector<toolkit::ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.spacing = 12;
    return toolkit::Flex::row(std::move(children), options);
}

// The 1,000-node page with `overlay` at (20, 20) over it. The page is one object, so that a
// new overlay leaves it as it was.
toolkit::ComponentPtr overPage(toolkit::ComponentPtr overlay)
{
    static const toolkit::ComponentPtr page = toolkit::Positioned::fill(thousandNodePage(0x40));
    toolkit::Positioned::Edges at;
    at.left = 20;
    at.top = 20;
    return std::make_shared<Theme>(
        benchTheme(), std::make_shared<toolkit::Stack>(
                          std::vector<toolkit::ComponentPtr>{
                              page, std::make_shared<toolkit::Positioned>(at, std::move(overlay))},
                          toolkit::Alignment::topLeft, toolkit::StackFit::Expand));
}

toolkit::ComponentPtr indicators()
{
    std::vector<toolkit::ComponentPtr> rows;
    for (int line = 0; line < 2; ++line) {
        std::vector<toolkit::ComponentPtr> arcs;
        for (int i = 0; i < kArcs / 2; ++i)
            arcs.push_back(
                std::make_shared<ActivityIndicator>(ActivityIndicatorOptions{.size = kArcSide}));
        rows.push_back(row(std::move(arcs)));
    }
    std::vector<toolkit::ComponentPtr> relays;
    for (int i = 0; i < kRelays; ++i)
        relays.push_back(
            std::make_shared<ActivityIndicator>(ActivityIndicatorOptions{.relay = true}));
    rows.push_back(row(std::move(relays)));
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 12;
    return std::make_shared<toolkit::Flex>(column, std::move(rows));
}

struct Frames {
    bench::Lap slowest;
    bench::Lap total;
    int count = 0;
    int layers = 0;
    double area = 0;

    void add(const bench::Lap& lap)
    {
        slowest.wall = std::max(slowest.wall, lap.wall);
        slowest.cpu = std::max(slowest.cpu, lap.cpu);
        total.wall += lap.wall;
        total.cpu += lap.cpu;
        ++count;
    }

    void report(benchmark::State& state) const
    {
        state.counters["slowest frame ms"] = slowest.wall;
        state.counters["slowest frame cpu ms"] = slowest.cpu;
        state.counters["mean frame ms"] = total.wall / count;
        state.counters["mean frame cpu ms"] = total.cpu / count;
    }
};

// The view's backing store, kept from frame to frame as a window's is.
QImage backingStore()
{
    QImage image((kViewSize * kDpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kDpr);
    image.fill(Qt::white);
    return image;
}

// The whole picture, as a window's first paint draws it.
void composeAll(toolkit::HeadlessView& view, QImage& backing)
{
    QPainter painter(&backing);
    view.root().compose(painter);
}

// One frame as the program draws it: the clock moves a frame on, the tree updates, and the
// areas it repainted are composed into the backing store, clipped to them as the window's paint
// event is. Returns the repainted areas.
std::vector<QRectF> frame(toolkit::HeadlessView& view, QImage& backing, Frames& frames)
{
    std::vector<QRectF> areas;
    frames.add(bench::timed([&] {
        view.advance(kFrame);
        areas = view.root().takeDirtyAreas();
        QRegion region;
        for (const QRectF& area : areas)
            region += area.toAlignedRect();
        QPainter painter(&backing);
        painter.setClipRegion(region);
        view.root().compose(painter);
    }));
    return areas;
}

// 20 arcs and 5 relay loaders running over the page, one frame per iteration: the slowest and
// the mean frame, the layers repainted per frame and their share of the view.
void indicatorsOverThePage(benchmark::State& state)
{
    offscreenApplication();
    toolkit::HeadlessView view(kViewSize, kDpr);
    view.setContent(overPage(indicators()));
    view.pump();
    // Past the relays' rise, and the page's first paint.
    view.advance(std::chrono::milliseconds(300));
    QImage backing = backingStore();
    composeAll(view, backing);
    (void)view.root().takeDirtyAreas();
    Frames frames;
    for (auto _ : state) {
        for (const QRectF& area : frame(view, backing, frames)) {
            ++frames.layers;
            frames.area += area.width() * area.height();
        }
    }
    frames.report(state);
    state.counters["layers repainted per frame"] = double(frames.layers) / frames.count;
    state.counters["repainted share of view"] =
        frames.area / frames.count / (kViewSize.width() * kViewSize.height());
}
BENCHMARK(indicatorsOverThePage)->Unit(benchmark::kMillisecond)->Iterations(400);

// The floor: the same 25 painters recorded and drawn straight into an image of the view at
// the same phases, over what they drew the frame before, with nothing else.
void indicatorPaintersOnAnImage(benchmark::State& state)
{
    offscreenApplication();
    QImage image = backingStore();
    double phase = 0;
    for (auto _ : state) {
        phase = std::fmod(phase + 16.0 / 3200.0, 1.0);
        toolkit::StoppedAnimation arc(phase);
        toolkit::StoppedAnimation relay(std::fmod(phase * 3200.0 / 1200.0, 1.0));
        toolkit::DisplayList list;
        toolkit::Canvas canvas(list);
        for (int i = 0; i < kArcs; ++i) {
            canvas.save();
            canvas.translate(QPointF(i % 10 * (kArcSide + 12), i / 10 * (kArcSide + 12)));
            ArcPainter(arc, kInk, false).paint(canvas, {kArcSide, kArcSide});
            canvas.restore();
        }
        for (int i = 0; i < kRelays; ++i) {
            canvas.save();
            canvas.translate(QPointF(i * (kRelaySide + 12), 2 * (kArcSide + 12)));
            RelayPainter(relay, relay, nullptr, nullptr, kInk, false)
                .paint(canvas, {kRelaySide, kRelaySide});
            canvas.restore();
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        list.replay(painter);
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(indicatorPaintersOnAnImage)->Unit(benchmark::kMillisecond);

std::shared_ptr<const Illustration> searchArt()
{
    return {&searchIllustration(), [](const Illustration*) {}};
}

// Each iteration plays one whole 900 ms entrance of the artwork over the page, every frame
// timed; a new key makes a new artwork, whose entrance starts on the settled page, while the
// page stays as it is.
void illustrationEntranceOverThePage(benchmark::State& state)
{
    offscreenApplication();
    // Made before the view, so that it outlives the builder that listens to it.
    toolkit::ValueNotifier<long long> serial(0);
    toolkit::HeadlessView view(kViewSize, kDpr);
    view.setContent(overPage(std::make_shared<toolkit::ListenableBuilder>(
        serial, [&serial](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<EmptyIllustration>(
                searchArt(), EmptyIllustrationOptions{.size = kArtSide, .seed = kArtSeed},
                toolkit::Key::value(serial.value()));
        })));
    view.pump();
    view.advance(std::chrono::milliseconds(1000));
    QImage backing = backingStore();
    composeAll(view, backing);
    (void)view.root().takeDirtyAreas();
    Frames frames;
    for (auto _ : state) {
        state.PauseTiming();
        serial.setValue(serial.value() + 1);
        state.ResumeTiming();
        while (!view.isIdle())
            (void)frame(view, backing, frames);
    }
    frames.report(state);
    state.counters["frames"] = double(frames.count) / double(state.iterations());
}
BENCHMARK(illustrationEntranceOverThePage)->Unit(benchmark::kMillisecond)->Iterations(20);

// The floor: the artwork's painter alone through the same entrance, frame by frame, into an
// image of its own size.
void illustrationPainterOnAnImage(benchmark::State& state)
{
    offscreenApplication();
    QImage image((QSizeF(kArtSide, kArtSide) * kDpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kDpr);
    const GlyphPtr glyph = searchIllustration().glyph();
    // The artwork's own three draws from the seed it is given over the page.
    std::mt19937 seeded(kArtSeed);
    const auto pick = [&seeded](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(seeded);
    };
    EmptyIllustrationPainter::Choice choice;
    choice.entrance = IllustrationEntrance(pick(3));
    choice.backdrop = pick(kIllustrationBackdrops);
    choice.arrangement = pick(kIllustrationArrangements);
    const int steps = int(kIllustrationEntrance / kFrame);
    Frames frames;
    for (auto _ : state) {
        for (int step = 1; step <= steps + 1; ++step) {
            frames.add(bench::timed([&] {
                toolkit::StoppedAnimation at(std::min(1.0, double(step) / steps));
                toolkit::DisplayList list;
                toolkit::Canvas canvas(list);
                EmptyIllustrationPainter(choice, glyph, kInk, at)
                    .paint(canvas, {kArtSide, kArtSide});
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                list.replay(painter);
                painter.end();
                benchmark::DoNotOptimize(image);
            }));
        }
    }
    frames.report(state);
}
BENCHMARK(illustrationPainterOnAnImage)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
