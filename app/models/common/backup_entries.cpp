#include "app/models/common/backup_entries.h"

#include "app/models/common/stored_item_paths.h"

#include <set>

namespace models {

std::vector<std::string> BackupEntries::collect(const MigrationData& data)
{
    std::vector<std::string> entries;
    for (const Profile& profile : data.profiles)
        entries.push_back("profiles/" + std::to_string(profile.id) + ".yaml");
    for (const Script& script : data.scripts)
        entries.push_back(scriptPath(script));
    for (const QueltProvider& provider : data.queltProviders) {
        if (!provider.isRemote())
            entries.push_back(providerDataPath(provider));
    }
    for (const MitmModule& module : data.mitmModules) {
        if (!module.url)
            entries.push_back(mitmModulePath(module));
    }
    std::set<std::string> seen;
    for (const MitmModule& module : data.mitmModules) {
        // The key is how the module refers to the resource; the value names its file.
        for (const auto& [reference, file] : module.localResources()) {
            const auto path = mitmResourcePath(file);
            if (path && seen.insert(file).second)
                entries.push_back(*path);
        }
    }
    return entries;
}

} // namespace models
