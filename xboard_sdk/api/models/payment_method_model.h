#pragma once

#include "xboard_sdk/core/json.h"

#include <optional>
#include <string>

namespace xboard {

// A payment method as the library hands it out; `paymentMethod` is its id, which checkout
// expects as the method.
struct PaymentMethodModel {
    std::string id;
    std::string name;
    std::string paymentMethod;
    double handlingFeeFixed = 0;
    double handlingFeePercent = 0;
    std::optional<std::string> icon;
    bool isAvailable = true;
    std::optional<Json> config;
    std::optional<std::string> description;
    double minAmount = 0;
    double maxAmount = 0;

    bool operator==(const PaymentMethodModel&) const = default;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

} // namespace xboard
