#pragma once

#include "xboard_sdk/api/models/order.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace xboard {

enum class OrderStatus { Pending, Processing, Cancelled, Completed, Discounted };

// The status of a code 0 to 4; none for anything else.
[[nodiscard]] std::optional<OrderStatus> orderStatusOf(std::optional<long long> code);
// "OrderStatus." and the value's name.
[[nodiscard]] std::string toText(OrderStatus status);

struct OrderPlanModel : OrderPlanFields {
    bool operator==(const OrderPlanModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("OrderPlanModel"); }
};

struct OrderModel : OrderFields<OrderPlanModel> {
    bool operator==(const OrderModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("OrderModel"); }
};

template <typename T>
struct PaginatedList {
    std::vector<T> items;
    long long total = 0;
};

struct CheckoutRedirect {
    std::string url;
};
struct CheckoutQrCode {
    std::string content;
};
struct CheckoutPaid {};
struct CheckoutFailed {
    std::string message;
};

// What a checkout asks of the user next.
using CheckoutOutcome =
    std::variant<CheckoutRedirect, CheckoutQrCode, CheckoutPaid, CheckoutFailed>;

} // namespace xboard
