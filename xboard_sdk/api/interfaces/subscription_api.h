#pragma once

#include "xboard_sdk/api/models/subscription_info.h"

#include <QCoroTask>

#include <string>

namespace xboard {

class SubscriptionApi {
public:
    virtual ~SubscriptionApi() = default;
    virtual QCoro::Task<SubscriptionModel> getSubscription() = 0;
    // The subscription address, or the empty text when the panel gave none.
    virtual QCoro::Task<std::string> getSubscribeUrl() = 0;
};

} // namespace xboard
