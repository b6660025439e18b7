/*
 * Checks when a pushed route starts to move, and how code can wait for routes and animations to
 * come to rest. Most tests advance a headless view in steps of virtual time and read the route's
 * linear animation value as a clock, so a start can be told to the millisecond. The others cover
 * the lookups from a build context: the frame interval, the routes around a page, and the
 * navigator that hosts nested sheets.
 */
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/route_context.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/ticker_mode.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using std::chrono::milliseconds;
using testing::DeferredPage;
using testing::KitNavigatorView;

toolkit::ComponentPtr leaf()
{
    return toolkit::ConstrainedBox::sized(10, 10);
}

std::shared_ptr<toolkit::PageRoute> plainPage(toolkit::PageBuilder builder = {})
{
    // An empty std::function tests false, so a caller with no interest in the content gets a small
    // leaf.
    if (!builder)
        builder = [](toolkit::BuildContext&) { return leaf(); };
    return std::make_shared<toolkit::PageRoute>(std::move(builder));
}

// A route of 300 ms with a linear run, so its value tells the time it has seen.
std::shared_ptr<DeferredPage> deferredPage(toolkit::PageBuilder builder = {})
{
    if (!builder)
        builder = [](toolkit::BuildContext&) { return leaf(); };
    return std::make_shared<DeferredPage>(std::move(builder));
}

TEST(RouteContext, FrameIntervalIsOneDisplayFrameInWholeMicroseconds)
{
    // Fractions are cut off, not rounded: 1,000,000 / 60 = 16,666.67 gives 16,666. A rate of zero
    // or below gives 0 in place of a division by zero or a negative time.
    EXPECT_EQ(frameIntervalAt(60).count(), 16666);
    EXPECT_EQ(frameIntervalAt(120).count(), 8333);
    EXPECT_EQ(frameIntervalAt(0).count(), 0);
    EXPECT_EQ(frameIntervalAt(-60).count(), 0);

    toolkit::HeadlessView view(QSizeF(100, 100));
    // No valid interval is negative, so a probe that never ran would show up as −1.
    std::chrono::microseconds seen{-1};
    // Starts from the view's current facts, so that only the refresh rate differs.
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.refreshRate = 120;
    view.setMediaFacts(facts);
    view.setContent(
        probe([&](toolkit::BuildContext& context) { seen = frameIntervalOf(context); }));
    view.pump();
    EXPECT_EQ(seen.count(), 8333);
}

TEST(RouteContext, RoutesAroundAPageInNestedSheetsRunOutwardAndTheHostSkipsThem)
{
    toolkit::BuildContext* inner = nullptr;
    toolkit::BuildContext* plain = nullptr;
    auto innerPage = plainPage([&](toolkit::BuildContext&) {
        return probe([&](toolkit::BuildContext& context) { inner = &context; });
    });
    // Wraps a route in a page with a sheet navigator of its own. `first` is captured by value
    // because the builder runs after this lambda has returned.
    auto sheetPage = [](toolkit::RoutePtr first) {
        return plainPage([first](toolkit::BuildContext&) {
            toolkit::NavigatorOptions options;
            options.initialRouteObject = first;
            return std::make_shared<SheetPagesNavigator>(options);
        });
    };
    // Built from the inside out: the inner page opens in the inner sheet's navigator, and that
    // sheet in the outer one's. Only the outer sheet is pushed below; the other two come up as
    // initial routes.
    auto innerSheet = sheetPage(innerPage);
    auto outerSheet = sheetPage(innerSheet);
    auto root = plainPage([&](toolkit::BuildContext&) {
        return probe([&](toolkit::BuildContext& context) { plain = &context; });
    });
    KitNavigatorView nav(root);
    (void)nav.navigator().push(outerSheet);
    nav.tester->pumpAndSettle();
    ASSERT_NE(inner, nullptr);

    // From the nearest route outward. `root` is not among them: it lies beneath the outer sheet in
    // the same navigator and does not contain the page.
    const std::vector<toolkit::ModalRoute*> around = enclosingRoutesOf(*inner);
    const std::vector<toolkit::ModalRoute*> expected{innerPage.get(), innerSheet.get(),
                                                     outerSheet.get()};
    EXPECT_EQ(around, expected);
    EXPECT_TRUE(isInSheetPagesNavigator(*inner));
    // Two sheet navigators lie between the page and the view's navigator, and both must be passed
    // over.
    EXPECT_EQ(&hostNavigatorOf(*inner), &nav.navigator());

    // An ordinary page: its own route and navigator.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(enclosingRoutesOf(*plain), std::vector<toolkit::ModalRoute*>{root.get()});
    EXPECT_FALSE(isInSheetPagesNavigator(*plain));
    EXPECT_EQ(&hostNavigatorOf(*plain), &nav.navigator());
}

TEST(DeferredPush, WithoutAHoldTheMotionStartsOnTheSecondFrameOneFrameAhead)
{
    KitNavigatorView nav(plainPage());
    auto route = deferredPage();
    (void)nav.navigator().push(route);
    nav.view->advance(milliseconds(16));
    EXPECT_EQ(route->animation().value(), 0.0) << "the frame that builds the page stands still";
    // The status turns to Forward before the value leaves 0, so status alone does not show that
    // the motion has begun.
    EXPECT_EQ(route->animation().status(), toolkit::AnimationStatus::Forward);
    nav.view->advance(milliseconds(16));
    // Its first tick reads one 60 Hz frame period (16,666 µs) of the 300 ms run.
    EXPECT_NEAR(route->animation().value(), 0.016666 / 0.3, 1e-9);
    nav.tester->pumpAndSettle();
    EXPECT_TRUE(route->animation().isCompleted());
    EXPECT_TRUE(nav.view->isIdle());
}

TEST(DeferredPush, AnArrivalHoldDelaysTheMotionUntilReadyOrAtMost200Ms)
{
    // Without `readyAfterMs` the page never becomes ready and only the time limit lets it go. Both
    // expected starts lie 16 ms after the event they test: 50 + 16 = 66 and 200 + 16 = 216.
    struct Case {
        const char* name;
        std::optional<int> readyAfterMs;
        int startsAfterMs;
    };
    // The page is first built in the frame at 16 ms; the motion begins on the frame after the
    // release, which comes at once when no frame ran for longer than a frame interval.
    const Case cases[] = {{"ready after 50 ms", 50, 66}, {"never ready", std::nullopt, 216}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Declared before `nav`, so that it outlives the builder listening to it.
        toolkit::ValueNotifier<bool> ready(false);
        KitNavigatorView nav(plainPage());
        auto route = deferredPage([&](toolkit::BuildContext&) {
            return std::make_shared<toolkit::ListenableBuilder>(ready, [&](toolkit::BuildContext&) {
                return std::make_shared<ArrivalHold>(ready.value(), leaf());
            });
        });
        const auto pushedAt = nav.view->timers().now();
        (void)nav.navigator().push(route);
        std::optional<milliseconds> started;
        // Steps of 1 ms tell the start exactly and make sure that the 50 ms mark is hit. The 400
        // ms limit, well past 216, ends the loop if the route never moves.
        while (!started && nav.view->timers().now() - pushedAt < milliseconds(400)) {
            nav.view->advance(milliseconds(1));
            const auto now = nav.view->timers().now() - pushedAt;
            if (row.readyAfterMs && now == milliseconds(*row.readyAfterMs))
                ready.setValue(true);
            // Looks at the value because the status is Forward from the push on.
            if (route->animation().value() > 0.0)
                started = now;
        }
        // Has to stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(started->count(), row.startsAfterMs);
        nav.tester->pumpAndSettle();
        EXPECT_TRUE(nav.view->isIdle());
    }
}

TEST(DeferredPush, AHoldMadeAfterTheFirstFrameDelaysNothing)
{
    toolkit::ValueNotifier<bool> late(false);
    KitNavigatorView nav(plainPage());
    auto route = deferredPage([&](toolkit::BuildContext&) {
        return std::make_shared<toolkit::ListenableBuilder>(late, [&](toolkit::BuildContext&) {
            // The first frame sees a plain leaf; a hold that is not ready appears only once `late`
            // is set.
            return late.value()
                       ? toolkit::ComponentPtr(std::make_shared<ArrivalHold>(false, leaf()))
                       : leaf();
        });
    });
    (void)nav.navigator().push(route);
    nav.view->advance(milliseconds(16));
    // Set between the two frames, so the hold is built in the very frame in which the motion is
    // due.
    late.setValue(true);
    nav.view->advance(milliseconds(16));
    // Moving after 32 ms, just as a route without a hold does.
    EXPECT_GT(route->animation().value(), 0.0);
    nav.tester->pumpAndSettle();
}

TEST(DeferredPush, WithTickerModeOffTheRouteStaysStillUntilItIsOn)
{
    toolkit::HeadlessView view(QSizeF(400, 400));
    toolkit::GlobalKey key;
    // Called twice with the same key, so the navigator keeps its state, and with it the pushed
    // route, while the ticker mode around it changes.
    auto show = [&](bool ticking) {
        toolkit::NavigatorOptions options;
        options.initialRouteObject = plainPage();
        view.setContent(std::make_shared<toolkit::TickerMode>(
            ticking, std::make_shared<toolkit::Navigator>(options, key.key())));
        view.pump();
    };
    show(false);
    auto route = deferredPage();
    (void)key.currentState<toolkit::NavigatorState>()->push(route);
    // Longer than the whole 300 ms run, so a route that ticked at all would have left 0.
    view.advance(milliseconds(500));
    EXPECT_EQ(route->animation().value(), 0.0);
    show(true);
    // The run starts only now and has ample time for its 300 ms.
    view.advance(milliseconds(1000));
    EXPECT_TRUE(route->animation().isCompleted());
}

TEST(WaitUntilAnimationsSettle, GivesUpAfter500MsButIsNotHeldByAMutedTicker)
{
    reactive::VirtualTimerService timers;
    toolkit::FrameScheduler scheduler(timers);
    // Does nothing but never stops, so the scheduler by itself would never come to rest.
    toolkit::Ticker endless(scheduler, [](toolkit::FrameTime) {});
    endless.start();
    std::optional<milliseconds> doneAt;
    whenAnimationsSettle(scheduler, [&] { doneAt = timers.now(); });
    timers.advance(milliseconds(600));
    // Frame 31 ends at 496 ms, still inside the limit, and frame 32 at 512 ms.
    ASSERT_TRUE(doneAt.has_value());
    // The first frame ending at or after 500 ms: frames run every 16 ms from 0.
    EXPECT_EQ(doneAt->count(), 512);

    // The ticker is still started, only muted, and must no longer count as a running animation.
    endless.setHeld(true);
    bool done = false;
    whenAnimationsSettle(scheduler, [&] { done = true; });
    // No time is advanced in between, so the callback has to run within the call itself.
    EXPECT_TRUE(done);
}

TEST(FlushDeferredPushes, WaitsThroughTheDeferralAndAPopBeforeArrival)
{
    KitNavigatorView nav(plainPage());
    toolkit::BuildContext* page = nullptr;
    auto route = deferredPage([&](toolkit::BuildContext&) {
        return probe([&](toolkit::BuildContext& context) { page = &context; });
    });
    (void)nav.navigator().push(route);
    // Builds the page, which gives the probe its context, while the route still stands at 0.
    nav.view->advance(milliseconds(16));
    ASSERT_NE(page, nullptr);
    bool flushed = false;
    whenDeferredPushesFlushed(*page, [&] { flushed = true; });
    // Takes the route past its deferral and into the 300 ms run, where the wait must still be on.
    nav.view->advance(milliseconds(100));
    EXPECT_FALSE(flushed);
    // Turns the run back, so it never completes. The wait has to end when the animation stops,
    // whichever end it stops at.
    nav.navigator().pop();
    nav.tester->pumpAndSettle();
    EXPECT_TRUE(flushed) << "the popped route's animation stopped";
}

} // namespace
} // namespace lumiq
