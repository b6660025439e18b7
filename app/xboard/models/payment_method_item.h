#pragma once

#include <string>

namespace xboard {
struct PaymentMethodModel;
}

namespace xbpanel {

struct PaymentMethodItem {
    std::string id;
    std::string name;
    std::string icon;
    // Always 0: the panel's fixed fee is not shown before checkout.
    double feeFixedYuan = 0;
    double feePercent = 0;

    bool operator==(const PaymentMethodItem&) const = default;
    [[nodiscard]] static PaymentMethodItem fromModel(const xboard::PaymentMethodModel& method);
    [[nodiscard]] std::string text() const;
};

} // namespace xbpanel
