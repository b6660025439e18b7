#pragma once

#include "app/xboard/models/xb_domain_enums.h"
#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <string>

namespace xboard {
struct OrderModel;
}

namespace xbpanel {

// One order in a list; amounts in yuan.
struct OrderSummary {
    std::string tradeNo;
    std::optional<std::string> planName;
    xboard::PlanPeriod period = xboard::PlanPeriod::Monthly;
    double totalAmountYuan = 0;
    XbOrderStatus status = XbOrderStatus::Pending;
    QDateTime createdAt;

    bool operator==(const OrderSummary&) const = default;
    [[nodiscard]] static OrderSummary fromModel(const xboard::OrderModel& order);
    [[nodiscard]] xboard::Json toJson() const;
    [[nodiscard]] std::string text() const;
};

// One order with the parts of its amount, in yuan.
struct OrderDetail {
    OrderSummary summary;
    // Never filled: the panel's order detail does not say how it was paid.
    std::optional<std::string> paymentMethod;
    std::optional<double> balanceAmountYuan;
    std::optional<double> surplusAmountYuan;
    std::optional<double> discountAmountYuan;
    std::optional<double> handlingAmountYuan;

    bool operator==(const OrderDetail&) const = default;
    [[nodiscard]] static OrderDetail fromModel(const xboard::OrderModel& order);
    [[nodiscard]] std::string text() const;
};

} // namespace xbpanel
