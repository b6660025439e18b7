#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>
#include <string>

namespace settings {
class AppPath;
} // namespace settings
namespace profile_build {

// What the store still owns, and when the sweep started.
struct ProfileFilesInUse {
    std::set<std::int64_t> profileIds;
    // File names of the stored rule providers.
    std::set<std::string> providerFileNames;
    std::set<std::int64_t> scriptIds;
    // Entries changed at or after this time are being written and are never returned.
    QDateTime startedAt;
};

// The profile files, profile provider folders, rule provider files and script files that
// nothing stored owns any more, for the caller to delete. An entry is owned when its base
// name without the last extension is the decimal id of a stored profile or script, or the
// file name of a stored rule provider. Folders that do not exist give nothing.
[[nodiscard]] QStringList unusedProfileFiles(settings::AppPath& paths,
                                             const ProfileFilesInUse& inUse);

} // namespace profile_build
