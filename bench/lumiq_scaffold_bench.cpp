/*
 * Measures what a scrolling frame costs when a 10,000 row list sits in a kit scaffold, once under
 * an app bar and once without one. ScaffoldView builds the page in a headless view and gives it a
 * second of view time before the first touch. flingList then drives it with touches and times the
 * frames. Both benchmarks take that path and differ in one flag, so the gap between their counters
 * is the price of the bar and its header.
 */
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/striped_text_row.h"
#include "bench/touch_fling.h"
#include "lumiq_ui/app/app.h"
#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/scaffold.h"
#include "lumiq_ui/chrome/scaffold_bar.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/lumiq_list.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kViewSize(400, 800);
constexpr double kDpr = 2.0;
constexpr int kRows = 10'000;
// The list is told this extent and the rows are built to it, so the two must stay equal: 10,000
// rows make 440,000 px of content, of which an 800 px view shows about 18 rows.
constexpr double kRowHeight = 44.0;
constexpr auto kFrame = milliseconds(16);

// The 10,000 rows, padded below the bar by the extent the scaffold publishes (none without one).
class ScaffoldRows final : public StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override
    {
        // With no bar nothing is published and the padding falls back to 0, so the first row
        // starts at the top edge. The padding is given to the list and not to a box around it,
        // which lets rows scroll up under the bar.
        const double top = lumiq::FloatingBarScope::maybeHeightOf(context).value_or(0.0);
        return std::make_shared<lumiq::LumiqListView>(
            lumiq::LumiqListItems{
                .itemCount = kRows,
                .itemBuilder = [](BuildContext&, int index) -> ComponentPtr {
                    return stripedTextRow(
                        {kRowHeight, 15, EdgeInsets::symmetric(16, 12)}, index,
                        QString("Proxy node %1 · group %2").arg(index + 1).arg(index % 12));
                },
                .itemExtent = kRowHeight},
            ScrollViewOptions{}, EdgeInsets{0, top, 0, 0});
    }
};

std::shared_ptr<const lumiq::ScaffoldBar> proxiesBar()
{
    return std::make_shared<lumiq::ScaffoldBar>(
        lumiq::ScaffoldBarOptions{.builder = [](BuildContext&) -> ComponentPtr {
            return std::make_shared<lumiq::AppBar>(
                lumiq::AppBarOptions{.title = std::make_shared<Text>(QStringLiteral("Proxies"))});
        }});
}

// A kit application whose home page is the list in a scaffold, with or without the bar and its
// floating header.
struct ScaffoldView {
    QGuiApplication& application = offscreenApplication();
    HeadlessView view{kViewSize, kDpr};

    explicit ScaffoldView(bool withBar)
    {
        auto page = std::make_shared<lumiq::LumiqScaffold>(lumiq::ScaffoldOptions{
            .appBar = withBar ? proxiesBar() : nullptr, .body = std::make_shared<ScaffoldRows>()});
        view.setContent(std::make_shared<lumiq::ViewScope>(
            kViewSize, true, QSizeF(),
            std::make_shared<lumiq::LumiqApp>(
                lumiq::LumiqAppOptions{.home = page,
                                       .theme = lumiq::ThemeData::create(),
                                       .minTextScale = 0.8,
                                       .maxTextScale = 1.4})));
        view.advance(milliseconds(1000));
    }
};

using bench::Lap;
using bench::timed;

// A touch that drags the list 240 px up in four frames and lets go at speed, then the frames
// of the fling until the list rests; twice, up and back down. Each frame is timed from the input
// to the finished image.
void flingList(benchmark::State& state, bool withBar)
{
    ScaffoldView scaffold(withBar);
    HeadlessView& view = scaffold.view;
    double frames = 0.0;
    Lap slowest, total;
    const auto frame = [&](const std::function<void()>& input) {
        const Lap took = timed([&] {
            input();
            view.advance(kFrame);
            benchmark::DoNotOptimize(view.root().toImage());
        });
        // The two maxima are kept apart and may come from different frames: a lap of 9 ms wall and
        // 3 ms cpu followed by one of 5 ms wall and 4 ms cpu leaves 9 and 4.
        slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
        total = {total.wall + took.wall, total.cpu + took.cpu};
        ++frames;
    };
    const auto fling = [&](QPointF from, double dy) { touchFling(view, from, dy, frame); };
    for (auto _ : state) {
        const QImage before = view.root().toImage();
        fling(QPointF(200, 600), -240);
        // A fling that moved nothing would time idle frames and look fast, so an unchanged picture
        // ends the run with an error and no counters. The two images compared are drawn outside
        // frame, so the laps leave them out, though the benchmark's own iteration time includes
        // them.
        if (view.root().toImage() == before) {
            state.SkipWithError("the fling left the list where it was");
            return;
        }
        fling(QPointF(200, 200), 240);
    }
    // The library divides this by the iterations, so 300 frames in 3 iterations are reported as
    // 100; the means below divide by all the frames instead.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["slowest wall ms"] = slowest.wall;
    state.counters["slowest cpu ms"] = slowest.cpu;
    state.counters["mean wall ms"] = total.wall / frames;
    state.counters["mean cpu ms"] = total.cpu / frames;
}

void flingUnderBarAndHeader(benchmark::State& state)
{
    flingList(state, true);
}
BENCHMARK(flingUnderBarAndHeader)->Unit(benchmark::kMillisecond);

void flingWithoutBar(benchmark::State& state)
{
    flingList(state, false);
}
BENCHMARK(flingWithoutBar)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
