#include "app/settings/settings_migration.h"

#include "app/settings/preferences.h"
#include "app/settings/settings_upgrades.h"

#include <utility>

namespace settings {
namespace {

using Json = nlohmann::ordered_json;

bool hasMember(const Json& json, const char* key)
{
    const auto it = json.find(key);
    return it != json.end() && !it->is_null();
}

// The WebDAV password as the document stores it, from the current or the oldest layout.
std::optional<std::string> storedDavPassword(const Json& stored)
{
    const auto dav = stored.find(stored.contains("davProps") ? "davProps" : "dav");
    if (dav == stored.end() || !dav->is_object())
        return std::nullopt;
    const auto password = dav->find("password");
    if (password == dav->end() || !password->is_string() ||
        password->get_ref<const std::string&>().empty())
        return std::nullopt;
    return password->get<std::string>();
}

} // namespace

SettingsMigration::SettingsMigration(Preferences& preferences, models::PasswordForm passwordForm,
                                     LegacyConversion convertLegacy)
    : m_preferences(preferences), m_passwordForm(std::move(passwordForm)),
      m_convertLegacy(std::move(convertLegacy))
{}

QCoro::Task<models::Config> SettingsMigration::run()
{
    // The defaults are about to replace a document that cannot be read: the file goes aside
    // first, so the profile choice, hot keys and ports in it can still be recovered by hand.
    if (co_await m_preferences.isConfigDamaged()) {
        if (!co_await m_preferences.keepDamagedCopy())
            throw SettingsMigrationException(
                "The stored settings are damaged and the settings file could not be moved aside");
        // Replaced at once, so that a later start does not set the same damage aside again.
        const models::Config defaults;
        if (!co_await m_preferences.saveConfig(defaults.toJson(m_passwordForm)))
            throw SettingsMigrationException("Failed to save the settings that replace the "
                                             "damaged ones");
    }
    std::optional<Json> stored = co_await m_preferences.getConfigMap();
    if (stored && !stored->is_object())
        stored.reset();
    const bool hadConfig = stored.has_value();
    models::Config config = co_await migrateData(std::move(stored));
    co_return co_await upgradeSettings(std::move(config), hadConfig);
}

QCoro::Task<models::Config> SettingsMigration::migrateData(std::optional<Json> stored)
{
    const std::int64_t version = co_await m_preferences.getVersion();
    if (version > Preferences::kCurrentVersion)
        throw SettingsMigrationException("Local data version " + std::to_string(version) +
                                         " is newer than " +
                                         std::to_string(Preferences::kCurrentVersion) + ".");
    if (version != Preferences::kCurrentVersion)
        co_return co_await migrateOldData(std::move(stored), version);
    if (!stored)
        co_return models::Config{};
    if (hasMember(*stored, "proxiesStyle")) {
        // A document of an older layout that the strict reader refuses is converted as old
        // data instead.
        std::optional<models::Config> config;
        try {
            config = models::Config::strictFromJson(*stored, m_passwordForm);
        } catch (const std::exception&) {
        }
        if (!config)
            co_return co_await migrateOldData(std::move(stored), 0);
        co_await protectPlainDavPassword(*stored, *config);
        co_return *config;
    }
    models::Config config = readTolerantly(stored);
    co_await protectPlainDavPassword(*stored, config);
    co_return config;
}

QCoro::Task<void> SettingsMigration::protectPlainDavPassword(const Json& stored,
                                                             const models::Config& config)
{
    const std::optional<std::string> password = storedDavPassword(stored);
    if (!password || !config.davProps || *password != config.davProps->password)
        co_return;
    if (!co_await m_preferences.saveConfig(config.toJson(m_passwordForm)))
        throw SettingsMigrationException("Failed to obfuscate the legacy WebDAV password");
}

QCoro::Task<models::Config> SettingsMigration::migrateOldData(std::optional<Json> stored,
                                                              std::int64_t version)
{
    bool hadLegacyOverlay = false;
    std::optional<Json> document = std::move(stored);
    if (version == 0) {
        std::optional<Json> legacyOverlay = co_await m_preferences.getQueltConfigMap();
        if (document && hasMember(*document, "proxiesStyle")) {
            Json copy = *document;
            if (legacyOverlay) {
                copy["patchQueltConfig"] = *legacyOverlay;
                hadLegacyOverlay = true;
            }
            if (!m_convertLegacy)
                throw SettingsMigrationException(
                    "Settings of the first storage layout cannot be converted");
            document = co_await m_convertLegacy(std::move(copy));
        } else if (legacyOverlay) {
            Json copy = document ? *document : Json::object();
            if (!copy.contains("patchQueltConfig"))
                copy["patchQueltConfig"] = *legacyOverlay;
            hadLegacyOverlay = true;
            document = std::move(copy);
        }
    }
    const models::Config config = readTolerantly(document);
    if (co_await m_preferences.saveConfig(config.toJson(m_passwordForm))) {
        if (hadLegacyOverlay)
            co_await m_preferences.clearQueltConfig();
        co_await m_preferences.setVersion();
    } else if (co_await m_preferences.isAvailable()) {
        throw SettingsMigrationException("Failed to save migrated preferences");
    }
    co_return config;
}

QCoro::Task<models::Config> SettingsMigration::upgradeSettings(models::Config config,
                                                               bool hadConfig)
{
    const std::int64_t done = co_await m_preferences.getUpgradeVersion();
    if (done >= kLatestSettingsUpgrade)
        co_return config;
    models::Config upgraded = hadConfig ? applySettingsUpgrades(config, done) : config;
    if (!(upgraded == config) &&
        !co_await m_preferences.saveConfig(upgraded.toJson(m_passwordForm)))
        co_return config;
    co_await m_preferences.setUpgradeVersion();
    co_return upgraded;
}

models::Config SettingsMigration::readTolerantly(const std::optional<Json>& map) const
{
    return models::Config::fromJsonOrDefault(map, m_passwordForm);
}

} // namespace settings
