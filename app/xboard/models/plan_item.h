#pragma once

#include "app/xboard/models/xb_domain_enums.h"

#include <string>
#include <vector>

namespace xboard {
struct PlanModel;
}

namespace xbpanel {

struct PricePlan {
    xboard::PlanPeriod period = xboard::PlanPeriod::Monthly;
    double amountYuan = 0;

    bool operator==(const PricePlan&) const = default;
    [[nodiscard]] std::string text() const;
};

// A plan as the shop shows it: only the periods it is really sold for, in period order.
struct PlanItem {
    long long id = 0;
    std::string name;
    std::string description;
    long long transferEnableGb = 0;
    std::vector<PricePlan> prices;

    bool operator==(const PlanItem&) const = default;
    // A period without a price, or priced at 0 or less, is not offered.
    [[nodiscard]] static PlanItem fromModel(const xboard::PlanModel& plan);
    [[nodiscard]] std::string text() const;
};

} // namespace xbpanel
