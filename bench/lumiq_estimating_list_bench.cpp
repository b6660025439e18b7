#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/replayed_frames.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/sliver_list/list_controller.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kKitListViewSize(800, 600);
constexpr double kKitListDpr = 2.0;
constexpr auto kKitListFrame = milliseconds(16);

// A kit row of one of three heights: a title alone, with a subtitle, or with a subtitle of two
// lines; grouped by fives.
ComponentPtr variedKitRow(int index)
{
    lumiq::DecorationListItemOptions options;
    if (index % 3 == 1)
        options.subtitle = std::make_shared<Text>(QString("Relay · %1 ms").arg(index % 97));
    if (index % 3 == 2)
        options.subtitle = std::make_shared<Text>(
            QString("Relay · %1 ms\nGroup %2 · selected by hand").arg(index % 97).arg(index % 12));
    return std::make_shared<lumiq::ItemPositionProvider>(
        lumiq::itemPositionForIndex(index % 5, 5),
        std::make_shared<lumiq::DecorationListItem>(
            std::make_shared<Text>(
                QString("Node %1 · proxy group %2").arg(index + 1).arg(index % 12)),
            options));
}

// A kit list of `count` rows of varied heights, estimated at 64 until laid out.
struct KitRows {
    QGuiApplication& application = offscreenApplication();
    ScrollController controller;
    lumiq::ListController list;
    HeadlessView view{kKitListViewSize, kKitListDpr};

    explicit KitRows(int count)
    {
        lumiq::LumiqListItems items;
        items.itemCount = count;
        items.itemBuilder = [](BuildContext&, int index) { return variedKitRow(index); };
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::ThemeData::create(
                {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
                 .platform = lumiq::TargetPlatform::Windows}),
            std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<CustomScrollView>(
                options, std::vector<ComponentPtr>{
                             std::make_shared<lumiq::SliverLumiqList>(std::move(items), &list)}))));
        view.pump();
    }

    void rest()
    {
        while (!view.isIdle())
            view.advance(kKitListFrame);
    }
};

// A touch drags 240 px up in five frames and lets go; the fling runs to its rest; then a jump
// to row 5,000 and the frames until the list rests there. Each frame is timed from the input to
// the finished image, and the same layers composed again unchanged: the cost of replaying the
// visible rows' display lists alone.
void flingAndJumpOverKitRows(benchmark::State& state)
{
    KitRows rows(10'000);
    HeadlessView& view = rows.view;
    bench::ReplayedFrames frame(view, kKitListFrame);
    for (auto _ : state) {
        state.PauseTiming();
        rows.controller.jumpTo(0.0);
        rows.rest();
        state.ResumeTiming();
        const QPointF from(400, 500);
        view.pointerDown(from, PointerDeviceKind::Touch);
        for (int step = 1; step <= 5; ++step)
            frame([&] {
                view.pointerMove(from - QPointF(0, 48.0 * step), PointerDeviceKind::Touch);
            });
        frame([&] { view.pointerUp(from - QPointF(0, 240.0), PointerDeviceKind::Touch); });
        while (!view.isIdle())
            frame([] {});
        frame([&] { rows.list.jumpToIndex(5'000, rows.controller); });
        while (!view.isIdle())
            frame([] {});
    }
    frame.report(state);
}
BENCHMARK(flingAndJumpOverKitRows)->Unit(benchmark::kMillisecond);

// A jump from the top to the row at nine tenths of the list, with the layouts that bring it to
// the centre: the estimates stand in for the rows on the way, so the cost grows with the
// logarithm of the count, not with the count.
void jumpNineTenthsDown(benchmark::State& state)
{
    const int count = int(state.range(0));
    KitRows rows(count);
    for (auto _ : state) {
        state.PauseTiming();
        rows.controller.jumpTo(0.0);
        rows.rest();
        state.ResumeTiming();
        rows.list.jumpToIndex(std::size_t(count / 10 * 9), rows.controller);
        rows.view.pump();
        rows.view.pump();
    }
}
BENCHMARK(jumpNineTenthsDown)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
