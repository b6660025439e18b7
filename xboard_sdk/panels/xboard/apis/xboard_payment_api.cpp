#include "xboard_sdk/panels/xboard/apis/xboard_payment_api.h"

#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

namespace xboard {

QCoro::Task<ApiResponse<std::vector<PaymentMethodInfo>>> XBoardPaymentApi::getPaymentMethods()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/order/getPaymentMethod");
        co_return ApiResponse<std::vector<PaymentMethodInfo>>::fromJson(
            reply, [](const Json& data) {
                std::vector<PaymentMethodInfo> methods;
                for (const Json& item : json_read::list(data, "data"))
                    methods.push_back(PaymentMethodInfo::fromJson(item));
                return methods;
            });
    } catch (...) {
        rethrowWithPrefix("获取支付方式失败: ", std::current_exception());
    }
}

} // namespace xboard
