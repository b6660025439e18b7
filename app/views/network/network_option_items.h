#pragma once

#include "app/features/form/config_options_item.h"
#include "app/features/form/config_text_item.h"
#include "app/features/form/config_toggle_item.h"
#include "app/models/quelt_config/overlay_enums.h"

namespace views::network {

// Whether the overlay turns TUN on; only that field of its TUN record changes.
class TunItem final : public features::form::ConfigToggleItem {
public:
    explicit TunItem(reactive::Container& container);
};

// The TUN stack, each by its name.
class TunStackItem final : public features::form::ConfigOptionsItem<models::TunStack> {
public:
    explicit TunStackItem(reactive::Container& container);
};

// Which interface outbound connections leave by: none set, the profile's, or a name of the
// user's own.
class InterfaceNameModeItem final
    : public features::form::ConfigOptionsItem<models::InterfaceNameMode> {
public:
    explicit InterfaceNameModeItem(reactive::Container& container);
};

// The user's own outbound interface name: trimmed, never empty.
class InterfaceNameItem final : public features::form::ConfigTextItem {
public:
    explicit InterfaceNameItem(reactive::Container& container);
};

} // namespace views::network
