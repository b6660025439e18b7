#include "xboard_sdk/adapters/xboard/xboard_user_adapters.h"

#include "xboard_sdk/core/exceptions/xboard_exception.h"

namespace xboard {
namespace {

SubscriptionModel mapSubscription(const SubscriptionInfo& info)
{
    SubscriptionModel model;
    model.subscribeUrl = info.subscribeUrl;
    if (info.plan)
        model.plan = SubscriptionPlanModel{*info.plan};
    model.token = info.token;
    model.expiredAt = info.expiredAt;
    model.u = info.u;
    model.d = info.d;
    model.transferEnable = info.transferEnable;
    model.planId = info.planId;
    model.email = info.email;
    model.uuid = info.uuid;
    model.deviceLimit = info.deviceLimit;
    model.speedLimit = info.speedLimit;
    model.nextResetAt = info.nextResetAt;
    model.resetDay = info.resetDay;
    return model;
}

} // namespace

QCoro::Task<UserModel> XBoardUserAdapter::getUserInfo()
{
    const auto response = co_await m_api.getUserInfo();
    if (!response.data)
        throw ApiException("User info response missing data field");
    co_return UserModel{*response.data};
}

QCoro::Task<SubscriptionModel> XBoardSubscriptionAdapter::getSubscription()
{
    co_return mapSubscription(co_await m_api.getSubscription());
}

QCoro::Task<std::string> XBoardSubscriptionAdapter::getSubscribeUrl()
{
    const SubscriptionInfo info = co_await m_api.getSubscription();
    co_return info.subscribeUrl.value_or("");
}

} // namespace xboard
