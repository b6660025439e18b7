#include "app/presentation/dialogs.h"
#include "app/xboard/shell/adapters/xb_connect_guard.h"
#include "app/xboard/shell/adapters/xb_connect_tap.h"
#include "app/xboard/shell/adapters/xb_container_connect_port.h"

#include "app/common/debouncer.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;

// Passes every call to the stand-in core and remembers the listener switches that went out.
class ListenerLog final : public core::CoreHandlerInterface {
public:
    explicit ListenerLog(core::CoreHandlerInterface& core) : m_core(core) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        if (method == CoreMethod::ListenerStart || method == CoreMethod::ListenerStop)
            switches.push_back(method);
        return m_core.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_core.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_core.restart(); }

    std::vector<CoreMethod> switches;

private:
    core::CoreHandlerInterface& m_core;
};

// One group is enough for the guard to let a signed-in tap pass, so a refusal in these tests comes
// from the sign-in.
models::ProxiesTabState oneGroup()
{
    models::Group group;
    group.name = "节点选择";
    return {models::GroupsState({group}), std::nullopt};
}

// The orb's press road in the running program's wiring: the panel's and the core client's
// holders, the running switch and the stand-in core behind it, on a virtual clock.
class ConnectStandinTest : public ::testing::Test {
protected:
    ConnectStandinTest()
    {
        global.setContainer(container);
        // Without this the state would stay at Booting, and a tap would end before it reached the
        // switch.
        container.notifier(bootstrapReadyProvider)->markTrue();
    }

    void signIn() { container.notifier(authStateProvider)->applyState(AuthState::Authenticated); }
    void press()
    {
        // onTap() can return while its action still waits for the core, so the loop is turned
        // until the action has ended; only then are the switches and the state settled enough to
        // check.
        auto pending = test_support::start(tap.onTap());
        test_support::processUntil([&] { return pending->done; });
    }
    [[nodiscard]] XbConnState state() const { return adapter.state(); }

    // Declared in order of dependence: the clock and the core before the container that refers to
    // them, the container before the switch, the port and the tap. Destruction runs the other way,
    // so each outlives its users.
    reactive::VirtualTimerService timers;
    common::Debouncer debouncer{timers};
    core_test::StandinCore standin;
    ListenerLog core{standin.handler};
    reactive::Container container{
        {providers::coreHandlerProvider.overrideWithValue(&core),
         providers::proxiesTabStateProvider.overrideWithValue(oneGroup())},
        timers};
    l10n::AppLocalizations words{test_support::messageRegistry()};
    presentation::Dialogs dialogs{words};
    providers::GlobalState global{dialogs};
    providers_test::RecordingApplier applier;
    providers_test::RecordingTraffic traffic;
    // The options callback is a coroutine lambda without captures, so its body does not depend on
    // the lambda object still being there when it runs on.
    providers::RunningSwitch running{
        container, debouncer, global,
        providers::RunningSwitchPorts{applier, traffic, []() -> QCoro::Task<models::VpnOptions> {
                                          co_return models::VpnOptions{};
                                      }}};
    XbContainerConnectPort port{container, running};
    XbConnectAdapter adapter{port};
    std::vector<XbToastRequest> toasts;
    // The hooks for measuring and logging stay empty, so a successful connect is also checked with
    // nothing to call after it.
    XbConnectTap tap{
        adapter, timers,
        XbConnectTapHooks{[this] {
                              return checkConnectBlock(
                                  container,
                                  [this](const XbToastRequest& toast) { toasts.push_back(toast); });
                          },
                          [this](const std::string& text) { toasts.push_back(shortToast(text)); },
                          {},
                          {},
                          {}}};
};

TEST_F(ConnectStandinTest, ASignedOutTapEndsBeforeTheSwitch)
{
    press();
    EXPECT_EQ(toasts, (std::vector<XbToastRequest>{{"请先登录账号后再连接", XbToastIcon::Info}}));
    EXPECT_TRUE(core.switches.empty());
    // Empty as well: the refusal comes before any setup is applied, not just before the listener
    // starts.
    EXPECT_TRUE(applier.requests.empty());
    EXPECT_EQ(state(), XbConnState::Disconnected);
}

TEST_F(ConnectStandinTest, AConnectBeforeInitialisationIsForcedAndTwoQuickTapsSwitchOnce)
{
    signIn();
    press();
    // Still inside the 800 ms window. Were the second tap taken, it would find the state Connected
    // and disconnect, and a ListenerStop would follow the start.
    timers.advance(300ms);
    press();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(core.switches, std::vector{CoreMethod::ListenerStart});
    ASSERT_EQ(applier.requests.size(), 1u);
    // The core had not been initialised when the tap came, so the port asked for an initialising
    // start, which arrives here as a forced apply.
    EXPECT_EQ(applier.requests[0].force, providers::Force::Yes);
    EXPECT_EQ(state(), XbConnState::Connected);

    // On an excluded network the running core is paused, and a tap disconnects.
    container.notifier(providers::excludeSSIDsProvider)->setState({"office"});
    container.notifier(providers::currentSSIDProvider)->setState("office");
    EXPECT_EQ(state(), XbConnState::Paused);
    // 300 ms and 500 ms make the 800 ms since the first tap, so the window is open again.
    timers.advance(500ms);
    press();
    EXPECT_EQ(core.switches, (std::vector{CoreMethod::ListenerStart, CoreMethod::ListenerStop}));
    EXPECT_EQ(state(), XbConnState::Disconnected);
}

TEST_F(ConnectStandinTest, TheStateFollowsTheHoldersInItsOrder)
{
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connecting);
    EXPECT_EQ(state(), XbConnState::Connecting);
    // The adapter reports what the core does; the tap shows Connecting only for a connect the user
    // asked for.
    EXPECT_EQ(tap.shownState(), XbConnState::Booting);
    // A connected core client alone is not a running connection: nothing was started, so the state
    // falls back to Disconnected.
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    EXPECT_EQ(state(), XbConnState::Disconnected);

    // A second container without the bootstrap mark. The fixture's own was marked in its
    // constructor and cannot show this state.
    reactive::Container notBooted{{}, timers};
    providers::RunningSwitch idle{notBooted, debouncer, global,
                                  providers::RunningSwitchPorts{applier, traffic}};
    XbContainerConnectPort bootingPort{notBooted, idle};
    const XbConnectAdapter booting{bootingPort};
    EXPECT_EQ(booting.state(), XbConnState::Booting);
    EXPECT_FALSE(booting.canToggle());
}

} // namespace
} // namespace xbpanel
