/*
 * Tests how ScreenState and the Watch component tie a screen to reactive state. Small screens
 * watch or listen to one shared pair of numbers and write what they saw into objects held by the
 * test, so the results can be read even after a screen is removed. Each test shows a screen,
 * changes one field, pumps until the view settles and compares the recorded values or build
 * counts. The screens keep plain references to the container and the records, so those must
 * outlive them.
 */
#include "app/ui/screen_state.h"
#include "app/ui/watch.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "reactive/container.h"
#include "reactive/notifier.h"
#include "reactive/shared_completer.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

using toolkit::ComponentPtr;

// Two independent fields let a test change the one a screen watches and then the one it does not,
// and tell the two effects apart.
struct WatchedPair {
    int left = 0;
    int right = 0;
    bool operator==(const WatchedPair&) const = default;
};

// Each setter changes one field of the current pair and hands back the rest as it was, so setting
// left never disturbs right.
class WatchedPairHolder final : public reactive::Notifier<WatchedPair> {
public:
    void setLeft(int value)
    {
        update([value](WatchedPair pair) {
            pair.left = value;
            return pair;
        });
    }
    void setRight(int value)
    {
        update([value](WatchedPair pair) {
            pair.right = value;
            return pair;
        });
    }

protected:
    // Both fields start at 0, which is why the first value in the tests' expected lists is 0.
    WatchedPair build(reactive::Ref&) override { return {}; }
};

const reactive::NotifierProvider<WatchedPairHolder> watchedPairProvider(reactive::Lifetime::Kept);

// What the screen under test did, kept outside it so that it can be read after it is gone.
struct ScreenRecord {
    int builds = 0;
    std::vector<int> shown;
    std::vector<std::string> heard;
    // Empty unless a test wants a wait. It has to be filled before the screen is shown, since
    // initState looks at it only once.
    std::optional<reactive::SharedCompleter<void>> gate;
    // The task is held here and not in the state, so removing the screen does not destroy the task
    // object with it.
    std::optional<QCoro::Task<>> waiting;
    std::vector<std::string> afterWait;
};

// A screen that watches the left field, or both when `both` is set, and listens to the right
// one; a tap on nothing starts a wait on the record's gate.
class WatchingScreen final : public toolkit::StatefulComponent {
public:
    WatchingScreen(reactive::Container& container, ScreenRecord& record, bool both)
        : m_container(container), m_record(record), m_both(both)
    {}
    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] ScreenRecord& record() const { return m_record; }
    [[nodiscard]] bool both() const { return m_both; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    ScreenRecord& m_record;
    bool m_both;
};

class WatchingScreenState final : public ScreenState<WatchingScreen> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        ScreenRecord& record = component().record();
        ++record.builds;
        // Goes through a projection, so a change of right alone leaves the watched value equal and
        // causes no rebuild.
        record.shown.push_back(
            watch(watchedPairProvider.select([](const WatchedPair& pair) { return pair.left; })));
        // Adds a second entry to shown for the same build. Without this branch the build does not
        // watch right at all, which the test about dropped watches relies on.
        if (component().both())
            record.shown.push_back(watch(watchedPairProvider).right);
        return toolkit::ConstrainedBox::sized(10, 10);
    }

protected:
    void initState() override
    {
        // Registered in initState, so the state subscribes once and not again with each build. The
        // callback adds " in build" if it runs while the state is building, so an expected plain
        // "7" also shows that it ran outside a build.
        listen(watchedPairProvider.select([](const WatchedPair& pair) { return pair.right; }),
               [this](const int*, const int& right) {
                   component().record().heard.push_back(std::to_string(right) +
                                                        (isBuilding() ? " in build" : ""));
               });
        ScreenRecord& record = component().record();
        if (record.gate)
            record.waiting.emplace(waitForGate(*record.gate, record));
    }

private:
    // The gate is taken by value, so the coroutine's frame owns its copy while it is suspended.
    // The record is a reference and must outlive the wait.
    QCoro::Task<> waitForGate(reactive::SharedCompleter<void> gate, ScreenRecord& record)
    {
        // Taken before the suspension. Once the wait is over the state may be destroyed, so the
        // code after co_await uses only this local and the record, not a member.
        const auto alive = this->alive();
        co_await gate;
        record.afterWait.push_back(alive.isAlive() ? "alive" : "gone");
    }
};

// Defined after the state class, because make_unique needs the complete type.
std::unique_ptr<toolkit::State> WatchingScreen::createState() const
{
    return std::make_unique<WatchingScreenState>();
}

// A screen that reads the state where the base says not to.
enum class Misplaced { WatchInInitState, ListenInBuild };

// Each value of Misplaced makes the state do one wrong call, while the other method stays
// harmless, so a death can be traced to that call.
class MisplacedScreen final : public toolkit::StatefulComponent {
public:
    MisplacedScreen(reactive::Container& container, Misplaced misplaced)
        : m_container(container), m_misplaced(misplaced)
    {}
    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] Misplaced misplaced() const { return m_misplaced; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    Misplaced m_misplaced;
};

class MisplacedScreenState final : public ScreenState<MisplacedScreen> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        if (component().misplaced() == Misplaced::ListenInBuild)
            listen(watchedPairProvider, [](const WatchedPair*, const WatchedPair&) {});
        return toolkit::ConstrainedBox::sized(10, 10);
    }

protected:
    void initState() override
    {
        if (component().misplaced() == Misplaced::WatchInInitState)
            (void)watch(watchedPairProvider);
    }
};

std::unique_ptr<toolkit::State> MisplacedScreen::createState() const
{
    return std::make_unique<MisplacedScreenState>();
}

// Watches both fields through one projection that captures which field it reads.
auto watchedField(bool right)
{
    // The lambda has the same type for both values of right; only the captured flag differs. A
    // watch that told projections apart by type alone would confuse the two.
    return watchedPairProvider.select(
        [right](const WatchedPair& pair) { return right ? pair.right : pair.left; });
}

class BothFieldsScreen final : public toolkit::StatefulComponent {
public:
    BothFieldsScreen(reactive::Container& container, std::vector<int>& shown)
        : m_container(container), m_shown(shown)
    {}
    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::vector<int>& shown() const { return m_shown; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::vector<int>& m_shown;
};

class BothFieldsScreenState final : public ScreenState<BothFieldsScreen> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Packs both values into one number per build, left as the tens and right as the units:
        // left 3 and right 2 are recorded as 32. The two watch calls follow the same provider
        // within one build.
        component().shown().push_back(watch(watchedField(false)) * 10 + watch(watchedField(true)));
        return toolkit::ConstrainedBox::sized(10, 10);
    }
};

std::unique_ptr<toolkit::State> BothFieldsScreen::createState() const
{
    return std::make_unique<BothFieldsScreenState>();
}

// Listens to a notifier of the kind a state owns (a text or scroll controller).
class ControllerScreen final : public toolkit::StatefulComponent {
public:
    ControllerScreen(reactive::Container& container, toolkit::ValueNotifier<int>& controller,
                     std::vector<int>& heard)
        : m_container(container), m_controller(controller), m_heard(heard)
    {}
    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] toolkit::ValueNotifier<int>& controller() const { return m_controller; }
    [[nodiscard]] std::vector<int>& heard() const { return m_heard; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    toolkit::ValueNotifier<int>& m_controller;
    std::vector<int>& m_heard;
};

class ControllerScreenState final : public ScreenState<ControllerScreen> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return toolkit::ConstrainedBox::sized(10, 10);
    }

protected:
    void initState() override
    {
        // This form of listen takes a notifier directly and its callback receives no value, so the
        // callback reads the current one through the component.
        listen(component().controller(),
               [this] { component().heard().push_back(component().controller().value()); });
    }
};

std::unique_ptr<toolkit::State> ControllerScreen::createState() const
{
    return std::make_unique<ControllerScreenState>();
}

// Holds what the tests share. Members are destroyed in reverse order, so the page tester and the
// view with its screens go before the record and the container that those screens refer to.
class ScreenStateTest : public ::testing::Test {
protected:
    // Replaces the whole content and lets it settle, so a screen that was shown before is updated
    // or removed by the time this returns.
    void show(ComponentPtr content)
    {
        view.setContent(std::move(content));
        page.pumpAndSettle();
    }
    WatchedPairHolder& pair() { return *container.notifier(watchedPairProvider); }

    reactive::Container container;
    ScreenRecord record;
    toolkit::HeadlessView view{{100, 100}};
    test_support::PageTester page{view};
};

TEST_F(ScreenStateTest, WatchRebuildsOnTheWatchedPartOnly)
{
    show(std::make_shared<WatchingScreen>(container, record, false));
    // The unwatched field goes first and the count stays at 1. Only the change of left to 3 adds a
    // second entry.
    pair().setRight(5);
    page.pumpAndSettle();
    EXPECT_EQ(record.builds, 1);
    pair().setLeft(3);
    page.pumpAndSettle();
    EXPECT_EQ(record.shown, (std::vector<int>{0, 3}));
}

TEST_F(ScreenStateTest, AHolderTheLastBuildDidNotWatchNoLongerRebuilds)
{
    show(std::make_shared<WatchingScreen>(container, record, true));
    pair().setRight(1);
    page.pumpAndSettle();
    EXPECT_EQ(record.builds, 2);

    // The new component no longer asks for right. Showing it is the third build; from then on
    // right = 2 adds none, while left = 4 adds the fourth.
    show(std::make_shared<WatchingScreen>(container, record, false));
    EXPECT_EQ(record.builds, 3);
    pair().setRight(2);
    page.pumpAndSettle();
    EXPECT_EQ(record.builds, 3);
    pair().setLeft(4);
    page.pumpAndSettle();
    EXPECT_EQ(record.builds, 4);
}

TEST_F(ScreenStateTest, ListenHearsChangesOutsideBuildAndNeverRebuilds)
{
    show(std::make_shared<WatchingScreen>(container, record, false));
    // This change rebuilds but is not heard, as the listener follows right. The next one is heard
    // but does not rebuild, which leaves the count at two: the first build and this one.
    pair().setLeft(1);
    page.pumpAndSettle();
    pair().setRight(7);
    page.pumpAndSettle();
    EXPECT_EQ(record.heard, (std::vector<std::string>{"7"}));
    EXPECT_EQ(record.builds, 2);
}

TEST_F(ScreenStateTest, AControllerIsListenedToUntilTheScreenGoes)
{
    toolkit::ValueNotifier<int> controller;
    std::vector<int> heard;
    show(std::make_shared<ControllerScreen>(container, controller, heard));
    controller.setValue(3);
    // Removes the listening screen while the controller lives on, so the value 4 is set with
    // nobody left to hear it.
    show(toolkit::ConstrainedBox::sized(10, 10));
    controller.setValue(4);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

TEST_F(ScreenStateTest, AChangeAfterTheScreenIsGoneDoesNothing)
{
    // With both set, the screen watches left and right and also listens to right, so the two later
    // changes would reach each kind of subscription if one had survived.
    show(std::make_shared<WatchingScreen>(container, record, true));
    show(toolkit::ConstrainedBox::sized(10, 10));
    pair().setLeft(1);
    pair().setRight(1);
    page.pumpAndSettle();
    EXPECT_EQ(record.builds, 1);
    EXPECT_TRUE(record.heard.empty());
}

TEST_F(ScreenStateTest, AliveReadsFalseWhenTheScreenWentAwayDuringAWait)
{
    for (const bool staysShown : {true, false}) {
        SCOPED_TRACE(staysShown ? "shown" : "gone");
        // Each round starts from an empty record, so afterWait holds the result of that round
        // alone.
        record = {};
        // Inline resumption lets complete() run the rest of the waiting coroutine before it
        // returns, so afterWait can be checked straight after it without a pump.
        record.gate.emplace(reactive::Resumption::Inline);
        show(std::make_shared<WatchingScreen>(container, record, false));
        if (!staysShown)
            show(toolkit::ConstrainedBox::sized(10, 10));
        record.gate->complete();
        EXPECT_EQ(record.afterWait, (std::vector<std::string>{staysShown ? "alive" : "gone"}));
        // Removes the screen that is still up in the first round, so the second round mounts a new
        // one whose initState starts its own wait.
        show(toolkit::ConstrainedBox::sized(10, 10));
    }
}

TEST_F(ScreenStateTest, WatchRebuildsItsOwnSubtreeAndNothingAroundIt)
{
    int outer = 0;
    std::vector<int> inner;
    // The probe sits beside the Watch in the same column. It counts builds outside the watched
    // subtree and must stay at one while left rebuilds the inner box.
    show(toolkit::Flex::column({
        pelaxon::testing::probe([&](toolkit::BuildContext&) { ++outer; }),
        std::make_shared<Watch<int>>(
            container,
            watchedPairProvider.select([](const WatchedPair& pair) { return pair.left; }),
            [&](toolkit::BuildContext&, const int& left) {
                inner.push_back(left);
                return toolkit::ConstrainedBox::sized(10, 10);
            }),
    }));
    pair().setLeft(2);
    page.pumpAndSettle();
    pair().setRight(9);
    page.pumpAndSettle();
    EXPECT_EQ(inner, (std::vector<int>{0, 2}));
    EXPECT_EQ(outer, 1);

    // With the Watch gone, setting left to 3 must not call its builder again.
    show(toolkit::ConstrainedBox::sized(10, 10));
    pair().setLeft(3);
    page.pumpAndSettle();
    EXPECT_EQ(inner, (std::vector<int>{0, 2}));
}

TEST_F(ScreenStateTest, AProjectionWithCapturesFollowsWhatTheLastBuildCaptured)
{
    std::vector<int> shown;
    const auto field = [&](bool right) {
        return std::make_shared<Watch<int>>(
            container, watchedPairProvider.select([right](const WatchedPair& pair) {
                return right ? pair.right : pair.left;
            }),
            [&](toolkit::BuildContext&, const int& value) {
                shown.push_back(value);
                return toolkit::ConstrainedBox::sized(10, 10);
            });
    };
    // The two shows differ only in the captured flag, and each records a 0. After the second, left
    // = 1 goes unnoticed and right = 2 is the value that gets added, so the newer capture is in
    // force.
    show(field(false));
    show(field(true));
    pair().setLeft(1);
    page.pumpAndSettle();
    EXPECT_EQ(shown, (std::vector<int>{0, 0}));
    pair().setRight(2);
    page.pumpAndSettle();
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 2}));
}

TEST_F(ScreenStateTest, OneBuildWatchesOneHolderThroughSeveralCapturingProjections)
{
    std::vector<int> shown;
    show(std::make_shared<BothFieldsScreen>(container, shown));
    // Traced as tens and units: 0 at first, 10 after left = 1, 12 after right = 2, and 32 after
    // left = 3. Both projections must stay subscribed after each rebuild for this to hold.
    pair().setLeft(1);
    page.pumpAndSettle();
    pair().setRight(2);
    page.pumpAndSettle();
    pair().setLeft(3);
    page.pumpAndSettle();
    EXPECT_EQ(shown, (std::vector<int>{0, 10, 12, 32}));
}

TEST_F(ScreenStateTest, WatchOutsideBuildAndListenInBuildAreCaught)
{
    struct Case {
        const char* name;
        Misplaced misplaced;
        const char* message;
    };
    const Case cases[] = {
        {"a watch in initState", Misplaced::WatchInInitState,
         "watch is read in this state's build"},
        {"a listen in build", Misplaced::ListenInBuild, "listen is for side effects"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // In a debug build the statement runs in a child process, which must die with output
        // matching the message, so this process's view is untouched. With NDEBUG defined the macro
        // only runs the statement and expects no death.
        EXPECT_DEBUG_DEATH(show(std::make_shared<MisplacedScreen>(container, row.misplaced)),
                           row.message);
    }
}

} // namespace
} // namespace ui
