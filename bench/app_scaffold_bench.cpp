/*
 * Measures what it costs to draw a page while its search opens and closes. A Scaffold over a long
 * list is mounted in an offscreen view, and a global key leads from the component tree to the live
 * ScaffoldState, through which the search is driven directly. Frames of the running morph go into
 * one tally and whole compositions of the closed page into another, and the counters set the first
 * against the second. The tree has to be pumped before the state can be fetched.
 */
#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"

#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaffold/scaffold_glyphs.h"

#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

namespace {

using toolkit::ComponentPtr;

// At dpr 2 this is a surface of 2000 by 1600 pixels. The size also goes to ViewScope, so the view
// and the components inside it agree on it.
constexpr QSizeF kScaffoldViewSize(1000, 800);
constexpr double kScaffoldDpr = 2.0;
constexpr int kScaffoldRows = 100;

// A hundred rows of two texts under the frame's bar.
class HundredRows final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The bar's height becomes the top padding, so the first row starts below the bar; with no
        // such scope above, the list starts at 0.
        const double top = lumiq::FloatingBarScope::maybeHeightOf(context).value_or(0.0);
        std::vector<ComponentPtr> rows;
        toolkit::FlexOptions row;
        row.mainAxisAlignment = toolkit::MainAxisAlignment::SpaceBetween;
        // Each row is fixed at 28 high, so the hundred take 2800, three and a half times the
        // view's height.
        for (int i = 0; i < kScaffoldRows; ++i)
            rows.push_back(toolkit::ConstrainedBox::sized(
                std::nullopt, 28,
                toolkit::Flex::row({std::make_shared<toolkit::Text>(QString("Rule %1").arg(i)),
                                    std::make_shared<toolkit::Text>("DIRECT")},
                                   row)));
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{20, top, 20, 0},
                                                  toolkit::Flex::column(std::move(rows), column));
    }
};

lumiq::IconButtonData benchAction(const QString& tooltip)
{
    return {
        .glyph = ui::sortGlyph(), .onPressed = lumiq::sharedCallback([] {}), .tooltip = tooltip};
}

// The search of a wide page of 100 rows opened and closed again, every frame drawn at dpr 2: the
// slowest and the mean frame of the morph, against the same page with the search closed,
// composed whole.
void searchMorphOverHundredRows(benchmark::State& state)
{
    offscreenApplication();
    toolkit::HeadlessView view(kScaffoldViewSize, kScaffoldDpr);
    toolkit::GlobalKey frameKey;
    const ComponentPtr page = std::make_shared<ui::Scaffold>(
        ui::ScaffoldOptions{.body = std::make_shared<HundredRows>(),
                            .title = "Rules",
                            .actions = {benchAction("Add"), benchAction("Group")},
                            .searchState = std::make_shared<ui::AppBarSearchState>(
                                ui::AppBarSearchState{[](const QString&) {}})},
        frameKey.key());
    toolkit::NavigatorOptions options;
    // The builder hands back the one page made above, so the key stays with the same component
    // however often the route builds.
    options.initialRouteObject =
        std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
    view.setContent(std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4)}),
        std::make_shared<lumiq::ViewScope>(kScaffoldViewSize, false, QSizeF(),
                                           std::make_shared<toolkit::Navigator>(options))));
    view.pump();
    // Gives whatever starts with the first frame a second of the view's time to finish before
    // anything is measured.
    view.advance(std::chrono::milliseconds(1000));
    // The state exists only once the scaffold is mounted, so this has to follow the pump.
    auto& frame = *frameKey.currentState<ui::ScaffoldState>();
    // The open field's caret blinks for as long as it is open, so the frames are counted
    // while the morph runs.
    const auto drawMorph = [&](bench::DrawnFrames& frames) {
        // Drawing before asking means at least one frame is counted, and the frame on which the
        // motion ends is counted too.
        do
            frames.add(bench::drawFrame(view));
        while (frame.searchMotion().isAnimating());
    };
    const auto openAndClose = [&](bench::DrawnFrames& frames) {
        frame.handleToSearch();
        // The text is set before the first frame is drawn, so the opening frames already include
        // it.
        frame.searchController().setText("dns");
        drawMorph(frames);
        frame.handleExitAppBarLayer();
        drawMorph(frames);
    };
    // One full round goes into a tally that is never reported, which keeps first-use costs out of
    // the figures.
    bench::DrawnFrames warmUp;
    openAndClose(warmUp);
    bench::DrawnFrames closed;
    // The round above ended by leaving the search, so these thirty compositions show the closed
    // page.
    for (int i = 0; i < 30; ++i)
        closed.add(bench::composeWholeMs(view));
    bench::DrawnFrames morph;
    for (auto _ : state)
        openAndClose(morph);
    state.counters["slowest frame ms"] = morph.slowestMs;
    state.counters["mean frame ms"] = morph.totalMs / morph.count;
    state.counters["closed frame ms"] = closed.totalMs / closed.count;
    // With a slowest morph frame of 12 ms and a closed mean of 8 ms this reads 1.5.
    state.counters["slowest / closed"] = morph.slowestMs / (closed.totalMs / closed.count);
    state.counters["mean / closed"] =
        (morph.totalMs / morph.count) / (closed.totalMs / closed.count);
    // Frames per round of one opening and one closing: 400 frames over 10 iterations give 40.
    state.counters["frames"] = double(morph.count) / double(state.iterations());
}
BENCHMARK(searchMorphOverHundredRows)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
