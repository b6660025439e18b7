#include "app/widgets/page_hooks/editor_page_start.h"
#include "app/widgets/page_hooks/failure_exit_hook.h"
#include "app/widgets/page_hooks/page_sketch_choice.h"
#include "app/widgets/page_hooks/throttled_count.h"

#include "reactive/timer_service.h"

#include <gtest/gtest.h>

#include <vector>

namespace page_hooks {
namespace {

using namespace std::chrono_literals;

TEST(FailureExitHook, RunsTheExitOnceWhateverItIsGiven)
{
    int exits = 0;
    const auto hook = failureExitHook([&exits] { ++exits; });
    hook(std::any{});
    hook(std::any{42});
    const auto copy = hook;
    copy(std::any{std::string("again")});
    EXPECT_EQ(exits, 1);
}

class ThrottledCountTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    std::vector<std::int64_t> shown;
    ThrottledCount count{timers, [this](std::int64_t value) { shown.push_back(value); }};
};

TEST_F(ThrottledCountTest, ShowsTheLatestAtMostOncePerInterval)
{
    count.receive(1);
    count.receive(2);
    timers.advance(299ms);
    EXPECT_TRUE(shown.empty());
    timers.advance(1ms);
    EXPECT_EQ(shown, std::vector<std::int64_t>{2});
    // A burst spread over 450 ms gives two showings, each of the latest value then.
    for (int value = 3; value <= 12; ++value) {
        count.receive(value);
        timers.advance(45ms);
    }
    timers.advance(1s);
    EXPECT_EQ(shown, (std::vector<std::int64_t>{2, 9, 12}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(ThrottledCountTest, PausedItKeepsValuesWithoutShowingThemOrWaiting)
{
    count.receive(1);
    timers.advance(100ms);
    count.pause();
    EXPECT_EQ(timers.pendingCount(), 0u) << "the pending wait is dropped";
    count.receive(5);
    count.receive(6);
    timers.advance(1s);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(count.latest(), 6);

    count.resume();
    timers.advance(300ms);
    EXPECT_EQ(shown, std::vector<std::int64_t>{6});
}

TEST(EditorPageStart, StartsOnceAfterTheRoutesSettleAndOnlyWhileMounted)
{
    std::vector<std::function<void()>> waiting;
    bool mounted = true;
    EditorPageStart start([&waiting](std::function<void()> then) { waiting.push_back(then); },
                          [&mounted] { return mounted; });
    int ready = 0;
    start.start([&ready] { ++ready; });
    start.start([&ready] { ++ready; });
    ASSERT_EQ(waiting.size(), 1u) << "a second start does nothing";
    EXPECT_EQ(ready, 0) << "nothing before the routes are still";
    waiting.front()();
    EXPECT_EQ(ready, 1);

    EditorPageStart gone([&waiting](std::function<void()> then) { waiting.push_back(then); },
                         [&mounted] { return mounted; });
    gone.start([&ready] { ++ready; });
    mounted = false;
    waiting.back()();
    EXPECT_EQ(ready, 1) << "a page gone meanwhile is left alone";
}

TEST(PageSketchChoice, DotsAndSketchFollowTheMiniPage)
{
    const std::vector<PageSketchChoice> expected{{1, PageSketch::First},
                                                 {2, PageSketch::Second},
                                                 {2, PageSketch::Third},
                                                 {0, PageSketch::Last},
                                                 {0, PageSketch::Last}};
    for (int page = 0; page < int(expected.size()); ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(pageSketchFor(page), expected[std::size_t(page)]);
    }
}

} // namespace
} // namespace page_hooks
