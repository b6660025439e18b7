#pragma once

#include "xboard_sdk/api/interfaces/subscription_api.h"
#include "xboard_sdk/api/interfaces/user_api.h"
#include "xboard_sdk/panels/xboard/apis/xboard_user_apis.h"

namespace xboard {

class XBoardUserAdapter final : public UserApi {
public:
    explicit XBoardUserAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<UserModel> getUserInfo() override;

private:
    XBoardUserInfoApi m_api;
};

class XBoardSubscriptionAdapter final : public SubscriptionApi {
public:
    explicit XBoardSubscriptionAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<SubscriptionModel> getSubscription() override;
    QCoro::Task<std::string> getSubscribeUrl() override;

private:
    XBoardSubscriptionApi m_api;
};

} // namespace xboard
