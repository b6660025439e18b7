/*
 * Exercises the navigator from outside: routes are pushed and popped in a headless view, time is
 * advanced by hand, and the results are read from route state, hook logs, rendered pixels, focus,
 * pointers, semantics and tickers. A push or pop takes effect in stages. Some hooks run inside the
 * call, the transition runs while frames advance, and an awaiting caller resumes only when the
 * microtask queue is drained. Tests therefore settle the view for the end state, advance by a few
 * milliseconds to look at a transition midway, and drain microtasks before reading a push's
 * result.
 */
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include "tests/support/await_task.h"
#include "tests/support/toolkit/counting_painter.h"
#include "tests/toolkit/widgets/route_fixtures.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;
using testing::filled;
using testing::LoggedPage;
using testing::NavigatorView;
using testing::pageOf;
using testing::popupOf;

// Runs the continuations that were queued when a route completed; settling the view is kept apart
// from this so that tests can see the order.
void drainMicrotasks()
{
    reactive::MicrotaskQueue::main().drain();
}

// An absent result maps to nullopt, which keeps "popped without a value" apart from any number. A
// result holding something other than an int makes any_cast throw std::bad_any_cast, which fails
// the test.
std::optional<int> intResult(const RouteResult& result)
{
    if (!result)
        return std::nullopt;
    return std::any_cast<int>(*result);
}

TEST(Navigator, PushCompletesWithThePoppedValueOnlyAfterPopReturns)
{
    NavigatorView nav(pageOf(Color(0xFFFF0000)));
    auto pending = test_support::start(nav.navigator().push(pageOf(Color(0xFF0000FF))));
    nav.settle();
    nav.navigator().pop(std::any(42));
    // Resuming inside pop() would run the caller's code while the navigator is still changing its
    // history, so completion has to wait for the queue.
    EXPECT_FALSE(pending->done) << "the awaiter resumed inside pop()";
    drainMicrotasks();
    ASSERT_TRUE(pending->done);
    EXPECT_EQ(intResult(pending->get()), 42);

    // A dropped task changes nothing for the route or the navigator.
    (void)nav.navigator().push(pageOf(Color(0xFF00FF00)));
    nav.settle();
    nav.navigator().pop(std::any(7));
    drainMicrotasks();
    nav.settle();
    // Only the initial page is left, so the route whose task was thrown away was popped like any
    // other.
    EXPECT_EQ(nav.navigator().history().size(), 1u);

    // A route taken out without a value completes with none.
    auto removed = pageOf(Color(0xFF00FF00));
    auto pendingRemoved = test_support::start(nav.navigator().push(removed));
    nav.settle();
    // removeRoute takes the route out by reference rather than popping the top one, and the
    // awaiting task still has to finish, here with no value.
    nav.navigator().removeRoute(*removed);
    drainMicrotasks();
    ASSERT_TRUE(pendingRemoved->done);
    EXPECT_FALSE(pendingRemoved->get().has_value());
    EXPECT_EQ(nav.navigator().history().size(), 1u);
}

TEST(Navigator, BarrierTapAndEscapeCloseOnlyADismissibleModal)
{
    // Each row picks the barrier's setting and the way of asking. The last field is the expected
    // outcome and drives both the route check and the task check.
    struct Case {
        const char* name;
        Dismissible dismissible;
        bool byEscape;
        bool closes;
    };
    const Case cases[] = {
        {"dismissible, tap", Dismissible::Yes, false, true},
        {"dismissible, Escape", Dismissible::Yes, true, true},
        {"not dismissible, tap", Dismissible::No, false, false},
        {"not dismissible, Escape", Dismissible::No, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Every row gets its own navigator, so a popup left open by one row cannot affect the
        // next.
        NavigatorView nav(pageOf(Color(0xFFFF0000)));
        auto popup = popupOf(row.dismissible);
        auto pending = test_support::start(nav.navigator().push(popup));
        nav.settle();
        // Escape must count as handled in both Escape rows, even where the popup stays open. The
        // tap lands at (20, 20), on the barrier and clear of the popup.
        if (row.byEscape)
            EXPECT_TRUE(nav.view->pressKey(Qt::Key_Escape)) << "Escape went unhandled";
        else
            nav.view->tap(QPointF(20, 20));
        nav.settle();
        drainMicrotasks();
        EXPECT_EQ(popup->isActive(), !row.closes);
        EXPECT_EQ(pending->done, row.closes);
        // The result is read only once the task is done; in the rows where the popup stays open
        // the push is still waiting.
        if (pending->done) {
            EXPECT_FALSE(pending->get().has_value());
        }
        // A tap on the popup itself never closes it.
        if (!row.closes) {
            nav.view->tap(QPointF(200, 200));
            nav.settle();
            EXPECT_TRUE(popup->isActive());
        }
    }
}

TEST(Navigator, HooksRunInOrderAndTheSecondaryAnimationFollowsTheNextRoute)
{
    // The pages write into this log, so it is declared before them and the navigator and outlives
    // both, including any hook run during teardown.
    std::vector<std::string> log;
    auto builder = [](BuildContext&) { return filled(); };
    auto a = std::make_shared<LoggedPage>("A", log, builder);
    auto b = std::make_shared<LoggedPage>("B", log, builder);
    NavigatorView nav(a);
    // Drops what the first page logged while the navigator was set up, so the comparisons below
    // start with the push.
    log.clear();

    (void)nav.navigator().push(b);
    EXPECT_EQ(log, (std::vector<std::string>{"B pushed", "A next changed"}));
    // 150 ms falls inside the transition, which the strict bounds on the value confirm. Without
    // them the equality below could hold trivially at 0 or 1.
    nav.view->advance(milliseconds(150));
    EXPECT_GT(b->animation().value(), 0.0);
    EXPECT_LT(b->animation().value(), 1.0);
    // The lower page's secondary animation mirrors the primary animation of the page above, so
    // both run in step in either direction.
    EXPECT_DOUBLE_EQ(a->secondaryAnimation().value(), b->animation().value());
    nav.settle();
    EXPECT_DOUBLE_EQ(a->secondaryAnimation().value(), 1.0);

    log.clear();
    nav.navigator().pop();
    // Both pop hooks have run by the time pop() returns, while the page is still animating out.
    EXPECT_EQ(log, (std::vector<std::string>{"B popped", "A route above popped"}));
    nav.view->advance(milliseconds(150));
    EXPECT_DOUBLE_EQ(a->secondaryAnimation().value(), b->animation().value());
    nav.settle();
    // "A next changed" and "B disposed" come only after the exit has run. A is told of its new
    // neighbour first, so it does not hold on to B's animation when B goes.
    EXPECT_EQ(log, (std::vector<std::string>{"B popped", "A route above popped", "A next changed",
                                             "B disposed"}));
    EXPECT_DOUBLE_EQ(a->secondaryAnimation().value(), 0.0);
}

TEST(Navigator, ARoutePoppedWhileTheOneAboveLeavesLetsGoOfItBeforeItIsDisposed)
{
    // A dialog closing as the page under it goes, as a page asking before it closes does.
    std::vector<std::string> log;
    auto builder = [](BuildContext&) { return filled(); };
    auto home = std::make_shared<LoggedPage>("Home", log, builder);
    auto page = std::make_shared<LoggedPage>("Page", log, builder);
    auto dialog = std::make_shared<LoggedPage>("Dialog", log, builder);
    NavigatorView nav(home);
    (void)nav.navigator().push(page);
    nav.settle();
    (void)nav.navigator().push(dialog);
    nav.settle();

    nav.navigator().pop();
    // 50 ms leaves the dialog partway through its exit, so the next pop removes the page while the
    // route above it is still leaving.
    nav.view->advance(milliseconds(50));
    // The hooks of the dialog's own pop are cleared away, so that the entries searched for below
    // come from the overlapping exits.
    log.clear();
    nav.navigator().pop();
    nav.settle();
    EXPECT_DOUBLE_EQ(home->secondaryAnimation().value(), 0.0);
    // Gives the position of the entry's first occurrence. A missing entry gives the log's size,
    // which the assertions below reject before positions are compared.
    const auto at = [&log](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    };
    ASSERT_LT(at("Dialog disposed"), std::ssize(log));
    ASSERT_LT(at("Page disposed"), std::ssize(log));
    // A missing "Page next changed" fails here too, since its position would then be the log's
    // size and not below that of the disposal.
    EXPECT_LT(at("Page next changed"), at("Dialog disposed"))
        << "the page lets go of the dialog's animation before the dialog is disposed";
}

TEST(Navigator, LocalHistoryAndGuardsKeepTheRouteAndGateThePopGesture)
{
    auto first = pageOf(Color(0xFFFF0000));
    NavigatorView nav(first);
    EXPECT_FALSE(first->popGestureEnabled()) << "the first route cannot be dragged away";

    auto page = pageOf(Color(0xFF0000FF));
    (void)nav.navigator().push(page);
    nav.settle();
    // This is the baseline: the page can be dragged away until an entry or a guard is added, and
    // each of these is then shown to switch the gesture off.
    EXPECT_TRUE(page->popGestureEnabled());

    int removed = 0;
    page->addLocalHistoryEntry(std::make_shared<LocalHistoryEntry>([&] { ++removed; }));
    EXPECT_FALSE(page->popGestureEnabled());
    // The request is spent on the local entry: its callback runs once and the page stays. The
    // result is still true, since the request was dealt with.
    EXPECT_TRUE(nav.navigator().maybePop());
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(page->isCurrent());
    EXPECT_TRUE(page->popGestureEnabled());

    std::vector<bool> invoked;
    // The first callback refuses the pop and the second is told the outcome. It hears false here,
    // because it was asked and the page stayed.
    auto guard = std::make_shared<PopEntry>(PopEntry{
        [] { return false; }, [&](bool didPop, const RouteResult&) { invoked.push_back(didPop); }});
    page->registerPopEntry(guard);
    EXPECT_FALSE(page->popGestureEnabled());
    // True means that the request was consumed, not that a route was popped, which is why
    // isCurrent() is checked separately.
    EXPECT_TRUE(nav.navigator().maybePop());
    nav.settle();
    EXPECT_TRUE(page->isCurrent());
    EXPECT_EQ(invoked, std::vector<bool>{false});

    // The guard is named by the object itself, so the shared pointer has to be kept for as long as
    // it may need unregistering.
    page->unregisterPopEntry(*guard);
    EXPECT_TRUE(nav.navigator().maybePop());
    EXPECT_FALSE(page->isActive());
    EXPECT_EQ(invoked, std::vector<bool>{false}) << "an unregistered guard is not told";
    // The first route leaves the request to whoever is above the navigator.
    nav.settle();
    // Only the first page is left. Returning false instead of popping it lets an enclosing
    // handler, such as an outer navigator, act on the request.
    EXPECT_FALSE(nav.navigator().maybePop());
}

TEST(Navigator, EscapePopsTheInnerNavigatorFirst)
{
    // The key gives access to the inner navigator's state, which exists only once the outer page
    // has been built; hence the settle before it is dereferenced.
    GlobalKey innerKey;
    auto outerPage = std::make_shared<PageRoute>([&](BuildContext&) -> ComponentPtr {
        NavigatorOptions options;
        options.initialRouteObject = pageOf(Color(0xFF00FF00));
        return std::make_shared<Navigator>(options, innerKey.key());
    });
    NavigatorView nav(pageOf(Color(0xFFFF0000)));
    (void)nav.navigator().push(outerPage);
    nav.settle();
    auto& inner = *innerKey.currentState<NavigatorState>();
    // The lookup starts at the inner navigator's own context and finds the one above it. With two
    // levels, the nearest and the root lookup give the same answer.
    EXPECT_EQ(Navigator::of(inner.context()), &nav.navigator());
    EXPECT_EQ(Navigator::of(inner.context(), NavigatorLookup::Root), &nav.navigator());

    auto innerRoute = pageOf(Color(0xFF0000FF));
    auto pending = test_support::start(inner.push(innerRoute));
    nav.settle();
    EXPECT_TRUE(nav.view->pressKey(Qt::Key_Escape));
    nav.settle();
    drainMicrotasks();
    EXPECT_TRUE(pending->done);
    // The inner route is gone and its task done, while the outer page is untouched: one Escape
    // pops one route, in the innermost navigator that can.
    EXPECT_TRUE(outerPage->isCurrent());

    // The inner navigator has nothing left to pop: the outer one takes the next Escape.
    EXPECT_TRUE(nav.view->pressKey(Qt::Key_Escape));
    nav.settle();
    EXPECT_FALSE(outerPage->isActive());
    // And the back request reaches the same place.
    (void)nav.navigator().push(pageOf(Color(0xFF0000FF)));
    nav.settle();
    // The back request goes through the outer navigator with an ordinary page on top, and has to
    // leave just the initial page.
    EXPECT_TRUE(nav.navigator().handleBackRequest());
    nav.settle();
    EXPECT_EQ(nav.navigator().history().size(), 1u);
}

TEST(Navigator, AKeyedNavigatorMovedUnderAnotherTakesThatOnesBackRequests)
{
    ValueNotifier<bool> underFirst{true};
    GlobalKey innerKey;
    GlobalKey firstKey;
    GlobalKey secondKey;
    // Each call makes a new component with a new initial page, but under the same key. The later
    // checks show that the existing state is carried over and its history is not restarted from
    // that page.
    const auto inner = [&] {
        NavigatorOptions options;
        options.initialRouteObject = pageOf(Color(0xFF00FF00));
        return std::make_shared<Navigator>(options, innerKey.key());
    };
    // A navigator whose page holds the inner one while `underFirst` says it is this side.
    const auto outer = [&](bool first, const GlobalKey& key) {
        NavigatorOptions options;
        // The parameter first is copied into both builders because they run after outer has
        // returned; the notifier and the inner lambda live in the test and are captured by
        // reference.
        options.initialRouteObject = std::make_shared<PageRoute>([&, first](BuildContext&) {
            return std::make_shared<ListenableBuilder>(
                underFirst, [&, first](BuildContext&) -> ComponentPtr {
                    return underFirst.value() == first ? inner() : filled(Color(0xFFFF0000));
                });
        });
        return Flexible::expanded(std::make_shared<Navigator>(options, key.key()));
    };
    HeadlessView view(QSizeF(400, 200));
    view.setContent(Flex::row({outer(true, firstKey), outer(false, secondKey)}));
    view.pump();
    // Kept as a plain pointer on purpose: comparing it after the move proves that the same state
    // object was carried across.
    NavigatorState* moving = innerKey.currentState<NavigatorState>();
    ASSERT_TRUE(moving);
    (void)moving->push(pageOf(Color(0xFF0000FF)));
    view.advance(milliseconds(1000));

    // One change rebuilds both sides in the same pump, so the keyed navigator leaves one page and
    // appears in the other within a single frame.
    underFirst.setValue(false);
    view.pump();
    ASSERT_EQ(innerKey.currentState<NavigatorState>(), moving) << "moved with its routes";
    ASSERT_EQ(moving->history().size(), 2u);
    // The first navigator now has just its initial page and no inner navigator, so it has nothing
    // to pop and must decline.
    EXPECT_FALSE(firstKey.currentState<NavigatorState>()->handleBackRequest());
    EXPECT_EQ(moving->history().size(), 2u) << "the navigator it left no longer reaches it";
    // The second one also has just its own initial page, so true can only come from passing the
    // request to the inner navigator, whose history drops from 2 to 1.
    EXPECT_TRUE(secondKey.currentState<NavigatorState>()->handleBackRequest());
    view.advance(milliseconds(1000));
    EXPECT_EQ(moving->history().size(), 1u);
}

TEST(Navigator, FocusMovesIntoAPushedRouteAndBackUnlessTheRouteAsksForNone)
{
    // The focus options hold a plain pointer to this node, so it is declared before the navigator
    // and destroyed after it.
    FocusNode field("field");
    auto first = std::make_shared<PageRoute>([&](BuildContext&) -> ComponentPtr {
        FocusOptions options;
        options.node = &field;
        return std::make_shared<Focus>(options, filled());
    });
    NavigatorView nav(first);
    field.requestFocus();
    nav.view->pump();
    ASSERT_TRUE(field.hasPrimaryFocus());

    auto page = pageOf(Color(0xFF0000FF));
    (void)nav.navigator().push(page);
    nav.settle();
    // Pushing takes focus away from the field altogether, and the new route's scope holds it until
    // the pop gives it back.
    EXPECT_FALSE(field.hasFocus());
    EXPECT_TRUE(page->focusScopeNode().hasFocus());
    nav.navigator().pop();
    nav.settle();
    EXPECT_TRUE(field.hasPrimaryFocus());

    // This popup asks for no focus, so the field has to keep primary focus both while the popup is
    // up and after it has gone.
    auto quiet = popupOf(Dismissible::Yes, RequestFocus::No);
    (void)nav.navigator().push(quiet);
    nav.settle();
    EXPECT_TRUE(field.hasPrimaryFocus());
    nav.navigator().pop();
    nav.settle();
    EXPECT_TRUE(field.hasPrimaryFocus());
}

TEST(Navigator, APushCancelsPressesHeldInsideItUnlessHandedBack)
{
    // The two flags choose what happens between the press and the push; cancelled says whether the
    // page's listener should then see a cancel.
    struct Case {
        const char* name;
        bool release;
        bool handBack;
        bool cancelled;
    };
    const Case cases[] = {
        {"held", false, false, true},
        {"released before the push", true, false, false},
        {"handed back", false, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> seen;
        auto first = std::make_shared<PageRoute>([&](BuildContext&) -> ComponentPtr {
            PointerListenerCallbacks callbacks;
            callbacks.onCancel = [&](const PointerEvent&) { seen.push_back("cancel"); };
            callbacks.onMove = [&](const PointerEvent&) { seen.push_back("move"); };
            return std::make_shared<Listener>(callbacks, filled());
        });
        NavigatorView nav(first);
        nav.view->pointerDown(QPointF(50, 50));
        if (row.release)
            nav.view->pointerUp(QPointF(50, 50));
        if (row.handBack) {
            // The press made above is the one pointer being tracked. Once it is released from
            // tracking, the push no longer cancels it.
            const auto pointers = nav.navigator().trackedPointers();
            ASSERT_EQ(pointers.size(), 1u);
            nav.navigator().releasePointer(*pointers.begin());
        }
        (void)nav.navigator().push(popupOf(Dismissible::Yes));
        nav.view->pointerMove(QPointF(60, 60));
        // Exactly one entry is required: a held press is cancelled and the move that follows must
        // not reach the listener. For a press released earlier the list stays empty, as no button
        // is down when the pointer moves.
        EXPECT_EQ(seen.size() == 1 && seen[0] == "cancel", row.cancelled);
        if (row.handBack) {
            EXPECT_EQ(seen, std::vector<std::string>{"move"}) << "the press keeps driving";
        }
        nav.view->pointerUp(QPointF(60, 60));
    }
}

// A box whose state runs a ticker made through its context for as long as it lives.
class TickingBox final : public StatefulComponent {
public:
    explicit TickingBox(Ticker*& ticker) : m_ticker(ticker) {}
    [[nodiscard]] std::unique_ptr<State> createState() const override;
    // Refers to a pointer owned by the test, which is how the test gets at the ticker. The state
    // fills it in and clears it again, so it does not dangle after disposal.
    Ticker*& m_ticker;
};

class TickingBoxState final : public StateOf<TickingBox> {
public:
    ComponentPtr build(BuildContext&) override { return filled(Color(0xFFFF0000)); }

protected:
    void initState() override
    {
        // Going through the context ties the ticker to the ticker mode around this box, which is
        // what lets a covering route mute it.
        m_ticker = TickerMode::createTicker(context(), [](FrameTime) {});
        m_ticker->start();
        component().m_ticker = m_ticker.get();
    }
    // Clears the test's pointer before the state, and with it the owned ticker, is destroyed.
    void dispose() override { component().m_ticker = nullptr; }

private:
    std::unique_ptr<Ticker> m_ticker;
};

// Defined after the state class because make_unique needs the complete type.
std::unique_ptr<State> TickingBox::createState() const
{
    return std::make_unique<TickingBoxState>();
}

// Every label the view's semantics tree holds, depth first.
std::vector<std::string> semanticLabels(HeadlessView& view)
{
    std::vector<std::string> labels;
    // A std::function is used because the lambda calls itself by name. Nodes without a label are
    // skipped, but their children are still visited.
    std::function<void(const SemanticsNode&)> walk = [&](const SemanticsNode& node) {
        if (!node.data.label.isEmpty())
            labels.push_back(node.data.label.toStdString());
        for (const SemanticsNode* child : node.children)
            walk(*child);
    };
    for (const SemanticsNode* root : view.root().semantics()->roots())
        walk(*root);
    return labels;
}

TEST(Navigator, APageCoveredByAModalRouteIsKeptFromAssistiveTechnology)
{
    auto first = std::make_shared<PageRoute>([](BuildContext&) {
        SemanticsData button;
        button.label = "behind";
        button.isButton = true;
        return std::make_shared<Semantics>(button, filled());
    });
    NavigatorView nav(first);
    // Semantics is switched on before labels are first read, since semanticLabels() dereferences
    // the semantics object without a check.
    nav.view->root().enableSemantics([](const SemanticsUpdate&) {});
    const std::vector<std::string> alone{"behind"};
    EXPECT_EQ(semanticLabels(*nav.view), alone);

    (void)nav.navigator().push(popupOf(Dismissible::Yes));
    nav.settle();
    EXPECT_EQ(semanticLabels(*nav.view), std::vector<std::string>{"Close"})
        << "only the barrier is left to read: the page below still shows";
    // The page is hidden from the semantics tree while it stays onstage, so the two states are
    // separate.
    EXPECT_FALSE(first->isOffstage());

    nav.navigator().pop();
    nav.settle();
    EXPECT_EQ(semanticLabels(*nav.view), alone);
}

TEST(Navigator, AFinishedOpaqueRouteHidesAndMutesThePageBelowButAPopupDoesNot)
{
    // Declared before the navigator because the box writes to it both when its state starts and
    // when it is disposed.
    Ticker* ticker = nullptr;
    auto first = std::make_shared<PageRoute>(
        [&](BuildContext&) { return std::make_shared<TickingBox>(ticker); });
    NavigatorView nav(first);
    ASSERT_TRUE(ticker);

    auto popup = popupOf(Dismissible::Yes);
    (void)nav.navigator().push(popup);
    nav.settle();
    EXPECT_FALSE(first->isOffstage());
    EXPECT_TRUE(ticker->isTicking());
    // The page is pure red, so a barrier of about half strength takes 0xFF down to about 0x80. The
    // tolerance of 2 absorbs rounding.
    const QColor dimmed = nav.view->render().pixelColor(10, 10);
    EXPECT_NEAR(dimmed.red(), 0x80, 2) << "the page below paints under the barrier";
    EXPECT_EQ(dimmed.blue(), 0);
    nav.navigator().pop();
    nav.settle();

    auto page = pageOf(Color(0xFF0000FF));
    (void)nav.navigator().push(page);
    // 100 ms is still within the transition. Hiding the lower page now would leave a gap beside or
    // behind the incoming one.
    nav.view->advance(milliseconds(100));
    EXPECT_FALSE(first->isOffstage()) << "the page below shows while the page above comes in";
    nav.settle();
    EXPECT_TRUE(first->isOffstage());
    EXPECT_TRUE(ticker->isMuted());
    // The one still counted is the box's muted ticker; the transition's own has finished. Muting
    // therefore silences a ticker without stopping it.
    EXPECT_EQ(nav.view->scheduler().activeTickerCount(), 1);

    nav.navigator().pop();
    // A single pump, with no time to settle, has to bring the page back, because it is visible
    // from the first frame of the exit.
    nav.view->pump();
    EXPECT_FALSE(first->isOffstage());
    EXPECT_TRUE(ticker->isTicking());
}

// A popup that comes in on a spring of its own and fades the route below to half while it
// covers it.
class SpringPopup final : public PopupRoute {
public:
    SpringPopup() : PopupRoute([](BuildContext&) { return ConstrainedBox::sized(10, 10); }) {}

    [[nodiscard]] TransitionBuilder delegatedTransition() const override
    {
        return [](BuildContext&, Animation<double>&, Animation<double>& secondary,
                  ComponentPtr child) -> ComponentPtr {
            // The builder runs after this function has returned, so it keeps a pointer to the
            // animation rather than the parameter. The animation has to outlive the built
            // component.
            Animation<double>* cover = &secondary;
            return std::make_shared<ListenableBuilder>(secondary, [cover, child](BuildContext&) {
                // With the cover value at 1 the opacity is 1.0 - 0.5 = 0.5, and at 0 it is 1.0, so
                // the lower page returns to full strength as the popup leaves.
                return std::make_shared<Opacity>(1.0 - 0.5 * cover->value(), child);
            });
        };
    }

protected:
    // The spring starts at the controller's present value rather than at a fixed end, so a pop
    // during the entrance would carry on from there. Snapping to the end lets the animation finish
    // exactly on its target.
    std::shared_ptr<const Simulation> createSimulation(bool forward) override
    {
        const double target = forward ? 1.0 : 0.0;
        return std::make_shared<SpringSimulation>(SpringDescription::withDurationAndBounce(0.3, 0),
                                                  controller().value(), target, 0.0, Tolerance{},
                                                  SnapToEnd::Yes);
    }
};

TEST(Navigator, ARouteRunsItsOwnSimulationAndLendsATransitionToTheRouteBelow)
{
    NavigatorView nav(pageOf(Color(0xFFFF0000)));
    auto popup = std::make_shared<SpringPopup>();
    auto pending = test_support::start(nav.navigator().push(popup));
    nav.settle();
    EXPECT_TRUE(popup->animation().isCompleted());
    // The point lies outside the 10 by 10 popup, so its alpha shows the opacity that the popup
    // lent to the page below.
    EXPECT_NEAR(nav.view->render().pixelColor(300, 300).alphaF(), 0.5, 0.02);
    nav.navigator().pop();
    nav.settle();
    drainMicrotasks();
    EXPECT_TRUE(pending->done);
    // Full red again shows that the lent transition is undone once the popup has gone.
    EXPECT_EQ(nav.view->render().pixelColor(300, 300), QColor(0xFF, 0, 0));
    EXPECT_TRUE(nav.view->isIdle());
}

// A page sliding in over another, each counting its paints.
TEST(Navigator, ATransitionMovesThePagesWithoutPaintingThemAgain)
{
    // The painters refer to these notifiers and counters, so they are declared before the
    // navigator and outlive everything it holds.
    ValueNotifier<Color> belowColor(Color(0xFFFF0000));
    ValueNotifier<Color> aboveColor(Color(0xFF0000FF));
    int belowPaints = 0;
    int abovePaints = 0;
    const auto counted = [](ValueNotifier<Color>& color, int& paints) {
        return [&color, &paints](BuildContext&) -> ComponentPtr {
            return std::make_shared<CustomPaint>(
                std::make_shared<testing::CountingPainter>(color, paints), nullptr, nullptr,
                QSizeF(400, 400));
        };
    };
    PageRouteOptions sliding;
    // The secondary animation is ignored, so a covered page stays where it is and just the
    // incoming one moves, from the right edge to its place.
    sliding.transitions = [](BuildContext&, Animation<double>& animation, Animation<double>&,
                             ComponentPtr child) -> ComponentPtr {
        return std::make_shared<SlideTransition>(animation, QPointF(1, 0), QPointF(0, 0),
                                                 std::move(child));
    };
    NavigatorView nav(std::make_shared<PageRoute>(counted(belowColor, belowPaints), sliding));
    (void)nav.view->render();
    // The first render sets the baseline of one paint, against which the count after the
    // transition is compared.
    ASSERT_EQ(belowPaints, 1);

    (void)nav.navigator().push(
        std::make_shared<PageRoute>(counted(aboveColor, abovePaints), sliding));
    std::vector<int> edges;
    // Six frames of 16 ms come to 96 ms, which ends before the slide does; the check that the last
    // edge is above 0 guards this.
    for (int frame = 0; frame < 6; ++frame) {
        nav.view->advance(std::chrono::milliseconds(16));
        const QImage image = nav.view->render();
        int edge = 0;
        // Walks along row 200 from the left while the pixel is the lower page's red. The count is
        // where the upper page begins: 300 red pixels, for instance, would put its left edge at x
        // = 300.
        while (edge < image.width() && image.pixelColor(edge, 200) == QColor(0xFF, 0, 0))
            ++edge;
        edges.push_back(edge);
    }
    EXPECT_GT(edges.front(), edges.back()) << "the page above did not move";
    EXPECT_GT(edges.back(), 0) << "the transition ended early";
    // Both counts are still 1 after six rendered frames: the slide moves what was already painted.
    EXPECT_EQ(belowPaints, 1);
    EXPECT_EQ(abovePaints, 1);

    // The colour changes while the page is still sliding. It costs one more paint, from 1 to 2,
    // and the remaining frames of the slide add none.
    aboveColor.setValue(Color(0xFF00FF00));
    nav.settle();
    EXPECT_EQ(nav.view->render().pixelColor(200, 200), QColor(0, 0xFF, 0));
    EXPECT_EQ(abovePaints, 2) << "a change inside the page paints it again";
}

TEST(Navigator, NothingIsPendingOnceAPushOrPopSettles)
{
    NavigatorView nav(pageOf(Color(0xFFFF0000)));
    EXPECT_TRUE(nav.view->isIdle());
    (void)nav.navigator().push(popupOf(Dismissible::Yes));
    // Checked straight after the push, before any frame, so that the idle state seen after
    // settling is a real change.
    EXPECT_FALSE(nav.view->isIdle());
    nav.settle();
    EXPECT_TRUE(nav.view->isIdle());
    nav.navigator().pop();
    nav.settle();
    EXPECT_TRUE(nav.view->isIdle());
    // Being idle is not enough by itself, since a muted ticker asks for no frames; the count shows
    // that no ticker has been left running.
    EXPECT_EQ(nav.view->scheduler().activeTickerCount(), 0);
}

} // namespace
} // namespace toolkit
