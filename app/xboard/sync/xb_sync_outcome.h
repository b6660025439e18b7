#pragma once

#include "app/models/record/wire_enum.h"

namespace xbpanel {

// How one subscription sync ended.
enum class XbSyncOutcome {
    // The profile is installed.
    Ok,
    // Nothing was done, or the result was dropped: no token, the session changed, disposed.
    Skipped,
    Failed,
    AuthExpired,
    NoSubscription,
    SubscriptionExpired,
    TrafficExhausted,
};

constexpr auto wireTable(XbSyncOutcome)
{
    using enum XbSyncOutcome;
    return records::wires<XbSyncOutcome>({{Ok, "ok"},
                                          {Skipped, "skipped"},
                                          {Failed, "failed"},
                                          {AuthExpired, "authExpired"},
                                          {NoSubscription, "noSubscription"},
                                          {SubscriptionExpired, "subscriptionExpired"},
                                          {TrafficExhausted, "trafficExhausted"}});
}

} // namespace xbpanel
