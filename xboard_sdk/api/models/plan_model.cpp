#include "xboard_sdk/api/models/plan_model.h"

namespace xboard {

const char* keyOf(PlanPeriod period)
{
    switch (period) {
    case PlanPeriod::Monthly:
        return "month_price";
    case PlanPeriod::Quarterly:
        return "quarter_price";
    case PlanPeriod::HalfYearly:
        return "half_year_price";
    case PlanPeriod::Yearly:
        return "year_price";
    case PlanPeriod::TwoYearly:
        return "two_year_price";
    case PlanPeriod::ThreeYearly:
        return "three_year_price";
    case PlanPeriod::Onetime:
        return "onetime_price";
    case PlanPeriod::ResetTraffic:
        break;
    }
    return "reset_price";
}

std::optional<PlanPeriod> planPeriodFromKey(const std::optional<std::string>& key)
{
    if (!key)
        return std::nullopt;
    for (PlanPeriod period : kPlanPeriods) {
        if (*key == keyOf(period))
            return period;
    }
    return std::nullopt;
}

bool isPlanPeriodKey(const std::string& key)
{
    return planPeriodFromKey(key).has_value();
}

std::string toText(PlanPeriod period)
{
    static constexpr std::array<const char*, kPlanPeriods.size()> kNames{
        "monthly",   "quarterly",   "halfYearly", "yearly",
        "twoYearly", "threeYearly", "onetime",    "resetTraffic"};
    return std::string("PlanPeriod.") + kNames[static_cast<std::size_t>(period)];
}

std::string planPeriodKeySet()
{
    std::string out = "{";
    for (PlanPeriod period : kPlanPeriods) {
        if (out.size() > 1)
            out += ", ";
        out += keyOf(period);
    }
    return out + "}";
}

std::optional<double> PlanModel::priceFor(PlanPeriod period) const
{
    switch (period) {
    case PlanPeriod::Monthly:
        return monthPrice;
    case PlanPeriod::Quarterly:
        return quarterPrice;
    case PlanPeriod::HalfYearly:
        return halfYearPrice;
    case PlanPeriod::Yearly:
        return yearPrice;
    case PlanPeriod::TwoYearly:
        return twoYearPrice;
    case PlanPeriod::ThreeYearly:
        return threeYearPrice;
    case PlanPeriod::Onetime:
        return onetimePrice;
    case PlanPeriod::ResetTraffic:
        break;
    }
    return resetPrice;
}

} // namespace xboard
