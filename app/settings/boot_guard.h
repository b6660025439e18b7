#pragma once

#include "app/settings/boot_decision.h"
#include "app/settings/settings_migration.h"

#include <QCoroTask>

#include <cstdint>
#include <optional>

namespace settings {

// Decides at start-up whether the last starts failed in a way that calls for a recovery
// before the current profile is applied. Failed starts are not counted yet, so the guard is
// disabled and always lets the start go on.
class BootGuard final {
public:
    [[nodiscard]] bool isEnabled() const { return false; }

    // The decision for a start that will apply currentProfileId.
    [[nodiscard]] QCoro::Task<BootDecision> decide(std::optional<std::int64_t> currentProfileId);
    // Start-up calls it once initialisation has finished, and the exit sequence on the way
    // out: the start counts as healthy.
    [[nodiscard]] QCoro::Task<void> markHealthy();
};

// What start-up begins with: the migrated settings and the guard's decision on them.
struct BootSettings {
    models::Config config;
    BootDecision decision;
};

// Runs the settings migration, then asks the guard about the current profile of the
// migrated settings. The migration's failures pass through and the guard is not asked.
[[nodiscard]] QCoro::Task<BootSettings> migrateSettingsAndDecide(SettingsMigration& migration,
                                                                 BootGuard& guard);

} // namespace settings
