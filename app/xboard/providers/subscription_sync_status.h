#pragma once

#include "app/xboard/sync/xb_sync_outcome.h"

#include "reactive/notifier.h"

#include <optional>

namespace xbpanel {

// The last definitive sync outcome of one signed-in session.
struct SubscriptionSyncStatus {
    XbSyncOutcome outcome = XbSyncOutcome::Ok;
    long long revision = 0;

    bool operator==(const SubscriptionSyncStatus&) const = default;
};

// Empty again whenever the sign-in state changes; a failed or skipped sync leaves the previous
// definitive outcome showing.
class SubscriptionSyncStatusNotifier final
    : public reactive::Notifier<std::optional<SubscriptionSyncStatus>> {
public:
    void record(XbSyncOutcome outcome, long long revision);

protected:
    std::optional<SubscriptionSyncStatus> build(reactive::Ref& ref) override;
};

extern const reactive::NotifierProvider<SubscriptionSyncStatusNotifier>
    subscriptionSyncStatusProvider;

} // namespace xbpanel
