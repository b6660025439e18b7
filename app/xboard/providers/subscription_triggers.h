#pragma once

namespace reactive {
class Container;
}

namespace xbpanel {

// Start-up is done and the user is signed in: the moment panel refreshes may run.
[[nodiscard]] bool isPanelSessionReady(reactive::Container& container);

// The entry points through which the rest of the panel asks for a subscription sync. None
// awaits the sync, whose failures are reported and swallowed; each does nothing until the
// panel session is ready, and each refreshes the shown plan.
class SubscriptionTriggers final {
public:
    SubscriptionTriggers() = delete;

    // A forced sync: after sign-in, at start-up when already signed in, after an API switch.
    static void syncNow(reactive::Container& container);
    // A sync when the application comes back, at most once a day; the first after program
    // start or sign-out always runs.
    static void onResume(reactive::Container& container);
    // A paid order changes the plan at once.
    static void afterOrderPaid(reactive::Container& container);
    // At start: removes the profiles a failed sign-out cleanup left behind, except those of
    // the account signed in now.
    static void retryPendingCleanups(reactive::Container& container);
};

// Forgets when the container's last resume refresh ran, so that the next resume refreshes at
// once.
void resetResumeClock(reactive::Container& container);

} // namespace xbpanel
