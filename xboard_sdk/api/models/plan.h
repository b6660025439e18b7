#pragma once

#include "xboard_sdk/core/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xboard {

// One purchasable plan as the panel sends it. Prices arrive in cents and are held in yuan.
struct Plan {
    long long id = 0;
    // None for a plan outside every group, which the panel allows.
    std::optional<long long> groupId;
    double transferEnable = 0;
    std::string name;
    std::optional<std::vector<std::string>> tags;
    std::optional<long long> speedLimit;
    bool show = false;
    std::optional<std::string> content;
    std::optional<double> onetimePrice;
    std::optional<double> monthPrice;
    std::optional<double> quarterPrice;
    std::optional<double> halfYearPrice;
    std::optional<double> yearPrice;
    std::optional<double> twoYearPrice;
    std::optional<double> threeYearPrice;
    std::optional<double> resetPrice;
    std::optional<Json> capacityLimit;
    std::optional<long long> deviceLimit;
    bool sell = true;
    bool renew = false;
    std::optional<long long> resetTrafficMethod;
    std::optional<long long> sort;
    std::optional<long long> createdAt;
    std::optional<long long> updatedAt;

    bool operator==(const Plan&) const = default;
    [[nodiscard]] static Plan fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const { return textNamed("Plan"); }
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

} // namespace xboard
