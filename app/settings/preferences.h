#pragma once

#include "app/settings/preference_cache.h"

#include <QCoroTask>
#include <QFuture>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace settings {

// The application's settings gateway: the settings document, the data-migration counters and
// the digest of the last applied core configuration, over the process's one PreferenceCache.
// Main thread only.
class Preferences final {
public:
    static constexpr std::int64_t kCurrentVersion = 1;
    static constexpr std::int64_t kLatestUpgradeVersion = 4;

    explicit Preferences(AtomicFilePreferencesStore& store);

    // The cache, opened on first use; every caller gets the same one.
    QCoro::Task<PreferenceCache*> cache();
    // Whether the preferences file could be read, so that changes reach it.
    QCoro::Task<bool> isAvailable();

    QCoro::Task<std::int64_t> getVersion();
    QCoro::Task<void> setVersion();
    QCoro::Task<std::int64_t> getUpgradeVersion();
    QCoro::Task<void> setUpgradeVersion();

    // The stored settings document, none when absent or unreadable.
    QCoro::Task<std::optional<nlohmann::ordered_json>> getConfigMap();
    // Whether a settings document is stored that is not a JSON object.
    QCoro::Task<bool> isConfigDamaged();
    // Moves the preferences file aside, unchanged, before the settings in it are replaced; the
    // values go on in a new file. Gives the copy's path, none when it could not be made.
    QCoro::Task<std::optional<QString>> keepDamagedCopy();
    // The copy keepDamagedCopy made during this run.
    [[nodiscard]] const std::optional<QString>& damagedCopy() const { return m_damagedCopy; }
    // The core-configuration overlay of old installations, read once by the migration.
    QCoro::Task<std::optional<nlohmann::ordered_json>> getQueltConfigMap();
    QCoro::Task<void> clearQueltConfig();
    // Stores the settings document as JSON text; false when it did not reach the file.
    QCoro::Task<bool> saveConfig(nlohmann::ordered_json config);
    // Whether the latest save that reached the store was refused for want of room on the disk.
    QCoro::Task<bool> lastSaveFoundDiskFull();
    QCoro::Task<std::optional<std::string>> getAppliedConfigMd5();
    QCoro::Task<void> clearPreferences();

private:
    QCoro::Task<std::optional<nlohmann::ordered_json>> readJson(std::string key,
                                                                std::string failurePrefix);

    AtomicFilePreferencesStore& m_store;
    QFuture<records::Result<PreferenceValues>> m_opening;
    std::unique_ptr<PreferenceCache> m_cache;
    std::optional<QString> m_damagedCopy;
};

} // namespace settings
