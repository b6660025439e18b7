/*
 * Derives the block from two independent sources, the last sync outcome and the subscription's own
 * figures; either one alone is enough to block.
 */
#include "app/xboard/shell/tabs/nodes/xb_nodes_block.h"

namespace xbpanel {

XbNodesBlock xbNodesBlockOf(const std::optional<SubscriptionSyncStatus>& status,
                            long long signInRevision, const XbDomainSubscription* subscription,
                            const QDateTime& now)
{
    // A status from another sign-in, say revision 3 against 4, becomes nullopt and matches no
    // outcome below.
    const std::optional<XbSyncOutcome> outcome = status && status->revision == signInRevision
                                                     ? std::optional(status->outcome)
                                                     : std::nullopt;
    const bool expired =
        subscription && subscription->expiredAt && !(*subscription->expiredAt > now);
    // A plan of 100 bytes with 100 used counts as used up.
    const bool usedUp = subscription && subscription->planId && subscription->totalBytes > 0 &&
                        subscription->usedBytes >= subscription->totalBytes;
    if (outcome == XbSyncOutcome::SubscriptionExpired || expired ||
        outcome == XbSyncOutcome::NoSubscription)
        return XbNodesBlock::NoLines;
    if (outcome == XbSyncOutcome::TrafficExhausted || usedUp)
        return XbNodesBlock::Exhausted;
    return XbNodesBlock::None;
}

} // namespace xbpanel
