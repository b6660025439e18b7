#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"

#include "app/gallery/scene_window.h"
#include "app/providers/icon_sets_provider.h"
#include "app/views/config/icon_set_preview_view.h"
#include "app/views/profiles/custom/icon/icon_grid.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/gallery/gallery_scenes.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/post.h"

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kPreviewBenchSize(1280, 720);
constexpr double kPreviewBenchDpr = 2.0;
constexpr auto kPreviewBenchFrame = milliseconds(16);
// Each fling runs some 220 frames until the grid and its scroll bar rest, so three take the
// grid well past its first screens without making a repetition last minutes in a Debug build.
constexpr int kPreviewBenchFlings = 3;
constexpr int kSetIcons = 2'000;
constexpr std::int64_t kPreviewedSet = 1;

QString benchAddress(int set, int index)
{
    return QString("https://icons.example.com/%1/%2.png").arg(set).arg(index);
}

QByteArray benchPng(int index)
{
    QImage image(QSize(96, 96), QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(index * 7 % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

providers::IconSets benchSets()
{
    models::IconSet made{.id = kPreviewedSet,
                         .name = "Flags",
                         .url = "",
                         .icons = {},
                         .lastUpdateTime = {},
                         .order = 1};
    for (int index = 0; index < kSetIcons; ++index)
        made.icons.push_back(
            {"icon_" + std::to_string(index), benchAddress(0, index).toStdString()});
    return {std::move(made)};
}

// Icon sets that are there from the start and never change.
class HeldIconSets final : public providers::StoreFeed<providers::IconSets> {
public:
    explicit HeldIconSets(providers::IconSets sets) : m_sets(std::move(sets)) {}

    [[nodiscard]] std::optional<providers::IconSets> current() const override { return m_sets; }
    [[nodiscard]] std::exception_ptr error() const override { return nullptr; }
    void subscribe(QObject*, std::function<void()>) override {}

private:
    providers::IconSets m_sets;
};

// The set's icons, held by the store and decoded as the bare grid draws them.
struct BenchIcons {
    BenchIcons()
    {
        for (int index = 0; index < kSetIcons; ++index) {
            auto bytes = std::make_shared<const QByteArray>(benchPng(index));
            store.remoteIcons().write(benchAddress(0, index), bytes);
            decoded.push_back(*store.rasterImage(bytes));
        }
    }
    widgets::IconStore store{widgets::IconStore::Options{}};
    std::vector<QImage> decoded;
};

BenchIcons& benchIcons()
{
    static BenchIcons icons;
    return icons;
}

ComponentPtr benchWindow(ComponentPtr home)
{
    return lumiq::gallery::inTheme(
        lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed),
        std::make_shared<widgets::IconStoreScope>(
            benchIcons().store,
            std::make_shared<ui::gallery::SceneAppWindow>(ui::gallery::SceneAppWindowOptions{
                .size = kPreviewBenchSize, .home = std::move(home)})));
}

// Runs the event loop and the frames until `done` holds.
void frameUntil(toolkit::HeadlessView& view, const std::function<bool()>& done)
{
    while (!done()) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        reactive::MicrotaskQueue::main().drain();
        view.advance(kPreviewBenchFrame);
        benchmark::DoNotOptimize(view.root().toImage());
    }
}

void rest(toolkit::HeadlessView& view)
{
    frameUntil(view, [&view] {
        return reactive::pendingWork() == 0 &&
               reactive::MicrotaskQueue::main().pendingCount() == 0 && view.isIdle();
    });
}

// Whether some icon grid below `element` has built tiles.
bool showsGridTiles(toolkit::Element& element)
{
    bool shown = false;
    element.visitChildren([&shown](toolkit::Element& child) {
        if (shown)
            return;
        if (dynamic_cast<const icon_views::SliverIconGrid*>(&child.component())) {
            int built = 0;
            std::function<void(toolkit::Element&)> count = [&](toolkit::Element& below) {
                ++built;
                below.visitChildren(count);
            };
            child.visitChildren(count);
            // More than the grid's own list and padding: rows of tiles.
            shown = built > 20;
            return;
        }
        shown = showsGridTiles(child);
    });
    return shown;
}

// The page a benchmark opens, noting where it was built.
class BenchHome final : public toolkit::StatelessComponent {
public:
    BenchHome(toolkit::Element** slot, ComponentPtr page) : m_slot(slot), m_page(std::move(page)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = dynamic_cast<toolkit::Element*>(&context);
        return m_page;
    }

private:
    toolkit::Element** m_slot;
    ComponentPtr m_page;
};

// Touch flings up the page from its top towards its bottom; every frame from the first touch
// until the page rests again is timed from the input to the finished image.
void flingDown(toolkit::HeadlessView& view, bench::Lap& slowest, bench::Lap& total, double& frames)
{
    using toolkit::PointerDeviceKind;
    const QPointF from(kPreviewBenchSize.width() / 2, kPreviewBenchSize.height() - 120);
    const auto frame = [&](const std::function<void()>& input) {
        const bench::Lap took = bench::timed([&] {
            input();
            view.advance(kPreviewBenchFrame);
            reactive::MicrotaskQueue::main().drain();
            benchmark::DoNotOptimize(view.root().toImage());
        });
        slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
        total = {total.wall + took.wall, total.cpu + took.cpu};
        ++frames;
    };
    for (int fling = 0; fling < kPreviewBenchFlings; ++fling) {
        view.pointerDown(from, PointerDeviceKind::Touch);
        for (int step = 1; step <= 5; ++step)
            frame([&] {
                view.pointerMove(from - QPointF(0, 80.0 * step), PointerDeviceKind::Touch);
            });
        frame([&] { view.pointerUp(from - QPointF(0, 400.0), PointerDeviceKind::Touch); });
        for (int guard = 0; !view.isIdle() && guard < 600; ++guard)
            frame([] {});
    }
}

void report(benchmark::State& state, const bench::Lap& slowest, const bench::Lap& total,
            double frames)
{
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["mean frame cpu ms"] = total.cpu / frames;
    state.counters["mean frame wall ms"] = total.wall / frames;
}

// The previewed set, held in memory.
struct PreviewWorld {
    HeldIconSets sets{benchSets()};
    reactive::Container container{{providers::iconSetsFeedProvider.overrideWithValue(&sets)}};
};

ComponentPtr previewPage(PreviewWorld& world)
{
    return std::make_shared<views::IconSetPreviewView>(world.container, kPreviewedSet);
}

// From the preview's first frame to the first frame that shows its grid.
void openThePreviewToItsGrid(benchmark::State& state)
{
    offscreenApplication();
    (void)benchIcons();
    for (auto _ : state) {
        state.PauseTiming();
        PreviewWorld world;
        toolkit::Element* home = nullptr;
        auto view = std::make_unique<toolkit::HeadlessView>(kPreviewBenchSize, kPreviewBenchDpr);
        state.ResumeTiming();
        view->setContent(benchWindow(std::make_shared<BenchHome>(&home, previewPage(world))));
        frameUntil(*view, [&] { return home && showsGridTiles(*home); });
        state.PauseTiming();
        rest(*view);
        view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(openThePreviewToItsGrid)->Unit(benchmark::kMillisecond);

// The previewed set flung from its top towards its bottom.
void flingThePreviewedSet(benchmark::State& state)
{
    offscreenApplication();
    (void)benchIcons();
    double frames = 0.0;
    bench::Lap slowest, total;
    for (auto _ : state) {
        state.PauseTiming();
        PreviewWorld world;
        toolkit::Element* home = nullptr;
        auto view = std::make_unique<toolkit::HeadlessView>(kPreviewBenchSize, kPreviewBenchDpr);
        view->setContent(benchWindow(std::make_shared<BenchHome>(&home, previewPage(world))));
        rest(*view);
        state.ResumeTiming();
        flingDown(*view, slowest, total, frames);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    report(state, slowest, total, frames);
}
BENCHMARK(flingThePreviewedSet)->Unit(benchmark::kMillisecond);

class DirectImagePainter final : public toolkit::CustomPainter {
public:
    explicit DirectImagePainter(QImage image) : m_image(std::move(image)) {}
    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        toolkit::DisplayList::DrawImage draw;
        draw.target = QRectF(QPointF(), size);
        draw.image = m_image;
        draw.sampling = toolkit::DisplayList::Sampling::Bilinear;
        canvas.drawImage(std::move(draw));
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter&) const override { return false; }

private:
    QImage m_image;
};

// The same decoded images in rows of the grid's cells in a bare scroll view: no tiles, labels or
// search.
ComponentPtr bareGrid()
{
    const icon_views::IconGridLayout layout =
        icon_views::IconGridLayout::across(kPreviewBenchSize.width(), 16);
    const int rows = (kSetIcons + layout.columns - 1) / layout.columns;
    toolkit::SliverChildBuilderDelegate delegate;
    delegate.childCount = rows;
    delegate.builder = [layout](toolkit::BuildContext&, int row) -> ComponentPtr {
        std::vector<ComponentPtr> cells;
        for (int column = 0; column < layout.columns; ++column) {
            const int index = row * layout.columns + column;
            if (index >= kSetIcons)
                break;
            cells.push_back(toolkit::ConstrainedBox::sized(
                layout.tileWidth, layout.cellHeight,
                std::make_shared<toolkit::Align>(toolkit::ConstrainedBox::sized(
                    40, 40,
                    std::make_shared<toolkit::CustomPaint>(std::make_shared<DirectImagePainter>(
                        benchIcons().decoded[std::size_t(index)]))))));
        }
        toolkit::FlexOptions line;
        line.spacing = icon_views::IconGridLayout::kSpacing;
        return toolkit::Flex::row(std::move(cells), line);
    };
    return std::make_shared<toolkit::CustomScrollView>(
        toolkit::ScrollViewOptions{},
        std::vector<ComponentPtr>{std::make_shared<toolkit::SliverFixedExtentList>(
            layout.cellHeight + icon_views::IconGridLayout::kSpacing, std::move(delegate))});
}

void flingABareGridOfTheSameImages(benchmark::State& state)
{
    offscreenApplication();
    (void)benchIcons();
    double frames = 0.0;
    bench::Lap slowest, total;
    for (auto _ : state) {
        state.PauseTiming();
        toolkit::Element* home = nullptr;
        auto view = std::make_unique<toolkit::HeadlessView>(kPreviewBenchSize, kPreviewBenchDpr);
        view->setContent(benchWindow(std::make_shared<BenchHome>(&home, bareGrid())));
        rest(*view);
        state.ResumeTiming();
        flingDown(*view, slowest, total, frames);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    report(state, slowest, total, frames);
}
BENCHMARK(flingABareGridOfTheSameImages)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
