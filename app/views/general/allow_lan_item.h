#pragma once

#include "app/features/form/config_toggle_item.h"

namespace views::general {

// Whether other machines of the local network may use the proxy ports; turning it on while the
// ports ask for no credentials asks first (see switchAllowLan).
class AllowLanItem final : public features::form::ConfigToggleItem {
public:
    explicit AllowLanItem(reactive::Container& container);
};

} // namespace views::general
