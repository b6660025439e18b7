#include "app/xboard/providers/subscription_triggers.h"

#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/sync/pending_profile_cleanups.h"
#include "app/xboard/sync/xboard_subscription_service.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace xbpanel {
namespace {

constexpr reactive::Milliseconds kResumeSyncInterval = std::chrono::hours(24);

// Process-wide: a resume refresh runs at most once a day, whichever session asks.
std::optional<reactive::Milliseconds>& lastResumeSync()
{
    static std::optional<reactive::Milliseconds> startedAt;
    return startedAt;
}

QCoro::Task<void> runTriggeredSync(std::shared_ptr<XboardSubscriptionService> service,
                                   SyncForce force)
{
    (void)co_await service->sync(force);
}

// Holds the cleanups alive while they run.
QCoro::Task<void> runPendingCleanups(std::shared_ptr<PendingProfileCleanups> pending,
                                     std::optional<std::string> signedIn)
{
    co_await pending->retry(std::move(signedIn));
}

void startSync(reactive::Container& container, SyncForce force)
{
    try {
        reactive::spawn(runTriggeredSync(container.read(subscriptionServiceProvider), force),
                        "subscription triggered sync");
    } catch (const std::exception& error) {
        qWarning("[Subscription] trigger skipped: %s", error.what());
    }
    container.invalidate(userProfileProvider);
}

} // namespace

bool isPanelSessionReady(reactive::Container& container)
{
    return container.read(bootstrapReadyProvider) &&
           container.read(authStateProvider) == AuthState::Authenticated;
}

void SubscriptionTriggers::syncNow(reactive::Container& container)
{
    if (isPanelSessionReady(container))
        startSync(container, SyncForce::Yes);
}

void SubscriptionTriggers::onResume(reactive::Container& container)
{
    if (!isPanelSessionReady(container))
        return;
    const reactive::Milliseconds now = container.timers().now();
    std::optional<reactive::Milliseconds>& last = lastResumeSync();
    if (last && now - *last < kResumeSyncInterval)
        return;
    last = now;
    startSync(container, SyncForce::No);
}

void SubscriptionTriggers::afterOrderPaid(reactive::Container& container)
{
    syncNow(container);
}

void SubscriptionTriggers::retryPendingCleanups(reactive::Container& container)
{
    try {
        const std::shared_ptr<PendingProfileCleanups> pending =
            container.read(pendingProfileCleanupsProvider);
        const std::optional<std::string> signedIn =
            container.notifier(authStateProvider)->boundUserIdHash();
        reactive::spawn(runPendingCleanups(pending, signedIn),
                        "subscription pending session cleanup");
    } catch (const std::exception& error) {
        qWarning("[Subscription] pending cleanups skipped: %s", error.what());
    }
}

void resetResumeClock()
{
    lastResumeSync().reset();
}

} // namespace xbpanel
