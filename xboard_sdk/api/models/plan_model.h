#pragma once

#include "xboard_sdk/api/models/plan.h"

#include <array>
#include <optional>
#include <string>

namespace xboard {

// Billing periods; the order matters: lookups scan it.
enum class PlanPeriod {
    Monthly,
    Quarterly,
    HalfYearly,
    Yearly,
    TwoYearly,
    ThreeYearly,
    Onetime,
    ResetTraffic
};

inline constexpr std::array<PlanPeriod, 8> kPlanPeriods{
    PlanPeriod::Monthly, PlanPeriod::Quarterly,   PlanPeriod::HalfYearly,
    PlanPeriod::Yearly,  PlanPeriod::TwoYearly,   PlanPeriod::ThreeYearly,
    PlanPeriod::Onetime, PlanPeriod::ResetTraffic};

// The panel's name of the period: its price field and an order's period ("month_price").
[[nodiscard]] const char* keyOf(PlanPeriod period);
[[nodiscard]] std::optional<PlanPeriod> planPeriodFromKey(const std::optional<std::string>& key);
[[nodiscard]] bool isPlanPeriodKey(const std::string& key);
// "PlanPeriod." and the value's name.
[[nodiscard]] std::string toText(PlanPeriod period);
// "{month_price, quarter_price, ...}" for argument-check messages.
[[nodiscard]] std::string planPeriodKeySet();

// The plan as the library hands it out; same fields and units as the wire model.
struct PlanModel : Plan {
    bool operator==(const PlanModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("PlanModel"); }
    [[nodiscard]] std::optional<double> priceFor(PlanPeriod period) const;
};

} // namespace xboard
