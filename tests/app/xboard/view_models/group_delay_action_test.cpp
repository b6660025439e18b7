/*
 * Presses group delay-test buttons whose tests finish only when a script says so. Each button is
 * given the scripted test and a place for its toasts, while the cooldown lives in a container, so
 * buttons that share the container share one count. The last two tests destroy the button, and
 * then also the child container it was given, while a test is running, and check that the cooldown
 * starts all the same.
 */
#include "app/xboard/view_models/xb_group_delay_action.h"
#include "app/xboard/view_models/xb_group_test_cooldown.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;

// Group tests that end when the test says so, reporting progress through what they were given.
struct ScriptedTests {
    std::vector<std::string> started;
    // Belongs to the latest run; a second start on the same script overwrites it.
    XbGroupDelayAction::Progress progress;
    // Inline resumption lets the waiting test go on inside complete or fail, so its effects can be
    // checked on the next line.
    reactive::SharedCompleter<void> end{reactive::Resumption::Inline};

    XbGroupDelayAction::GroupTest run()
    {
        // The lambda keeps a pointer to this script, so the script has to outlive the runs started
        // from it.
        return [this](std::string group, XbGroupDelayAction::Progress report) -> QCoro::Task<void> {
            started.push_back(group);
            progress = std::move(report);
            co_await end;
        };
    }
};

struct Button {
    Button(reactive::Container& container, XbDelayActionForm form, ScriptedTests& tests)
        : action(
              container, form,
              {tests.run(), [this](const XbToastRequest& toast) { toasts.push_back(toast); }, {}})
    {}

    // Declared before action, whose toast callback writes here, so it is built first and destroyed
    // last.
    std::vector<XbToastRequest> toasts;
    XbGroupDelayAction action;
    // Kept as a member so that a test can move the tasks out before it destroys the button.
    std::vector<QCoro::Task<void>> pending;
    void press(const std::string& group, std::size_t nodes)
    {
        pending.push_back(action.test(group, nodes));
    }
};

class GroupDelayActionTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    // Built with the timers above, so it must be declared after them and is destroyed before them.
    reactive::Container container{{}, timers};
    ScriptedTests tests;
};

TEST_F(GroupDelayActionTest, ProgressAndASecondPressDuringATestInEitherForm)
{
    Button list(container, XbDelayActionForm::List, tests);
    list.press("empty", 0);
    EXPECT_FALSE(list.action.isEnabled("empty", 0));
    EXPECT_TRUE(tests.started.empty());

    list.press("HK", 12);
    // The total comes from the node count of the press, so 0/12 shows before any progress is
    // reported.
    EXPECT_EQ(list.action.label("HK"), "测速中 0/12");
    tests.progress(3, 12);
    EXPECT_EQ(list.action.label("HK"), "测速中 3/12");
    EXPECT_FALSE(list.action.isEnabled("HK", 12));
    list.press("HK", 12);
    // The list form is disabled during a test and swallows the press silently; the header form
    // below stays enabled and answers with a toast.
    EXPECT_TRUE(list.toasts.empty());

    ScriptedTests headerTests;
    Button header(container, XbDelayActionForm::Header, headerTests);
    // A running test belongs to its button: the header starts its own HK test while the list is
    // still testing HK, which makes the two runs counted below.
    header.press("HK", 12);
    EXPECT_EQ(header.action.label("HK"), "测速中");
    EXPECT_EQ(header.action.tooltip("HK"), "HK · 测速中");
    EXPECT_TRUE(header.action.isEnabled("HK", 12));
    header.press("HK", 12);
    EXPECT_EQ(header.toasts, std::vector{shortToast("测速中，请稍候")});
    EXPECT_EQ(tests.started.size() + headerTests.started.size(), 2u);
    // The tests end before their buttons do, rather than waiting past the test.
    tests.end.complete();
    headerTests.end.complete();
}

TEST_F(GroupDelayActionTest, ATestEndingCoolsEveryGroupForSixtySecondsEvenWhenItFailed)
{
    Button a(container, XbDelayActionForm::List, tests);
    Button b(container, XbDelayActionForm::Header, tests);
    a.press("A", 3);
    tests.end.fail(std::make_exception_ptr(std::runtime_error("core gone")));
    EXPECT_FALSE(a.action.progressOf("A"));
    // b has run nothing, yet it shows the full count because the cooldown is shared, and a failure
    // starts it just as a normal end does.
    EXPECT_EQ(b.action.label("B"), "测延迟 60s");
    EXPECT_TRUE(b.action.isCooling("B"));

    timers.advance(1s);
    EXPECT_EQ(b.action.label("B"), "测延迟 59s");
    // A button made during the cooldown shows the same count.
    Button late(container, XbDelayActionForm::List, tests);
    EXPECT_EQ(late.action.remainingSeconds(), 59);

    timers.advance(29s);
    // 30 of the 60 seconds are gone, so this press is refused with a toast and "B" is not started
    // until the later press.
    b.press("B", 3);
    EXPECT_EQ(b.toasts, std::vector{shortToast(
                            "延迟刚刚测试过，请勿频繁测试，您可以点击单个节点进行测试延迟")});
    timers.advance(30s);
    EXPECT_EQ(b.action.label("B"), "测延迟");
    EXPECT_EQ(timers.pendingCount(), 0u);

    timers.advance(1s);
    // The old completer has already failed, so the next run needs a new one to wait on.
    tests.end = reactive::SharedCompleter<void>(reactive::Resumption::Inline);
    b.press("B", 3);
    EXPECT_EQ(tests.started, (std::vector<std::string>{"A", "B"}));
    tests.end.complete();
}

TEST_F(GroupDelayActionTest, ATestOutlivesItsButtonAndStillStartsTheCooldown)
{
    auto gone = std::make_unique<Button>(container, XbDelayActionForm::List, tests);
    gone->press("A", 2);
    // Taking the tasks out first leaves the run pending when its button is destroyed.
    std::vector<QCoro::Task<void>> running = std::move(gone->pending);
    gone.reset();
    // Progress for a button that is gone has to be dropped without touching it.
    tests.progress(1, 2);
    tests.end.complete();
    EXPECT_EQ(container.notifier(xbGroupTestCooldownProvider)->secondsLeft(), 60);
}

// The shell lends its buttons a scope of its own, which goes with the shell while a test may
// still run; the test ends without reaching into it and the cooldown starts where it lives.
TEST_F(GroupDelayActionTest, ATestOutlivesTheScopeItsButtonWasGivenAndStillStartsTheCooldown)
{
    // A child of the fixture's container with no overrides, so the cooldown it reaches is the
    // parent's and survives it.
    auto scope =
        std::make_unique<reactive::Container>(container, std::vector<reactive::Override>{});
    auto gone = std::make_unique<Button>(*scope, XbDelayActionForm::List, tests);
    gone->press("A", 2);
    std::vector<QCoro::Task<void>> running = std::move(gone->pending);
    // The button goes before the scope it was given, and both go before the test ends.
    gone.reset();
    scope.reset();
    tests.end.complete();
    EXPECT_EQ(container.notifier(xbGroupTestCooldownProvider)->secondsLeft(), 60);
}

} // namespace
} // namespace xbpanel
