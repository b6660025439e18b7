#pragma once

#include "app/models/settings/config.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "tests/support/await_task.h"

namespace test_support {

// The preferences file of one installation, read as start-up reads it.
class PreferencesFile {
public:
    explicit PreferencesFile(QString path) : m_store(std::move(path)), m_preferences(m_store) {}

    [[nodiscard]] settings::Preferences& preferences() { return m_preferences; }
    [[nodiscard]] models::Config load()
    {
        return models::Config::fromJsonOrDefault(
            test_support::resultOf(m_preferences.getConfigMap()), settings::storedPasswordForm());
    }

private:
    settings::AtomicFilePreferencesStore m_store;
    settings::Preferences m_preferences;
};

} // namespace test_support
