#pragma once

#include "app/features/form/config_toggle_item.h"
#include "app/features/settings_rows/network_flag_item.h"

namespace views::network {

// Whether the application sets itself as the system's proxy while it runs.
class SystemProxyItem final : public features::form::ConfigToggleItem {
public:
    explicit SystemProxyItem(reactive::Container& container)
        : ConfigToggleItem(container, features::settings_rows::networkFlagParts(
                                          &models::NetworkProps::systemProxy,
                                          &l10n::AppLocalizations::systemProxy))
    {}
};

} // namespace views::network
