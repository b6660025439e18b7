/*
 * Connects the core with the application's state in both directions. Settings changes become
 * setups, profile updates and log subscriptions; events from the core go into list and counter
 * providers, to the action ports, or to a banner for the user. Bursts are held down by a shared
 * debouncer and throttler, keyed by tag. Callbacks and coroutines that use this object after a
 * delay check its lifetime token first, while the banner callbacks capture the dialogs instead.
 */
#include "app/manager/core_container.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/common/throttler.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_handler_interface.h"
#include "app/l10n/app_localizations.h"
#include "app/manager/setup_triggers.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/proxies_port.h"
#include "app/providers/actions/resources_port.h"
#include "app/providers/actions/route_snapshot_port.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/external_providers.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"
#include "reactive/spawn.h"

namespace manager {

using common::FunctionTag;
using models::CoreStatus;

// The watchers are set up last, because the one for the core status fires during construction and
// uses the container and ports.
CoreContainer::CoreContainer(reactive::Container& container, common::Debouncer& debouncer,
                             common::Throttler& throttler, CoreContainerPorts ports)
    : m_container(container), m_debouncer(debouncer), m_throttler(throttler),
      m_ports(std::move(ports)), m_updating(container)
{
    // The container lives as long as the program, past every dispatch, so the manager needs
    // no share of it.
    m_ports.events.addListener(
        std::shared_ptr<core::CoreEventListener>(std::shared_ptr<void>(), this));
    watchSettings();
    watchCoreStatus();
}

CoreContainer::~CoreContainer()
{
    // The listener was registered with a pointer that owns nothing, so it has to be taken out
    // before the object is gone.
    m_ports.events.removeListener(*this);
}

void CoreContainer::watchSettings()
{
    m_watchers.push_back(
        m_container.listen(providers::currentProfileIdProvider, [this](const auto*, const auto&) {
            // Each switch gets its own full setup, once the view has settled on the new profile.
            m_container.runAfterFrame([this, alive = m_lifetime.watch()] {
                if (alive.isAlive())
                    reactive::spawn(m_ports.setup.fullSetup(), "fullSetup");
            });
        }));
    m_watchers.push_back(
        m_container.listen(providers::updateParamsProvider, [this](const auto*, const auto&) {
            m_ports.setup.scheduleUpdateConfig();
        }));
    // Changes of the setup patch ask for an unforced apply, through the setup action's own
    // scheduling.
    m_watchers.push_back(
        m_container.listen(providers::setupPatchProvider, [this](const auto*, const auto&) {
            m_ports.setup.scheduleApplyProfile(providers::Force::No);
        }));
    // The first delivery from the database is the rules the running profile was built with.
    m_watchers.push_back(m_container.listen(providers::globalRulesProvider,
                                            [this](const auto* previous, const auto& next) {
                                                if (previous && *previous && next)
                                                    m_ports.setup.reapplyStandardProfile();
                                            }));
    // Only the step from off to on refreshes the modules; switching off, or a first value with no
    // previous one, does nothing.
    m_watchers.push_back(m_container.listen(
        providers::patchQueltConfigProvider.select(
            [](const models::PatchQueltConfig& overlay) { return overlay.mitm.enable; }),
        [this](const bool* previous, const bool& enabled) {
            if (previous && !*previous && enabled)
                reactive::spawn(m_ports.resources.refreshModules(), "refreshModules");
        }));
    m_watchers.push_back(m_container.listen(
        providers::appSettingProvider.select(
            [](const models::AppSettingProps& settings) { return settings.openLogs; }),
        [this](const bool*, const bool&) { syncLogSubscription(); }));
}

// Fires at once, so a core that is connected before this object exists is covered too. After that,
// only entering Connected counts, not a repeat of it.
void CoreContainer::watchCoreStatus()
{
    m_watchers.push_back(m_container.listen(
        providers::coreStatusProvider,
        [this](const CoreStatus* previous, const CoreStatus& next) {
            if (next == CoreStatus::Connected && (!previous || *previous != CoreStatus::Connected))
                syncLogSubscription();
        },
        reactive::Fire::Immediately));
}

void CoreContainer::syncLogSubscription()
{
    // A core that is not connected has no subscription to change; connecting syncs it.
    if (m_container.read(providers::coreStatusProvider) != CoreStatus::Connected)
        return;
    // Read at the time of the call, so the settings and the status watcher can share this method.
    // On connecting, a closed log view sends an explicit stop.
    const bool open = m_container.read(providers::appSettingProvider).openLogs;
    reactive::spawn(
        providers::coreHandlerOf(m_container)
            .invokeAndLog(open ? core::CoreMethod::LogStart : core::CoreMethod::LogStop),
        "syncLogSubscription");
}

// Debounces twice: first under the caller's tag for the quiet time, then under the shared refresh
// tag. A run of delay results thus ends in one refresh, and a provider load shortly after, which
// waits under its own tag, can still join it in the second stage.
void CoreContainer::refreshGroupsAfterQuiet(FunctionTag tag)
{
    m_debouncer.call(
        tag,
        [this, alive = m_lifetime.watch()] {
            if (!alive.isAlive())
                return;
            // The tag the proxies action debounces its own refreshes under, so that requests
            // from both collapse into one.
            m_debouncer.call(FunctionTag::UpdateGroups, [this, alive] {
                if (alive.isAlive())
                    reactive::spawn(m_ports.proxies.updateGroups(), "updateGroups");
            });
        },
        kGroupRefreshQuiet);
}

void CoreContainer::onLog(const models::Log& log)
{
    m_container.notifier(providers::logsProvider)->add(log);
    // Each entry is stored whatever its level; only errors go on to a banner.
    if (log.logLevel != models::LogLevel::Error)
        return;
    // The dialogs outlive this manager; the throttled call may come after it ended.
    presentation::Dialogs& dialogs = providers::dialogsOf(m_container);
    // The payload is copied into the callback, which may run after the log entry passed in is
    // gone.
    m_throttler.call(
        FunctionTag::CoreErrorNotifier,
        [&dialogs, payload = log.payload] {
            dialogs.showBanner(payload, presentation::BannerLevel::Error);
        },
        kNoticeWindow, common::ThrottleFire::AtStart);
}

void CoreContainer::onDelay(const models::Delay& delay)
{
    reactive::spawn(handleDelay(delay), "delay event");
}

// Takes the delay by value so that the coroutine owns its copy. Nothing in it waits, but as a
// coroutine it leaves an exception in the task given to spawn instead of throwing it into the
// core's dispatch.
QCoro::Task<void> CoreContainer::handleDelay(models::Delay delay)
{
    m_ports.addDelay(delay);
    refreshGroupsAfterQuiet(FunctionTag::UpdateDelay);
    co_return;
}

void CoreContainer::onRequest(const models::TrackerInfo& request)
{
    reactive::spawn(handleRequest(request), "request event");
}

QCoro::Task<void> CoreContainer::handleRequest(models::TrackerInfo request)
{
    // Moved into a shared constant object, so holders of the list can share an entry without
    // copying it.
    m_container.notifier(providers::requestsProvider)
        ->add(std::make_shared<const models::TrackerInfo>(std::move(request)));
    // Counted apart from the list, so the total does not depend on how many entries the list
    // holds.
    m_container.notifier(providers::requestCountProvider)->update([](std::int64_t count) {
        return count + 1;
    });
    co_return;
}

void CoreContainer::onRequestTraffic(const models::RequestTraffic& traffic)
{
    // Updates requests already reported and therefore leaves the request count alone.
    m_container.notifier(providers::requestsProvider)->applyTraffic(traffic);
}

void CoreContainer::onDns(const models::DnsQuery& query)
{
    m_container.notifier(providers::dnsQueriesProvider)->add(query);
    m_container.notifier(providers::dnsQueryCountProvider)->update([](std::int64_t count) {
        return count + 1;
    });
}

void CoreContainer::onLoaded(const std::string& providerName)
{
    reactive::spawn(handleLoaded(providerName), "loaded event");
}

// The name is a parameter by value because it must survive the wait for the core's answer.
QCoro::Task<void> CoreContainer::handleLoaded(std::string providerName)
{
    const auto alive = m_lifetime.watch();
    auto fetching = providers::coreHandlerOf(m_container).getExternalProvider(providerName);
    const std::optional<models::ExternalProvider> provider = co_await std::move(fetching);
    // The manager may have ended during the wait; its members must not be used before this test.
    if (!alive.isAlive())
        co_return;
    // Passed on as it came, even when the core returned no provider of that name.
    m_container.notifier(providers::providersProvider)->setProvider(provider);
    refreshGroupsAfterQuiet(FunctionTag::LoadedProvider);
}

void CoreContainer::onCrash(const std::string& message)
{
    reactive::spawn(handleCrash(message), "crash event");
}

QCoro::Task<void> CoreContainer::handleCrash(std::string message)
{
    // A core that is starting or already down reports nothing new by crashing.
    if (m_container.read(providers::coreStatusProvider) != CoreStatus::Connected)
        co_return;
    // Set before the host is told, so that coreLost already finds the core disconnected and a
    // second crash report stops at the test above.
    m_container.notifier(providers::coreStatusProvider)->setState(CoreStatus::Disconnected);
    // What the pipe said is for the log; the user is told, in their language, what it means.
    common::commonPrint().log("Core lost: " + message, models::LogLevel::Warning);
    m_ports.coreLost();
    presentation::Dialogs& dialogs = providers::dialogsOf(m_container);
    // In the background the loss is logged and the host is told, but no banner is shown.
    if (m_ports.isInForeground())
        dialogs.showBanner(dialogs.words().coreStoppedTip(), presentation::BannerLevel::Error);
    co_return;
}

void CoreContainer::onGeoUpdate(const models::GeoUpdate& update)
{
    m_ports.resources.handleGeoUpdate(update);
}

void CoreContainer::onRouteChanged(const models::RouteSnapshot& snapshot)
{
    m_ports.routes.applySnapshot(snapshot);
}

void CoreContainer::onDialerLoop(const std::string& proxyName)
{
    presentation::Dialogs& dialogs = providers::dialogsOf(m_container);
    // The tag does not include the proxy's name, so loops reported for several proxies share one
    // notice window, separate from the window for core errors.
    m_throttler.call(
        FunctionTag::DialerLoopNotifier,
        [&dialogs, proxyName] {
            dialogs.showBanner(dialogs.words().dialerProxyLoopStopped(proxyName),
                               presentation::BannerLevel::Error);
        },
        kNoticeWindow, common::ThrottleFire::AtStart);
}

} // namespace manager
