#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"
#include "app/models/settings/config.h"

#include <QCoroTask>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <stdexcept>

namespace settings {

class Preferences;

// The stored settings could not be brought to the current layout; start-up shows its error
// screen with the message.
class SettingsMigrationException final : public records::CodedException {
public:
    explicit SettingsMigrationException(const std::string& message)
        : CodedException(message, common::codes::kSettingsMigrationFailed, message, std::nullopt)
    {}
};

// Brings what the preferences hold to the current layout once per start, before any state
// holder reads the settings, and returns the settings document the application starts with.
// Data version 1 is read as it is; older data is converted and recorded as version 1; then
// the settings upgrades that this installation has not run yet are applied and recorded.
class SettingsMigration final {
public:
    // Converts a document of the first storage layout (profiles, rules and scripts inside the
    // settings) into the current document, handing the moved lists to the database; answers
    // the current document or none. Filled by the database's legacy import.
    using LegacyConversion =
        std::function<QCoro::Task<std::optional<nlohmann::ordered_json>>(nlohmann::ordered_json)>;

    SettingsMigration(Preferences& preferences, models::PasswordForm passwordForm,
                      LegacyConversion convertLegacy);

    // A stored document that is not a JSON object is replaced by the defaults, after the
    // preferences file was moved aside (Preferences::damagedCopy names the copy). Throws
    // SettingsMigrationException when the data is newer than this program, when that copy
    // cannot be made, or when the preferences are available but the migrated document could
    // not be saved.
    QCoro::Task<models::Config> run();

private:
    QCoro::Task<models::Config> migrateData(std::optional<nlohmann::ordered_json> stored);
    QCoro::Task<models::Config> migrateOldData(std::optional<nlohmann::ordered_json> stored,
                                               std::int64_t version);
    QCoro::Task<models::Config> upgradeSettings(models::Config config, bool hadConfig);
    QCoro::Task<void> protectPlainDavPassword(const nlohmann::ordered_json& stored,
                                              const models::Config& config);
    [[nodiscard]] models::Config
    readTolerantly(const std::optional<nlohmann::ordered_json>& map) const;

    Preferences& m_preferences;
    models::PasswordForm m_passwordForm;
    LegacyConversion m_convertLegacy;
};

} // namespace settings
