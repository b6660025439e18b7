#pragma once

#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"

#include "app/gallery/scene_window.h"
#include "app/providers/icon_sets_provider.h"
#include "app/widgets/icons/fitted_image_painter.h"
#include "app/widgets/icons/icon_grid.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/microtask_queue.h"
#include "reactive/post.h"

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/rendering/render_sliver.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the benchmarks of the pages on the icon grid share: icons held in a store, a window of
// the gallery's theme, the frame loop, flings timed frame by frame, and the bare grid of the same
// images that a page's frames are held against.
namespace bench::icon_grid {

constexpr QSizeF kWindow(1280, 720);
constexpr double kDpr = 2.0;
constexpr auto kFrame = std::chrono::milliseconds(16);
// The side the grid's tiles draw their icons at.
constexpr double kIconSide = 40;

inline QString iconAddress(int set, int index)
{
    return QString("https://icons.example.com/%1/%2.png").arg(set).arg(index);
}

inline QByteArray iconPng(int index)
{
    QImage image(QSize(96, 96), QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(index * 7 % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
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

// The first set's icons, held by the store, and each as the tiles draw it: decoded, then scaled
// to the device pixels of its square.
struct HeldIcons {
    explicit HeldIcons(int count)
    {
        for (int index = 0; index < count; ++index) {
            auto bytes = std::make_shared<const QByteArray>(iconPng(index));
            store.remoteIcons().write(iconAddress(0, index), bytes);
            const QImage image = *store.rasterImage(bytes);
            drawn.push_back(store.scaledIcons().scaled(
                image, QSize(int(kIconSide * kDpr), int(kIconSide * kDpr))));
        }
    }
    widgets::IconStore store{widgets::IconStore::Options{}};
    std::vector<QImage> drawn;
};

// The held icons of the program, made on the first call: the count must not change.
inline HeldIcons& heldIcons(int count)
{
    static HeldIcons icons(count);
    return icons;
}

inline toolkit::ComponentPtr window(HeldIcons& icons, toolkit::ComponentPtr home)
{
    return lumiq::gallery::inTheme(
        lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed),
        std::make_shared<widgets::IconStoreScope>(
            icons.store,
            std::make_shared<ui::gallery::SceneAppWindow>(
                ui::gallery::SceneAppWindowOptions{.size = kWindow, .home = std::move(home)})));
}

// Runs the event loop and the frames until `done` holds: what a page reads off the interface
// thread comes back through the loop.
inline void frameUntil(toolkit::HeadlessView& view, const std::function<bool()>& done)
{
    while (!done()) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        reactive::MicrotaskQueue::main().drain();
        view.advance(kFrame);
        benchmark::DoNotOptimize(view.root().toImage());
    }
}

inline void rest(toolkit::HeadlessView& view)
{
    frameUntil(view, [&view] {
        return reactive::pendingWork() == 0 &&
               reactive::MicrotaskQueue::main().pendingCount() == 0 && view.isIdle();
    });
}

// The first icon grid below `element`, if any.
inline toolkit::Element* gridBelow(toolkit::Element& element)
{
    toolkit::Element* found = nullptr;
    element.visitChildren([&found](toolkit::Element& child) {
        if (found)
            return;
        if (dynamic_cast<const views::profiles::SliverIconGrid*>(&child.component()))
            found = &child;
        else
            found = gridBelow(child);
    });
    return found;
}

// Whether some icon grid below `element` has built tiles.
inline bool showsGridTiles(toolkit::Element& element)
{
    toolkit::Element* grid = gridBelow(element);
    if (!grid)
        return false;
    int built = 0;
    std::function<void(toolkit::Element&)> count = [&](toolkit::Element& below) {
        ++built;
        below.visitChildren(count);
    };
    grid->visitChildren(count);
    // More than the grid's own list and padding: rows of tiles.
    return built > 20;
}

// The page a benchmark opens, noting where it was built.
class BenchHome final : public toolkit::StatelessComponent {
public:
    BenchHome(toolkit::Element** slot, toolkit::ComponentPtr page)
        : m_slot(slot), m_page(std::move(page))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = dynamic_cast<toolkit::Element*>(&context);
        return m_page;
    }

private:
    toolkit::Element** m_slot;
    toolkit::ComponentPtr m_page;
};

struct FlingLaps {
    Lap slowest;
    Lap total;
    double frames = 0.0;
};

// Touch flings up the page from its top towards its bottom; every frame from the first touch
// until the page rests again is timed from the input to the finished image.
inline void flingDown(toolkit::HeadlessView& view, int flings, FlingLaps& laps)
{
    using toolkit::PointerDeviceKind;
    const QPointF from(kWindow.width() / 2, kWindow.height() - 120);
    const auto frame = [&](const std::function<void()>& input) {
        const Lap took = timed([&] {
            input();
            view.advance(kFrame);
            reactive::MicrotaskQueue::main().drain();
            benchmark::DoNotOptimize(view.root().toImage());
        });
        laps.slowest = {std::max(laps.slowest.wall, took.wall),
                        std::max(laps.slowest.cpu, took.cpu)};
        laps.total = {laps.total.wall + took.wall, laps.total.cpu + took.cpu};
        ++laps.frames;
    };
    for (int fling = 0; fling < flings; ++fling) {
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

inline void report(benchmark::State& state, const FlingLaps& laps)
{
    state.counters["frames"] = laps.frames / double(state.iterations());
    state.counters["slowest frame cpu ms"] = laps.slowest.cpu;
    state.counters["slowest frame wall ms"] = laps.slowest.wall;
    state.counters["mean frame cpu ms"] = laps.total.cpu / laps.frames;
    state.counters["mean frame wall ms"] = laps.total.wall / laps.frames;
}

// From the page's first frame to the first frame that shows its grid. A repetition's world (the
// page's state) is made untimed, and so is the rest after.
template <typename World>
void timeOpeningToTheGrid(benchmark::State& state, HeldIcons& icons,
                          const std::function<toolkit::ComponentPtr(World&)>& page)
{
    offscreenApplication();
    for (auto _ : state) {
        state.PauseTiming();
        World world;
        toolkit::Element* home = nullptr;
        auto view = std::make_unique<toolkit::HeadlessView>(kWindow, kDpr);
        state.ResumeTiming();
        view->setContent(window(icons, std::make_shared<BenchHome>(&home, page(world))));
        frameUntil(*view, [&] { return home && showsGridTiles(*home); });
        state.PauseTiming();
        rest(*view);
        view.reset();
        state.ResumeTiming();
    }
}

// The page, opened and at rest untimed, flung `flings` times.
template <typename World>
void timeFlings(benchmark::State& state, HeldIcons& icons, int flings,
                const std::function<toolkit::ComponentPtr(World&)>& page)
{
    offscreenApplication();
    FlingLaps laps;
    for (auto _ : state) {
        state.PauseTiming();
        World world;
        toolkit::Element* home = nullptr;
        auto view = std::make_unique<toolkit::HeadlessView>(kWindow, kDpr);
        view->setContent(window(icons, std::make_shared<BenchHome>(&home, page(world))));
        rest(*view);
        state.ResumeTiming();
        flingDown(*view, flings, laps);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    report(state, laps);
}

// Where a page lays out its icon grid: across `width` from `left` of the page, below `above` of
// the page's own scrolled content.
struct GridPlace {
    double left = 0;
    double width = 0;
    double above = 0;
};

// The place of the page's grid, read off the page opened and at rest; none when it shows no grid.
template <typename World>
std::optional<GridPlace> gridPlaceOf(HeldIcons& icons,
                                     const std::function<toolkit::ComponentPtr(World&)>& page)
{
    offscreenApplication();
    World world;
    toolkit::Element* home = nullptr;
    toolkit::HeadlessView view(kWindow, kDpr);
    view.setContent(window(icons, std::make_shared<BenchHome>(&home, page(world))));
    rest(view);
    toolkit::Element* grid = home ? gridBelow(*home) : nullptr;
    const auto* sliver =
        grid ? dynamic_cast<const toolkit::RenderSliver*>(grid->findRenderObject()) : nullptr;
    if (!sliver)
        return std::nullopt;
    return GridPlace{sliver->transformTo(home->findRenderObject()).map(QPointF()).x(),
                     sliver->constraints().crossAxisExtent,
                     sliver->constraints().precedingScrollExtent};
}

// What a bare grid's icons stand on: nothing, or the least a page's tile must paint with them,
// a plain rounded square of a tile's colour and radius and the label below it as text.
enum class BareCells { ImageAlone, OnPlainTilesWithLabels };

// An icon of the bare grid on a plain tile, its label below.
inline toolkit::ComponentPtr onPlainTile(toolkit::BuildContext& context, double width, int index,
                                         toolkit::ComponentPtr icon)
{
    using views::profiles::IconGridLayout;
    constexpr double kTileRadius = 16;
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    toolkit::TextStyle label = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    label.color = toolkit::Color(scheme.onSurfaceVariant);
    toolkit::TextOptions oneLine;
    oneLine.align = toolkit::TextAlign::Center;
    oneLine.maxLines = 1;
    oneLine.softWrap = false;
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    column.spacing = IconGridLayout::kLabelGap;
    return toolkit::Flex::column(
        {toolkit::ConstrainedBox::sized(
             IconGridLayout::kTileSquare, IconGridLayout::kTileSquare,
             std::make_shared<toolkit::DecoratedBox>(
                 toolkit::ShapeDecoration{
                     toolkit::Color(scheme.surfaceContainer),
                     {},
                     std::make_shared<toolkit::RoundedCornerBorder<toolkit::CornerStyle::Circular>>(
                         toolkit::BorderRadius::circular(kTileRadius)),
                     {}},
                 std::make_shared<toolkit::Align>(std::move(icon)))),
         toolkit::ConstrainedBox::sized(
             width, std::nullopt,
             std::make_shared<toolkit::Text>(QString("icon_%1").arg(index), label, oneLine))},
        column);
}

// The held icons as the tiles draw them, where the page's tiles draw them: rows of the grid's
// cells across the page's grid, each icon centred at the top of its cell as in its tile's
// square, in a bare scroll view. No surfaces or search, and no tiles or labels but the plain ones
// `cells` may ask for.
inline toolkit::ComponentPtr bareGrid(HeldIcons& icons, GridPlace place,
                                      BareCells cells = BareCells::ImageAlone)
{
    using views::profiles::IconGridLayout;
    return std::make_shared<toolkit::LayoutBuilder>([&icons, place,
                                                     cells](toolkit::BuildContext& context,
                                                            const toolkit::BoxConstraints& page) {
        const IconGridLayout layout = IconGridLayout::across(
            place.width, lumiq::Measure::of(context).lineHeight(lumiq::AppTextStyle::Footnote));
        const int count = int(icons.drawn.size());
        toolkit::SliverChildBuilderDelegate delegate;
        delegate.childCount = (count + layout.columns - 1) / layout.columns;
        delegate.builder = [&icons, layout, count, cells](toolkit::BuildContext& inner,
                                                          int row) -> toolkit::ComponentPtr {
            std::vector<toolkit::ComponentPtr> shown;
            for (int column = 0; column < layout.columns; ++column) {
                const int index = row * layout.columns + column;
                if (index >= count)
                    break;
                toolkit::ComponentPtr icon = toolkit::ConstrainedBox::sized(
                    kIconSide, kIconSide,
                    std::make_shared<toolkit::CustomPaint>(
                        std::make_shared<widgets::FittedImagePainter>(
                            icons.drawn[std::size_t(index)])));
                toolkit::ComponentPtr cell =
                    cells == BareCells::OnPlainTilesWithLabels
                        ? onPlainTile(inner, layout.tileWidth, index, std::move(icon))
                        : std::make_shared<toolkit::Padding>(
                              toolkit::EdgeInsets{0, (IconGridLayout::kTileSquare - kIconSide) / 2,
                                                  0, 0},
                              std::move(icon));
                shown.push_back(toolkit::ConstrainedBox::sized(
                    layout.tileWidth, layout.cellHeight,
                    std::make_shared<toolkit::Align>(std::move(cell),
                                                     toolkit::Alignment::topCenter)));
            }
            toolkit::FlexOptions line;
            line.spacing = IconGridLayout::kSpacing;
            line.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            return toolkit::Flex::row(std::move(shown), line);
        };
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{place.left, 0, page.maxWidth - place.left - place.width, 0},
            std::make_shared<toolkit::CustomScrollView>(
                toolkit::ScrollViewOptions{},
                std::vector<toolkit::ComponentPtr>{
                    std::make_shared<toolkit::SliverToBoxAdapter>(
                        toolkit::ConstrainedBox::sized(std::nullopt, place.above)),
                    std::make_shared<toolkit::SliverPadding>(
                        toolkit::EdgeInsets::symmetric(IconGridLayout::kSideInset, 0),
                        std::make_shared<toolkit::SliverFixedExtentList>(
                            layout.cellHeight + IconGridLayout::kSpacing, std::move(delegate)))}));
    });
}

// The bare grid has no state of its own.
struct NoWorld {};

} // namespace bench::icon_grid
