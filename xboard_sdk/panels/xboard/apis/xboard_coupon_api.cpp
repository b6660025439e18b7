/*
 * Asks the panel whether a coupon fits a plan and billing period. The arguments are checked first,
 * so an empty code, a plan id below 1 or an unknown period raises ParameterException without a
 * request. The reply is converted by CouponData::fromJson, and a type error met there leaves as an
 * ApiException with this endpoint's prefix.
 */
#include "xboard_sdk/panels/xboard/apis/xboard_coupon_api.h"

#include "xboard_sdk/api/models/plan_model.h"
#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

namespace xboard {

QCoro::Task<ApiResponse<CouponData>>
XBoardCouponApi::checkCoupon(std::string code, long long planId, std::string period)
{
    if (code.empty())
        throw ParameterException("code cannot be empty");
    if (planId < 1)
        throw ParameterException("planId must be positive, got " + std::to_string(planId));
    if (!isPlanPeriodKey(period))
        throw ParameterException("period must be one of " + planPeriodKeySet() +
                                 " (F338 legacy *_price), got \"" + period + "\"");
    try {
        const Json reply =
            co_await m_http.post("/api/v1/user/coupon/check",
                                 Json{{"code", code}, {"plan_id", planId}, {"period", period}});
        co_return ApiResponse<CouponData>::fromJson(reply, &CouponData::fromJson);
    } catch (...) {
        rethrowWithPrefix("验证优惠券失败: ", std::current_exception());
    }
}

} // namespace xboard
