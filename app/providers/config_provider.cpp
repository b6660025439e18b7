/*
 * Assembles the settings document from eleven section holders, watching each, so that a change in
 * any of them makes the document be built again.
 */
#include "app/providers/config_provider.h"

#include "app/providers/settings_holders.h"

namespace providers {

const reactive::Provider<models::Config> configProvider{[](reactive::Ref& ref) {
    // A section not copied below would keep its default in the document and be stored that way,
    // whatever its holder says.
    models::Config config;
    config.currentProfileId = ref.watch(currentProfileIdProvider);
    config.hotKeyActions = ref.watch(hotKeyActionsProvider);
    config.appSettingProps = ref.watch(appSettingProvider);
    config.davProps = ref.watch(davSettingProvider);
    config.networkProps = ref.watch(networkSettingProvider);
    config.vpnProps = ref.watch(vpnSettingProvider);
    config.themeProps = ref.watch(themeSettingProvider);
    config.proxiesStyleProps = ref.watch(proxiesStyleSettingProvider);
    config.windowProps = ref.watch(windowSettingProvider);
    config.patchQueltConfig = ref.watch(patchQueltConfigProvider);
    config.excludeSSIDs = ref.watch(excludeSSIDsProvider);
    return config;
}};

} // namespace providers
