#pragma once

#include "app/models/common/stored_item.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace common {

// Where the resources page reads its files from.
struct ResourceFiles {
    QString homeDir;
    QString ruleProviderDir;
    std::vector<models::QueltProvider> ruleProviders;
    std::vector<std::int64_t> scriptIds;
    QString scriptDir;
};

// One entry per resource file, in this order: the four geo-data files of the home folder
// ("GEOIP.metadb", "ASN.mmdb", "GEOIP.dat", "GEOSITE.dat"), each rule provider's file (the MD5
// of its id, "@" and its URL, in hexadecimal) and each script's file (id + ".js"). None where
// the file is missing, no file or unreadable. Touches the disk: run it on a worker.
[[nodiscard]] std::vector<std::optional<models::FileInfo>>
resourceFileStatus(const ResourceFiles& files);

} // namespace common
