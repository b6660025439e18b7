#pragma once

#include "app/features/form/config_text_item.h"
#include "app/features/form/config_toggle_item.h"

namespace views::general {

// Whether the core's external controller is open. An open controller always has a secret:
// opening it without one makes up 32 letters and digits, closing it drops the secret.
class ExternalControllerItem final : public features::form::ConfigToggleItem {
public:
    explicit ExternalControllerItem(reactive::Container& container);
};

// The open controller's secret, shown as dots and typed into a hidden field; trimmed, never
// empty.
class ExternalControllerSecretItem final : public features::form::ConfigTextItem {
public:
    explicit ExternalControllerSecretItem(reactive::Container& container);
};

} // namespace views::general
