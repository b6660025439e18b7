#pragma once

#include "app/features/form/config_toggle_item.h"

namespace features::ip_quality {

// The settings row of the IP quality sheet: a "Hide IP" switch over the application setting
// that the address texts read. A change (or a tap on the row, which asks for the opposite of
// what the switch shows) stores that one field and leaves every other setting as it is.
[[nodiscard]] form::ConfigItemParts<bool> hideIpParts();

class HideIpItem final : public form::ConfigToggleItem {
public:
    explicit HideIpItem(reactive::Container& container, toolkit::Key key = {})
        : ConfigToggleItem(container, hideIpParts(), std::move(key))
    {}
};

} // namespace features::ip_quality
