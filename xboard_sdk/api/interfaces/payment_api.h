#pragma once

#include "xboard_sdk/api/models/payment_method_model.h"

#include <QCoroTask>

#include <vector>

namespace xboard {

class PaymentApi {
public:
    virtual ~PaymentApi() = default;
    virtual QCoro::Task<std::vector<PaymentMethodModel>> getPaymentMethods() = 0;
};

} // namespace xboard
