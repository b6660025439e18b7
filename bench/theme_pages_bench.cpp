#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"

#include "app/gallery/scene_window.h"
#include "app/views/theme/font_family/font_family_view.h"
#include "app/views/theme/theme_view.h"
#include "app/widgets/fonts/font_preview_label.h"

#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <QFontDatabase>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kThemeBenchSize(1280, 720);
constexpr double kThemeBenchDpr = 2.0;
constexpr auto kThemeBenchFrame = milliseconds(16);
constexpr int kThemeBenchFlings = 8;
constexpr int kFontBenchFamilies = 2'000;

// The installed families first, so that the labels revealed first load real fonts, then
// made-up names up to the count.
const fonts::FontFamilies& benchFamilies()
{
    static const fonts::FontFamilies families = [] {
        fonts::FontFamilies names = fonts::cleanFontFamilies(fonts::readSystemFontFamilies());
        for (int i = 0; names.size() < std::size_t(kFontBenchFamilies); ++i)
            names.push_back("Bench Family " + std::to_string(i));
        return fonts::cleanFontFamilies(names);
    }();
    return families;
}

// One application window in the gallery's light theme and English words.
ComponentPtr benchWindow(ComponentPtr home)
{
    return lumiq::gallery::inTheme(
        lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed),
        std::make_shared<ui::gallery::SceneAppWindow>(
            ui::gallery::SceneAppWindowOptions{.size = kThemeBenchSize, .home = std::move(home)}));
}

void rest(toolkit::HeadlessView& view)
{
    reactive::MicrotaskQueue::main().drain();
    while (!view.isIdle()) {
        view.advance(kThemeBenchFrame);
        reactive::MicrotaskQueue::main().drain();
    }
}

// Touch flings up the page, one after another, from its top towards its bottom; every frame from
// the first touch until the page rests again is timed from the input to the finished image.
// Reports the slowest and the mean frame.
void timeFlingsDown(benchmark::State& state, const std::function<ComponentPtr()>& page)
{
    using toolkit::PointerDeviceKind;
    double frames = 0.0;
    bench::Lap slowest, total;
    const QPointF from(kThemeBenchSize.width() / 2, kThemeBenchSize.height() - 120);
    for (auto _ : state) {
        state.PauseTiming();
        toolkit::HeadlessView view(kThemeBenchSize, kThemeBenchDpr);
        view.setContent(benchWindow(page()));
        rest(view);
        state.ResumeTiming();
        const auto frame = [&](const std::function<void()>& input) {
            const bench::Lap took = bench::timed([&] {
                input();
                view.advance(kThemeBenchFrame);
                reactive::MicrotaskQueue::main().drain();
                benchmark::DoNotOptimize(view.root().toImage());
            });
            slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
            total = {total.wall + took.wall, total.cpu + took.cpu};
            ++frames;
        };
        for (int fling = 0; fling < kThemeBenchFlings; ++fling) {
            view.pointerDown(from, PointerDeviceKind::Touch);
            for (int step = 1; step <= 5; ++step)
                frame([&] {
                    view.pointerMove(from - QPointF(0, 80.0 * step), PointerDeviceKind::Touch);
                });
            frame([&] { view.pointerUp(from - QPointF(0, 400.0), PointerDeviceKind::Touch); });
            for (int guard = 0; !view.isIdle() && guard < 600; ++guard)
                frame([] {});
        }
        state.PauseTiming();
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest(view);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["mean frame cpu ms"] = total.cpu / frames;
    state.counters["mean frame wall ms"] = total.wall / frames;
}

// The theme page flung from its top to its bottom.
void flingTheThemePage(benchmark::State& state)
{
    offscreenApplication();
    reactive::Container container;
    timeFlingsDown(state,
                   [&container] { return std::make_shared<views::theme::ThemeView>(container); });
}
BENCHMARK(flingTheThemePage)->Unit(benchmark::kMillisecond);

// The font family page of 2,000 families flung while its labels are revealed one per still
// frame; every run starts with none revealed.
void flingTheFontFamilyPage(benchmark::State& state)
{
    offscreenApplication();
    reactive::Container container;
    std::unique_ptr<widgets::FontPreviewQueue> queue;
    timeFlingsDown(state, [&container, &queue] {
        queue = std::make_unique<widgets::FontPreviewQueue>();
        return std::make_shared<views::theme::FontFamilyView>(
            container,
            views::theme::FontFamilySources{
                .queue = queue.get(),
                .reader = []() -> QCoro::Task<fonts::FontFamilies> { co_return benchFamilies(); }});
    });
}
BENCHMARK(flingTheFontFamilyPage)->Unit(benchmark::kMillisecond);

// The same flings over a bare kit list of the same names in the interface font.
void flingABareListOfTheSameNames(benchmark::State& state)
{
    offscreenApplication();
    timeFlingsDown(state, [] {
        const fonts::FontFamilies& names = benchFamilies();
        const int count = int(names.size());
        lumiq::LumiqListItems items;
        items.itemCount = count;
        items.itemBuilder = [&names, count](toolkit::BuildContext&, int index) -> ComponentPtr {
            return std::make_shared<lumiq::ItemPositionProvider>(
                lumiq::itemPositionForIndex(index, count),
                std::make_shared<lumiq::DecorationListItem>(std::make_shared<toolkit::Text>(
                    QString::fromStdString(names[std::size_t(index)]))));
        };
        return std::make_shared<toolkit::CustomScrollView>(
            toolkit::ScrollViewOptions{},
            std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)});
    });
}
BENCHMARK(flingABareListOfTheSameNames)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
