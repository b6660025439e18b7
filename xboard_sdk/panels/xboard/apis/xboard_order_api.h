#pragma once

#include "xboard_sdk/api/models/order.h"
#include "xboard_sdk/core/http/api_response.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace xboard {

class HttpService;

// The five order endpoints. Creation, checkout and cancellation are sent exactly once.
class XBoardOrderApi final {
public:
    explicit XBoardOrderApi(HttpService& http) : m_http(http) {}

    QCoro::Task<OrderResponse> getOrders();
    QCoro::Task<Order> getOrder(std::string tradeNo);
    QCoro::Task<ApiResponse<std::string>> createOrder(long long planId, std::string period,
                                                      std::optional<std::string> couponCode);
    QCoro::Task<CheckoutResult> checkout(std::string tradeNo, std::string method);
    QCoro::Task<ApiResponse<Json>> cancelOrder(std::string tradeNo);

private:
    HttpService& m_http;
};

} // namespace xboard
