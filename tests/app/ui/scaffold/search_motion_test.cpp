/*
 * Checks how the search opens and closes over time, first on SearchMove, a plain value asked about
 * chosen moments, and then on SearchMotion, which plays moves on a view's clock. Moves are
 * chained: followedBy takes the time reached in the move before it, the direction and the kind of
 * return. Passing 2.0 closes from a settled opening, while a short time cuts the opening off
 * midway. Times given to a move are in seconds, though the sampling loops count milliseconds.
 */
#include "app/ui/scaffold/search_motion.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/scheduler/animation_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace ui {
namespace {

using std::chrono::milliseconds;

// For rules that must hold whichever way the search closes.
constexpr SearchReturn kAllReturns[] = {SearchReturn::Group, SearchReturn::Morph,
                                        SearchReturn::Droplet, SearchReturn::Pinch};

// The state before anything has moved, closed and at rest; a first opening follows it at time 0.
const SearchMove kFresh{};

// The first time the move is done, sampled every millisecond.
double doneAt(const SearchMove& move)
{
    // Gives up after five seconds and returns -1, which then fails the comparison with the minimum
    // duration.
    for (int ms = 0; ms < 5000; ++ms) {
        if (move.isDone(ms / 1000.0))
            return ms / 1000.0;
    }
    return -1;
}

TEST(SearchMove, WaitsBeforeItsSpringOnlyWhenStartingFromRest)
{
    const struct {
        bool opening;
        SearchReturn kind;
        double delay;
    } cases[] = {{true, SearchReturn::Group, 0.05},
                 {false, SearchReturn::Group, 0.04},
                 {false, SearchReturn::Pinch, 0.04},
                 {false, SearchReturn::Morph, 0.0},
                 {false, SearchReturn::Droplet, 0.0}};
    // The first opening starts from the fresh motion; a closing from a settled opening.
    const SearchMove opened = kFresh.followedBy(0, true, SearchReturn::Group);
    for (const auto& row : cases) {
        SCOPED_TRACE(int(row.kind));
        const SearchMove& before = row.opening ? kFresh : opened;
        const SearchMove move = before.followedBy(row.opening ? 0 : 2.0, row.opening, row.kind);
        EXPECT_DOUBLE_EQ(move.delay, row.delay);
        // Looks just before and just after the delay ends. For 0.05 that is 0.045, where the
        // progress still sits at its start, and 0.07, where it must have moved.
        if (row.delay > 0) {
            EXPECT_DOUBLE_EQ(move.frameAt(row.delay - 0.005).progress, row.opening ? 0 : 1);
            EXPECT_NE(move.frameAt(row.delay + 0.02).progress, row.opening ? 0 : 1);
        }
    }
}

TEST(SearchMove, IsNeverDoneBeforeItsMinimumDurationAndShowsItsEndOnceDone)
{
    const SearchMove opened = kFresh.followedBy(0, true, SearchReturn::Group);
    const struct {
        bool opening;
        SearchReturn kind;
        double minimum;
    } cases[] = {{true, SearchReturn::Group, 0.29},
                 {false, SearchReturn::Group, 0.55},
                 {false, SearchReturn::Morph, 0.75},
                 {false, SearchReturn::Droplet, 0.80},
                 {false, SearchReturn::Pinch, 0.70}};
    for (const auto& row : cases) {
        SCOPED_TRACE(int(row.kind));
        const SearchMove move = (row.opening ? kFresh : opened)
                                    .followedBy(row.opening ? 0 : 2.0, row.opening, row.kind);
        // One millisecond short of the minimum the move must still be running, even if its spring
        // has already come to rest.
        EXPECT_FALSE(move.isDone(row.minimum - 0.001));
        EXPECT_GE(doneAt(move), row.minimum);
        // A spring that has not settled keeps the move running past the minimum.
        EXPECT_EQ(doneAt(move) > row.minimum, move.springIsMoving(row.minimum));
        // The end must be met exactly and not just closely, so no small remainder of the spring
        // stays visible.
        EXPECT_EQ(move.frameAt(doneAt(move)),
                  row.opening ? SearchFrame::open() : SearchFrame::closed());
    }
}

// Code that draws from the progress has to cope with values above 1 while opening and below 0
// while closing.
TEST(SearchMove, ProgressOvershootsBothEnds)
{
    const SearchMove opening = kFresh.followedBy(0, true, SearchReturn::Group);
    const SearchMove opened = opening;
    double highest = 0;
    for (int ms = 0; ms < 400; ++ms)
        highest = std::max(highest, opening.frameAt(ms / 1000.0).progress);
    EXPECT_GT(highest, 1.0);
    for (const SearchReturn kind : kAllReturns) {
        SCOPED_TRACE(int(kind));
        const SearchMove closing = opened.followedBy(2.0, false, kind);
        double lowest = 1;
        for (int ms = 0; ms < 800; ++ms)
            lowest = std::min(lowest, closing.frameAt(ms / 1000.0).progress);
        EXPECT_LT(lowest, 0.0);
    }
}

TEST(SearchMove, AClosingThatCutsAnOpeningShortCarriesOnWithoutAJump)
{
    const SearchMove opening = kFresh.followedBy(0, true, SearchReturn::Group);
    // The opening waits 0.05 s, so this is 0.10 s into its spring, while it is still moving.
    const double cut = 0.15;
    ASSERT_TRUE(opening.springIsMoving(cut));
    for (const SearchReturn kind : kAllReturns) {
        SCOPED_TRACE(int(kind));
        const SearchMove closing = opening.followedBy(cut, false, kind);
        EXPECT_DOUBLE_EQ(closing.delay, 0);
        EXPECT_DOUBLE_EQ(closing.position(0), opening.position(cut));
        // Position and speed both carry over, so the closing first drifts on towards open before
        // it turns back. That is why its starting velocity is positive.
        EXPECT_NEAR(closing.velocity(0), opening.velocity(cut), 1e-9);
        EXPECT_GT(closing.velocity(0), 0) << "still moving towards open";
        // The timed values start from where the opening had them.
        const SearchFrame before = opening.frameAt(cut);
        const SearchFrame after = closing.frameAt(0);
        EXPECT_DOUBLE_EQ(after.titleOpacity, before.titleOpacity);
        EXPECT_DOUBLE_EQ(after.edgeOpacity, before.edgeOpacity);
        EXPECT_DOUBLE_EQ(after.fieldContent, before.fieldContent);
    }
}

TEST(SearchMove, TheDropletReturnsAtAQuarterOfItsSizeAndSpringsBackAfterTheField)
{
    const SearchMove opened = kFresh.followedBy(0, true, SearchReturn::Group);
    const SearchMove droplet = opened.followedBy(2.0, false, SearchReturn::Droplet);
    // The drop holds a quarter of its size through 0.30 s and has passed half by 0.45 s. The pinch
    // return differs by starting from nothing.
    EXPECT_DOUBLE_EQ(droplet.frameAt(0).dropScale, 0.25);
    EXPECT_DOUBLE_EQ(droplet.frameAt(0.30).dropScale, 0.25);
    EXPECT_GT(droplet.frameAt(0.45).dropScale, 0.5);
    const SearchMove pinch = opened.followedBy(2.0, false, SearchReturn::Pinch);
    EXPECT_DOUBLE_EQ(pinch.frameAt(0).dropScale, 0);
    EXPECT_GT(pinch.frameAt(0.05).pinch, 0);
}

// The motion on a real clock: its controller's value is a time that runs past one second, a
// completed move is reported once, and a jump leaves no spring behind.
TEST(SearchMotion, RunsOnTheFrameClockUntilItsMoveIsDone)
{
    // Supplies the scheduler and the clock, and must be declared before the motion that uses them.
    toolkit::HeadlessView view(QSizeF(10, 10));
    SearchMotion motion(std::make_unique<toolkit::AnimationController>(
        view.scheduler(), SearchMotion::controllerOptions()));
    int settled = 0;
    const auto listener = motion.addSettleListener([&settled] { ++settled; });
    EXPECT_EQ(motion.frame(), SearchFrame::closed());

    motion.start(true, SearchReturn::Group);
    EXPECT_TRUE(motion.isAnimating());
    EXPECT_EQ(settled, 0);
    view.advance(milliseconds(100));
    const double midway = motion.frame().progress;
    EXPECT_GT(midway, 0);
    EXPECT_LT(motion.frame().titleOpacity, 1);
    // Brings the total to 1.1 s, well past the opening's minimum of 0.29 s.
    view.advance(milliseconds(1000));
    EXPECT_FALSE(motion.isAnimating());
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(motion.frame(), SearchFrame::open());

    motion.jump(false);
    EXPECT_EQ(motion.frame(), SearchFrame::closed());
    // A jump is not a completed move, so the listener is not called again.
    EXPECT_EQ(settled, 1);
    motion.start(true, SearchReturn::Group);
    // The full delay is back, which shows that the move after a jump starts from rest.
    EXPECT_DOUBLE_EQ(motion.move().delay, 0.05);
    view.advance(milliseconds(2000));
    EXPECT_TRUE(view.isIdle());
    // The listener writes to settled, a local that goes out of scope before motion does.
    motion.removeSettleListener(listener);
}

} // namespace
} // namespace ui
