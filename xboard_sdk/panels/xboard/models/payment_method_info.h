#pragma once

#include "xboard_sdk/core/json.h"

#include <optional>
#include <string>

namespace xboard {

// One payment method as the panel offers it; read only, never written back.
struct PaymentMethodInfo {
    std::string id;
    std::string name;
    double feePercent = 0;
    std::optional<std::string> icon;
    bool isAvailable = true;
    std::optional<Json> config;
    std::optional<std::string> description;
    double minAmount = 0;
    double maxAmount = 0;

    bool operator==(const PaymentMethodInfo&) const = default;
    [[nodiscard]] static PaymentMethodInfo fromJson(const Json& json);
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

} // namespace xboard
