/*
 * Measures how the selection sheet behaves with 5,000 values: opening far down the list, flinging,
 * and searching. SelectionPage holds the sheet for three of the benchmarks, while the other two
 * are baselines, a bare kit list and the search filter without drawing. Labels and subtitles come
 * from the same two functions throughout, so the baselines work on the same text as the sheet.
 * Frames are stepped by hand in kSelectionFrame units, and where a benchmark draws its own frames
 * it calls toImage() so that painting counts too.
 */
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/timed_fling.h"

#include "app/common/filter_by_search.h"
#include "app/features/form/selection_sheet.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kSelectionViewSize(800, 720);
constexpr double kSelectionDpr = 2.0;
constexpr auto kSelectionFrame = milliseconds(16);
// Should stay a multiple of kSelectionSections, because selectionSections() divides without a
// remainder. With 5,002 values the sheet would still hold 5,000 while the bare list and the filter
// took 5,002.
constexpr int kSelectionValues = 5'000;
constexpr int kSelectionSections = 4;
// Falls in the last section: 4,000 = 3 * 1,250 + 250, so it is the value at offset 250 of "Region
// 4", which gives the sheet a long way to jump.
constexpr int kSelectionCurrent = 4'000;

// The remainder keeps the second part repeating, so a search on it finds many rows: index 4,000
// gives "Node 4000 · relay 4", since 4,000 = 108 * 37 + 4.
QString selectionLabel(int index)
{
    return QString("Node %1 · relay %2").arg(index).arg(index % 37);
}

// Index 4,000 gives "Group 4 · 23 ms". The two remainders have different periods, 12 and 97, so
// neighbouring rows differ in both parts.
QString selectionSubtitle(int index)
{
    return QString("Group %1 · %2 ms").arg(index % 12).arg(index % 97);
}

// 5,000 values in four titled sections, each with a subtitle.
std::vector<features::form::SelectionSection<int>> selectionSections()
{
    std::vector<features::form::SelectionSection<int>> sections;
    const int perSection = kSelectionValues / kSelectionSections;
    for (int s = 0; s < kSelectionSections; ++s) {
        std::vector<int> values;
        for (int i = 0; i < perSection; ++i)
            values.push_back(s * perSection + i);
        // The section receives a function from value to subtitle and not 5,000 finished strings,
        // so subtitle text is made when the sheet asks for it. The vector is declared anew on each
        // pass, so moving it out leaves nothing stale behind.
        sections.emplace_back(QString("Region %1").arg(s + 1), std::move(values),
                              [](toolkit::BuildContext&, const int& value) {
                                  return std::optional<QString>(selectionSubtitle(value));
                              });
    }
    return sections;
}

ComponentPtr selectionTheme(ComponentPtr content)
{
    // Both the sheet and the bare list are wrapped here, so they are laid out under one colour
    // scheme, platform and view size. The size given to ViewScope has to match the size of the
    // view itself.
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
             .platform = lumiq::TargetPlatform::Windows}),
        std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
            kSelectionViewSize, false, QSizeF(), std::move(content))));
}

// The sheet as a page, with the value at 4,000 current.
struct SelectionPage : bench::PageStage {
    SelectionPage() : PageStage(kSelectionViewSize, kSelectionDpr, kSelectionFrame)
    {
        // Choosing a value does nothing, so a touch that ends up selecting a row leaves the data
        // unchanged. The constructor only shows the sheet; a benchmark then pumps the first frame
        // itself or calls rest() before it starts timing.
        show(std::make_shared<features::form::SelectionSheet<int>>(
                 features::form::SelectionSheetOptions<int>{
                     .title = "Proxy",
                     .sections = selectionSections(),
                     .labelOf = [](const int& value) { return selectionLabel(value); },
                     .currentValueOf = [] { return std::optional<int>(kSelectionCurrent); },
                     .onSelect = [](const int&) {}}),
             selectionTheme);
    }
};

// Opening the sheet: the first frame (building, laying out and drawing the page), then the
// frames of the jump to the current value, until the list rests with it in the middle.
void openWithTheCurrentValueFarDown(benchmark::State& state)
{
    double firstFrame = 0, jump = 0;
    for (auto _ : state) {
        // Making the page, with its 5,000 values, is kept out of the benchmark's own time; the two
        // timed parts below are added up separately.
        state.PauseTiming();
        auto page = std::make_unique<SelectionPage>();
        state.ResumeTiming();
        firstFrame += bench::timed([&] {
                          page->view.pump();
                          benchmark::DoNotOptimize(page->view.root().toImage());
                      }).wall;
        jump += bench::timed([&] {
                    // Steps one 16 ms frame at a time and draws each, as a screen would. If the
                    // view is already idle after the first frame, the loop body doesn't run and
                    // the jump adds next to nothing.
                    while (!page->view.isIdle()) {
                        page->view.advance(kSelectionFrame);
                        benchmark::DoNotOptimize(page->view.root().toImage());
                    }
                }).wall;
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped; left to the end of the loop body, the
        // teardown would run after ResumeTiming() and be counted.
        page.reset();
        state.ResumeTiming();
    }
    // The sums cover the whole run, so they are divided into a mean per opening: 250 over 10
    // iterations reports 25.
    state.counters["first frame ms"] = firstFrame / double(state.iterations());
    state.counters["jump ms"] = jump / double(state.iterations());
}
BENCHMARK(openWithTheCurrentValueFarDown)->Unit(benchmark::kMillisecond);

// A touch fling over the open sheet, every frame drawn whole.
void flingOverTheSelectionSheet(benchmark::State& state)
{
    SelectionPage page;
    page.rest();
    // Start point and frame length are the same as in flingOverABareKitList, so the difference
    // between the two results is the cost of the sheet.
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kSelectionFrame);
}
BENCHMARK(flingOverTheSelectionSheet)->Unit(benchmark::kMillisecond);

// The same fling over a bare kit list of the same rows, without the frame, sections and the
// sheet's bookkeeping.
void flingOverABareKitList(benchmark::State& state)
{
    offscreenApplication();
    toolkit::HeadlessView view(kSelectionViewSize, kSelectionDpr);
    toolkit::ScrollController controller;
    lumiq::LumiqListItems items;
    items.itemCount = kSelectionValues;
    items.itemBuilder = [](toolkit::BuildContext&, int index) -> ComponentPtr {
        lumiq::DecorationListItemOptions options;
        options.subtitle = std::make_shared<toolkit::Text>(selectionSubtitle(index));
        // The position is worked out over the 5,000 rows as one list, where the sheet splits them
        // into four sections.
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kSelectionValues),
            std::make_shared<lumiq::DecorationListItem>(
                std::make_shared<toolkit::Text>(selectionLabel(index)), options));
    };
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    view.setContent(selectionTheme(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    // Builds the first frame before the flings, so its cost stays out of their time.
    view.pump();
    bench::timeTouchFlings(state, view, controller, QPointF(400, 500), kSelectionFrame);
}
BENCHMARK(flingOverABareKitList)->Unit(benchmark::kMillisecond);

// One keystroke of the search: the sheet filters its 5,000 values and draws the next frame.
// Typing alternates between two terms so that every keystroke changes the result.
void searchKeystroke(benchmark::State& state)
{
    SelectionPage page;
    page.rest();
    // Read after rest(), once the page has been built, since the handler comes from the search
    // state of the built frame.
    const auto onSearch = page.frame().searchState->onSearch;
    bool odd = false;
    for (auto _ : state) {
        // The flag flips before it is tested, so the first pass searches "relay 3", the second
        // "group 7", and so on. One term is worded like the labels and the other like the
        // subtitles.
        onSearch((odd = !odd) ? QString("relay 3") : QString("group 7"));
        page.view.advance(kSelectionFrame);
        benchmark::DoNotOptimize(page.view.root().toImage());
    }
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);

// The common search over the same values' labels and subtitles, with nothing drawn.
void filterBySearchOverTheSameValues(benchmark::State& state)
{
    std::vector<int> values;
    for (int i = 0; i < kSelectionValues; ++i)
        values.push_back(i);
    bool odd = false;
    for (auto _ : state) {
        // The query is made inside the loop, so preparing the term is part of the measured cost,
        // as are the string conversions in the callback below.
        const common::SearchQuery query((odd = !odd) ? "relay 3" : "group 7");
        benchmark::DoNotOptimize(common::filterBySearch(values, query, [](int value) {
            return std::vector<std::optional<std::string>>{selectionLabel(value).toStdString(),
                                                           selectionSubtitle(value).toStdString()};
        }));
    }
}
BENCHMARK(filterBySearchOverTheSameValues)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
