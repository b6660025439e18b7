#pragma once

#include "app/models/common/migration_data.h"

#include <string>
#include <vector>

namespace models {

// The data files a backup archive carries besides the settings and the database copy, as
// paths under the data folder.
struct BackupEntries {
    // Profile files, script texts, the rule sets of providers without a url (remote ones are
    // downloaded again), then the texts of modules without a url and each distinct local
    // resource they name, in first-use order. Resource names that could leave the resources
    // folder are left out.
    [[nodiscard]] static std::vector<std::string> collect(const MigrationData& data);
};

} // namespace models
