#pragma once

#include "app/features/form/config_text_item.h"
#include "app/features/form/config_toggle_item.h"

namespace views::general {

// Whether the proxy ports ask for a user name and password. Turning it on without a user name
// makes up both, 8 and 16 letters and digits, so that the ports are never open with empty
// credentials; turning it off keeps them for the next time.
class AuthenticationItem final : public features::form::ConfigToggleItem {
public:
    explicit AuthenticationItem(reactive::Container& container);
};

// The proxy ports' user name: trimmed, without colons (the core splits at the first one).
class AuthenticationAccountItem final : public features::form::ConfigTextItem {
public:
    explicit AuthenticationAccountItem(reactive::Container& container);
};

// The proxy ports' password, shown as dots and typed into a hidden field.
class AuthenticationPasswordItem final : public features::form::ConfigTextItem {
public:
    explicit AuthenticationPasswordItem(reactive::Container& container);
};

} // namespace views::general
