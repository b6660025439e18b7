#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xboard {

// The coupon check's answer; kind and value are passed through uninterpreted.
struct CouponData {
    std::optional<long long> id;
    std::optional<std::string> name;
    std::optional<std::string> code;
    std::optional<long long> type;
    std::optional<long long> value;
    std::optional<long long> limitUse;
    std::optional<long long> limitUseWithUser;
    std::optional<std::vector<std::string>> limitPlanIds;
    std::optional<Json> limitPeriod;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> endedAt;
    bool show = false;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const CouponData&) const = default;
    [[nodiscard]] static CouponData fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const { return textNamed("CouponData"); }
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct CouponModel : CouponData {
    bool operator==(const CouponModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("CouponModel"); }
};

} // namespace xboard
