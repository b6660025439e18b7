#include "xboard_sdk/panels/xboard/apis/xboard_plan_api.h"

#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

namespace xboard {

QCoro::Task<ApiResponse<std::vector<Plan>>> XBoardPlanApi::getPlans()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/plan/fetch");
        co_return ApiResponse<std::vector<Plan>>::fromJson(reply, [](const Json& data) {
            std::vector<Plan> plans;
            for (const Json& item : json_read::list(data, "data"))
                plans.push_back(Plan::fromJson(item));
            return plans;
        });
    } catch (...) {
        rethrowWithPrefix("获取套餐列表失败: ", std::current_exception());
    }
}

} // namespace xboard
