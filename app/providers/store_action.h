#pragma once

#include "app/models/settings/password_form.h"

#include <QCoroTask>

namespace reactive {
class Container;
}

namespace common {
class Debouncer;
class Preferences;
} // namespace common

namespace providers {

// The action object for stored data: saving the settings document. Lives as long as the
// program; a save still pending when it ends is dropped.
class StoreAction final {
public:
    StoreAction(reactive::Container& container, common::Debouncer& debouncer,
                common::Preferences& preferences, models::PasswordForm passwordForm);
    ~StoreAction();
    StoreAction(const StoreAction&) = delete;
    StoreAction& operator=(const StoreAction&) = delete;

    // Saves the settings document once the settings have been quiet for the debouncer's
    // default 600 ms, so a burst of changes is one write. The document is read when the save
    // runs, not when it is asked for.
    void savePreferences();

private:
    QCoro::Task<void> saveConfig();

    reactive::Container& m_container;
    common::Debouncer& m_debouncer;
    common::Preferences& m_preferences;
    models::PasswordForm m_passwordForm;
};

} // namespace providers
