/*
 * Measures the cost of the kit scrollbar by flinging the same 10,000 row list with and without it.
 * BarredRows builds the list in a headless view, and one scroll controller links the list, the
 * optional bar and the fling driver. The benchmark argument picks the variant, so the two runs
 * differ in nothing but the bar.
 */
#include "bench/offscreen_application.h"
#include "bench/striped_text_row.h"
#include "bench/timed_fling.h"
#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kBarViewSize(800, 600);
constexpr double kBarDpr = 2.0;
constexpr int kBarRows = 10'000;
constexpr double kBarRowHeight = 32.0;
constexpr auto kBarFrame = milliseconds(16);

// 10,000 fixed-height text rows under a desktop kit theme, with or without the kit scrollbar
// around them.
struct BarredRows {
    QGuiApplication& application = offscreenApplication();
    // Declared before the view, so it is destroyed after it: the list and the bar inside the view
    // are given its address.
    ScrollController controller;
    HeadlessView view{kBarViewSize, kBarDpr};

    explicit BarredRows(bool withBar)
    {
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        ComponentPtr list = std::make_shared<ListView>(
            options,
            SliverChildBuilderDelegate{[](BuildContext&, int index) -> ComponentPtr {
                                           return stripedTextRow(
                                               {kBarRowHeight, 14, EdgeInsets::symmetric(16, 7)},
                                               index, QString("Connection %1").arg(index + 1));
                                       },
                                       kBarRows,
                                       {}},
            kBarRowHeight);
        if (withBar) {
            lumiq::ScrollbarOptions bar;
            bar.controller = &controller;
            bar.ownBar = true;
            // The bar wraps the list and takes its place as the content, so the theme below
            // encloses both variants alike.
            list = std::make_shared<lumiq::Scrollbar>(std::move(bar), std::move(list));
        }
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::ThemeData::create(
                {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
                 .platform = lumiq::TargetPlatform::Windows}),
            std::move(list)));
        // The first pump happens here, before the benchmark loop starts, so building the page is
        // left out of the timings.
        view.pump();
    }
};

// Arg 0: the bare list, Arg 1: with the kit scrollbar.
void flingTenThousandRows(benchmark::State& state)
{
    BarredRows rows(state.range(0) != 0);
    bench::timeTouchFlings(state, rows.view, rows.controller, QPointF(400, 500), kBarFrame);
}
BENCHMARK(flingTenThousandRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
