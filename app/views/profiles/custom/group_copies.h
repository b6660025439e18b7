#pragma once

#include "app/models/quelt_config/proxy_group.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace views::profiles {

// The names of copies of sources, in their order: each source without a trailing "-" and two or
// more digits, then "-01", "-02" … until a name none of taken, the core's own policies and the
// copies named before holds. A single trailing digit is part of the name ("Auto-1" gives
// "Auto-1-01").
[[nodiscard]] std::vector<std::string> copyNames(const std::vector<std::string>& sources,
                                                 std::set<std::string> taken);

// A copy, under a new id and a copy name, of each group of groups whose id is among ids, keyed by
// its source's id; the names are free of the groups' and proxyNames.
[[nodiscard]] std::map<std::int64_t, models::ProxyGroup>
groupCopies(const std::vector<models::ProxyGroup>& groups, const std::set<std::int64_t>& ids,
            const std::set<std::string>& proxyNames);

} // namespace views::profiles
