/*
 * Exercises four small wrappers: two builders that skip needless rebuilds, a hold on the keyboard
 * inset and a guard that may refuse a pop. The builder tests count or record builds across
 * repeated content updates, pumping after each so that a skipped build can be told from one still
 * to come. The page tests put a second route on a navigator, let its push settle, and then change
 * the media facts or ask for a pop.
 */
#include "lumiq_ui/kit/builder.h"
#include "lumiq_ui/navigation/keyboard_inset_hold.h"
#include "lumiq_ui/navigation/pop_scope.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using testing::drainMicrotasks;
using testing::KitNavigatorView;

TEST(MemoBuilder, RebuildsOnlyWhenItsDependenciesChange)
{
    toolkit::HeadlessView view(QSizeF(100, 100));
    int builds = 0;
    auto memo = [&](std::vector<QVariant> dependencies) {
        // A new builder object every time: only the dependencies decide.
        return std::make_shared<MemoBuilder>(std::move(dependencies), [&](toolkit::BuildContext&) {
            ++builds;
            return toolkit::ConstrainedBox::sized(10, 10);
        });
    };
    // Dependencies are compared by value: the equal list built afresh two lines on must leave the
    // count at 1.
    view.setContent(memo({1, QStringLiteral("b")}));
    view.pump();
    view.setContent(memo({1, QStringLiteral("b")}));
    view.pump();
    EXPECT_EQ(builds, 1);
    view.setContent(memo({1, QStringLiteral("c")}));
    view.pump();
    EXPECT_EQ(builds, 2);
    // Dropping an entry counts as a change even though the remaining value, 1, is the same as
    // before.
    view.setContent(memo({1}));
    view.pump();
    EXPECT_EQ(builds, 3);
}

TEST(WidthBuilder, BuildsAgainForANewWidthOrANewBuilderOnly)
{
    toolkit::HeadlessView view(QSizeF(400, 100));
    // One entry per build, so the list shows both how often the builder ran and with what width.
    std::vector<double> widths;
    auto makeBuilder = [&] {
        // The builder is held by shared pointer, and a second call gives a distinct object with
        // the same behaviour. That is what lets the test change the builder's identity alone.
        return std::make_shared<const WidthBuilder::Builder>(
            [&](toolkit::BuildContext&, double width) {
                widths.push_back(width);
                return toolkit::ConstrainedBox::sized(10, 10);
            });
    };
    // Align lets the box take its own width inside the 400 px view, so the builder is handed 300
    // and not 400.
    auto within = [](double width, std::shared_ptr<const WidthBuilder::Builder> builder) {
        return std::make_shared<toolkit::Align>(toolkit::ConstrainedBox::sized(
            width, 50, std::make_shared<WidthBuilder>(std::move(builder))));
    };
    const auto first = makeBuilder();
    view.setContent(within(300, first));
    view.pump();
    view.setContent(within(300, first));
    view.pump();
    EXPECT_EQ(widths, (std::vector<double>{300}));
    // Half a pixel is enough to count as a new width; there is no rounding or tolerance.
    view.setContent(within(300.5, first));
    view.pump();
    // The width stays at 300.5 and the builder object alone differs, which accounts for the second
    // 300.5 in the list.
    view.setContent(within(300.5, makeBuilder()));
    view.pump();
    EXPECT_EQ(widths, (std::vector<double>{300, 300.5, 300.5}));
}

TEST(KeyboardInsetHold, ACoveredPageKeepsItsInsetWhileThePageAboveOpensTheKeyboard)
{
    // Starts at a value no inset takes, so a page that was not built can't pass for one that read
    // 0.
    double lowerInset = -1;
    double upperInset = -1;
    // Where the lower page was first built: holding its inset must not rebuild it afresh.
    std::optional<std::weak_ptr<const void>> lowerPlace;
    auto page = [](double& seen, std::optional<std::weak_ptr<const void>>* place) {
        return [&seen, place](toolkit::BuildContext&) {
            return std::make_shared<KeyboardInsetHold>(
                probe([&seen, place](toolkit::BuildContext& c) {
                    // The inset is read below the hold, so this is the held value and not the one
                    // the view was given.
                    seen = toolkit::MediaScope::viewInsetsOf(c).bottom;
                    // Records the first build alone. If the hold rebuilt the page from scratch,
                    // that first element would die and the weak pointer would expire.
                    if (place && !*place)
                        *place = c.lifetime();
                }));
        };
    };
    KitNavigatorView nav(std::make_shared<toolkit::PageRoute>(page(lowerInset, &lowerPlace)));
    (void)nav.navigator().push(std::make_shared<toolkit::PageRoute>(page(upperInset, nullptr)));
    // The push has to finish before the keyboard opens, so that the lower page is fully covered by
    // then.
    nav.tester->pumpAndSettle();

    toolkit::MediaFacts facts = nav.view->root().mediaFacts();
    facts.viewInsets.bottom = 300;
    nav.view->setMediaFacts(facts);
    nav.view->pump();
    EXPECT_EQ(upperInset, 300) << "the page in front follows the keyboard";
    EXPECT_EQ(lowerInset, 0) << "the covered page is laid out as before";
    ASSERT_TRUE(lowerPlace);
    EXPECT_FALSE(lowerPlace->expired()) << "and keeps its elements and state";

    // Once the keyboard is down again and the page above is gone, the page follows again.
    facts.viewInsets.bottom = 0;
    nav.view->setMediaFacts(facts);
    nav.navigator().pop();
    nav.tester->pumpAndSettle();
    facts.viewInsets.bottom = 120;
    nav.view->setMediaFacts(facts);
    nav.view->pump();
    EXPECT_EQ(lowerInset, 120);
}

// Counts in the coroutine body, so the counter must outlive the task; the answer itself is copied
// into the coroutine.
QCoro::Task<bool> answer(bool allow, int& asked)
{
    ++asked;
    co_return allow;
}

TEST(PopGuard, AsksBeforeAPopUnlessABackLayerIsOpenOrNoQuestionIsGiven)
{
    struct Case {
        const char* name;
        // Whether the guard is given a question at all; without one, the value of allow plays no
        // part.
        bool hasOnPop;
        bool allow;
        bool backLayer;
        bool pagePops;
        int asked;
    };
    const Case cases[] = {
        {"no question never blocks", false, false, false, true, 0},
        {"allowed", true, true, false, true, 1},
        {"refused", true, false, false, false, 1},
        {"back layer goes first without asking", true, true, true, false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        int asked = 0;
        int popped = 0;
        // Stays empty when the row has no question, which is how the guard is told not to ask.
        PopGuard::OnPop onPop;
        if (row.hasOnPop)
            onPop = [&, allow = row.allow](toolkit::BuildContext&) { return answer(allow, asked); };
        auto guarded = std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
            return std::make_shared<PopGuard>(toolkit::ConstrainedBox::sized(10, 10), onPop,
                                              [&]() -> QCoro::Task<void> {
                                                  ++popped;
                                                  co_return;
                                              });
        });
        KitNavigatorView nav(std::make_shared<toolkit::PageRoute>(
            [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); }));
        (void)nav.navigator().push(guarded);
        nav.tester->pumpAndSettle();
        bool layerClosed = false;
        // The entry belongs to the page's own history, so a pop consumes it first: the layer
        // closes and the page stays.
        if (row.backLayer)
            guarded->addLocalHistoryEntry(
                std::make_shared<toolkit::LocalHistoryEntry>([&] { layerClosed = true; }));

        nav.navigator().maybePop();
        // The guard's answer comes from a coroutine, so the pop it allows can depend on queued
        // microtasks. They are drained before the frames of the closing animation are run.
        drainMicrotasks();
        nav.tester->pumpAndSettle();
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(guarded->isActive(), !row.pagePops);
        EXPECT_EQ(layerClosed, row.backLayer);
        // The callback is tied to the question: the first row does pop its page, yet expects 0
        // calls because no question was given.
        EXPECT_EQ(popped, row.hasOnPop && row.pagePops ? 1 : 0);
    }
}

} // namespace
} // namespace lumiq
