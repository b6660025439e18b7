#include "app/xboard/models/plan_item.h"

#include "xboard_sdk/api/models/plan_model.h"
#include "xboard_sdk/core/models/model_text.h"

#include <cmath>

namespace xbpanel {

std::string PricePlan::text() const
{
    return xboard::ModelText("PricePlan")
        .add("period", nameOf(period))
        .add("amountYuan", amountYuan)
        .str();
}

PlanItem PlanItem::fromModel(const xboard::PlanModel& plan)
{
    PlanItem item;
    item.id = plan.id;
    item.name = plan.name;
    item.description = plan.content.value_or("");
    item.transferEnableGb = static_cast<long long>(std::trunc(plan.transferEnable));
    for (const xboard::PlanPeriod period : xboard::kPlanPeriods) {
        const std::optional<double> price = plan.priceFor(period);
        // NaN fails the comparison too.
        if (price && *price > 0)
            item.prices.push_back({period, *price});
    }
    return item;
}

std::string PlanItem::text() const
{
    return xboard::ModelText("PlanItem")
        .add("id", id)
        .add("name", name)
        .add("description", description)
        .add("transferEnableGb", transferEnableGb)
        .add("prices", prices)
        .str();
}

} // namespace xbpanel
