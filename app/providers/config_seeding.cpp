/*
 * Carries a whole settings document into the section holders by two routes: as overrides for a
 * container about to be created, and as writes to the holders of one that already exists. Both
 * cover the same eleven sections, so a new section needs a line in each. They differ in the core
 * overlay, which passes through overlayToStore when seeded and through normalized when applied,
 * and in the panel flag, which only the seeding sets.
 */
#include "app/providers/config_seeding.h"

#include "app/models/quelt_config/overlay_holder_rules.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/settings_holders.h"

namespace providers {

std::vector<reactive::Override> buildConfigOverrides(const models::Config& config,
                                                     bool panelEnabled)
{
    // The same flag seeds its own holder and decides what overlayToStore makes of the overlay, so
    // the two agree from the start.
    return {
        panelEnabledProvider.overrideWithValue(panelEnabled),
        appSettingProvider.overrideWithValue(config.appSettingProps),
        windowSettingProvider.overrideWithValue(config.windowProps),
        vpnSettingProvider.overrideWithValue(config.vpnProps),
        networkSettingProvider.overrideWithValue(config.networkProps),
        themeSettingProvider.overrideWithValue(config.themeProps),
        currentProfileIdProvider.overrideWithValue(config.currentProfileId),
        davSettingProvider.overrideWithValue(config.davProps),
        hotKeyActionsProvider.overrideWithValue(config.hotKeyActions),
        proxiesStyleSettingProvider.overrideWithValue(config.proxiesStyleProps),
        patchQueltConfigProvider.overrideWithValue(
            models::overlayToStore(config.patchQueltConfig, panelEnabled)),
        excludeSSIDsProvider.overrideWithValue(config.excludeSSIDs),
    };
}

void applyConfig(reactive::Container& container, const models::Config& config,
                 const models::RandomIndex& random)
{
    // Writing through the notifiers keeps the holders and their watchers in place; an override
    // would only serve a new container.
    container.notifier(appSettingProvider)->setState(config.appSettingProps);
    container.notifier(windowSettingProvider)->setState(config.windowProps);
    container.notifier(vpnSettingProvider)->setState(config.vpnProps);
    container.notifier(networkSettingProvider)->setState(config.networkProps);
    container.notifier(themeSettingProvider)->setState(config.themeProps);
    container.notifier(currentProfileIdProvider)->setState(config.currentProfileId);
    container.notifier(davSettingProvider)->setState(config.davProps);
    container.notifier(hotKeyActionsProvider)->setState(config.hotKeyActions);
    container.notifier(proxiesStyleSettingProvider)->setState(config.proxiesStyleProps);
    // The random source is handed on to the normalisation, so a caller can pass a predictable one
    // in place of the default.
    container.notifier(patchQueltConfigProvider)
        ->setState(config.patchQueltConfig.normalized(random));
    container.notifier(excludeSSIDsProvider)->setState(config.excludeSSIDs);
}

} // namespace providers
