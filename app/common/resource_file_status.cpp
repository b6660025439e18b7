/*
 * Collects the file info of the geo-data, rule provider and script files into one list. A lookup
 * without a result still takes its slot, so callers can match entries by position: with two
 * providers and one script, indexes 4 and 5 are the providers and 6 is the script.
 */
#include "app/common/resource_file_status.h"

#include "app/common/md5_hex.h"
#include "app/common/stored_item_files.h"

#include <array>

namespace common {

std::vector<std::optional<models::FileInfo>> resourceFileStatus(const ResourceFiles& files)
{
    static constexpr std::array<const char*, 4> kGeoFiles = {"GEOIP.metadb", "ASN.mmdb",
                                                             "GEOIP.dat", "GEOSITE.dat"};
    std::vector<std::optional<models::FileInfo>> status;
    status.reserve(kGeoFiles.size() + files.ruleProviders.size() + files.scriptIds.size());
    for (const char* name : kGeoFiles)
        status.push_back(readFileInfo(files.homeDir + "/" + QString::fromLatin1(name)));
    for (const models::QueltProvider& provider : files.ruleProviders) {
        // The URL is part of the hashed name, so a provider given a new URL no longer matches its
        // old file.
        const std::string digest = md5Hex(std::to_string(provider.id) + "@" + provider.url);
        status.push_back(
            readFileInfo(files.ruleProviderDir + "/" + QString::fromStdString(digest)));
    }
    for (const std::int64_t id : files.scriptIds)
        status.push_back(readFileInfo(files.scriptDir + "/" + QString::number(id) + ".js"));
    return status;
}

} // namespace common
