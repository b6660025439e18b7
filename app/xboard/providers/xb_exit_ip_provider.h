#pragma once

#include "app/xboard/services/update/xb_exit_ip_probe.h"
#include "reactive/lifetime_token.h"
#include "reactive/notifier.h"
#include "reactive/provider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace providers {
class RouteTracker;
struct RouteState;
} // namespace providers

namespace xbpanel {

// Makes a fresh probe for each lookup.
using XbExitIpProbeFactory = std::function<std::unique_ptr<XbExitIpProbe>()>;

// Probes with the default sources, through the process-wide connection rules.
extern const reactive::Provider<std::shared_ptr<const XbExitIpProbeFactory>>
    xbExitIpProbeFactoryProvider;

struct XbExitIpState {
    bool loading = true;
    bool failed = false;
    std::optional<XbExitIpResult> result;
    bool operator==(const XbExitIpState&) const = default;
};

// The address the user's traffic leaves through, for the home tab: looked up while the
// application is visible, again whenever what decides the way out changes (the core starting
// or stopping, a suspension, the mode, the mixed port, the proxy's credentials, the chosen
// nodes, the route), keeping the last address shown where the way out may still be the same.
// A generation number drops answers that a newer change overtook. Main thread only.
class XbExitIpNotifier final : public reactive::Notifier<XbExitIpState> {
public:
    static constexpr reactive::Milliseconds kLookupDelay{300};

    struct Refresh {
        // Look up at once rather than after kLookupDelay.
        bool immediate = false;
        // Keep showing the current address while looking up.
        bool preserveResult = false;
    };
    void refresh(Refresh how);

protected:
    XbExitIpState build(reactive::Ref& ref) override;

private:
    void cancelPending();
    void onRoute(const providers::RouteState* previous, const providers::RouteState& next);
    void onVisibility(bool visible);
    [[nodiscard]] bool isVisible() const;
    QCoro::Task<void> lookup(std::uint64_t generation);

    reactive::Container* m_container = nullptr;
    std::shared_ptr<XbExitIpProbe> m_probe;
    reactive::TimerHandle m_delay;
    std::uint64_t m_generation = 0;
    bool m_needsRefresh = true;
    // Held while this holder keeps the route followed.
    std::weak_ptr<providers::RouteTracker> m_routeTracker;
    reactive::LifetimeToken m_lifetime;
};

extern const reactive::NotifierProvider<XbExitIpNotifier> xbExitIpProvider;

} // namespace xbpanel
