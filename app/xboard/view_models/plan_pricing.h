#pragma once

#include "app/xboard/models/coupon_info.h"
#include "app/xboard/models/plan_item.h"

#include <QString>

#include <optional>
#include <vector>

namespace xbpanel {

// The periods a plan can be ordered for on its page: priced above 0, a traffic reset never, in
// period order.
[[nodiscard]] std::vector<PricePlan> purchasableOptionsOf(const PlanItem& plan);
// The period a plan page opens on: yearly where it is sold, else the shortest one.
[[nodiscard]] std::optional<PricePlan> defaultOptionOf(const std::vector<PricePlan>& options);
// What an option tile is titled: "月付", "季付", …
[[nodiscard]] QString planPeriodLabel(xboard::PlanPeriod period);
// "省 20%" against paying the monthly price for as many months; none without a monthly price,
// for periods without a month count, and for no saving.
[[nodiscard]] std::optional<QString> savingTagOf(const PlanItem& plan, const PricePlan& option);

// The order's amounts in yuan before the panel has its say. Type 1 coupons take off their value
// in cents, type 2 that many percent; the discount never exceeds the subtotal.
struct XbOrderAmounts {
    double subtotal = 0;
    double discount = 0;
    double total = 0;

    [[nodiscard]] static XbOrderAmounts of(double subtotal,
                                           const std::optional<CouponInfo>& coupon);
    // "-¥5.00"; a discount of 0 reads "-¥0.00" whatever its sign.
    [[nodiscard]] QString discountText() const;
};

} // namespace xbpanel
