#pragma once

#include "xboard_sdk/api/interfaces/payment_api.h"
#include "xboard_sdk/panels/xboard/apis/xboard_payment_api.h"

namespace xboard {

class XBoardPaymentAdapter final : public PaymentApi {
public:
    explicit XBoardPaymentAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<std::vector<PaymentMethodModel>> getPaymentMethods() override;

private:
    XBoardPaymentApi m_api;
};

} // namespace xboard
