#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace providers {

// Where a proxy definition lands among the local custom proxies: the definition to add under
// its final name, or none when a local proxy already holds its content (it then takes that
// proxy's name) or is the same node (it keeps its name); and that final name. reserved holds the
// names no new proxy may take besides the core's own: the proxy group names.
[[nodiscard]] std::pair<std::optional<records::Json>, std::string>
localProxyFromDefinition(const records::Json& definition,
                         const std::vector<records::Json>& existing,
                         const std::set<std::string>& reserved);

} // namespace providers
