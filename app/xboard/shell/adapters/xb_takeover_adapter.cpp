#include "app/xboard/shell/adapters/xb_takeover_adapter.h"

#include "app/providers/helper_service_state_provider.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/ref.h"

namespace xbpanel {

const reactive::Provider<XbTakeoverAdapter> xbTakeoverAdapterProvider{
    [](reactive::Ref&) { return XbTakeoverAdapter(); }, reactive::Lifetime::Kept};

bool XbTakeoverAdapter::systemProxyEnabled(reactive::Ref& ref) const
{
    return ref.watch(providers::networkSettingProvider.select(
        [](const models::NetworkProps& network) { return network.systemProxy; }));
}

bool XbTakeoverAdapter::tunEnabled(reactive::Ref& ref) const
{
    return ref.watch(providers::patchQueltConfigProvider.select(
        [](const models::PatchQueltConfig& overlay) { return overlay.tun.enable; }));
}

std::optional<core::HelperServiceState> XbTakeoverAdapter::helperService(reactive::Ref& ref) const
{
    const reactive::AsyncValue<std::optional<core::HelperServiceState>> state =
        ref.watch(providers::helperServiceStateProvider);
    return state.data() ? *state.data() : std::nullopt;
}

void XbTakeoverAdapter::setSystemProxy(reactive::Container& container, bool enabled) const
{
    auto setting = container.notifier(providers::networkSettingProvider);
    models::NetworkProps network = setting->state();
    network.systemProxy = enabled;
    setting->setState(std::move(network));
}

void XbTakeoverAdapter::setTun(reactive::Container& container, bool enabled) const
{
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([enabled](const models::PatchQueltConfig& stored) {
            models::PatchQueltConfig overlay = stored;
            overlay.tun.enable = enabled;
            return overlay;
        });
}

} // namespace xbpanel
