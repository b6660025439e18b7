/*
 * Gathers the sign-in state, the node groups and the sync state from the container, lets
 * connectBlockOf decide, and shows the matching toast when it names a reason. Inputs are read only
 * as far as the decision needs them, so the defaults left in place must agree with the order in
 * which connectBlockOf checks.
 */
#include "app/xboard/shell/adapters/xb_connect_guard.h"

#include "app/providers/proxies_page_state.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/sync/xboard_subscription_service.h"

#include "reactive/container.h"

#include <string>

namespace xbpanel {

namespace {

// Unset before start-up built the service.
std::optional<bool> subscriptionSyncInFlight(reactive::Container& container)
{
    const std::shared_ptr<XboardSubscriptionService> service =
        startedSubscriptionService(container);
    if (!service)
        return std::nullopt;
    return service->isSyncing();
}

XbToastIcon connectBlockIcon(XbConnectBlock block)
{
    switch (block) {
    case XbConnectBlock::NotLoggedIn:
        return XbToastIcon::Info;
    case XbConnectBlock::Preparing:
        return XbToastIcon::Hourglass;
    case XbConnectBlock::NoNodes:
        break;
    }
    return XbToastIcon::Warning;
}

} // namespace

XbConnectGuardInputs connectGuardInputsOf(reactive::Container& container)
{
    XbConnectGuardInputs inputs;
    inputs.signedIn = container.read(authStateProvider) == AuthState::Authenticated;
    // Being signed out already decides the answer, so the groups and the service stay unread and
    // keep their defaults.
    if (!inputs.signedIn)
        return inputs;
    // The Nodes tab lists exactly the groups of the proxies view.
    inputs.hasNodeGroups = !container.read(providers::proxiesTabStateProvider).groups.empty();
    if (!inputs.hasNodeGroups)
        inputs.syncInFlight = subscriptionSyncInFlight(container);
    return inputs;
}

std::optional<XbConnectBlock>
checkConnectBlock(reactive::Container& container,
                  const std::function<void(const XbToastRequest&)>& showToast)
{
    const std::optional<XbConnectBlock> block = connectBlockOf(connectGuardInputsOf(container));
    // An empty showToast only drops the message; the block is still returned and still stops the
    // connect.
    if (block && showToast)
        showToast({std::string(connectBlockToast(*block)), connectBlockIcon(*block)});
    return block;
}

} // namespace xbpanel
