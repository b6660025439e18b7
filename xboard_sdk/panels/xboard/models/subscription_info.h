#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <string>

namespace xboard {

struct PlanDetails {
    std::optional<std::string> name;
    std::optional<long long> id;
    std::optional<double> price;
    std::optional<std::string> description;
    std::optional<long long> transferEnable;
    std::optional<long long> speedLimit;

    bool operator==(const PlanDetails&) const = default;
    [[nodiscard]] static PlanDetails fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

struct SubscriptionPlanModel : PlanDetails {
    bool operator==(const SubscriptionPlanModel&) const = default;
};

// The user's subscription; traffic in bytes, passed through unconverted.
template <typename PlanType>
struct SubscriptionFields {
    std::optional<std::string> subscribeUrl;
    std::optional<PlanType> plan;
    std::optional<std::string> token;
    std::optional<QDateTime> expiredAt;
    std::optional<long long> u;
    std::optional<long long> d;
    std::optional<long long> transferEnable;
    std::optional<long long> planId;
    std::optional<std::string> email;
    std::optional<std::string> uuid;
    std::optional<long long> deviceLimit;
    std::optional<long long> speedLimit;
    std::optional<QDateTime> nextResetAt;
    std::optional<long long> resetDay;

    bool operator==(const SubscriptionFields&) const = default;
};

struct SubscriptionInfo : SubscriptionFields<PlanDetails> {
    bool operator==(const SubscriptionInfo&) const = default;
    [[nodiscard]] static SubscriptionInfo fromJson(const Json& json);
};

struct SubscriptionModel : SubscriptionFields<SubscriptionPlanModel> {
    bool operator==(const SubscriptionModel&) const = default;
};

} // namespace xboard
