#pragma once

#include "xboard_sdk/api/models/plan.h"
#include "xboard_sdk/core/http/api_response.h"

#include <QCoroTask>

#include <vector>

namespace xboard {

class HttpService;

class XBoardPlanApi final {
public:
    explicit XBoardPlanApi(HttpService& http) : m_http(http) {}
    QCoro::Task<ApiResponse<std::vector<Plan>>> getPlans();

private:
    HttpService& m_http;
};

} // namespace xboard
