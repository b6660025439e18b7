#pragma once

#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/providers/subscription_sync_status.h"

#include <QDateTime>

#include <optional>

namespace xbpanel {

// What the Nodes tab shows instead of its lists when the account cannot use a line.
enum class XbNodesBlock {
    None,
    // No line at all: the plan ended or there is none.
    NoLines,
    // The plan's traffic of this period is used up.
    Exhausted,
};

// The blocking state of a signed-in account. A sync outcome counts only for the sign-in it was
// reported in; an ended plan wins over used-up traffic. A plan ends at its expiry moment, and
// traffic is used up only for a plan with an id and a total above 0.
[[nodiscard]] XbNodesBlock xbNodesBlockOf(const std::optional<SubscriptionSyncStatus>& status,
                                          long long signInRevision,
                                          const XbDomainSubscription* subscription,
                                          const QDateTime& now);

} // namespace xbpanel
