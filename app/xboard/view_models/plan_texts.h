#pragma once

#include "app/xboard/models/plan_item.h"

#include <QString>

#include <optional>

namespace xbpanel {

// A price as short as it reads: two decimals without their trailing zeros ("¥15", "¥12.5").
[[nodiscard]] QString compactPrice(double yuan);
// What a plan card writes after its price: "月", "季", …, "次" for a traffic reset.
[[nodiscard]] QString planPeriodUnit(xboard::PlanPeriod period);
// The price a plan card leads with: its shortest period, a traffic reset never.
[[nodiscard]] std::optional<PricePlan> leadPriceOf(const PlanItem& plan);
// The operator's description as the lines a card shows: plain text, each line trimmed, blank
// lines dropped.
[[nodiscard]] QString planSummaryOf(const std::string& description);

} // namespace xbpanel
