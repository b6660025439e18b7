/*
 * Passes each new value through the overlay rules before the base class stores it, reading the
 * panel flag afresh each time. Writes to an unmounted holder are dropped.
 */
#include "app/providers/patch_quelt_config_setting.h"

#include "app/models/quelt_config/overlay_holder_rules.h"
#include "app/providers/panel_enabled_provider.h"

namespace providers {

void PatchQueltConfigSetting::setState(models::PatchQueltConfig value)
{
    if (!isMounted())
        return;
    Notifier::setState(models::overlayToStore(value, panelEnabled()));
}

void PatchQueltConfigSetting::updatePatchQueltConfig(const Change& change)
{
    if (!isMounted())
        return;
    // An empty result means there is nothing to store.
    if (auto next = models::updatedOverlay(state(), change, panelEnabled()))
        Notifier::setState(std::move(*next));
}

models::PatchQueltConfig PatchQueltConfigSetting::build(reactive::Ref& ref)
{
    // The flag is read, not watched, so a change to it does not rebuild the holder.
    return models::overlayToStore({}, ref.read(panelEnabledProvider));
}

bool PatchQueltConfigSetting::panelEnabled() const
{
    return ref().read(panelEnabledProvider);
}

} // namespace providers
