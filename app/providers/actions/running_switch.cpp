#include "app/providers/actions/running_switch.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/traffic_port.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/vpn_options_provider.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <utility>

namespace providers {
namespace {

constexpr reactive::Milliseconds kTickInterval{1000};

RunIntent opposite(RunIntent intent)
{
    return intent == RunIntent::Start ? RunIntent::Stop : RunIntent::Start;
}

// The listener switch: the handler's own start or stop of the core's inbound listeners.
QCoro::Task<void> switchListeners(core::CoreHandlerInterface& handler, RunIntent intent)
{
    return intent == RunIntent::Start ? handler.listenerStart() : handler.listenerStop();
}

RunningSwitchPorts withDefaults(RunningSwitchPorts ports, reactive::Container& container)
{
    if (!ports.vpnOptions)
        ports.vpnOptions = [&container] { return container.future(vpnOptionsProvider); };
    if (!ports.mayConnect)
        ports.mayConnect = [] { return true; };
    return ports;
}

} // namespace

RunningSwitch::RunningSwitch(reactive::Container& container, common::Debouncer& debouncer,
                             GlobalState& global, RunningSwitchPorts ports)
    : m_container(container), m_debouncer(debouncer), m_global(global),
      m_ports(withDefaults(std::move(ports), container))
{
    m_visible =
        container.listen(appVisibleProvider, [this](const bool*, const bool&) { startTicker(); });
    m_trayTitle =
        container.listen(appSettingProvider.select([](const models::AppSettingProps& settings) {
            return settings.showTrayTitle;
        }),
                         [this](const bool*, const bool&) { startTicker(); });
}

RunningSwitch::~RunningSwitch()
{
    m_debouncer.cancel(common::FunctionTag::Suspend);
}

QCoro::Task<bool> RunningSwitch::switchRunning(RunIntent intent, Initialize initialize)
{
    if (intent == RunIntent::Start && initialize == Initialize::No &&
        !m_container.read(initProvider))
        co_return true;
    if (intent == RunIntent::Start && !m_ports.mayConnect()) {
        common::commonPrint().log("start refused: not signed in", models::LogLevel::Warning);
        co_return false;
    }
    if (intent == RunIntent::Stop)
        initialize = Initialize::No;
    auto run = setRunning(intent, initialize);
    co_return co_await std::move(run);
}

QCoro::Task<bool> RunningSwitch::setRunning(RunIntent intent, Initialize initialize)
{
    auto request = std::make_shared<const Request>(Request{intent, initialize, m_startTime});
    m_currentRequest = request;
    applyRunningSwitch(intent);
    if (initialize == Initialize::Yes)
        m_global.startupPending = false;
    auto run = intent == RunIntent::Start ? start(request) : stop(request);
    co_return co_await std::move(run);
}

void RunningSwitch::applyRunningSwitch(RunIntent intent)
{
    stopTicker();
    if (intent == RunIntent::Start) {
        if (!m_startTime)
            m_startTime = now();
        updateRunTime();
        startTicker();
        return;
    }
    m_startTime.reset();
    m_ports.applier.cancelScheduledApply();
    updateRunTime();
}

QCoro::Task<bool> RunningSwitch::start(RequestHandle request)
{
    const auto alive = m_lifetime.watch();
    if (request->initialize == Initialize::Yes) {
        ApplyRequest apply;
        apply.force = Force::Yes;
        apply.preloadInvoke = [this, request] { return queueListenerChange(request); };
        bool applied = false;
        try {
            auto run = m_ports.applier.applyProfile(std::move(apply));
            applied = co_await std::move(run);
        } catch (const std::exception&) {
            // The run has shown its failure; for the start it only means the start failed.
            applied = false;
        }
        if (alive.isAlive() && !applied && request == m_currentRequest) {
            auto stopping =
                presentation::guardedRun(switchRunning(RunIntent::Stop), m_global.dialogs());
            co_await std::move(stopping);
        }
        co_return applied;
    }
    std::exception_ptr failure;
    try {
        auto change = queueListenerChange(request);
        co_await std::move(change);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.isAlive()) {
        if (failure)
            std::rethrow_exception(failure);
        co_return true;
    }
    if (failure && (request == m_currentRequest || !core::isCoreGoneFailure(failure))) {
        revert(request);
        std::rethrow_exception(failure);
    }
    auto asking = m_ports.applier.isSetupCurrent();
    const bool current = co_await std::move(asking);
    if (alive.isAlive() && request == m_currentRequest && !current)
        m_ports.applier.scheduleApplyProfile(Force::Yes);
    co_return true;
}

QCoro::Task<bool> RunningSwitch::stop(RequestHandle request)
{
    const auto alive = m_lifetime.watch();
    std::exception_ptr coreGone;
    try {
        auto change = queueListenerChange(request);
        co_await std::move(change);
    } catch (...) {
        std::exception_ptr failure = std::current_exception();
        if (!core::isCoreGoneFailure(failure)) {
            if (alive.isAlive())
                revert(request);
            throw;
        }
        coreGone = failure;
    }
    if (alive.isAlive() && request == m_currentRequest) {
        resetCoreTraffic();
        if (coreGone)
            std::rethrow_exception(coreGone);
    }
    co_return true;
}

QCoro::Task<void> RunningSwitch::queueListenerChange(RequestHandle request)
{
    return m_runScheduler.run<void>([this, request] { return changeListeners(request); });
}

QCoro::Task<void> RunningSwitch::changeListeners(RequestHandle request)
{
    if (request != m_currentRequest)
        co_return;
    // A suspended start comes up when the suspension ends (applySuspend).
    if (request->intent == RunIntent::Start && m_container.read(suspendProvider))
        co_return;
    if (m_container.read(safeModeProvider))
        co_return;
    auto apply = applyCoreRunning(request->intent);
    co_await std::move(apply);
}

QCoro::Task<void> RunningSwitch::applyCoreRunning(RunIntent intent)
{
    const auto alive = m_lifetime.watch();
    auto reading = m_ports.vpnOptions();
    const models::VpnOptions options = co_await std::move(reading);
    if (!alive.isAlive())
        co_return;
    std::exception_ptr failure;
    try {
        auto call = switchListeners(coreHandlerOf(m_container), intent);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (alive.isAlive() && core::isCoreGoneFailure(failure))
            m_container.notifier(runningVpnOptionsProvider)->setState(std::nullopt);
        std::rethrow_exception(failure);
    }
    if (!alive.isAlive())
        co_return;
    m_container.notifier(runningVpnOptionsProvider)
        ->setState(intent == RunIntent::Start ? std::optional(options) : std::nullopt);
}

void RunningSwitch::revert(const RequestHandle& request)
{
    if (request != m_currentRequest)
        return;
    m_startTime = request->previousStartTime;
    applyRunningSwitch(opposite(request->intent));
}

void RunningSwitch::scheduleSuspend()
{
    m_debouncer.call(common::FunctionTag::Suspend, [this] {
        return m_runScheduler.run<void>([this] { return applySuspend(); });
    });
}

QCoro::Task<void> RunningSwitch::applySuspend()
{
    if (!m_container.read(isStartProvider) || m_container.read(safeModeProvider))
        co_return;
    const RunIntent intent = m_container.read(suspendProvider) ? RunIntent::Stop : RunIntent::Start;
    try {
        auto apply = applyCoreRunning(intent);
        co_await std::move(apply);
    } catch (...) {
        if (!core::isCoreGoneFailure(std::current_exception()))
            throw;
    }
}

QCoro::Task<void> RunningSwitch::startOnLaunch()
{
    if (!m_global.startupPending)
        co_return;
    if (m_container.read(appSettingProvider).autoRun && m_ports.mayConnect()) {
        auto starting = setRunning(RunIntent::Start, Initialize::Yes);
        co_await std::move(starting);
        co_return;
    }
    ApplyRequest apply;
    apply.force = Force::Yes;
    auto applying = presentation::guardedRun(m_ports.applier.applyProfile(std::move(apply)),
                                             m_global.dialogs());
    co_await std::move(applying);
}

void RunningSwitch::coreLost()
{
    auto request =
        std::make_shared<const Request>(Request{RunIntent::Stop, Initialize::No, m_startTime});
    m_currentRequest = request;
    m_lostRequest = request;
    m_container.notifier(runningVpnOptionsProvider)->setState(std::nullopt);
    applyRunningSwitch(RunIntent::Stop);
    m_container.notifier(trafficsProvider)->clear();
    m_container.notifier(totalTrafficProvider)->setState(models::Traffic{});
}

QCoro::Task<bool> RunningSwitch::resumeAfterLostCore()
{
    const RequestHandle lost = std::exchange(m_lostRequest, nullptr);
    if (!lost || lost != m_currentRequest || !lost->previousStartTime)
        co_return false;
    auto starting = setRunning(RunIntent::Start, Initialize::No);
    co_return co_await std::move(starting);
}

void RunningSwitch::resetCoreTraffic()
{
    reactive::spawn(coreHandlerOf(m_container).invokeAndLog(core::CoreMethod::TrafficReset),
                    "resetCoreTraffic");
    m_container.notifier(trafficsProvider)->clear();
    m_container.notifier(totalTrafficProvider)->setState(models::Traffic{});
}

void RunningSwitch::updateRunTime()
{
    std::optional<std::int64_t> runTime;
    if (m_startTime)
        runTime = (now() - *m_startTime).count();
    m_container.notifier(runTimeProvider)->setState(runTime);
}

void RunningSwitch::startTicker()
{
    if (!m_startTime || !m_container.read(appVisibleProvider)) {
        stopTicker();
        return;
    }
    if (m_ticker.isPending())
        return;
    scheduleTick();
    tick();
}

void RunningSwitch::stopTicker()
{
    m_ticker.cancel();
}

void RunningSwitch::scheduleTick()
{
    m_ticker = m_container.timers().schedule(kTickInterval, [this] {
        scheduleTick();
        tick();
    });
}

void RunningSwitch::tick()
{
    updateRunTime();
    reactive::spawn(m_ports.traffic.updateTraffic(), "updateTraffic");
}

reactive::Milliseconds RunningSwitch::now() const
{
    return m_container.timers().now();
}

} // namespace providers
