/*
 * Puts lists, single-child scroll views and page views into headless views, feeds them touch,
 * wheel, key and controller input, and compares offsets, notifications, live row states and
 * laid-out boxes with values worked out by hand. Time moves only as far as a test advances it, so
 * a drag's speed and an animation's progress follow from the numbers in the test. The scene
 * structs bundle a view with the controllers and logs its content points at. Those are borrowed,
 * not owned, by the content, so they are declared ahead of the view and are destroyed after it.
 */
#include "toolkit/animation/curves.h"
#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/physics/friction_simulation.h"
#include "toolkit/rendering/render_viewport.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/keep_alive.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/page_view.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_behavior.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/tab_controller.h"

#include "tests/support/toolkit/input_scene.h"
#include "tests/toolkit/widgets/probes.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <set>

namespace toolkit {
namespace {

using namespace std::chrono_literals;

// A row of a fixed height that counts its states: each new state takes the next serial.
struct RowLog {
    // Incremented before use, so the first state gets 1. Comparing serials tells a state that
    // survived from one that was dropped and made again for the same row.
    int nextSerial = 0;
    std::map<int, int> alive; // index -> serial of its live state
};

// The state reads index, height and log through its component, so a rebuilt row hands its live
// state the new values.
class CountedRow final : public StatefulComponent {
public:
    CountedRow(int index, double height, RowLog& log, Key key = {})
        : StatefulComponent(std::move(key)), m_index(index), m_height(height), m_log(&log)
    {}
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    int m_index;
    double m_height;
    // Borrowed. Disposing of a state still writes here, so the log has to outlive the view that
    // holds the row.
    RowLog* m_log;
};

class CountedRowState final : public StateOf<CountedRow> {
public:
    ComponentPtr build(BuildContext&) override
    {
        return ConstrainedBox::sized(std::nullopt, component().m_height,
                                     testing::filled(Color(0xFF3060A0)));
    }

protected:
    void initState() override
    {
        // Entries go by m_index, which the keyed tests set to the row's id, not to its place in
        // the list. A row that moves therefore keeps its entry.
        component().m_log->alive[component().m_index] = ++component().m_log->nextSerial;
    }
    // Erases by index without looking at the serial, so what remains in the map is the set of rows
    // whose states are live.
    void dispose() override { component().m_log->alive.erase(component().m_index); }
};

std::unique_ptr<State> CountedRow::createState() const
{
    return std::make_unique<CountedRowState>();
}

// The fixed seed repeats the same heights from run to run. The values themselves may differ
// between standard libraries, so the tests derive what they expect from the returned vector
// instead of writing row numbers down.
std::vector<double> seededHeights(int count)
{
    std::mt19937 random(36);
    // Both bounds are included. With at least 24 px a row, 10'000 rows are at least 240,000 px
    // long, which leaves room for the jump to 60,000.
    std::uniform_int_distribution<int> height(24, 80);
    std::vector<double> heights(std::size_t(count), 0.0);
    for (double& value : heights)
        value = height(random);
    return heights;
}

// The indices of rows that reach into [from, to) when stacked from 0.
std::vector<int> rowsWithin(const std::vector<double>& heights, double from, double to)
{
    std::vector<int> rows;
    double top = 0.0;
    // Stops at the first row that starts at or after `to`, and the strict comparison below leaves
    // out a row that ends exactly at `from`. With rows of 48, the range 48 to 96 gives row 1
    // alone.
    for (std::size_t i = 0; i < heights.size() && top < to; ++i) {
        if (top + heights[i] > from)
            rows.push_back(int(i));
        top += heights[i];
    }
    return rows;
}

// A map iterates in ascending key order, so the result can be compared directly with the ascending
// list from rowsWithin.
std::vector<int> keysOf(const std::map<int, int>& map)
{
    std::vector<int> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

// Depth-first search that tests the node itself before its children, so of two nested matches the
// outer one is returned. Gives null when nothing matches.
template <typename T>
T* findNode(RenderObject& root)
{
    if (auto* found = dynamic_cast<T*>(&root))
        return found;
    T* result = nullptr;
    root.visitChildren([&result](RenderObject& child) {
        // The visitor cannot end the walk early, so later siblings are still visited; the check
        // keeps them from replacing the first match.
        if (!result)
            result = findNode<T>(child);
    });
    return result;
}

// Pumps once before returning, so callers can look up render objects and read controller positions
// straight away.
std::unique_ptr<HeadlessView> tallViewOf(ComponentPtr content, QSizeF size = {400, 600})
{
    auto view = std::make_unique<HeadlessView>(size);
    view->setContent(std::move(content));
    view->pump();
    return view;
}

// Dereferences the search result unchecked, so the view must hold a viewport. With nested lists
// this is the outer one.
RenderViewport& viewportOf(HeadlessView& view)
{
    return *findNode<RenderViewport>(view.root().renderView());
}

// The heights and the log are captured by reference and must outlive the list; the set of kept
// rows is copied. The last member stays empty, where keyedList supplies a lookup from key to
// index.
SliverChildBuilderDelegate rows(const std::vector<double>& heights, RowLog& log,
                                std::set<int> keptAlive = {})
{
    return {[&heights, &log, keptAlive](BuildContext&, int index) -> ComponentPtr {
                ComponentPtr row =
                    std::make_shared<CountedRow>(index, heights[std::size_t(index)], log);
                if (keptAlive.contains(index))
                    row = std::make_shared<KeepAlive>(KeepAliveWhenAway::Yes, std::move(row));
                return row;
            },
            int(heights.size()),
            {}};
}

// Row 3 asks to be kept alive and row 4 does not. Scrolling far away and back must leave row 3
// with its old serial and give row 4 a new one.
TEST(LazyList, BuildsOnlyTheVisibleRowsAndTheCacheAreaAndKeepsAliveOnlyWhoAsks)
{
    const std::vector<double> heights = seededHeights(10'000);
    RowLog log;
    ScrollController controller;
    ScrollViewOptions options;
    options.scrollable.controller = &controller;
    auto view = tallViewOf(std::make_shared<ListView>(options, rows(heights, log, {3})));
    // At offset 0 there is nothing above to cache, so the built range is the 600 px viewport plus
    // 250 px below it.
    EXPECT_EQ(keysOf(log.alive), rowsWithin(heights, 0.0, 600.0 + 250.0));

    // Rows are at most 80 px high, so row 4 starts no later than 320 and both rows are certain to
    // be live here.
    const int kept = log.alive.at(3);
    const int dropped = log.alive.at(4);
    // Elements dropped in a frame's layout are disposed of in the next frame.
    controller.jumpTo(100 * 600.0);
    view->pump();
    view->pump();
    // The cache now reaches both ways, 250 px above 60,000 and 250 px below 60,600. The extra one
    // is row 3, which ends by 320 at the latest and so lies far outside this range.
    EXPECT_EQ(keysOf(log.alive).size(), rowsWithin(heights, 60'000 - 250.0, 60'850.0).size() + 1);
    controller.jumpTo(0.0);
    view->pump();
    view->pump();
    EXPECT_EQ(log.alive.at(3), kept);
    EXPECT_NE(log.alive.at(4), dropped);
    // No extra row this time, since the kept row 3 lies inside the range itself.
    EXPECT_EQ(keysOf(log.alive), rowsWithin(heights, 0.0, 850.0));
}

// Starts in the middle of the list, where a cache area on either side would show up as extra rows.
// Only those reaching into 1000 to 1600 may be live.
TEST(LazyList, ZeroCacheExtentBuildsOnlyVisibleRows)
{
    const std::vector<double> heights = seededHeights(10'000);
    RowLog log;
    ScrollController controller(1000.0);
    ScrollViewOptions options;
    options.scrollable.controller = &controller;
    options.cacheExtent = 0.0;
    auto view = tallViewOf(std::make_shared<ListView>(options, rows(heights, log)));
    view->pump();
    EXPECT_EQ(keysOf(log.alive), rowsWithin(heights, 1000.0, 1600.0));
}

// A list of rows keyed by their ids, in `order`: a row found under its key at a new index keeps
// its element there.
std::shared_ptr<ListView> keyedList(const std::vector<int>& order,
                                    std::function<ComponentPtr(int id)> row,
                                    std::optional<double> itemExtent = std::nullopt)
{
    // The count is taken when the list is made, while both lambdas read `order` whenever they are
    // called. A test that edits the vector must therefore set a new list before it pumps, and the
    // vector must outlive the list.
    SliverChildBuilderDelegate delegate{[&order, row = std::move(row)](BuildContext&, int index) {
                                            return row(order[std::size_t(index)]);
                                        },
                                        int(order.size()),
                                        [&order](const Key& key) -> std::optional<int> {
                                            // A linear search through the current order. An empty
                                            // result reports that the key is no longer in the
                                            // list, which is how a removed row is recognised.
                                            for (std::size_t i = 0; i < order.size(); ++i) {
                                                if (Key::value(order[i]) == key)
                                                    return int(i);
                                            }
                                            return std::nullopt;
                                        }};
    return std::make_shared<ListView>(ScrollViewOptions{}, std::move(delegate), itemExtent);
}

// The rows built are those reaching into the first 850 px, which at 48 px each are indices 0 to
// 17. Moving row 5 to the top reorders that group without bringing another row in or pushing one
// out.
TEST(LazyList, KeyedRowsFoundAtTheirNewIndexKeepTheirStates)
{
    const std::vector<double> heights(100, 48.0);
    std::vector<int> order(100);
    std::iota(order.begin(), order.end(), 0);
    RowLog log;
    // Each call makes new components with the same keys for the same ids, so matching by key is
    // what can carry the states over.
    const auto list = [&] {
        return keyedList(order, [&](int id) -> ComponentPtr {
            return std::make_shared<CountedRow>(id, heights[std::size_t(id)], log, Key::value(id));
        });
    };
    auto view = tallViewOf(list());
    const std::map<int, int> before = log.alive;
    const int serials = log.nextSerial;

    // Row 5 moves to the top; the rows shown are the same ones, in another order.
    order.erase(order.begin() + 5);
    order.insert(order.begin(), 5);
    view->setContent(list());
    view->pump();
    view->pump();
    // The equal map shows that the same ids hold the same serials. The unchanged counter below
    // also rules out a state that was created and dropped again in between.
    EXPECT_EQ(log.alive, before);
    EXPECT_EQ(log.nextSerial, serials);
}

// After the removal, index 1 belongs to row 2, whose element already lives at index 2. The element
// of row 1 must give way to it instead of being updated into row 2 or left behind.
TEST(LazyList, ARowMovingOntoTheIndexOfARowWhoseKeyWentTakesItsPlace)
{
    const std::vector<double> heights(100, 48.0);
    std::vector<int> order(100);
    std::iota(order.begin(), order.end(), 0);
    RowLog log;
    const auto list = [&] {
        return keyedList(order, [&](int id) -> ComponentPtr {
            return std::make_shared<CountedRow>(id, heights[std::size_t(id)], log, Key::value(id));
        });
    };
    auto view = tallViewOf(list());
    const std::map<int, int> before = log.alive;

    // Row 1 goes: row 2 moves onto its index, row 1 stays there unfound and must leave.
    order.erase(order.begin() + 1);
    view->setContent(list());
    view->pump();
    view->pump();
    EXPECT_FALSE(log.alive.contains(1));
    for (const auto& [id, serial] : before) {
        // Rows that are no longer live are skipped here, so the loop alone would pass if row 2 had
        // vanished. The check after it covers that.
        if (id != 1 && log.alive.contains(id)) {
            EXPECT_EQ(log.alive.at(id), serial) << "row " << id << " kept its state";
        }
    }
    EXPECT_TRUE(log.alive.contains(2));
}

// The generation is part of both name and key, so a0 and b0 do not match although they share index
// 0. Each old row has to be disposed of and a new one initialised.
TEST(LazyList, RowsRebuiltUnderNewKeysGetNewStatesAndBoxes)
{
    std::vector<std::string> log;
    const auto list = [&log](const std::string& generation) {
        // The generation is captured by copy because the builder runs later, during layout, when
        // the temporary string passed to `list` is gone. The log is captured by reference and
        // outlives the view.
        SliverChildBuilderDelegate delegate{
            [&log, generation](BuildContext&, int index) -> ComponentPtr {
                const std::string name = generation + std::to_string(index);
                return std::make_shared<testing::LifeProbe>(name, log, Key::value(name));
            },
            3,
            {}};
        return std::make_shared<ListView>(ScrollViewOptions{}, std::move(delegate));
    };
    auto view = tallViewOf(list("a"));
    // Drops the entries of the first build, so what is found below comes from the change of
    // generation.
    log.clear();
    view->setContent(list("b"));
    view->pump();
    for (const char* row : {"0", "1", "2"}) {
        EXPECT_NE(std::find(log.begin(), log.end(), std::string("dispose a") + row), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), std::string("init b") + row), log.end());
    }
    // The new rows' boxes are the ones laid out, one under the other.
    std::vector<double> tops;
    // The viewport's children are slivers and theirs are the row boxes. What is gathered is the
    // height of each box: three entries of 10 mean that no old box remained among the new ones.
    viewportOf(*view).visitChildren([&tops](RenderObject& sliver) {
        sliver.visitChildren([&tops](RenderObject& row) {
            tops.push_back(static_cast<RenderBox&>(row).size().height());
        });
    });
    EXPECT_EQ(tops, (std::vector<double>{10, 10, 10}));
}

} // namespace
} // namespace toolkit

namespace toolkit {
namespace {

// Records the scroll notifications that reach it, by kind and depth.
struct NotificationLog {
    std::vector<std::string> events;
    // Counted apart from the events, so an overscroll does not appear in the expected sequences of
    // start, update and end.
    int overscrolls = 0;
    // Starts far below the offsets used here, so the first notification replaces it. While nothing
    // has been heard it also fails a test for being above zero.
    double largestPixels = -1e9;
};

// Wraps the child in a listener that writes to a borrowed log. The handler records first and
// returns `stop` afterwards, so a listener that stops notifications still has them in its own log.
ComponentPtr listening(NotificationLog& log, ComponentPtr child, bool stop = false)
{
    return std::make_shared<NotificationListener<ScrollNotification>>(
        [&log, stop](ScrollNotification& n) {
            const std::string depth = "@" + std::to_string(n.depth());
            // Taken before the kind is examined, so overscrolls count too and a brief overshoot is
            // remembered after the position has come back.
            log.largestPixels = std::max(log.largestPixels, n.metrics().pixels);
            if (dynamic_cast<ScrollStartNotification*>(&n))
                log.events.push_back("start" + depth);
            else if (dynamic_cast<ScrollUpdateNotification*>(&n)) {
                // Runs of updates at one depth collapse into a single entry. Start, ten updates
                // and end become start@0, update@0, end@0, so the expected sequence does not
                // depend on the number of moves or frames.
                if (log.events.empty() || log.events.back() != "update" + depth)
                    log.events.push_back("update" + depth);
            } else if (dynamic_cast<OverscrollNotification*>(&n))
                ++log.overscrolls;
            else if (dynamic_cast<ScrollEndNotification*>(&n))
                log.events.push_back("end" + depth);
            return stop;
        },
        std::move(child));
}

SliverChildBuilderDelegate plainRows(int count, double height)
{
    return {[height](BuildContext&, int) -> ComponentPtr {
                return ConstrainedBox::sized(std::nullopt, height, testing::filled());
            },
            count,
            {}};
}

// Drags the pointer up by `distance` over `duration` in 10 ms steps, then lets go.
void dragUp(HeadlessView& view, QPointF from, double distance, std::chrono::milliseconds duration)
{
    // Whole steps only: 200 px over 100 ms is ten moves of 20 px, or 2000 px/s. A duration under
    // 10 ms gives no moves, just a press and a release.
    const int steps = int(duration / 10ms);
    view.pointerDown(from, PointerDeviceKind::Touch);
    for (int i = 1; i <= steps; ++i) {
        // The clock moves before each position so that successive samples have different times. No
        // time passes between the last move and the release, which leaves the drag its speed and
        // lets a fling follow.
        view.advance(10ms);
        view.pointerMove(from - QPointF(0, distance * i / steps), PointerDeviceKind::Touch);
    }
    view.pointerUp(from - QPointF(0, distance), PointerDeviceKind::Touch);
}

// The list under test sits inside a listener and a ScrollConfiguration for the chosen platform.
// The listener surrounds the list directly, so its notifications arrive at depth 0.
struct FlingScene {
    ScrollController controller;
    NotificationLog log;
    std::unique_ptr<HeadlessView> view;

    // With null physics the platform decides: in these tests Linux clamps at the ends and iOS lets
    // the content travel past them.
    FlingScene(int rows, TargetPlatform platform, double start,
               ScrollPhysics::Ptr physics = nullptr)
        : controller(start)
    {
        auto behavior = std::make_shared<ScrollBehavior>();
        behavior->platform = platform;
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        options.scrollable.physics = std::move(physics);
        view = tallViewOf(std::make_shared<ScrollConfiguration>(
            behavior, listening(log, std::make_shared<ListView>(options, plainRows(rows, 48.0)))));
    }
    // Needs the position that the list attaches when it is built, which the constructor has
    // already done.
    [[nodiscard]] double pixels() const { return controller.position().pixels(); }
};

TEST(Fling, RestsWhereTheFrictionSimulationSays)
{
    FlingScene scene(1000, TargetPlatform::Linux, 0.0);
    dragUp(*scene.view, {200, 500}, 200.0, 100ms);
    // Read right after the release, while the position is still running its ballistic activity.
    // Once the fling has come to rest there is no such activity left to take the speed from.
    const auto* fling =
        dynamic_cast<const BallisticScrollActivity*>(scene.controller.position().activity());
    ASSERT_TRUE(fling);
    EXPECT_GT(fling->velocity(), 1000.0);
    // Starts the simulation from the place and speed the fling has at this moment. Advancing the
    // view first would make the two start from different points.
    const double expected =
        FrictionSimulation(defaults::kFlingFriction, scene.pixels(), fling->velocity()).finalX();
    scene.view->advance(5000ms);
    EXPECT_NEAR(scene.pixels(), expected, 0.5);
    EXPECT_TRUE(scene.view->isIdle());
}

// The list is 30 × 48 = 1440 px long, so it ends at offset 840. Starting at 600, a 200 px drag
// reaches 800 at most, which leaves the end to be hit by the fling rather than by the finger.
TEST(Fling, ClampingStopsExactlyAtTheEndWithOneOverscroll)
{
    FlingScene scene(30, TargetPlatform::Linux, 600.0);
    const double end = 30 * 48.0 - 600.0;
    dragUp(*scene.view, {200, 500}, 200.0, 100ms);
    scene.view->advance(5000ms);
    EXPECT_EQ(scene.pixels(), end);
    EXPECT_EQ(scene.log.overscrolls, 1);
    // No notification, not even the overscroll, may report a place beyond the end.
    EXPECT_EQ(scene.log.largestPixels, end);
    EXPECT_TRUE(scene.view->isIdle());
}

// The same distances as with clamping, but here the position itself passes the end and springs
// back. That is why the largest offset heard exceeds 840 while no overscroll is reported.
TEST(Fling, BouncingOvershootsAndComesBack)
{
    FlingScene scene(30, TargetPlatform::IOS, 600.0);
    const double end = 30 * 48.0 - 600.0;
    dragUp(*scene.view, {200, 500}, 200.0, 100ms);
    scene.view->advance(5000ms);
    EXPECT_GT(scene.log.largestPixels, end + 1.0);
    EXPECT_NEAR(scene.pixels(), end, 0.01);
    EXPECT_EQ(scene.log.overscrolls, 0);
    EXPECT_TRUE(scene.view->isIdle());
}

// Five rows make 240 px in a 600 px view, so there is nothing to scroll. Taking the drag shows in
// the notifications heard, and moving shows in the largest offset. Clamping can take the drag
// without moving; bouncing gives way and returns to 0.
TEST(Physics, AlwaysScrollableTakesADragWhenTheContentFits)
{
    struct Case {
        const char* name;
        TargetPlatform platform;
        ScrollPhysics::Ptr physics;
        bool heard;
        bool moved;
    };
    const auto always = std::make_shared<AlwaysScrollableScrollPhysics>();
    const Case cases[] = {
        {"clamping alone", TargetPlatform::Linux, nullptr, false, false},
        {"clamping, always", TargetPlatform::Linux, always, true, false},
        {"bouncing alone", TargetPlatform::IOS, nullptr, false, false},
        {"bouncing, always", TargetPlatform::IOS, always, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlingScene scene(5, c.platform, 0.0, c.physics);
        // Begins at y 200, which is still over the rows, since they end at 240.
        dragUp(*scene.view, {200, 200}, 100.0, 100ms);
        scene.view->advance(3000ms);
        EXPECT_EQ(!scene.log.events.empty(), c.heard);
        EXPECT_EQ(scene.log.largestPixels > 0.0, c.moved);
        EXPECT_EQ(scene.pixels(), 0.0);
        EXPECT_TRUE(scene.view->isIdle());
    }
}

// A change of physics replaces the scroll position in the controller. The new one has to take over
// the offset reached so far, and it must also be able to accept another drag.
TEST(Physics, NewPhysicsMidFlingKeepThePlaceAndTheNextDragScrolls)
{
    ScrollController controller(100.0);
    auto list = [&](ScrollPhysics::Ptr physics) {
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        options.scrollable.physics = std::move(physics);
        return std::make_shared<ListView>(options, plainRows(100, 48.0));
    };
    auto view = tallViewOf(list(std::make_shared<ClampingScrollPhysics>()));
    dragUp(*view, {200, 500}, 200.0, 100ms);
    const double flungTo = controller.position().pixels();
    // The viewport lets go of the old position only as the rebuild reaches it.
    view->setContent(list(std::make_shared<BouncingScrollPhysics>()));
    view->pump();
    // The clock has not been advanced since the release, so the offset has to match exactly.
    EXPECT_EQ(controller.position().pixels(), flungTo);
    dragUp(*view, {200, 500}, 200.0, 100ms);
    view->advance(5000ms);
    // The second drag covers 200 px, so going further than that shows that its fling ran as well.
    // The end at 4200 is far enough away not to cut it short.
    EXPECT_GT(controller.position().pixels(), flungTo + 200.0);
    EXPECT_TRUE(view->isIdle());
}

// Content of 200 px fits the 600 px view and leaves the drag to the detector around it, which then
// counts one start. Content of 2000 px scrolls, so the inner scrollable wins and the outer count
// stays 0.
TEST(Physics, ContentThatFitsLeavesTheDragToARecogniserAround)
{
    for (const double contentHeight : {200.0, 2000.0}) {
        SCOPED_TRACE(contentHeight);
        int outerDrags = 0;
        GestureCallbacks outer;
        outer.onVerticalDragStart = [&outerDrags](const DragStartDetails&) { ++outerDrags; };
        auto view = tallViewOf(std::make_shared<GestureDetector>(
            outer, std::make_shared<SingleChildScrollView>(
                       ScrollableOptions{},
                       ConstrainedBox::sized(400, contentHeight,
                                             DecoratedBox::colored(Color(0xFF3060C0))))));
        // Starts at y 150, over the content in both cases, so that both recognisers are in the
        // running for the pointer.
        dragUp(*view, {200, 150}, 100.0, 100ms);
        view->advance(1000ms);
        EXPECT_EQ(outerDrags, contentHeight < 600 ? 1 : 0);
    }
}

TEST(AnimateTo, MovesAsOneScrollAndATouchStopsItWhereItIs)
{
    FlingScene scene(1000, TargetPlatform::Linux, 0.0);
    scene.controller.animateTo(1000.0, 200ms, curves::linear());
    scene.view->advance(300ms);
    EXPECT_EQ(scene.pixels(), 1000.0);
    // The animation counts as one scroll: one start, any number of updates folded into one entry,
    // one end.
    EXPECT_EQ(scene.log.events, (std::vector<std::string>{"start@0", "update@0", "end@0"}));
    EXPECT_TRUE(scene.view->isIdle());

    scene.controller.animateTo(2000.0, 200ms, curves::linear());
    scene.view->advance(100ms);
    // Halfway through a linear move from 1000 to 2000 the offset is about 1500. The bounds below
    // leave room for where the frames fall.
    scene.view->pointerDown({200, 300}, PointerDeviceKind::Touch);
    const double held = scene.pixels();
    EXPECT_GT(held, 1200.0);
    EXPECT_LT(held, 1800.0);
    scene.view->advance(300ms);
    scene.view->pointerUp({200, 300}, PointerDeviceKind::Touch);
    scene.view->advance(300ms);
    // Neither the 300 ms of holding nor the release may resume the animation or start a fling.
    EXPECT_EQ(scene.pixels(), held);
    EXPECT_TRUE(scene.view->isIdle());
}

TEST(ScrollNotifications, DragSendsStartUpdatesEndInOrder)
{
    FlingScene scene(1000, TargetPlatform::Linux, 0.0);
    scene.view->pointerDown({200, 500}, PointerDeviceKind::Touch);
    for (int i = 1; i <= 10; ++i) {
        scene.view->advance(50ms);
        scene.view->pointerMove({200, 500.0 - 10 * i}, PointerDeviceKind::Touch);
    }
    // Resting before the release takes the speed out of the drag. No fling follows, so the end is
    // sent with the release and the log can be read without advancing further.
    scene.view->advance(300ms);
    scene.view->pointerUp({200, 400}, PointerDeviceKind::Touch);
    EXPECT_EQ(scene.log.events, (std::vector<std::string>{"start@0", "update@0", "end@0"}));
}

// An outer vertical list whose second row is a horizontal list.
struct NestedScene {
    NotificationLog outer;
    NotificationLog inner;
    ScrollController outerController;
    ScrollController innerController;
    std::unique_ptr<HeadlessView> view;

    // `innerStops` makes the listener around the inner list keep its notifications from the outer
    // one. With a vertical inner axis both lists compete for the same wheel input.
    explicit NestedScene(bool innerStops, Axis innerAxis = Axis::Horizontal)
    {
        ScrollViewOptions innerOptions;
        innerOptions.scrollable.controller = &innerController;
        innerOptions.scrollable.axisDirection =
            innerAxis == Axis::Horizontal ? AxisDirection::Right : AxisDirection::Down;
        // Built once and captured by the outer builder, which returns this same component each
        // time it is asked for row 1.
        ComponentPtr innerList = listening(
            inner,
            std::make_shared<ListView>(
                innerOptions, SliverChildBuilderDelegate{[](BuildContext&, int) -> ComponentPtr {
                                                             return ConstrainedBox::sized(
                                                                 100, 100, testing::filled());
                                                         },
                                                         50,
                                                         {}}),
            innerStops);
        ScrollViewOptions outerOptions;
        outerOptions.scrollable.controller = &outerController;
        view = tallViewOf(listening(
            outer, std::make_shared<ListView>(
                       outerOptions,
                       SliverChildBuilderDelegate{
                           [innerList](BuildContext&, int index) -> ComponentPtr {
                               // Row 1 spans y 100 to 300 before any scrolling. The tests rely on
                               // this: a pointer at y 200 is over the inner list, one at y 50 over
                               // a plain outer row.
                               if (index == 1)
                                   return ConstrainedBox::sized(std::nullopt, 200, innerList);
                               return ConstrainedBox::sized(std::nullopt, 100, testing::filled());
                           },
                           50,
                           {}})));
    }
};

// The same notification is read at both listeners. It is at depth 0 next to the list that sent it
// and at depth 1 once it has passed out through the outer list, which itself does not move.
TEST(ScrollNotifications, NestedListReachesOuterListenersAtDepthOne)
{
    NestedScene scene(false);
    scene.view->pointerDown({300, 200}, PointerDeviceKind::Touch);
    for (int i = 1; i <= 5; ++i) {
        scene.view->advance(50ms);
        scene.view->pointerMove({300.0 - 20 * i, 200}, PointerDeviceKind::Touch);
    }
    scene.view->advance(300ms);
    scene.view->pointerUp({200, 200}, PointerDeviceKind::Touch);
    EXPECT_EQ(scene.inner.events, (std::vector<std::string>{"start@0", "update@0", "end@0"}));
    EXPECT_EQ(scene.outer.events, (std::vector<std::string>{"start@1", "update@1", "end@1"}));
    EXPECT_EQ(scene.outerController.offset(), 0.0);
}

// The inner log must not be empty, or an empty outer log would prove nothing about stopping.
TEST(ScrollNotifications, AStoppedNotificationReachesNoFurtherAncestor)
{
    NestedScene scene(true);
    scene.view->pointerDown({300, 200}, PointerDeviceKind::Touch);
    scene.view->advance(50ms);
    scene.view->pointerMove({200, 200}, PointerDeviceKind::Touch);
    scene.view->advance(300ms);
    scene.view->pointerUp({200, 200}, PointerDeviceKind::Touch);
    EXPECT_FALSE(scene.inner.events.empty());
    EXPECT_TRUE(scene.outer.events.empty());
}

// A wheel delta of 120 is one notch, and a negative y scrolls forward. The list moved must be the
// innermost one under the pointer.
TEST(Wheel, ANotchScrollsSixtyPixelsOfTheInnermostList)
{
    NestedScene scene(false, Axis::Vertical);
    scene.view->wheel({200, 50}, QPoint(0, -120));
    scene.view->pump();
    EXPECT_EQ(scene.outerController.offset(), 60.0);
    // The outer list has moved by 60, so row 1 now spans y 40 to 240 and the pointer at 200 is
    // still over the inner list.
    scene.view->wheel({200, 200}, QPoint(0, -120));
    scene.view->pump();
    EXPECT_EQ(scene.innerController.offset(), 60.0);
    EXPECT_EQ(scene.outerController.offset(), 60.0);
}

} // namespace
} // namespace toolkit

namespace toolkit {
namespace {

// A sliver of 100 rows of 100 px that paints nothing; growing a row above the viewport asks
// for a scroll-offset correction in its next layout.
class GrowingSliver final : public RenderSliver {
public:
    void grow(int row, double by)
    {
        // Only rows before it enter into top(row), so growing the row first does not affect the
        // test that follows.
        m_heights[std::size_t(row)] += by;
        // A row counts as above when it starts before the scroll offset: with the offset at 1030,
        // row 3 starts at 300 and its growth is owed as a correction. Several growths before a
        // layout add up.
        if (top(row) < constraints().scrollOffset)
            m_pendingCorrection += by;
        markNeedsLayout();
    }
    // Accepts 0 to 100; 100 gives the total length. The sum starts from 0.0 so that it is done in
    // double, as an integer start would cut off fractions such as 37.5.
    [[nodiscard]] double top(int row) const
    {
        return std::accumulate(m_heights.begin(), m_heights.begin() + row, 0.0);
    }
    int layouts = 0;

protected:
    void performLayout() override
    {
        ++layouts;
        // A correction is reported in place of a geometry and cleared in the same step. The
        // viewport lays out again with the corrected offset, and that round gets past this branch;
        // without the clearing, each round would ask for another correction.
        if (m_pendingCorrection != 0.0) {
            setGeometry(SliverGeometry::correction(std::exchange(m_pendingCorrection, 0.0)));
            return;
        }
        const double extent = top(int(m_heights.size()));
        setGeometry(SliverGeometry::of(extent, paintOffsetWithin(constraints(), 0.0, extent),
                                       cacheOffsetWithin(constraints(), 0.0, extent), extent));
    }

private:
    std::vector<double> m_heights = std::vector<double>(100, 100.0);
    double m_pendingCorrection = 0.0;
};

// Hands the test a pointer to the render object it creates. The tree owns that object, so the
// pointer is set once the view has built its content and is good only while the object stays in
// the tree.
class GrowingSliverComponent final : public RenderObjectComponent {
public:
    explicit GrowingSliverComponent(GrowingSliver** out) : m_out(out) {}
    std::unique_ptr<RenderObject> createRenderObject(BuildContext&) const override
    {
        auto sliver = std::make_unique<GrowingSliver>();
        *m_out = sliver.get();
        return sliver;
    }

private:
    GrowingSliver** m_out;
};

// Row 10 starts at 1000, 30 px above the offset 1030. Growing row 3 by 37.5 moves it to 1037.5,
// and the corrected offset of 1067.5 keeps it at -30.
TEST(ScrollOffsetCorrection, KeepsTheFirstVisibleRowInPlaceWithinTheFrame)
{
    GrowingSliver* sliver = nullptr;
    ScrollController controller(1030.0);
    ScrollViewOptions options;
    options.scrollable.controller = &controller;
    auto view = tallViewOf(std::make_shared<CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<GrowingSliverComponent>(&sliver)}));
    const double onScreen = sliver->top(10) - controller.offset();
    const int frames = view->scheduler().frameCount();
    sliver->grow(3, 37.5);
    view->pump();
    // One frame has to do both: its first layout round returns the correction and its second the
    // real geometry. A second frame would mean the row was shown out of place for one frame.
    EXPECT_EQ(view->scheduler().frameCount(), frames + 1);
    EXPECT_EQ(viewportOf(*view).lastLayoutRounds(), 2);
    EXPECT_EQ(controller.offset(), 1030.0 + 37.5);
    EXPECT_EQ(sliver->top(10) - controller.offset(), onScreen);
}

// Refuses the first extents it is told after a reset, as a kit position checking them would.
class RefusingPosition final : public ScrollPosition {
public:
    using ScrollPosition::ScrollPosition;
    bool applyContentDimensions(double min, double max) override
    {
        // The flag resets itself, so a single refusal is followed by acceptance. While refusing,
        // the base class is not called and does not learn of these extents.
        if (std::exchange(refuseNext, false)) {
            ++refusals;
            return false;
        }
        return ScrollPosition::applyContentDimensions(min, max);
    }
    bool refuseNext = false;
    int refusals = 0;
};

// Makes positions that start at 0 and ignores the previous position, so nothing is carried over
// from it.
class RefusingController final : public ScrollController {
public:
    std::unique_ptr<ScrollPosition> createScrollPosition(ScrollContext& context,
                                                         ScrollPhysics::Ptr physics,
                                                         const ScrollPosition*) override
    {
        auto position = std::make_unique<RefusingPosition>(context, std::move(physics), 0.0);
        // Kept as a plain pointer because ownership goes to the caller. It is null until a
        // scrollable has asked for a position.
        made = position.get();
        return position;
    }
    RefusingPosition* made = nullptr;
};

// The first forced layout sets the baseline of one round with nothing refused. The second differs
// only in the refusal, so the additional round can be put down to it.
TEST(ScrollOffsetCorrection, ARefusalOfExtentsCostsExactlyOneMoreLayoutRound)
{
    RefusingController controller;
    ScrollViewOptions options;
    options.scrollable.controller = &controller;
    auto view = tallViewOf(std::make_shared<ListView>(options, plainRows(100, 48.0)));
    RenderViewport& viewport = viewportOf(*view);
    viewport.markNeedsLayout();
    view->pump();
    EXPECT_EQ(viewport.lastLayoutRounds(), 1);
    controller.made->refuseNext = true;
    viewport.markNeedsLayout();
    view->pump();
    EXPECT_EQ(controller.made->refusals, 1);
    EXPECT_EQ(viewport.lastLayoutRounds(), 2);
}

// Gives each of its 1000 rows a key so that a test can reach the row's box or context. The builder
// holds `this`, so a scene has to stay where it was constructed.
struct RevealScene {
    ScrollController controller;
    std::vector<GlobalKey> keys = std::vector<GlobalKey>(1000);
    std::unique_ptr<HeadlessView> view;

    explicit RevealScene(double start) : controller(start)
    {
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        view = tallViewOf(std::make_shared<ListView>(
            options, SliverChildBuilderDelegate{[this](BuildContext&, int index) -> ComponentPtr {
                                                    return std::make_shared<ConstrainedBox>(
                                                        BoxConstraints::tightFor(std::nullopt, 48),
                                                        testing::filled(),
                                                        keys[std::size_t(index)].key());
                                                },
                                                1000,
                                                {}}));
    }
    // The row must be built at the moment, that is, lie in or near the viewport. For others there
    // is no box and the dereference is invalid.
    [[nodiscard]] RenderBox& row(int index) const
    {
        return *keys[std::size_t(index)].currentRenderBox();
    }
};

// Row 500 starts at 500 × 48 = 24,000, and the viewport has 600 - 48 = 552 px to spare around it.
// Alignment takes that share off the offset: 0.5 gives 24,000 - 276 = 23,724. The row's top then
// lies at 276 in the viewport.
TEST(Reveal, OffsetOfARowAtAnAlignment)
{
    // Shows 23,800 to 24,400, so row 500 is built and has a box to ask about.
    RevealScene scene(23'800.0);
    const RenderViewport& viewport = viewportOf(*scene.view);
    const struct {
        double alignment;
        double offset;
    } cases[] = {{0.0, 24'000.0}, {0.5, 23'724.0}, {1.0, 23'448.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        const RevealedOffset revealed = viewport.offsetToReveal(scene.row(500), c.alignment);
        EXPECT_EQ(revealed.offset, c.offset);
        EXPECT_EQ(revealed.rect.top(), (600.0 - 48.0) * c.alignment);
    }
}

// Each policy moves as little as it needs to. Row 10 is cut off at the top, so the offset drops to
// its start, 480. Row 22 ends at 1104, so the offset becomes 1104 - 600 = 504. Row 12, from 576 to
// 624, is already in view and nothing moves.
TEST(Reveal, EnsureVisibleKeepsRowsAtStartOrEnd)
{
    struct Case {
        const char* name;
        int row;
        ScrollAlignmentPolicy policy;
        double expected;
    };
    // At 500 the viewport shows 500..1100: row 10 starts at 480, row 22 ends at 1104.
    const Case cases[] = {
        {"above, keep at start", 10, ScrollAlignmentPolicy::KeepVisibleAtStart, 480.0},
        {"fully visible", 12, ScrollAlignmentPolicy::KeepVisibleAtStart, 500.0},
        {"fully visible at end", 12, ScrollAlignmentPolicy::KeepVisibleAtEnd, 500.0},
        {"below, keep at end", 22, ScrollAlignmentPolicy::KeepVisibleAtEnd, 504.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, as the previous one may have left the list at another offset.
        RevealScene scene(500.0);
        Scrollable::ensureVisible(*scene.keys[std::size_t(c.row)].currentContext(), c.policy);
        scene.view->pump();
        EXPECT_EQ(scene.controller.offset(), c.expected);
    }
}

// A vertical list of 100 px rows whose row 20 is a 200 px tall horizontal list of 100 px
// columns; column 30 is keyed.
struct NestedRevealScene {
    ScrollController outer;
    ScrollController inner;
    GlobalKey column;
    std::unique_ptr<HeadlessView> view;

    // The starting offsets must bring row 20 into the outer list's built range and column 30 into
    // the inner one's. Otherwise the keyed column has no context or box for the test to use.
    NestedRevealScene(double outerStart, double innerStart) : outer(outerStart), inner(innerStart)
    {
        ScrollViewOptions across;
        across.scrollable.controller = &inner;
        across.scrollable.axisDirection = AxisDirection::Right;
        ComponentPtr columns = std::make_shared<ListView>(
            across, SliverChildBuilderDelegate{[this](BuildContext&, int index) -> ComponentPtr {
                                                   return std::make_shared<ConstrainedBox>(
                                                       BoxConstraints::tightFor(100, std::nullopt),
                                                       testing::filled(),
                                                       index == 30 ? column.key() : Key{});
                                               },
                                               50,
                                               {}});
        ScrollViewOptions down;
        down.scrollable.controller = &outer;
        view = tallViewOf(std::make_shared<ListView>(
            down, SliverChildBuilderDelegate{[columns](BuildContext&, int index) -> ComponentPtr {
                                                 return ConstrainedBox::sized(
                                                     std::nullopt, index == 20 ? 200 : 100,
                                                     index == 20 ? columns : testing::filled());
                                             },
                                             50,
                                             {}}));
    }
};

// Centring gives 2000 - (600 - 200) / 2 = 1800 outside and 3000 - (400 - 100) / 2 = 2850 inside.
// When keeping at the end, the outer list moves to 2200 - 600 = 1600, while the inner one stays at
// 2800 because 2800 to 3200 already shows the column.
TEST(Reveal, EnsureVisibleScrollsEveryEnclosingScrollable)
{
    struct Case {
        const char* name;
        double outerStart, innerStart;
        ScrollAlignmentPolicy policy;
        double outerExpected, innerExpected;
        QPointF shown;
    };
    // Row 20 spans 2000..2200 of the outer list, column 30 3000..3100 of the inner one.
    const Case cases[] = {
        {"centred", 1500, 2800, ScrollAlignmentPolicy::Explicit, 1800, 2850, {150, 200}},
        {"keep at start",
         2100,
         3050,
         ScrollAlignmentPolicy::KeepVisibleAtStart,
         2000,
         3000,
         {0, 0}},
        {"keep at end",
         1500,
         2800,
         ScrollAlignmentPolicy::KeepVisibleAtEnd,
         1600,
         2800,
         {200, 400}},
    };
    for (const Case& c : cases) {
        // A zero duration moves at once and the other animates. Advancing 400 ms covers both, and
        // the same resting places are expected.
        for (const auto duration : {0ms, 300ms}) {
            SCOPED_TRACE(std::string(c.name) + (duration > 0ms ? ", animated" : ""));
            NestedRevealScene scene(c.outerStart, c.innerStart);
            // The alignment of 0.5 shows in the explicit case. The two keeping policies end at an
            // edge or do not move, whatever the alignment.
            Scrollable::ensureVisible(*scene.column.currentContext(), c.policy, 0.5, duration);
            scene.view->advance(400ms);
            EXPECT_EQ(scene.outer.offset(), c.outerExpected);
            EXPECT_EQ(scene.inner.offset(), c.innerExpected);
            // Maps the column's top-left corner to view coordinates, which ties both offsets
            // together: 3000 - 2850 = 150 across and 2000 - 1800 = 200 down.
            EXPECT_EQ(scene.column.currentRenderBox()->transformTo(nullptr).map(QPointF()),
                      c.shown);
            EXPECT_TRUE(scene.view->isIdle());
        }
    }
}

// Offsets are measured from the leading edge in every direction, so the expected offsets are the
// same four times and only the places on screen are mirrored. Going up, row 3 lies at 600 - 44 -
// 48 = 508; going left, at 400 - 44 - 48 = 308.
TEST(ReversedAxes, RowsStartAtTheLeadingEdgeAndADragTowardsItScrollsForward)
{
    struct Case {
        AxisDirection direction;
        QPointF row3;
        QRectF revealed;
        QPointF towardsLeading;
    };
    // Fixed 48 px rows in a 400×600 view scrolled by 100: row 3 starts 44 px past the leading
    // edge; revealed at alignment 0, row 10 sits on that edge.
    const Case cases[] = {
        {AxisDirection::Down, {0, 44}, {0, 0, 400, 48}, {0, -1}},
        {AxisDirection::Up, {0, 508}, {0, 552, 400, 48}, {0, 1}},
        {AxisDirection::Right, {44, 0}, {0, 0, 48, 600}, {-1, 0}},
        {AxisDirection::Left, {308, 0}, {352, 0, 48, 600}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        std::vector<GlobalKey> keys(1000);
        ScrollController controller(100.0);
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        options.scrollable.axisDirection = c.direction;
        auto view = tallViewOf(std::make_shared<ListView>(
            options,
            SliverChildBuilderDelegate{[&keys](BuildContext&, int index) -> ComponentPtr {
                                           return std::make_shared<ConstrainedBox>(
                                               BoxConstraints{}, testing::filled(),
                                               keys[std::size_t(index)].key());
                                       },
                                       1000,
                                       {}},
            48.0));
        EXPECT_EQ(keys[3].currentRenderBox()->transformTo(nullptr).map(QPointF()), c.row3);
        const RevealedOffset revealed =
            viewportOf(*view).offsetToReveal(*keys[10].currentRenderBox(), 0.0);
        // Row 10 starts at 10 × 48, whichever way the axis points.
        EXPECT_EQ(revealed.offset, 480.0);
        EXPECT_EQ(revealed.rect, c.revealed);

        const QPointF from(200, 300);
        view->pointerDown(from, PointerDeviceKind::Touch);
        for (int i = 1; i <= 10; ++i) {
            view->advance(10ms);
            view->pointerMove(from + c.towardsLeading * 10.0 * i, PointerDeviceKind::Touch);
        }
        // The pause and the repeated position after it leave no speed at release. The offset is
        // then the starting 100 plus the 100 px dragged, with no fling on top.
        view->advance(300ms);
        view->pointerMove(from + c.towardsLeading * 100.0, PointerDeviceKind::Touch);
        view->pointerUp(from + c.towardsLeading * 100.0, PointerDeviceKind::Touch);
        view->advance(1000ms);
        EXPECT_EQ(controller.offset(), 200.0);
    }
}

// Five rows make 200 px and need no scrolling. Thirty make 1200, of which the view shows 600,
// leaving 600 to scroll.
TEST(SingleChildScrollView, TakesItsChildsSizeAndIntrinsicsAndScrollsWhatDoesNotFit)
{
    struct Case {
        const char* name;
        int rows;
        double height;
        double maxExtent;
    };
    // Rows 300 × 40 in a column, at the top left of a 400 × 600 view.
    const Case cases[] = {{"fits", 5, 200.0, 0.0}, {"too long", 30, 600.0, 600.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollController controller;
        GlobalKey scrollView;
        GlobalKey last;
        std::vector<ComponentPtr> rows;
        for (int i = 0; i < c.rows; ++i)
            rows.push_back(std::make_shared<ConstrainedBox>(BoxConstraints::tightFor(300, 40),
                                                            testing::filled(),
                                                            i == c.rows - 1 ? last.key() : Key{}));
        FlexOptions column;
        column.direction = Axis::Vertical;
        // The column takes just the height of its rows, so the scroll view can shrink to content
        // that fits.
        column.mainAxisSize = MainAxisSize::Min;
        ScrollableOptions options;
        options.controller = &controller;
        // The aligning parent allows a child smaller than the view; the expected size of 300 × 200
        // depends on that.
        auto view = tallViewOf(std::make_shared<Align>(
            std::make_shared<SingleChildScrollView>(options,
                                                    std::make_shared<Flex>(column, std::move(rows)),
                                                    EdgeInsets{}, scrollView.key()),
            Alignment::topLeft));
        RenderBox& box = *scrollView.currentRenderBox();
        EXPECT_EQ(box.size(), QSizeF(300, c.height));
        // The intrinsic height is that of the whole content, 1200 px for thirty rows, even though
        // the box itself is only 600 high.
        EXPECT_EQ(box.maxIntrinsicHeight(400), c.rows * 40.0);
        EXPECT_EQ(box.minIntrinsicWidth(600), 300.0);

        view->wheel({100, 100}, QPoint(0, -120));
        view->pump();
        // A notch is 60 px but stops at the end, so content that fits stays at 0.
        EXPECT_EQ(controller.offset(), std::min(60.0, c.maxExtent));
        Scrollable::ensureVisible(*last.currentContext(), ScrollAlignmentPolicy::KeepVisibleAtEnd);
        view->pump();
        EXPECT_EQ(controller.offset(), c.maxExtent);
        // The last row's bottom edge meets the bottom of the scroll view: at 200 when everything
        // fits, at 600 when scrolled to the end.
        EXPECT_EQ(last.currentRenderBox()->transformTo(nullptr).map(QPointF(0, 40)).y(), c.height);
    }
}

// The keys reach the list through a focused descendant, which is why row 0 holds the focus. Page
// Down moves by the viewport's 600 px and End goes to 4800 - 600 = 4200. Physics that refuse the
// user leave both at 0.
TEST(Keyboard, PageDownMovesOneViewportAroundTheFocusUnlessThePhysicsRefuseTheUser)
{
    struct Case {
        const char* name;
        ScrollPhysics::Ptr physics;
        double afterPageDown;
        double afterEnd;
    };
    const Case cases[] = {
        {"default", nullptr, 600.0, 100 * 48.0 - 600.0},
        {"never scrollable", std::make_shared<NeverScrollableScrollPhysics>(), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollController controller;
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        options.scrollable.physics = c.physics;
        FocusOptions focus;
        focus.autofocus = true;
        auto view = tallViewOf(std::make_shared<ListView>(
            options, SliverChildBuilderDelegate{[focus](BuildContext&, int index) -> ComponentPtr {
                                                    ComponentPtr row = ConstrainedBox::sized(
                                                        std::nullopt, 48, testing::filled());
                                                    // After Page Down the cache area begins at 350, well
                                                    // past row 0. Without being kept alive, the row
                                                    // would be dropped together with its focus, and End
                                                    // would have nothing to travel up from.
                                                    if (index == 0)
                                                        row = std::make_shared<KeepAlive>(
                                                            KeepAliveWhenAway::Yes,
                                                            std::make_shared<Focus>(focus, row));
                                                    return row;
                                                },
                                                100,
                                                {}}));
        view->pump();
        view->pressKey(Qt::Key_PageDown);
        EXPECT_EQ(controller.offset(), c.afterPageDown);
        view->pressKey(Qt::Key_End);
        EXPECT_EQ(controller.offset(), c.afterEnd);
    }
}

} // namespace
} // namespace toolkit

namespace toolkit {
namespace {

struct PageScene {
    PageController controller;
    std::unique_ptr<HeadlessView> view;
    std::unique_ptr<TabController> tabs;

    PageScene()
    {
        // The view comes first because the tab controller is made with its scheduler. The content
        // comes last, as its options point at both controllers.
        view = std::make_unique<HeadlessView>(QSizeF(400, 300));
        tabs = std::make_unique<TabController>(view->scheduler(), 5);
        PageViewOptions options;
        options.controller = &controller;
        options.tabController = tabs.get();
        view->setContent(std::make_shared<PageView>(
            options,
            SliverChildBuilderDelegate{
                [](BuildContext&, int) -> ComponentPtr { return testing::filled(); }, 5, {}}));
        view->pump();
    }
    // Drags left by `distance` in 10 ms steps of `step` px, optionally resting before release.
    void swipe(double distance, double step, std::chrono::milliseconds rest)
    {
        QPointF at(300, 150);
        view->pointerDown(at, PointerDeviceKind::Touch);
        // The last step is shortened to land on the distance exactly: 60 px in steps of 25 goes
        // 25, 50, 60. The step must be positive, or the loop does not end.
        for (double moved = 0.0; moved < distance;) {
            moved = std::min(distance, moved + step);
            view->advance(10ms);
            view->pointerMove(at - QPointF(moved, 0), PointerDeviceKind::Touch);
        }
        // A pointer that rests before it lets go has no speed left.
        view->advance(rest);
        // Repeats the final position after the rest, so the latest samples show a pointer standing
        // still. With a rest of 0 the speed of the drag remains and a fling can follow.
        view->pointerMove(at - QPointF(distance, 0), PointerDeviceKind::Touch);
        view->pointerUp(at - QPointF(distance, 0), PointerDeviceKind::Touch);
    }
};

// A scrolled list lays its rows out on whole device pixels, so that they land on the pixels
// alike from frame to frame, yet never past its end; a page view lays its pages out at the
// offset itself, which a page fading in place undoes.
TEST(Placement, AListLaysOutOnWholeDevicePixelsAndAPageViewAtItsOffset)
{
    // At ratio 2 the offset rounds to half pixels: 100.2 becomes 200.4 device pixels, then 200,
    // which is 100.0. The last case would round 1680.6 up to 1681, or 840.5, past the end at
    // 840.3, so it goes down to 840.0.
    const struct {
        double ratio;
        double to;
        double laidOut;
    } cases[] = {
        {2.0, 100.2, 100.0}, {2.0, 100.3, 100.5}, {1.0, 100.6, 101.0}, {2.0, 840.3, 840.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        ScrollController controller;
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        // 30 rows of 48.01: the list ends at 840.3.
        HeadlessView view({400, 600}, c.ratio);
        view.setContent(std::make_shared<ListView>(
            options,
            SliverChildBuilderDelegate{
                [](BuildContext&, int) -> ComponentPtr { return testing::filled(); }, 30, {}},
            48.01));
        view.pump();
        controller.position().jumpTo(c.to);
        view.pump();
        // The position keeps the offset it was given. Rounding applies only to what the sliver is
        // laid out with, so it cannot build up from one scroll to the next.
        EXPECT_NEAR(controller.position().pixels(), c.to, 1e-9);
        EXPECT_NEAR(viewportOf(view).slivers().front()->constraints().scrollOffset, c.laidOut,
                    1e-9);
    }

    PageScene pages;
    pages.controller.position().jumpTo(123.4);
    pages.view->pump();
    // An exact comparison, since a page view passes the offset on unrounded.
    EXPECT_EQ(viewportOf(*pages.view).slivers().front()->constraints().scrollOffset, 123.4);
}

// A page is 400 px wide. The first swipe covers about 0.4 of a page and rests before release, so
// it falls back to page 0. The second covers only a quarter, but at 25 px per 10 ms, or 2500 px/s,
// and is carried on to page 1.
TEST(PageView, ASlowReleaseShortOfHalfReturnsAndAFlingGoesOn)
{
    PageScene scene;
    // The touch slop is added because part of the drag can go into being recognised; the tolerance
    // below allows for the rest.
    scene.swipe(0.4 * 400 + defaults::kTouchSlop, 10.0, 100ms);
    EXPECT_NEAR(scene.controller.page(), 0.4, 0.1);
    scene.view->advance(3000ms);
    EXPECT_EQ(scene.controller.page(), 0.0);
    EXPECT_EQ(scene.tabs->index(), 0);

    scene.swipe(100.0, 25.0, 0ms);
    scene.view->advance(3000ms);
    EXPECT_EQ(scene.controller.page(), 1.0);
    EXPECT_EQ(scene.tabs->index(), 1);
    EXPECT_TRUE(scene.view->isIdle());
}

// The callback must run once per move, whether the move completes, is interrupted or has nowhere
// to go. The count therefore goes up by one at each of the three stages.
TEST(PageView, APageMoveOutlivesARebuildAndReportsItsEndHoweverItEnds)
{
    PageScene scene;
    int ended = 0;
    scene.controller.animateToPage(2, 300ms, curves::easeInOut(), [&ended] { ++ended; });
    scene.view->advance(100ms);
    // The same view built again keeps its position and the move in it.
    PageViewOptions options;
    // The same controller is what links the rebuilt view to the position and the running move.
    options.controller = &scene.controller;
    scene.view->setContent(std::make_shared<PageView>(
        options, SliverChildBuilderDelegate{
                     [](BuildContext&, int) -> ComponentPtr { return testing::filled(); }, 5, {}}));
    scene.view->pump();
    EXPECT_EQ(ended, 0);
    // With the 100 ms before the rebuild this makes 400 ms, more than the 300 ms the move takes.
    scene.view->advance(300ms);
    EXPECT_EQ(scene.controller.page(), 2.0);
    EXPECT_EQ(ended, 1);

    // Cut short by a touch, where it stands.
    scene.controller.animateToPage(4, 300ms, curves::easeInOut(), [&ended] { ++ended; });
    scene.view->advance(100ms);
    scene.view->pointerDown({200, 150}, PointerDeviceKind::Touch);
    // Nothing is advanced between the touch and this check, so the end has to be reported while
    // the touch is being handled.
    EXPECT_EQ(ended, 2);
    EXPECT_GT(scene.controller.page(), 2.0);
    EXPECT_LT(scene.controller.page(), 4.0);
    scene.view->pointerUp({200, 150}, PointerDeviceKind::Touch);
    // Gives the interrupted view time to settle on a whole page. The conversion to int below drops
    // any fraction, and a position between pages would leave the last move some way to go.
    scene.view->advance(3000ms);

    // Nothing to move: done at once.
    const int page = int(scene.controller.page());
    scene.controller.animateToPage(page, 300ms, curves::easeInOut(), [&ended] { ++ended; });
    // Again without advancing: a move to the current page reports its end before the call returns.
    EXPECT_EQ(ended, 3);
}

TEST(PageView, TheTabAnimationFollowsThePage)
{
    PageScene scene;
    QPointF at(300, 150);
    scene.view->pointerDown(at, PointerDeviceKind::Touch);
    for (int i = 1; i <= 10; ++i) {
        scene.view->advance(10ms);
        scene.view->pointerMove(at - QPointF(i * 20.0, 0), PointerDeviceKind::Touch);
        // Compared right after each move without a frame in between, so the tab animation has to
        // be updated along with the scroll position itself.
        EXPECT_DOUBLE_EQ(scene.tabs->animation().value(), scene.controller.page());
    }
    // Shows that the page really moved. Two values resting at 0 would have agreed just as well.
    EXPECT_GT(scene.controller.page(), 0.3);
    scene.view->pointerUp(at - QPointF(200, 0), PointerDeviceKind::Touch);
}

} // namespace
} // namespace toolkit
