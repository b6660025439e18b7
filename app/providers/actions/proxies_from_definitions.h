#pragma once

#include "app/models/quelt_config/custom_proxy.h"

#include <set>
#include <string>
#include <vector>

namespace providers {

// New custom proxies for the definitions, each with a fresh id and a name no one holds: its own
// name when free, else the first free of "-01", "-02", ... A name is taken when the core keeps
// it for itself, a group has it, an existing proxy has it or an earlier definition got it.
[[nodiscard]] std::vector<models::CustomProxy>
proxiesFromDefinitions(const std::vector<records::Json>& definitions,
                       const std::vector<models::CustomProxy>& existing,
                       const std::set<std::string>& groupNames);

} // namespace providers
