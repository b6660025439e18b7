#pragma once

#include "xboard_sdk/api/models/subscription_info.h"
#include "xboard_sdk/api/models/user_info.h"
#include "xboard_sdk/core/http/api_response.h"

#include <QCoroTask>

namespace xboard {

class HttpService;

class XBoardUserInfoApi final {
public:
    explicit XBoardUserInfoApi(HttpService& http) : m_http(http) {}
    QCoro::Task<ApiResponse<UserInfo>> getUserInfo();

private:
    HttpService& m_http;
};

class XBoardSubscriptionApi final {
public:
    explicit XBoardSubscriptionApi(HttpService& http) : m_http(http) {}
    // Never repeated by the same-endpoint retry; other endpoints may still answer it.
    QCoro::Task<SubscriptionInfo> getSubscription();

private:
    HttpService& m_http;
};

} // namespace xboard
