#pragma once

#include "xboard_sdk/core/json.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>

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
    [[nodiscard]] std::string text() const { return textNamed("PlanDetails"); }
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct SubscriptionPlanModel : PlanDetails {
    bool operator==(const SubscriptionPlanModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("SubscriptionPlanModel"); }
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
    [[nodiscard]] std::size_t hash() const
    {
        return model_hash::fields(subscribeUrl, plan, token, expiredAt, u, d, transferEnable,
                                  planId, email, uuid, deviceLimit, speedLimit, nextResetAt,
                                  resetDay);
    }

protected:
    // The subscribe URL carries the token, and the uuid is the user's node credential.
    [[nodiscard]] std::string textNamed(std::string_view typeName) const
    {
        return ModelText(typeName)
            .secret("subscribeUrl")
            .add("plan", plan)
            .secret("token")
            .add("expiredAt", expiredAt)
            .add("u", u)
            .add("d", d)
            .add("transferEnable", transferEnable)
            .add("planId", planId)
            .add("email", email)
            .secret("uuid")
            .add("deviceLimit", deviceLimit)
            .add("speedLimit", speedLimit)
            .add("nextResetAt", nextResetAt)
            .add("resetDay", resetDay)
            .str();
    }
};

struct SubscriptionInfo : SubscriptionFields<PlanDetails> {
    bool operator==(const SubscriptionInfo&) const = default;
    [[nodiscard]] static SubscriptionInfo fromJson(const Json& json);
    [[nodiscard]] std::string text() const { return textNamed("SubscriptionInfo"); }
};

struct SubscriptionModel : SubscriptionFields<SubscriptionPlanModel> {
    bool operator==(const SubscriptionModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("SubscriptionModel"); }
};

} // namespace xboard
