#pragma once

#include "app/enum/proxies_style_enums.h"
#include "app/models/core/groups_state.h"
#include "app/models/record/ordered_set.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the proxies page shows in its list and tab layouts, and what makes it regroup.
namespace models {

struct ProxiesListState {
    GroupsState groups;
    records::OrderedSet<std::string> currentUnfoldSet;
    ProxyCardType proxyCardType = ProxyCardType::Standard;
    friend bool operator==(const ProxiesListState&, const ProxiesListState&) = default;
};

struct ProxiesTabState {
    GroupsState groups;
    std::optional<std::string> currentGroupName;
    ProxyCardType proxyCardType = ProxyCardType::Standard;
    friend bool operator==(const ProxiesTabState&, const ProxiesTabState&) = default;
};

// The tab bar needs the names only: a member change inside a group leaves it alone.
struct ProxiesTabControllerState {
    std::vector<std::string> groupNames;
    std::optional<std::string> currentGroupName;
    friend bool operator==(const ProxiesTabControllerState&,
                           const ProxiesTabControllerState&) = default;
};

// A change of any field asks for the groups to be rebuilt and sorted again.
struct GroupsRefreshTrigger {
    bool isProxies = false;
    std::int64_t sortNum = 0;
    ProxiesSortType sortType = ProxiesSortType::None;
    friend bool operator==(const GroupsRefreshTrigger&, const GroupsRefreshTrigger&) = default;
};

} // namespace models
