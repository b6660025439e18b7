#pragma once

#include "app/models/common/migration_data.h"
#include "app/settings/settings_migration.h"

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <functional>

namespace settings {

// A settings document of the program's first storage layout, in which profiles, rules and
// scripts lived inside the settings under text ids, and the folders that hold the old
// profile files and receive the new profile and script files.
struct LegacySettings {
    nlohmann::ordered_json configMap;
    QString sourcePath;
    QString targetPath;
};

// Converts the document to the current layout: the renamed settings keys, and the profiles,
// rules, scripts and disabled rules as records under new ids (nextId, one per old id). Script
// texts are written and profile files copied under targetPath. Blocking: runs on a background
// worker. Throws for a document of unexpected shape or a file that cannot be written; files
// already written stay.
[[nodiscard]] models::MigrationData
convertLegacySettings(LegacySettings legacy, const std::function<std::int64_t()>& nextId);

// Hands the converted rows to the database.
using LegacyImport = std::function<QCoro::Task<void>(models::MigrationData)>;

// The settings migration's conversion of first-layout settings: converts the document on a
// background worker with the data folder as source and target, has importOldData store the
// rows, and answers the converted document.
[[nodiscard]] SettingsMigration::LegacyConversion
legacySettingsConversion(QString dataDir, LegacyImport importOldData);

} // namespace settings
