/*
 * Drives the connect button's logic against a scripted port: the state adapter alone, then the tap
 * on top of it, then the guard that may refuse a connect. A connecting tap goes from the guard
 * through the adapter to the port, and a test decides when the port answers, so several actions
 * can be under way at once. Time is virtual, so the tap window opens only when a test advances the
 * clock. Toasts, log lines and the count of measurements land in plain members, where the tests
 * read them.
 */
#include "app/xboard/shell/adapters/xb_connect_guard.h"
#include "app/xboard/shell/adapters/xb_connect_tap.h"

#include "app/providers/proxies_page_state.h"
#include "app/xboard/providers/auth_state.h"

#include "reactive/reactive.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;

struct SwitchCall {
    bool start;
    bool initialize;
    bool operator==(const SwitchCall&) const = default;
};

// Answers each switch with the next scripted completer (or a plain yes when none is left).
class FakeSetupPort final : public XbConnectPort {
public:
    // In field order: booted, core connecting, started, suspended. A fresh port therefore reads as
    // disconnected, and a tap on it connects.
    XbCoreRunState core{true, false, false, false};
    bool init = true;
    std::vector<SwitchCall> calls;
    std::vector<reactive::SharedCompleter<bool>> answers;

    XbCoreRunState coreState() const override { return core; }
    bool initialised() const override { return init; }
    QCoro::Task<bool> switchRunning(bool start, bool initialize) override
    {
        // Taken before the call is recorded, so call n waits on answer n. Clearing calls makes the
        // next call use the first answer again.
        const std::size_t index = calls.size();
        calls.push_back({start, initialize});
        if (index >= answers.size())
            co_return true;
        co_return co_await answers[index];
    }

    reactive::SharedCompleter<bool>& script()
    {
        // The returned reference goes stale when a later script() grows the vector, so a test that
        // scripts several answers keeps copies. Inline resumption lets the waiting action run on
        // inside complete() or fail(), and checks can follow directly.
        return answers.emplace_back(reactive::Resumption::Inline);
    }
};

// The order of the members matters: the adapter takes the port, and the tap takes the adapter and
// the clock, so each is built before its user and destroyed after it.
struct Orb {
    FakeSetupPort port;
    XbConnectAdapter adapter{port};
    reactive::VirtualTimerService timers;
    std::optional<XbConnectBlock> block;
    std::vector<std::string> toasts;
    std::vector<std::string> logs;
    int measured = 0;
    // Held by pointer so that a test can destroy the tap while one of its actions still waits. The
    // hooks capture the Orb, not the tap, and stay usable for such an action.
    std::unique_ptr<XbConnectTap> tap = std::make_unique<XbConnectTap>(
        adapter, timers,
        XbConnectTapHooks{[this] {
                              // The hook shows the refusal itself and the tap adds no toast of its
                              // own, so a blocked tap leaves exactly one.
                              if (block)
                                  toasts.emplace_back(connectBlockToast(*block));
                              return block;
                          },
                          [this](const std::string& text) { toasts.push_back(text); },
                          [this] { ++measured; },
                          [this](const std::string& line) { logs.push_back(line); },
                          {}});

    void press() { QCoro::waitFor(tap->onTap()); }
    // Keeps the unfinished task instead of waiting for it, so that a second tap can overlap the
    // first.
    void pressLater() { pending.push_back(tap->onTap()); }
    std::vector<QCoro::Task<void>> pending;
};

TEST(ConnectAdapter, StateOrderAndWhatATapWants)
{
    struct Case {
        const char* name;
        XbCoreRunState core;
        XbConnState state;
        bool wantsToConnect;
    };
    // Some rows set more flags than their state needs, to fix the precedence: not booted wins over
    // connecting and started, and not started wins over suspended.
    const Case cases[] = {
        {"not booted", {false, true, true, false}, XbConnState::Booting, false},
        {"core connecting unasked", {true, true, false, false}, XbConnState::Connecting, true},
        {"not started", {true, false, false, true}, XbConnState::Disconnected, true},
        {"suspended: a tap disconnects", {true, false, true, true}, XbConnState::Paused, false},
        {"running", {true, false, true, false}, XbConnState::Connected, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSetupPort port;
        port.core = c.core;
        const XbConnectAdapter adapter(port);
        EXPECT_EQ(adapter.state(), c.state);
        EXPECT_EQ(adapter.canToggle(), c.state != XbConnState::Booting);
        EXPECT_EQ(adapter.wantsToConnect(), c.wantsToConnect);
    }
}

// Kept inside a coroutine: an exception must not cross the waiting loop.
QCoro::Task<bool> rejectedBy(XbConnectAdapter& adapter, bool connect)
{
    try {
        co_await adapter.setConnected(connect);
    } catch (const XbConnectionRejected&) {
        co_return true;
    }
    co_return false;
}

TEST(ConnectAdapter, SwitchForcesAStartBeforeInitialisationAndRaisesARefusal)
{
    FakeSetupPort port;
    XbConnectAdapter adapter(port);
    port.init = false;
    EXPECT_FALSE(QCoro::waitFor(rejectedBy(adapter, true)));
    EXPECT_FALSE(QCoro::waitFor(rejectedBy(adapter, false)));
    // Initialisation is forced only for a start: with init false, connecting sends {true, true}
    // but disconnecting sends {false, false}.
    EXPECT_EQ(port.calls, (std::vector<SwitchCall>{{true, true}, {false, false}}));

    port.script().complete(false);
    port.init = true;
    // Without this the next call would have index 2, find no scripted answer and be accepted.
    port.calls.clear();
    EXPECT_TRUE(QCoro::waitFor(rejectedBy(adapter, true)));
    EXPECT_EQ(port.calls, (std::vector<SwitchCall>{{true, false}}));

    // Before boot the adapter returns without calling the port and without raising, so the count
    // stays at one.
    port.core.bootstrapReady = false;
    EXPECT_FALSE(QCoro::waitFor(rejectedBy(adapter, true)));
    EXPECT_EQ(port.calls.size(), 1u);
}

TEST(ConnectTap, TwoTapsWithinTheWindowStartOneAction)
{
    Orb orb;
    orb.press();
    // One millisecond short of the 800 ms window, so the next tap is dropped. A dropped tap does
    // not restart the window: the one at 800 ms is taken.
    orb.timers.advance(799ms);
    orb.press();
    EXPECT_EQ(orb.port.calls, (std::vector<SwitchCall>{{true, false}}));
    EXPECT_EQ(orb.measured, 1);

    orb.timers.advance(1ms);
    orb.port.core.started = true;
    orb.press();
    EXPECT_EQ(orb.port.calls.back(), (SwitchCall{false, false}));
    EXPECT_EQ(orb.measured, 1);
}

TEST(ConnectTap, TheGuardAndBootingEndTheTapBeforeTheSwitch)
{
    Orb orb;
    orb.block = XbConnectBlock::NotLoggedIn;
    orb.press();
    EXPECT_TRUE(orb.port.calls.empty());
    EXPECT_EQ(orb.toasts, std::vector<std::string>{"请先登录账号后再连接"});
    EXPECT_FALSE(orb.tap->connectRequested());

    // A disconnect never asks the guard.
    orb.timers.advance(800ms);
    orb.port.core.started = orb.port.core.suspended = true;
    orb.press();
    EXPECT_EQ(orb.port.calls, (std::vector<SwitchCall>{{false, false}}));

    orb.timers.advance(800ms);
    // A tap while booting ends silently, with neither a switch nor a toast.
    orb.port.core.bootstrapReady = false;
    orb.press();
    EXPECT_EQ(orb.port.calls.size(), 1u);
    EXPECT_EQ(orb.toasts.size(), 1u);
}

TEST(ConnectTap, OnlyTheNewestActionReportsItsFailure)
{
    Orb orb;
    auto first = orb.port.script();
    auto second = orb.port.script();
    orb.pressLater();
    EXPECT_TRUE(orb.tap->connectRequested());
    orb.port.core.coreConnecting = true;
    EXPECT_EQ(orb.tap->shownState(), XbConnState::Connecting);

    orb.timers.advance(800ms);
    // The core still counts as connecting, so this tap asks for a connect again and waits on the
    // second answer.
    orb.pressLater();
    // The refusal of the overtaken action reaches only the log; the connect request now belongs to
    // the second action and must stay set.
    first.complete(false);
    EXPECT_TRUE(orb.toasts.empty());
    EXPECT_TRUE(orb.tap->connectRequested());

    second.fail(std::make_exception_ptr(std::runtime_error("core gone")));
    EXPECT_EQ(orb.toasts, std::vector<std::string>{"连接失败，请重试；如持续失败，请联系客服。"});
    EXPECT_FALSE(orb.tap->connectRequested());
    // The core is still connecting, but the request is gone, and a core that connects unasked is
    // shown as booting.
    EXPECT_EQ(orb.tap->shownState(), XbConnState::Booting);
    EXPECT_EQ(orb.measured, 0);
    EXPECT_EQ(orb.logs,
              (std::vector<std::string>{"[Xboard connection] action failed: XbConnectionRejected",
                                        "[Xboard connection] action failed: core gone"}));

    // Gone before its answer: logged, nothing else touched.
    orb.timers.advance(800ms);
    auto late = orb.port.script();
    orb.pressLater();
    orb.tap.reset();
    late.complete(false);
    EXPECT_EQ(orb.toasts.size(), 1u);
    EXPECT_EQ(orb.logs.size(), 3u);
}

TEST(ConnectGuard, ReadsTheSignInTheNodesAndTheSubscriptionService)
{
    models::Group group;
    group.name = "节点选择";
    struct Case {
        const char* name;
        bool signedIn;
        std::vector<models::Group> groups;
        std::vector<XbToastRequest> toasts;
    };
    const Case cases[] = {
        {"signed out, whatever the nodes", false, {group}, {{"请先登录账号后再连接"}}},
        {"signed in with a group", true, {group}, {}},
        {"no group and a service not yet readable",
         true,
         {},
         {{"当前无可用线路，请前往「节点」刷新或购买套餐", XbToastIcon::Warning}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reactive::Container container{{providers::proxiesTabStateProvider.overrideWithValue(
            {models::GroupsState(c.groups), std::nullopt})}};
        // An untouched container counts as signed out. The first case has a group as well, which
        // shows that a missing sign-in is reported even when there are nodes.
        if (c.signedIn)
            container.notifier(authStateProvider)->applyState(AuthState::Authenticated);
        std::vector<XbToastRequest> toasts;
        const auto block = checkConnectBlock(
            container, [&](const XbToastRequest& toast) { toasts.push_back(toast); });
        EXPECT_EQ(block.has_value(), !c.toasts.empty());
        EXPECT_EQ(toasts, c.toasts);
    }
}

} // namespace
} // namespace xbpanel
