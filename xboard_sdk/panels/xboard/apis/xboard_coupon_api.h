/*
 * Declares the coupon check as a coroutine that takes its strings by value, so they stay valid
 * while it is suspended; the HttpService is borrowed.
 */
#pragma once

#include "xboard_sdk/api/models/coupon_data.h"
#include "xboard_sdk/core/http/api_response.h"

#include <QCoroTask>

#include <string>

namespace xboard {

class HttpService;

class XBoardCouponApi final {
public:
    explicit XBoardCouponApi(HttpService& http) : m_http(http) {}
    QCoro::Task<ApiResponse<CouponData>> checkCoupon(std::string code, long long planId,
                                                     std::string period);

private:
    HttpService& m_http;
};

} // namespace xboard
