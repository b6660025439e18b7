#pragma once

#include "xboard_sdk/api/interfaces/plan_api.h"
#include "xboard_sdk/panels/xboard/apis/xboard_plan_api.h"

namespace xboard {

class XBoardPlanAdapter final : public PlanApi {
public:
    explicit XBoardPlanAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<std::vector<PlanModel>> getPlans() override;

private:
    XBoardPlanApi m_api;
};

} // namespace xboard
