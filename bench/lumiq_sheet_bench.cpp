#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/replayed_frames.h"
#include "bench/striped_text_row.h"
#include "bench/touch_fling.h"
#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/snap_sheet.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kViewSize(400, 800);
constexpr double kDpr = 2.0;
constexpr int kRows = 1'000;
constexpr double kRowHeight = 44.0;
constexpr auto kFrame = milliseconds(16);

ComponentPtr sheetRow(int index)
{
    return stripedTextRow({kRowHeight, 15, EdgeInsets::symmetric(16, 12)}, index,
                          QString("Proxy node %1 · group %2").arg(index + 1).arg(index % 12));
}

// A page with a bottom sheet open over it, the sheet holding 1,000 rows on its scroll controller.
struct SheetView {
    QGuiApplication& application = offscreenApplication();
    HeadlessView view{kViewSize, kDpr};
    GlobalKey navigator;
    std::shared_ptr<lumiq::SnapSheetRoute> route;

    SheetView()
    {
        NavigatorOptions options;
        options.initialRouteObject = std::make_shared<PageRoute>(
            [](BuildContext&) { return DecoratedBox::colored(Color(0xFFF4F4F8), nullptr); });
        view.setContent(std::make_shared<Navigator>(options, navigator.key()));
        view.pump();
        route = std::make_shared<lumiq::SnapSheetRoute>(
            [](BuildContext&, ScrollController& scroll) -> ComponentPtr {
                ScrollViewOptions list;
                list.scrollable.controller = &scroll;
                return std::make_shared<ListView>(
                    list,
                    SliverChildBuilderDelegate{
                        [](BuildContext&, int index) -> ComponentPtr { return sheetRow(index); },
                        kRows,
                        {}},
                    kRowHeight);
            },
            Color(0x66000000), "Close");
        (void)navigator.currentState<NavigatorState>()->push(route);
        view.advance(milliseconds(1000));
    }
};

// A touch that drags the sheet 160 px up in four frames and flings it to its last detent, then
// the settle; then the same down to the first detent. Each frame is timed from the input to the
// finished image; after it the same layers are composed again, unchanged: what drawing that
// frame's snapshots alone costs.
void dragAndFlingSheet(benchmark::State& state)
{
    SheetView sheet;
    HeadlessView& view = sheet.view;
    bench::ReplayedFrames frame(view, kFrame);
    const auto swipe = [&](QPointF from, double dy) { touchFling(view, from, dy, frame); };
    for (auto _ : state) {
        swipe(QPointF(200, 600), -160);
        swipe(QPointF(200, 300), 160);
    }
    state.counters["rest px"] = sheet.route->model()->currentExtent();
    frame.report(state);
}
BENCHMARK(dragAndFlingSheet)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
