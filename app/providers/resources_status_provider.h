#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/record/ordered_map.h"

#include "reactive/async_provider.h"

#include <optional>
#include <string>

namespace providers {

// Resource key to the status of its file: "geo_resource_" + MMDB, ASN, GEOIP and GEOSITE,
// then "rule_provider_" + id per stored rule provider, then "script_" + id per stored script.
// None for a file that is missing or cannot be read. The files are looked at on a worker
// whenever a list changes; a list that has not loaded yet adds no keys.
using ResourcesStatus = records::OrderedMap<std::string, std::optional<models::FileInfo>>;
extern const reactive::AsyncProvider<ResourcesStatus> resourcesStatusProvider;

} // namespace providers
