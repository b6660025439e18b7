#pragma once

#include "app/enum/proxies_style_enums.h"
#include "app/models/core/proxies_data.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace models {

// Test URL to proxy name to the last measured delay in milliseconds.
using DelayMap = std::unordered_map<std::string, std::unordered_map<std::string, std::int64_t>>;
// Group name to the member the user chose.
using SelectedMap = std::unordered_map<std::string, std::string>;

// What the proxies views need to build and order their groups.
struct ComputeGroupsState {
    ProxiesData proxiesData;
    ProxiesSortType sortType = ProxiesSortType::None;
    DelayMap delayMap;
    SelectedMap selectedMap;
    std::string defaultTestUrl;

    friend bool operator==(const ComputeGroupsState&, const ComputeGroupsState&) = default;
};

// A member's delay for ordering: 0 when untested, and whether it was reached through a group.
struct DelayState {
    std::int64_t delay = 0;
    bool group = false;

    friend bool operator==(const DelayState&, const DelayState&) = default;
};

} // namespace models
