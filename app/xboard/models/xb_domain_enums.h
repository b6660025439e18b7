#pragma once

#include "xboard_sdk/api/models/plan_model.h"

#include <array>
#include <optional>
#include <string>

namespace xbpanel {

// Billing periods, position for position the client library's periods.
enum class XbPlanPeriod {
    Monthly,
    Quarterly,
    HalfYearly,
    Yearly,
    TwoYearly,
    ThreeYearly,
    Onetime,
    ResetTraffic
};

inline constexpr std::array<XbPlanPeriod, 8> kXbPlanPeriods{
    XbPlanPeriod::Monthly, XbPlanPeriod::Quarterly,   XbPlanPeriod::HalfYearly,
    XbPlanPeriod::Yearly,  XbPlanPeriod::TwoYearly,   XbPlanPeriod::ThreeYearly,
    XbPlanPeriod::Onetime, XbPlanPeriod::ResetTraffic};

enum class XbOrderStatus { Pending, Processing, Cancelled, Completed, Discounted };

// The value's name, also its JSON form ("halfYearly", "completed").
[[nodiscard]] std::string nameOf(XbPlanPeriod period);
[[nodiscard]] std::string nameOf(XbOrderStatus status);
[[nodiscard]] std::optional<XbPlanPeriod> planPeriodNamed(const std::string& name);
[[nodiscard]] std::optional<XbOrderStatus> orderStatusNamed(const std::string& name);

[[nodiscard]] xboard::PlanPeriod libraryPeriodOf(XbPlanPeriod period);
[[nodiscard]] XbPlanPeriod planPeriodOf(xboard::PlanPeriod period);
// The period whose price key is the order's period text; monthly when none is.
[[nodiscard]] XbPlanPeriod orderPeriodOf(const std::optional<std::string>& key);
// The status of the panel's code 0 to 4; pending for any other code or none.
[[nodiscard]] XbOrderStatus orderStatusOf(std::optional<long long> code);

} // namespace xbpanel
