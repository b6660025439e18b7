#pragma once

#include "app/models/settings/password_form.h"
#include "app/profile_build/unused_profile_files.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <set>

namespace reactive {
class Container;
}

namespace common {
class Debouncer;
} // namespace common
namespace settings {
class AppPath;
class Preferences;
} // namespace settings

namespace providers {

class ExitPort;

// What StoreAction reaches beyond the state container: the data folder, the database and the
// exit sequence. Operations that need a missing one throw std::logic_error.
struct StoreActionPorts {
    settings::AppPath* paths = nullptr;
    std::function<void()> closeDatabase{};
    ExitPort* exit = nullptr;
    // The ids and names the database still stores (profiles, scripts, rule providers).
    std::function<QCoro::Task<profile_build::ProfileFilesInUse>()> storedFiles{};
    // Tells the user that the disk is full and the settings were not saved.
    std::function<void()> reportDiskFull{};
};

// The action object for stored data: saving the settings document, clearing a profile's
// effects in the core, removing files nothing owns and wiping all data. Lives as long as the
// program; a save still pending when it ends is dropped.
class StoreAction final {
public:
    StoreAction(reactive::Container& container, common::Debouncer& debouncer,
                settings::Preferences& preferences, models::PasswordForm passwordForm,
                StoreActionPorts ports = {});
    ~StoreAction();
    StoreAction(const StoreAction&) = delete;
    StoreAction& operator=(const StoreAction&) = delete;

    // Saves the settings document once the settings have been quiet for the debouncer's
    // default 600 ms, so a burst of changes is one write. The document is read when the save
    // runs, not when it is asked for. A save refused for a full disk is reported once, and
    // again only after a later save went through; other refusals are only logged.
    void savePreferences();

    // Asks the core to drop what it keeps for the profile; a failure is logged, never raised.
    QCoro::Task<void> clearEffect(std::int64_t profileId);

    // Deletes the profile files, provider folders, rule-set files and scripts that neither the
    // lists nor the database own.
    QCoro::Task<void> shakeFiles();

    // Wipes every profile's effects in the core, the settings, the database and the profiles,
    // then ends the program without saving the settings. Profiles known only by their folder
    // in the providers folder are cleared too. A failure to list that folder ends it before
    // anything is cleared; a failure to remove the data ends it without the exit.
    QCoro::Task<void> clearData();

private:
    QCoro::Task<void> saveConfig();
    [[nodiscard]] settings::AppPath& paths() const;
    [[nodiscard]] std::set<std::int64_t> profileIdsToClear() const;

    reactive::Container& m_container;
    common::Debouncer& m_debouncer;
    settings::Preferences& m_preferences;
    models::PasswordForm m_passwordForm;
    StoreActionPorts m_ports;
    bool m_unsavedReported = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
