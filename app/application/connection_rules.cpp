/*
 * Builds the callbacks that the application's connections consult, reading the settings providers
 * at each call instead of keeping a copy. Both callbacks hold the container by reference, so it
 * must outlive the rules.
 */
#include "app/application/connection_rules.h"

#include "app/providers/running_state.h"
#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

namespace application {

network::CoreProxyFactory::Reader coreProxyStateReader(reactive::Container& container)
{
    return [&container]() -> std::optional<network::ProxyState> {
        const models::ProxyState proxy = container.read(providers::proxyStateProvider);
        const models::AuthenticationProps auth =
            container.read(providers::networkSettingProvider).authentication;
        network::ProxyState state;
        state.started = proxy.isStart;
        state.mixedPort = int(proxy.port);
        // An enabled authentication with an empty user name counts as none: the password is left
        // out too, and both fields keep their defaults.
        if (auth.enable && !auth.username.empty()) {
            state.user = auth.username;
            state.password = auth.password;
        }
        return state;
    };
}

network::ConnectionRules coreConnectionRules(reactive::Container& container)
{
    return {coreProxyStateReader(container), [&container] {
                return container.read(providers::appSettingProvider).checkCertificate;
            }};
}

} // namespace application
