#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/quelt_config/overlay_enums.h"

#include <QCoroTask>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reactive {
class Container;
}
namespace settings {
class AppPath;
}

namespace common {
class CommonPrint;
}

namespace views::resources {

// What the resources page lists beside the geo-data files: the downloadable records, each list
// in its store's order. Interception modules are off in this edition, so none are ever listed.
struct ResourceEntries {
    std::vector<models::IconSet> iconSets;
    std::vector<models::MitmModule> modules;
    std::vector<models::QueltProvider> ruleProviders;
    std::vector<models::Script> scripts;

    friend bool operator==(const ResourceEntries&, const ResourceEntries&) = default;
};

// Size and age of each resource's file by its resource key; none where the file is missing or
// not a regular file. A key that is absent has not been read.
using FileInfos = std::map<std::string, std::optional<models::FileInfo>>;

inline constexpr std::array kGeoResources = {models::GeoResource::Mmdb, models::GeoResource::Asn,
                                             models::GeoResource::Geoip,
                                             models::GeoResource::Geosite};

// The stored lists as they are now, a list still loading or failed counting as empty: icon sets
// and rule providers with a URL, scripts with any URL (an empty one too).
[[nodiscard]] ResourceEntries computeEntries(reactive::Container& container);

// The page's keys in the updating set: the four geo-data files', then every entry's.
[[nodiscard]] std::vector<std::string> resourceKeysOf(const ResourceEntries& entries);

// Reads every file of the geo data, the rule providers and the scripts of the entries in one
// background worker. Never throws: without the data folder nothing is read, which is logged to
// logger when given, and the answer is empty, so that each row reads its own file.
QCoro::Task<FileInfos> readResourceFileInfos(ResourceEntries entries, settings::AppPath& paths,
                                             common::CommonPrint* logger);

// Where each kind of resource keeps its file.
[[nodiscard]] QString geoResourceFilePath(settings::AppPath& paths, models::GeoResource resource);
[[nodiscard]] QString ruleProviderFilePath(settings::AppPath& paths,
                                           const models::QueltProvider& provider);
[[nodiscard]] QString scriptFilePath(settings::AppPath& paths, std::int64_t scriptId);

} // namespace views::resources
