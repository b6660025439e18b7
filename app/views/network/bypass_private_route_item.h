#pragma once

#include "app/features/form/config_toggle_item.h"
#include "app/features/settings_rows/network_flag_item.h"

namespace views::network {

// Whether the system proxy leaves private addresses alone.
class BypassPrivateRouteItem final : public features::form::ConfigToggleItem {
public:
    explicit BypassPrivateRouteItem(reactive::Container& container)
        : ConfigToggleItem(container, features::settings_rows::networkFlagParts(
                                          &models::NetworkProps::bypassPrivateRoute,
                                          &l10n::AppLocalizations::bypassPrivateRoute))
    {}
};

} // namespace views::network
