#pragma once

#include "xboard_sdk/core/json.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xboard {

// The plan summary inside an order; its price is taken as sent.
struct OrderPlanFields {
    long long id = 0;
    std::string name;
    std::optional<double> onetimePrice;
    std::optional<std::string> content;

    bool operator==(const OrderPlanFields&) const = default;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct OrderPlan : OrderPlanFields {
    bool operator==(const OrderPlan&) const = default;
    [[nodiscard]] static OrderPlan fromJson(const Json& json);
    [[nodiscard]] std::string text() const { return textNamed("OrderPlan"); }
};

// One order; amounts stay in cents as the panel sends them.
template <typename PlanType>
struct OrderFields {
    std::optional<long long> planId;
    std::optional<std::string> tradeNo;
    std::optional<double> totalAmount;
    std::optional<double> balanceAmount;
    std::optional<double> surplusAmount;
    std::optional<double> discountAmount;
    std::optional<double> refundAmount;
    std::optional<double> handlingAmount;
    std::optional<std::string> period;
    std::optional<long long> status;
    std::optional<QDateTime> createdAt;
    std::optional<PlanType> orderPlan;

    bool operator==(const OrderFields&) const = default;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct Order : OrderFields<OrderPlan> {
    bool operator==(const Order&) const = default;
    [[nodiscard]] static Order fromJson(const Json& json);
    [[nodiscard]] std::string text() const { return textNamed("Order"); }
};

struct OrderResponse {
    std::vector<Order> data;
    std::optional<long long> total;

    bool operator==(const OrderResponse&) const = default;
    [[nodiscard]] static OrderResponse fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

// The body of order creation; all three keys are always sent.
struct CreateOrderRequest {
    long long planId = 0;
    std::string period;
    std::optional<std::string> couponCode;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
};

struct SubmitOrderRequest {
    std::string tradeNo;
    std::string method;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
};

struct CheckoutResult {
    long long type = 0;
    std::optional<Json> data;
    [[nodiscard]] Json toJson() const;
};

template <typename PlanType>
Json OrderFields<PlanType>::toJson() const
{
    auto opt = [](const auto& value) -> Json { return value ? Json(*value) : Json(); };
    return Json{{"plan_id", opt(planId)},
                {"trade_no", opt(tradeNo)},
                {"total_amount", opt(totalAmount)},
                {"balance_amount", opt(balanceAmount)},
                {"surplus_amount", opt(surplusAmount)},
                {"discount_amount", opt(discountAmount)},
                {"surplus_credit", opt(refundAmount)},
                {"handling_amount", opt(handlingAmount)},
                {"period", opt(period)},
                {"status", opt(status)},
                {"created_at", createdAt ? Json(createdAt->toSecsSinceEpoch()) : Json()},
                {"plan", orderPlan ? orderPlan->toJson() : Json()}};
}

template <typename PlanType>
std::string OrderFields<PlanType>::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("planId", planId)
        .add("tradeNo", tradeNo)
        .add("totalAmount", totalAmount)
        .add("balanceAmount", balanceAmount)
        .add("surplusAmount", surplusAmount)
        .add("discountAmount", discountAmount)
        .add("refundAmount", refundAmount)
        .add("handlingAmount", handlingAmount)
        .add("period", period)
        .add("status", status)
        .add("createdAt", createdAt)
        .add("orderPlan", orderPlan)
        .str();
}

template <typename PlanType>
std::size_t OrderFields<PlanType>::hash() const
{
    return model_hash::fields(planId, tradeNo, totalAmount, balanceAmount, surplusAmount,
                              discountAmount, refundAmount, handlingAmount, period, status,
                              createdAt, orderPlan);
}

} // namespace xboard
