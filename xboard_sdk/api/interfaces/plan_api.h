#pragma once

#include "xboard_sdk/api/models/plan_model.h"

#include <QCoroTask>

#include <vector>

namespace xboard {

class PlanApi {
public:
    virtual ~PlanApi() = default;
    // Every plan in the panel's order, hidden and sold-out ones included.
    virtual QCoro::Task<std::vector<PlanModel>> getPlans() = 0;
};

} // namespace xboard
