#include "app/settings/boot_guard.h"

namespace settings {

QCoro::Task<BootDecision> BootGuard::decide(std::optional<std::int64_t> currentProfileId)
{
    // The profile is not looked at until failed starts are counted.
    (void)currentProfileId;
    co_return BootDecision{};
}

QCoro::Task<void> BootGuard::markHealthy()
{
    co_return;
}

QCoro::Task<BootSettings> migrateSettingsAndDecide(SettingsMigration& migration, BootGuard& guard)
{
    models::Config config = co_await migration.run();
    const std::optional<std::int64_t> profileId = config.currentProfileId;
    BootDecision decision = co_await guard.decide(profileId);
    co_return BootSettings{std::move(config), std::move(decision)};
}

} // namespace settings
