#pragma once

#include "xboard_sdk/core/http/api_response.h"
#include "xboard_sdk/panels/xboard/models/payment_method_info.h"

#include <QCoroTask>

#include <vector>

namespace xboard {

class HttpService;

class XBoardPaymentApi final {
public:
    explicit XBoardPaymentApi(HttpService& http) : m_http(http) {}
    QCoro::Task<ApiResponse<std::vector<PaymentMethodInfo>>> getPaymentMethods();

private:
    HttpService& m_http;
};

} // namespace xboard
