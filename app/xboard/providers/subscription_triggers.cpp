#include "app/xboard/providers/subscription_triggers.h"

#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/sync/pending_profile_cleanups.h"
#include "app/xboard/sync/xboard_subscription_service.h"

#include "reactive/container.h"
#include "reactive/notifier.h"
#include "reactive/spawn.h"

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace xbpanel {
namespace {

constexpr reactive::Milliseconds kResumeSyncInterval = std::chrono::hours(24);

// When the last resume refresh started, on the container's clock: one for the container's
// life, so that a resume refresh runs at most once a day whichever session asks.
class LastResumeSync final : public reactive::Notifier<std::optional<reactive::Milliseconds>> {
public:
    void set(std::optional<reactive::Milliseconds> startedAt) { setState(startedAt); }

protected:
    std::optional<reactive::Milliseconds> build(reactive::Ref&) override { return std::nullopt; }
};

const reactive::NotifierProvider<LastResumeSync> lastResumeSyncProvider(reactive::Lifetime::Kept);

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
    const std::optional<reactive::Milliseconds> last = container.read(lastResumeSyncProvider);
    if (last && now - *last < kResumeSyncInterval)
        return;
    container.notifier(lastResumeSyncProvider)->set(now);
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

void resetResumeClock(reactive::Container& container)
{
    container.notifier(lastResumeSyncProvider)->set(std::nullopt);
}

} // namespace xbpanel
