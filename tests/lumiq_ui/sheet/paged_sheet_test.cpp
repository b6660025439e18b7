/*
 * Drives sheets made of pages through a headless view, with time moved on by hand so that single
 * frames can be checked. The first tests watch a resizable box follow the size of the current page
 * during pushes, pops and drags; the next follow one page's route through its delayed entry,
 * snapshots and overdrag. The last ones open whole paged sheets in a window that can change
 * between mobile and wide layout, and check how they go back, close and return results. Most tests
 * end by letting the animations settle, because sizes and history are final only then.
 */
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/sheet/navigator_resizable.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "lumiq_ui/sheet/side_sheet.h"
#include "lumiq_ui/sheet/snap_sheet.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/ticker_mode.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::drainMicrotasks;

// A page of a paged sheet that is `height` high and hands out its context.
std::shared_ptr<PagedSheetRoute> sizedPage(double height, toolkit::BuildContext** context = nullptr)
{
    // The pointer is copied into the route's builder and written on each build of the probe, so
    // the variable behind it must live as long as the page can be built. Null means that the
    // caller has no use for the context.
    return std::make_shared<PagedSheetRoute>([height, context](toolkit::BuildContext&) {
        return toolkit::ConstrainedBox::sized(
            300, height, pelaxon::testing::probe([context](toolkit::BuildContext& at) {
                if (context)
                    *context = &at;
            }));
    });
}

// A navigator of paged-sheet pages inside a resizable box, at the top left of a 400 × 800
// window; the box's size is what the test watches.
struct ResizableStage {
    explicit ResizableStage(double firstHeight)
        : view(std::make_unique<toolkit::HeadlessView>(QSizeF(400, 800)))
    {
        toolkit::NavigatorOptions options;
        options.initialRouteObject = sizedPage(firstHeight);
        // The constraints around the resizable box are loose, so it can take its own size up to
        // the window's. Aligned to the top left, it keeps its origin at (0, 0), and the tests can
        // use window positions as positions in the page.
        view->setContent(std::make_shared<ViewScope>(
            QSizeF(400, 800), true, QSizeF(),
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, 400, 0, 800},
                    std::make_shared<NavigatorResizable>(
                        std::make_shared<toolkit::Navigator>(options, navigatorKey.key())),
                    box.key()),
                toolkit::Alignment::topLeft)));
        view->pump();
        view->advance(milliseconds(16));
    }

    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *navigatorKey.currentState<toolkit::NavigatorState>();
    }
    [[nodiscard]] double height() const { return box.currentRenderBox()->size().height(); }

    // Order matters here. The tester is created from the view and so comes after it, and as
    // members are destroyed in reverse, the keys outlive the tree that uses them.
    toolkit::GlobalKey navigatorKey;
    toolkit::GlobalKey box;
    std::unique_ptr<toolkit::HeadlessView> view;
    std::unique_ptr<test_support::PageTester> tester =
        std::make_unique<test_support::PageTester>(*view);
};

TEST(NavigatorResizable, APushShrinksTheBoxAlongThePushAndSettlesOnTheNewPage)
{
    ResizableStage stage(500);
    ASSERT_EQ(stage.height(), 500);
    auto top = sizedPage(300);
    (void)stage.navigator().push(top);
    // Pairs of animation value and box height, one for each frame. They are checked after the
    // loop, so that the formula is tested along the whole movement and not just at its end.
    std::vector<std::pair<double, double>> frames;
    // Forty frames are 640 ms; the limit ends the test when the push fails to complete.
    for (int i = 0; i < 40 && !top->animation().isCompleted(); ++i) {
        stage.view->advance(milliseconds(16));
        frames.emplace_back(top->animation().value(), stage.height());
    }
    // With too few frames the loop below would pass without having seen the box move.
    ASSERT_GE(frames.size(), 3u);
    // Laid out each frame from the animation value of that frame.
    for (const auto& [t, height] : frames)
        EXPECT_NEAR(height, 500 - 200 * t, 1e-6);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.height(), 300);
    EXPECT_TRUE(stage.view->isIdle());
}

TEST(NavigatorResizable, APopHalfWayInAimsSoThatTheBoxReachesTheRevealedPageAtDismissal)
{
    ResizableStage stage(300);
    auto top = sizedPage(400);
    (void)stage.navigator().push(top);
    stage.tester->pumpAndSettle();
    ASSERT_EQ(stage.height(), 400);
    // Puts the entry back to its middle while the box stands at 400, so that the pop starts from a
    // size that is not on the straight line from 300 to 400.
    top->controller().setValue(0.5);
    stage.navigator().pop();
    // (400 − 300 × 0.5) ÷ 0.5 = 500: the box runs from 300 at 0 to 500 at 1, through 400 now.
    stage.view->advance(milliseconds(16));
    std::vector<std::pair<double, double>> frames;
    // The value and height are read before time moves on, so the first pair belongs to the frame
    // just after the pop. The loop ends once the page has been dismissed.
    for (int i = 0; i < 40 && top->isActive() == false && !top->animation().isDismissed(); ++i) {
        frames.emplace_back(top->animation().value(), stage.height());
        stage.view->advance(milliseconds(16));
    }
    ASSERT_GE(frames.size(), 2u);
    for (const auto& [t, height] : frames)
        EXPECT_NEAR(height, 300 + 200 * t, 1e-6);
    // The line aims at 500 for a fully open page, but the box must not grow towards it: it starts
    // at 400 or less and shrinks.
    EXPECT_LE(frames.front().second, 400);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.height(), 300);
}

TEST(NavigatorResizable, KeepsTheLastFiniteSizeUntilAPageIsMeasured)
{
    toolkit::HeadlessView view(QSizeF(100, 100));
    RouteSizes sizes(view.scheduler());
    // These pages are never shown. The sizes are kept by route, so the routes serve only as
    // identities and their builders can return nothing.
    toolkit::PageRoute measured([](toolkit::BuildContext&) { return nullptr; });
    toolkit::PageRoute unmeasured([](toolkit::BuildContext&) { return nullptr; });
    // Before the first report there is no size to fall back on, and the height is not finite.
    EXPECT_FALSE(std::isfinite(sizes.currentSize().height()));
    sizes.routeInstalled(measured, nullptr);
    sizes.routeInstalled(unmeasured, &measured);
    sizes.reportSize(measured, QSizeF(300, 500));
    sizes.settleOn(&measured);
    EXPECT_EQ(sizes.currentSize(), QSizeF(300, 500));
    // Settling on a page without a size keeps 300 × 500, so the box does not collapse while the
    // new page waits for its layout.
    sizes.settleOn(&unmeasured);
    EXPECT_EQ(sizes.currentSize(), QSizeF(300, 500));
    int heard = 0;
    const toolkit::ListenerId id = sizes.addListener([&heard] { ++heard; });
    // The late report is for the page already settled on, so it takes effect at once and tells the
    // listener exactly once.
    sizes.reportSize(unmeasured, QSizeF(300, 200));
    EXPECT_EQ(sizes.currentSize(), QSizeF(300, 200));
    EXPECT_EQ(heard, 1);
    // The listener refers to a local that is destroyed before the sizes are, so it is taken off
    // first.
    sizes.removeListener(id);
}

TEST(NavigatorResizable, AfterAPageInBetweenGoesADragBackAimsAtThePageNowBelow)
{
    ResizableStage stage(300);
    auto middle = sizedPage(500);
    auto top = sizedPage(200);
    (void)stage.navigator().push(middle);
    stage.tester->pumpAndSettle();
    (void)stage.navigator().push(top);
    stage.tester->pumpAndSettle();
    // Goes away while it is covered. From here the page under the top one is the first, 300 high,
    // and a box still aiming at the middle page's 500 would fail below.
    stage.navigator().removeRoute(*middle);
    stage.tester->pumpAndSettle();
    ASSERT_EQ(stage.height(), 200);
    // A quarter of the page's width back: a quarter of the way to the first page's 300.
    QPointF at(100, 100);
    stage.view->pointerDown(at);
    for (int i = 0; i < 10; ++i) {
        at.rx() += 10;
        stage.view->advance(milliseconds(16));
        stage.view->pointerMove(at);
    }
    // The pointer stays down, so the page is held where the drag left it instead of settling.
    stage.view->advance(milliseconds(500));
    const double t = top->animation().value();
    // Makes sure that the drag was taken up; at t = 1 the height would be 200 whichever page was
    // aimed at.
    ASSERT_LT(t, 1.0);
    // Runs from 300 with the page gone to 200 with it open; at t = 0.75 that is 225.
    EXPECT_NEAR(stage.height(), 300 - 100 * t, 1e-6);
    stage.view->pointerUp(at);
    stage.tester->pumpAndSettle();
}

// The page's motion snapshot, deferral and holds are all let go.
void expectSettled(PagedSheetRoute& route)
{
    EXPECT_FALSE(route.deferredPush().isDeferring());
    EXPECT_FALSE(route.deferredPush().holdsPending());
    EXPECT_FALSE(route.motionSnapshot().allowSnapshotting());
}

TEST(PagedSheetRoute, APageEntersAfterItsFirstFrameAndAHoldDelaysItAtMost200Ms)
{
    const struct {
        const char* name;
        bool held;
        // After the push; the page is first built in the frame ending at 16 ms.
        int startsAfterMs;
    } cases[] = {{"nothing pending", false, 32}, {"a hold of 1 s", true, 216}};
    // Without a hold the page stands still for the frame ending at 16 ms and has moved by the
    // next, at 32. With one, the limit of 200 ms counts from the first frame: 16 + 200 = 216.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the stage so that it outlives the builder listening to it.
        toolkit::ValueNotifier<bool> ready(!c.held);
        ResizableStage stage(300);
        auto page = std::make_shared<PagedSheetRoute>([&](toolkit::BuildContext&) {
            // Rebuilds the hold when the flag changes, which is how a page says that its content
            // has arrived.
            return std::make_shared<toolkit::ListenableBuilder>(ready, [&](toolkit::BuildContext&) {
                return std::make_shared<ArrivalHold>(ready.value(),
                                                     toolkit::ConstrainedBox::sized(300, 200));
            });
        });
        const auto pushedAt = stage.view->timers().now();
        (void)stage.navigator().push(page);
        EXPECT_TRUE(page->deferredPush().isDeferring());
        std::optional<milliseconds> started;
        // Steps of 1 ms find the exact start. The bound lies beyond the release at 1,000 ms, so a
        // page that waited for its hold would still be seen to start, and the comparison would
        // show when.
        while (!started && stage.view->timers().now() - pushedAt < milliseconds(1200)) {
            stage.view->advance(milliseconds(1));
            const auto now = stage.view->timers().now() - pushedAt;
            if (now == milliseconds(16)) {
                EXPECT_EQ(page->animation().value(), 0.0) << "the first frame stands still";
                // Deferring ends with the first frame even where a hold goes on delaying the
                // movement; the two are separate states.
                EXPECT_FALSE(page->deferredPush().isDeferring());
            }
            // Not reached while the limit works, as the loop has ended by 216 ms.
            if (now == milliseconds(1000))
                ready.setValue(true);
            if (page->animation().value() > 0.0)
                started = std::chrono::duration_cast<milliseconds>(now);
        }
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(started->count(), c.startsAfterMs);
        stage.tester->pumpAndSettle();
        EXPECT_TRUE(page->animation().isCompleted());
        // In the held case the flag is still false here, so this also shows that the limit has
        // dropped the hold itself.
        expectSettled(*page);
        EXPECT_TRUE(stage.view->isIdle());
    }
}

TEST(PagedSheetRoute, APageWhoseTickerIsMutedIsPushedAtOnceWithoutDeferring)
{
    toolkit::HeadlessView view(QSizeF(400, 400));
    toolkit::GlobalKey key;
    // Both calls use the same navigator key, so the second changes the ticker mode around the
    // existing navigator state, and the page pushed in between stays.
    auto show = [&](bool ticking) {
        toolkit::NavigatorOptions options;
        options.initialRouteObject = sizedPage(300);
        view.setContent(std::make_shared<toolkit::TickerMode>(
            ticking, std::make_shared<toolkit::Navigator>(options, key.key())));
        view.pump();
    };
    show(false);
    auto page = sizedPage(200);
    (void)key.currentState<toolkit::NavigatorState>()->push(page);
    // With tickers muted no frame would come to end a deferral, so the push must not begin one.
    EXPECT_FALSE(page->deferredPush().isDeferring());
    EXPECT_FALSE(page->deferredPush().holdsPending());
    EXPECT_EQ(page->animation().status(), toolkit::AnimationStatus::Forward)
        << "driven open on the spring at once";
    show(true);
    // Once tickers run again, the entry that was already under way plays to its end.
    view.advance(milliseconds(1000));
    EXPECT_TRUE(page->animation().isCompleted());
}

TEST(PagedSheetRoute, ThePageBelowSnapshotsOnlyWhileThePageAboveComesIn)
{
    ResizableStage stage(300);
    // The cast holds because the stage's first page is made by sizedPage; the navigator itself
    // keeps it alive.
    auto& first = static_cast<PagedSheetRoute&>(*stage.navigator().currentRoute());
    stage.tester->pumpAndSettle();
    expectSettled(first);
    auto second = sizedPage(200);
    (void)stage.navigator().push(second);
    // Records that the moving state was seen at all, since the check inside the loop is skipped in
    // frames where the lower page is not animating forward.
    bool snapshotWhileMoving = false;
    for (int i = 0; i < 60 && !second->animation().isCompleted(); ++i) {
        stage.view->advance(milliseconds(16));
        if (first.secondaryAnimation().status() == toolkit::AnimationStatus::Forward) {
            EXPECT_TRUE(first.motionSnapshot().allowSnapshotting());
            snapshotWhileMoving = true;
        }
    }
    EXPECT_TRUE(snapshotWhileMoving);
    stage.tester->pumpAndSettle();
    // Both pages must have let go of their snapshots by now; one kept too long would show a frozen
    // picture of a page that goes on changing.
    expectSettled(first);
    expectSettled(*second);
    EXPECT_TRUE(stage.view->isIdle());
}

TEST(PagedSheetRoute, ThePageBelowMirrorsTheOverdragAboveUntilThatPageGoes)
{
    ResizableStage stage(300);
    auto& first = static_cast<PagedSheetRoute&>(*stage.navigator().currentRoute());
    auto top = sizedPage(300);
    (void)stage.navigator().push(top);
    stage.tester->pumpAndSettle();
    // Pulled towards the leading side, past the open position.
    QPointF at(250, 100);
    stage.view->pointerDown(at);
    // First 11 to the right, the direction of a back drag, and then back to the start. The steps
    // after that pull 150 to the left, which is the overdrag.
    at.rx() += 11;
    stage.view->pointerMove(at);
    at.rx() -= 11;
    stage.view->advance(milliseconds(16));
    stage.view->pointerMove(at);
    for (int i = 0; i < 15; ++i) {
        at.rx() -= 10;
        stage.view->advance(milliseconds(16));
        stage.view->pointerMove(at);
        // Checked after each move, as the lower page has to follow within the same event and not a
        // frame later.
        EXPECT_EQ(first.nextOverdrag().value(), top->dragBack().overdrag().value());
    }
    stage.view->advance(milliseconds(300));
    // A real overdrag is needed: two zeros would be equal without any link between the pages.
    ASSERT_GT(top->dragBack().overdrag().value(), 0.05);
    EXPECT_EQ(first.nextOverdrag().value(), top->dragBack().overdrag().value());

    // The page goes while the finger is still down, so no release has brought its overdrag back to
    // 0. The lower page has to return to rest by itself.
    stage.navigator().removeRoute(*top);
    stage.view->pointerUp(at);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(first.nextOverdrag().value(), 0.0);
    // The test's own pointer keeps the removed route alive, so its overdrag can still be changed
    // and must no longer be heard below.
    top->dragBack().overdrag().setValue(0.2);
    EXPECT_EQ(first.nextOverdrag().value(), 0.0) << "no longer linked";
    expectSettled(first);
}

// A window whose layout class can be switched while the navigator and its routes stay.
struct SwitchingWindow {
    explicit SwitchingWindow(bool mobile)
        : mobile(mobile), view(std::make_unique<toolkit::HeadlessView>(QSizeF(1000, 800)))
    {
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
                return pelaxon::testing::probe(
                    [this](toolkit::BuildContext& context) { home = &context; });
            });
        // Built once and handed out again on each rebuild, with a fixed key. Switching the layout
        // therefore changes the scope around the navigator but leaves its routes in place.
        auto navigator = std::make_shared<toolkit::Navigator>(options, key.key());
        // The member is named through this because the constructor's parameter of the same name, a
        // plain bool, hides it.
        view->setContent(std::make_shared<toolkit::ListenableBuilder>(
            this->mobile, [this, navigator](toolkit::BuildContext&) {
                return std::make_shared<ViewScope>(QSizeF(1000, 800), this->mobile.value(),
                                                   QSizeF(), navigator);
            }));
        view->pump();
    }

    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *key.currentState<toolkit::NavigatorState>();
    }

    // The notifier and the key come before the view, so they are still there while the view takes
    // its tree down.
    toolkit::ValueNotifier<bool> mobile;
    toolkit::BuildContext* home = nullptr;
    toolkit::GlobalKey key;
    std::unique_ptr<toolkit::HeadlessView> view;
    std::unique_ptr<test_support::PageTester> tester =
        std::make_unique<test_support::PageTester>(*view);
};

TEST(PagedSheet, BackPopsTheTopPageThenClosesOrCallsOnClose)
{
    for (const bool withOnClose : {false, true}) {
        SCOPED_TRACE(withOnClose ? "with onClose" : "without onClose");
        SwitchingWindow window(true);
        // Set by the probe in the sheet's first page. Lookups from this context start inside the
        // sheet, which is how the test gets at the inner navigator and the sheet's provider.
        toolkit::BuildContext* first = nullptr;
        int closes = 0;
        auto pending = test_support::start(
            showPagedSheet(*window.home, [&](toolkit::BuildContext&, toolkit::ScrollController*) {
                std::function<void()> onClose;
                if (withOnClose)
                    onClose = [&closes] { ++closes; };
                return std::make_shared<NestedPagedSheet>(
                    [&first](toolkit::BuildContext&) {
                        return pelaxon::testing::probe(
                            [&first](toolkit::BuildContext& context) { first = &context; });
                    },
                    onClose);
            }));
        window.tester->pumpAndSettle();
        ASSERT_TRUE(first);
        auto* sheet = dynamic_cast<SnapSheetRoute*>(window.navigator().currentRoute());
        ASSERT_TRUE(sheet);
        // A closed sheet's route goes with its overlay entries: only a weak hold outlives it.
        const std::weak_ptr<toolkit::Route> sheetHeld = sheet->weak_from_this();
        // The nearest navigator above the page is the sheet's own, not the window's; the next
        // check confirms it.
        toolkit::NavigatorState* pages = toolkit::Navigator::of(*first);
        ASSERT_TRUE(SheetPagesNavigator::holds(*pages));
        (void)pages->push(sizedPage(200));
        window.tester->pumpAndSettle();
        ASSERT_EQ(pages->history().size(), 2u);

        // The back action of the sheet's screens steps back a page.
        const SheetProvider* provider = SheetProvider::maybeOf(*first);
        // handlePop gives back a function that may be empty, so it is tested before it is called.
        ASSERT_TRUE(provider && provider->handlePop());
        provider->handlePop()();
        window.tester->pumpAndSettle();
        EXPECT_EQ(pages->history().size(), 1u);
        EXPECT_TRUE(sheet->isActive());

        // A pop request on the first page goes the same way, past the sheet's guard.
        EXPECT_TRUE(window.navigator().maybePop());
        window.tester->pumpAndSettle();
        EXPECT_EQ(closes, withOnClose ? 1 : 0);
        const std::shared_ptr<toolkit::Route> left = sheetHeld.lock();
        // Without onClose the route may already be destroyed, and the lock then gives null, which
        // counts as not active. With onClose it must still be there and active.
        EXPECT_EQ(left && left->isActive(), withOnClose);
        // The caller goes on waiting for as long as the sheet is open.
        EXPECT_EQ(pending->done, !withOnClose);
    }
}

TEST(PagedSheet, ASheetOpenWhenItsWindowGoesEndsItsCallWithoutAResult)
{
    for (const bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "snap sheet" : "side sheet");
        SwitchingWindow window(mobile);
        auto pending = test_support::start(
            showPagedSheet(*window.home, [](toolkit::BuildContext&, toolkit::ScrollController*) {
                return std::make_shared<NestedPagedSheet>([](toolkit::BuildContext&) {
                    return toolkit::ConstrainedBox::sized(400, 300, nullptr);
                });
            }));
        window.tester->pumpAndSettle();
        ASSERT_FALSE(pending->done);

        // Takes the whole tree down with the sheet still open. The window's navigator and tester
        // must not be used after this.
        window.view.reset();
        // The waiting call resumes in a microtask, so the queue is run before its end is checked.
        drainMicrotasks();
        ASSERT_TRUE(pending->done);
        // An empty result tells the caller that the sheet ended without an answer.
        EXPECT_FALSE(pending->get().has_value());
    }
}

TEST(PagedSheet, CrossingTheMobileBoundaryPresentsTheSheetAgainAndCompletesOnceWithTheLastResult)
{
    SwitchingWindow window(true);
    toolkit::BuildContext* page = nullptr;
    // Counts runs of the content builder, which has to run again for the second presentation.
    int built = 0;
    auto pending = test_support::start(
        showPagedSheet(*window.home, [&](toolkit::BuildContext&, toolkit::ScrollController*) {
            ++built;
            // The new presentation's probe overwrites the pointer, so after the switch it leads to
            // the page in the side sheet.
            return std::make_shared<NestedPagedSheet>([&page](toolkit::BuildContext&) {
                return pelaxon::testing::probe(
                    [&page](toolkit::BuildContext& context) { page = &context; });
            });
        }));
    window.tester->pumpAndSettle();
    ASSERT_TRUE(dynamic_cast<SnapSheetRoute*>(window.navigator().currentRoute()));

    window.mobile.setValue(false);
    window.tester->pumpAndSettle();
    EXPECT_TRUE(dynamic_cast<ModalSideSheetRoute*>(window.navigator().currentRoute()));
    // The home page and one sheet: the side sheet takes the snap sheet's place instead of lying on
    // top of it.
    EXPECT_EQ(window.navigator().history().size(), 2u);
    // Removing the first route must not complete the call, or the caller would get an empty result
    // while the sheet is still in view.
    EXPECT_FALSE(pending->done);
    EXPECT_GE(built, 2);

    ASSERT_TRUE(page);
    const SheetProvider* sheet = SheetProvider::maybeOf(*page);
    // Looked up afresh after the switch, because the provider of the earlier presentation belongs
    // to a route that has gone.
    ASSERT_TRUE(sheet && sheet->popSheet());
    EXPECT_EQ(sheet->type(), SheetType::SideSheet);
    // The value travels from the second route through to the call that opened the first, and comes
    // out below as 7.
    sheet->popSheet()(std::any(7));
    window.tester->pumpAndSettle();
    ASSERT_TRUE(pending->done);
    const toolkit::RouteResult result = pending->get();
    ASSERT_TRUE(result);
    EXPECT_EQ(std::any_cast<int>(*result), 7);
    EXPECT_EQ(window.navigator().history().size(), 1u);
    EXPECT_TRUE(window.view->isIdle());
}

TEST(PagedSheet, ABarrierTapAsksOnDismissWhetherAPageCanBePopped)
{
    SwitchingWindow window(true);
    toolkit::BuildContext* first = nullptr;
    std::vector<bool> asked;
    auto pending = test_support::start(
        showPagedSheet(*window.home, [&](toolkit::BuildContext&, toolkit::ScrollController*) {
            return std::make_shared<NestedPagedSheet>(
                [&first](toolkit::BuildContext&) {
                    return pelaxon::testing::probe(
                        [&first](toolkit::BuildContext& context) { first = &context; });
                },
                nullptr,
                [&asked](bool canPop) -> QCoro::Task<void> {
                    asked.push_back(canPop);
                    co_return;
                });
        }));
    window.tester->pumpAndSettle();
    // In a window 800 high this point is near the top, above the sheet, so the tap meets the
    // barrier.
    window.view->tap(QPointF(500, 50));
    window.tester->pumpAndSettle();
    ASSERT_TRUE(first);
    (void)toolkit::Navigator::of(*first)->push(sizedPage(200));
    window.tester->pumpAndSettle();
    window.view->tap(QPointF(500, 50));
    window.tester->pumpAndSettle();
    // The first tap finds a single page, so nothing can be popped; the second comes after a push.
    // The order of the answers matters as much as their values.
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    // The handler does nothing but note the question, and so the sheet stays: with a handler, a
    // tap does not close it by itself.
    EXPECT_EQ(window.navigator().history().size(), 2u);
    EXPECT_FALSE(pending->done);
}

TEST(PagedSheet, PagesMoveWithTheSheetsCornersAndKeepTheirBarItemsStill)
{
    for (const bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "bottom sheet" : "side sheet");
        SwitchingWindow window(mobile);
        toolkit::BuildContext* first = nullptr;
        auto pending = test_support::start(
            showPagedSheet(*window.home, [&](toolkit::BuildContext&, toolkit::ScrollController*) {
                // The onClose given here is empty, which is the same as giving none.
                return std::make_shared<NestedPagedSheet>(
                    [&first](toolkit::BuildContext&) {
                        return pelaxon::testing::probe(
                            [&first](toolkit::BuildContext& context) { first = &context; });
                    },
                    std::function<void()>{});
            }));
        window.tester->pumpAndSettle();
        ASSERT_TRUE(first);
        auto page = sizedPage(200);
        (void)toolkit::Navigator::of(*first)->push(page);
        // Gathered over 40 frames, 640 ms from the push on, so that one frame with shifted bar
        // items is enough to fail.
        bool still = true;
        for (int i = 0; i < 40; ++i) {
            window.view->advance(milliseconds(16));
            still = still && page->barItems().value() == BarItems{};
        }
        EXPECT_TRUE(still);
        const toolkit::BorderRadius radius = page->cardRadius(*first);
        if (mobile) {
            EXPECT_GT(radius.topLeft, 0);
            // Where a corners scope is found above the page, the card must have the same corners;
            // the radius has to be positive in either case.
            EXPECT_EQ(radius, SheetCornersScope::maybeOf(*first).value_or(radius));
        } else {
            // A side sheet's pages have square corners, which is what a default radius stands for.
            EXPECT_EQ(radius, toolkit::BorderRadius{});
        }
    }
}

} // namespace
} // namespace lumiq
