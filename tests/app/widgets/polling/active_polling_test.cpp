/*
 * Drives ActivePollingMixin and TickBuilder through a headless view whose clock the tests move by
 * hand. A small component wires the mixin to a poll that counts its starts and its applied results
 * in Polls, can be held at a Gate, and can be made to throw once. The fixture switches the page's
 * activity or the app's lifecycle state; the tests then compare the counters and ask whether the
 * view is idle, which shows whether a timer is still armed.
 */
#include "app/widgets/polling/active_polling.h"
#include "app/widgets/polling/tick_builder.h"
#include "lumiq_ui/kit/inherited.h"
#include "tests/support/installed_logger.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/host/view_root.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <optional>
#include <stdexcept>

namespace widgets {
namespace {

using namespace std::chrono_literals;
using toolkit::AppLifecycleState;

// A poll that waits until the test lets it finish.
struct Gate {
    std::coroutine_handle<> waiting;

    // Empties the handle before resuming, so a poll that reaches the gate during the resume keeps
    // its own handle. Needs a waiting poll, since a null handle may not be resumed.
    void open() { std::exchange(waiting, {}).resume(); }
    [[nodiscard]] bool isClosed() const { return bool(waiting); }
};

struct GateWait {
    Gate& gate;
    bool await_ready() const noexcept { return false; }
    // One gate holds one handle, so a second poll must not arrive while the first still waits.
    void await_suspend(std::coroutine_handle<> handle) { gate.waiting = handle; }
    void await_resume() const noexcept {}
};

// What the polls of a view did: started, and applied because they were still current.
struct Polls {
    common::CommonPrint& logger;
    int started = 0;
    int applied = 0;
    bool gated = false;
    bool failNext = false;
    Gate gate = {};
};

class Poller final : public toolkit::StatefulComponent {
public:
    explicit Poller(Polls& polls) : m_polls(polls) {}
    [[nodiscard]] Polls& polls() const { return m_polls; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Polls& m_polls;
};

class PollerState final : public toolkit::StateOf<Poller> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return toolkit::ConstrainedBox::sized(10, 10);
    }

protected:
    void initState() override
    {
        m_polling.emplace(*this,
                          PollingHost{.name = "_LiveFeedState",
                                      .interval = [] { return std::chrono::milliseconds(1s); },
                                      .poll =
                                          [this](std::function<bool()> isCurrent) {
                                              return poll(std::move(isCurrent));
                                          },
                                      .logger = &component().polls().logger});
        m_polling->initState();
    }
    void didChangeDependencies() override { m_polling->didChangeDependencies(); }
    void dispose() override { m_polling->dispose(); }

private:
    // isCurrent is taken by value so that the coroutine frame owns it across the gate. After the
    // wait the code uses just this copy and the local polls reference, not the component.
    QCoro::Task<void> poll(std::function<bool()> isCurrent)
    {
        Polls& polls = component().polls();
        ++polls.started;
        if (polls.gated)
            co_await GateWait{polls.gate};
        // The flag is reset as it is read, so one poll throws and the next runs through.
        if (std::exchange(polls.failNext, false))
            throw std::runtime_error("core unreachable");
        // Asked after the wait, because the page or the lifecycle may have changed meanwhile.
        if (isCurrent())
            ++polls.applied;
    }

    // Empty until initState, and the later hooks dereference it unchecked, so initState has to
    // come first.
    std::optional<ActivePollingMixin> m_polling;
};

std::unique_ptr<toolkit::State> Poller::createState() const
{
    return std::make_unique<PollerState>();
}

class ActivePollingTest : public ::testing::Test {
protected:
    // A poll still waiting at its gate when the test ends would hold its chain forever.
    ~ActivePollingTest() override
    {
        // This body runs before the members are destroyed, so the resumed poll still finds the
        // view and its counters.
        if (polls.gate.isClosed())
            polls.gate.open();
    }

    // Declared first, so it is destroyed last: polls refers to its logger, and the mixin is handed
    // a pointer to it.
    test_support::InstalledLogger installedLogger;
    toolkit::HeadlessView view{{100, 100}};
    Polls polls{installedLogger.logger};

    void show(bool pageActive)
    {
        view.setContent(std::make_shared<lumiq::PageActivityScope>(
            pageActive, std::make_shared<Poller>(polls)));
        view.pump();
    }
    void setLifecycle(AppLifecycleState state) { view.root().lifecycle().setValue(state); }
};

TEST_F(ActivePollingTest, PollsOnlyWhileItsPageIsActiveAndOneChainAtATime)
{
    show(false);
    view.advance(5s);
    EXPECT_EQ(polls.started, 0);
    EXPECT_TRUE(view.isIdle());

    show(true);
    EXPECT_EQ(polls.started, 1);
    // Going away and coming back before the chain's timer fires must not leave two chains.
    show(false);
    show(true);
    EXPECT_EQ(polls.started, 2);
    // Ten one-second intervals add ten to the two polls so far, giving 12; two chains would have
    // given 22.
    view.advance(10s);
    EXPECT_EQ(polls.started, 12);
    EXPECT_EQ(polls.applied, 12);
    // An inactive page's timer is gone, not merely ignored when it fires.
    show(false);
    // Shorter than the interval, so a timer left armed would still be pending and the view not
    // idle.
    view.advance(100ms);
    EXPECT_TRUE(view.isIdle());
    show(true);
    EXPECT_EQ(polls.started, 13);

    // Removal cancels the armed timer.
    view.setContent(toolkit::ConstrainedBox::sized(10, 10));
    view.advance(1s);
    EXPECT_EQ(polls.started, 13);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ActivePollingTest, LeavingTheForegroundMidPollAppliesNothingAndComingBackPollsAtOnce)
{
    polls.gated = true;
    show(true);
    ASSERT_EQ(polls.started, 1);
    setLifecycle(AppLifecycleState::Inactive);
    polls.gate.open();
    EXPECT_EQ(polls.applied, 0);
    EXPECT_TRUE(view.isIdle());
    view.advance(5s);
    EXPECT_EQ(polls.started, 1);

    setLifecycle(AppLifecycleState::Resumed);
    EXPECT_EQ(polls.started, 2);
    // A slow poll lengthens the cycle: nothing else starts while it runs.
    view.advance(5s);
    EXPECT_EQ(polls.started, 2);
    polls.gate.open();
    EXPECT_EQ(polls.applied, 1);
    // The interval counts from the end of the poll, so the third starts exactly 1 s after the gate
    // opened.
    view.advance(999ms);
    EXPECT_EQ(polls.started, 2);
    view.advance(1ms);
    EXPECT_EQ(polls.started, 3);
}

TEST_F(ActivePollingTest, AFailedPollIsLoggedAndTheChainGoesOn)
{
    std::vector<models::Log> logged;
    installedLogger.logger.setSink([&](const models::Log& log) { logged.push_back(log); });
    polls.failNext = true;
    show(true);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].payload.find("_LiveFeedState poll error: core unreachable"),
              std::string::npos)
        << logged[0].payload;
    EXPECT_EQ(logged[0].logLevel, models::LogLevel::Warning);
    view.advance(1s);
    EXPECT_EQ(polls.started, 2);
    EXPECT_EQ(polls.applied, 1);
    // The sink refers to the local vector, so it goes before the vector does.
    installedLogger.logger.setSink({});
}

TEST_F(ActivePollingTest, ATickBuilderTicksAfterEachIntervalAndAtOnceBackInFront)
{
    int shownTick = -1;
    view.setContent(std::make_shared<TickBuilder>(60s, [&](toolkit::BuildContext&, int tick) {
        shownTick = tick;
        return toolkit::ConstrainedBox::sized(10, 10);
    }));
    view.pump();
    EXPECT_EQ(shownTick, 0);
    view.advance(60s);
    view.pump();
    EXPECT_EQ(shownTick, 1);

    setLifecycle(AppLifecycleState::Hidden);
    view.advance(120s);
    view.pump();
    EXPECT_EQ(shownTick, 1);
    EXPECT_TRUE(view.isIdle());

    setLifecycle(AppLifecycleState::Resumed);
    view.pump();
    // Two whole intervals passed while hidden, yet coming back adds one tick, not two.
    EXPECT_EQ(shownTick, 2);
    // Then a full interval, not what was left of the old one.
    view.advance(59s);
    view.pump();
    EXPECT_EQ(shownTick, 2);
    view.advance(1s);
    view.pump();
    EXPECT_EQ(shownTick, 3);
}

} // namespace
} // namespace widgets
