#pragma once

#include "xboard_sdk/api/models/plan_model.h"

#include <array>
#include <optional>
#include <string>

namespace xbpanel {

enum class XbOrderStatus { Pending, Processing, Cancelled, Completed, Discounted };

// The value's name, also its JSON form ("halfYearly", "completed").
[[nodiscard]] std::string nameOf(xboard::PlanPeriod period);
[[nodiscard]] std::string nameOf(XbOrderStatus status);
[[nodiscard]] std::optional<xboard::PlanPeriod> planPeriodNamed(const std::string& name);
[[nodiscard]] std::optional<XbOrderStatus> orderStatusNamed(const std::string& name);

// The period whose price key is the order's period text; monthly when none is.
[[nodiscard]] xboard::PlanPeriod orderPeriodOf(const std::optional<std::string>& key);
// The status of the panel's code 0 to 4; pending for any other code or none.
[[nodiscard]] XbOrderStatus orderStatusOf(std::optional<long long> code);

} // namespace xbpanel
