#include "xboard_sdk/adapters/xboard/xboard_plan_adapter.h"

namespace xboard {

QCoro::Task<std::vector<PlanModel>> XBoardPlanAdapter::getPlans()
{
    const auto response = co_await m_api.getPlans();
    std::vector<PlanModel> plans;
    if (response.data) {
        for (const Plan& plan : *response.data)
            plans.push_back(PlanModel{plan});
    }
    co_return plans;
}

} // namespace xboard
