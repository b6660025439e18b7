#include "app/settings/clear_app_data.h"

#include "app/common/common_print.h"
#include "app/settings/app_path.h"
#include "app/settings/preferences.h"

#include <filesystem>

namespace settings {
namespace {

void removeRecursively(const QString& path)
{
    std::filesystem::remove_all(std::filesystem::path(path.toStdU16String()));
}

} // namespace

QCoro::Task<void> clearAppData(Preferences& preferences, AppPath& paths,
                               std::function<void()> closeDatabase)
{
    co_await preferences.clearPreferences();
    try {
        closeDatabase();
    } catch (const std::exception& error) {
        common::commonPrint().log(std::string("close database failed: ") + error.what(),
                                  models::LogLevel::Warning);
    }
    removeRecursively(paths.databasePath());
    removeRecursively(paths.profilesPath());
}

} // namespace settings
