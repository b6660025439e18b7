#pragma once

#include "app/models/settings/config.h"

#include <cstdint>
#include <functional>
#include <map>

// One-time rewrites that bring the look of a settings document written by an older release
// to the current one. Each changes only the theme section; the preference "upgradeVersion"
// records the last one applied.
namespace settings {

using SettingsUpgrade = std::function<models::Config(models::Config)>;

inline constexpr std::int64_t kLatestSettingsUpgrade = 4;

// Step number to step, run in ascending order: the reset palette, the stronger glass, the
// colours that follow the system's, and the sidebar without blur.
[[nodiscard]] const std::map<std::int64_t, SettingsUpgrade>& settingsUpgrades();

// The steps after done, applied in order.
[[nodiscard]] models::Config applySettingsUpgrades(models::Config config, std::int64_t done);

} // namespace settings
