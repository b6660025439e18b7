#pragma once

#include "app/models/quelt_config/custom_proxy.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace views::profiles {

// The names a proxy read from a share link may never take: the core's own policies, which it
// would shadow, and the group names of every custom profile.
[[nodiscard]] std::unordered_set<std::string>
reservedProxyNames(const std::vector<std::string>& groupNames);

// The options added to the proxy's form without a value that still have none once its
// definition was replaced.
[[nodiscard]] records::OrderedSet<models::ProxyField>
stillEmptyOptions(const models::CustomProxy& proxy);

} // namespace views::profiles
