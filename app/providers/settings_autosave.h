#pragma once

#include "reactive/subscription.h"

namespace reactive {
class Container;
}

namespace providers {

class StoreAction;

// Saves the settings document after every real change, for as long as it lives. Listening
// keeps the document holder alive; the application state manager owns one for the life of the
// root view.
class SettingsAutosave final {
public:
    SettingsAutosave(reactive::Container& container, StoreAction& storeAction);

private:
    reactive::Subscription m_subscription;
};

} // namespace providers
