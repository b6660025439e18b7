#include "app/xboard/providers/subscription_sync_status.h"

#include "app/xboard/providers/auth_state.h"

#include "reactive/container.h"

namespace xbpanel {

std::optional<SubscriptionSyncStatus> SubscriptionSyncStatusNotifier::build(reactive::Ref& ref)
{
    (void)ref.watch(authStateProvider);
    return std::nullopt;
}

void SubscriptionSyncStatusNotifier::record(XbSyncOutcome outcome, long long revision)
{
    if (!isMounted() || outcome == XbSyncOutcome::Failed || outcome == XbSyncOutcome::Skipped)
        return;
    if (ref().container().notifier(authStateProvider)->sessionRevision() != revision)
        return;
    setState(SubscriptionSyncStatus{outcome, revision});
}

const reactive::NotifierProvider<SubscriptionSyncStatusNotifier>
    subscriptionSyncStatusProvider(reactive::Lifetime::Kept);

} // namespace xbpanel
