#include "xboard_sdk/panels/xboard/apis/xboard_user_apis.h"

#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/http/request_options.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

namespace xboard {
namespace {

Json skipRetry()
{
    return Json{{extra_key::kSkipRetry, true}};
}

} // namespace

QCoro::Task<ApiResponse<UserInfo>> XBoardUserInfoApi::getUserInfo()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/info");
        co_return ApiResponse<UserInfo>::fromJson(reply, &UserInfo::fromJson);
    } catch (...) {
        rethrowWithPrefix("获取用户信息失败: ", std::current_exception());
    }
}

QCoro::Task<SubscriptionInfo> XBoardSubscriptionApi::getSubscription()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/getSubscribe", skipRetry());
        if (!reply.contains("data") || !reply["data"].is_object())
            throw ApiException("Subscription response data field is not an object (possibly "
                               "hook-modified or banned user response)");
        co_return SubscriptionInfo::fromJson(reply["data"]);
    } catch (...) {
        rethrowWithPrefix("Get subscription failed: ", std::current_exception());
    }
}

} // namespace xboard
