/*
 * Measures what a keyed list costs while its rows come and go, both as whole frames and as the
 * bare comparison of keys. KeyedRows owns the view, the scroll controller and the row vector; a
 * change edits that vector, hands the list a fresh copy through show(), and is then drawn by the
 * view's next advance. The two key benchmarks build the same KeyLists data, so their times can be
 * set side by side. Fixed random seeds repeat the same draws on each run of a build.
 */
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/striped_text_row.h"
#include "lumiq_ui/lists/keyed_animated_list.h"
#include "lumiq_ui/lists/keyed_row_sync.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/scroll_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <unordered_set>

namespace {

using namespace toolkit;
using std::chrono::milliseconds;

constexpr QSizeF kKeyedViewSize(800, 600);
constexpr double kKeyedDpr = 2.0;
constexpr int kKeyedRows = 2'000;
constexpr double kKeyedRowHeight = 32.0;
constexpr auto kKeyedFrame = milliseconds(16);
// 50 changes a second: one every 20 ms.
constexpr int kKeyedChangeEveryMs = 20;
// At 16 ms a frame this is 1.92 s of list time for one benchmark iteration.
constexpr int kKeyedFramesPerRun = 120;

struct Connection {
    long long id;
};

using Connections = std::shared_ptr<const std::vector<Connection>>;

// 2,000 connection rows of a keyed list under a desktop kit theme, scrolled into the middle.
struct KeyedRows {
    // Stays the first member: members are initialised in the order they are declared, so the
    // application exists before the controller and the view are constructed.
    QGuiApplication& application = offscreenApplication();
    ScrollController controller;
    HeadlessView view{kKeyedViewSize, kKeyedDpr};
    std::vector<Connection> rows;
    // The first rows take ids 0 to 1,999, so counting on from 2,000 never gives a new row the key
    // of an earlier one.
    long long nextId = kKeyedRows;
    std::mt19937 random{7};
    std::shared_ptr<const lumiq::ThemeData> theme = lumiq::ThemeData::create(
        {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
         .platform = lumiq::TargetPlatform::Windows});

    KeyedRows()
    {
        for (long long i = 0; i < kKeyedRows; ++i)
            rows.push_back({i});
        show();
        view.pump();
        // The list has been shown and pumped once by now. The target is 2,000 * 32 / 2 = 32,000
        // px, which by the estimated height puts row 1,000 at the top.
        controller.jumpTo(kKeyedRows * kKeyedRowHeight / 2);
        view.advance(kKeyedFrame);
    }

    // Gives the list its own immutable copy of the rows, so that change() can edit the vector
    // afterwards without altering what the list was last shown.
    void show()
    {
        lumiq::KeyedAnimatedListOptions options;
        options.controller = &controller;
        options.estimatedExtent = kKeyedRowHeight;
        view.setContent(std::make_shared<lumiq::Theme>(
            theme, std::make_shared<lumiq::KeyedAnimatedList<Connection>>(
                       std::make_shared<const std::vector<Connection>>(rows),
                       [](const Connection& row) { return Key::value(row.id); },
                       [](BuildContext&, const Connection& row) -> ComponentPtr {
                           // The number and the label come from the id and not from the position,
                           // so a row keeps its look when rows above it come or go.
                           return stripedTextRow(
                               {kKeyedRowHeight, 14, EdgeInsets::symmetric(16, 7)}, int(row.id),
                               QString("Connection %1").arg(row.id + 1));
                       },
                       options)));
    }

    // A connection closes and another opens, both near the rows on screen, as a live list
    // changes where the user looks.
    void change()
    {
        // This is the row at the top edge: offset 32,000 gives 1,000, and the draws then fall on
        // 995 to 1,025, while the view is about 19 rows high.
        const int middle = int(controller.offset() / kKeyedRowHeight);
        std::uniform_int_distribution<int> near(std::max(0, middle - 5),
                                                std::min(int(rows.size()) - 1, middle + 25));
        // Two separate draws, so the new row usually lands elsewhere. After the erase one row
        // fewer is left, and the highest possible draw then equals the size, which is still a
        // valid place to insert.
        rows.erase(rows.begin() + near(random));
        rows.insert(rows.begin() + near(random), Connection{nextId++});
        show();
    }
};

using bench::Lap;
using bench::timed;

// Two seconds of a list that scrolls 2 px a frame, each frame timed from its input to the
// finished image; with Arg 1 the list also gets 50 changes a second (Arg 0: no changes, the
// same scroll).
void scrollKeyedRowsWhileTheyChange(benchmark::State& state)
{
    KeyedRows rows;
    const bool changes = state.range(0) != 0;
    double frames = 0.0;
    Lap slowest, total;
    double overBudget = 0.0;
    int sinceChange = 0;
    for (auto _ : state) {
        for (int i = 0; i < kKeyedFramesPerRun; ++i) {
            const Lap took = timed([&] {
                // Carries the remainder over: the sum runs 16, 32 (change, 12 left), 28 (8 left),
                // 24 (4 left), 20 (0 left), so five frames of 80 ms bring four changes. As a frame
                // is shorter than the interval, one change per frame is enough to keep up.
                sinceChange += int(kKeyedFrame.count());
                if (changes && sinceChange >= kKeyedChangeEveryMs) {
                    sinceChange -= kKeyedChangeEveryMs;
                    rows.change();
                }
                // Sixty frames forward and sixty back, so the jumps of one iteration cancel out
                // and the list stays far from its ends.
                const double direction = (i / 60) % 2 == 0 ? 1.0 : -1.0;
                rows.controller.jumpTo(rows.controller.offset() + 2.0 * direction);
                rows.view.advance(kKeyedFrame);
                benchmark::DoNotOptimize(rows.view.root().toImage());
            });
            // Wall and CPU maxima are kept apart and may come from different frames.
            slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
            total = {total.wall + took.wall, total.cpu + took.cpu};
            overBudget += took.cpu > 8.0 ? 1.0 : 0.0;
            ++frames;
        }
    }
    state.counters["frames over 8 ms cpu %"] = 100.0 * overBudget / frames;
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["mean frame cpu ms"] = total.cpu / frames;
    state.counters["mean frame wall ms"] = total.wall / frames;
}
BENCHMARK(scrollKeyedRowsWhileTheyChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 2,000 shown keys against the next ones, 25 gone and 25 new scattered through them.
struct KeyLists {
    std::vector<Key> shown;
    std::vector<Key> next;

    KeyLists()
    {
        std::mt19937 random(11);
        for (long long i = 0; i < kKeyedRows; ++i)
            shown.push_back(Key::value(i));
        next = shown;
        // Each round takes one key out and puts one in, so the length is 2,000 again after it.
        // Keys from 100,000 up cannot equal a shown one.
        for (int i = 0; i < 25; ++i) {
            std::uniform_int_distribution<std::size_t> at(0, next.size() - 1);
            next.erase(next.begin() + std::ptrdiff_t(at(random)));
            next.insert(next.begin() + std::ptrdiff_t(at(random)), Key::value(100'000 + i));
        }
    }
};

// The keyed list's whole sync: the difference and the merged row order.
void syncTwoThousandKeys(benchmark::State& state)
{
    const KeyLists keys;
    for (auto _ : state)
        benchmark::DoNotOptimize(lumiq::syncKeyedRows(keys.shown, keys.next));
}
BENCHMARK(syncTwoThousandKeys)->Unit(benchmark::kMicrosecond);

// The bare difference of the same keys through two hash sets, for scale.
void hashSetDifferenceOfTwoThousandKeys(benchmark::State& state)
{
    const KeyLists keys;
    for (auto _ : state) {
        // Both sets are built inside the timed loop, as their construction is part of the price of
        // this way of comparing.
        std::unordered_set<Key, KeyHash> shown(keys.shown.begin(), keys.shown.end());
        std::unordered_set<Key, KeyHash> next(keys.next.begin(), keys.next.end());
        int inserted = 0;
        int removed = 0;
        for (const Key& key : keys.next)
            inserted += shown.contains(key) ? 0 : 1;
        for (const Key& key : keys.shown)
            removed += next.contains(key) ? 0 : 1;
        benchmark::DoNotOptimize(inserted + removed);
    }
}
BENCHMARK(hashSetDifferenceOfTwoThousandKeys)->Unit(benchmark::kMicrosecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
