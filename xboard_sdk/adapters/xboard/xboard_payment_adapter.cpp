#include "xboard_sdk/adapters/xboard/xboard_payment_adapter.h"

namespace xboard {

QCoro::Task<std::vector<PaymentMethodModel>> XBoardPaymentAdapter::getPaymentMethods()
{
    const auto response = co_await m_api.getPaymentMethods();
    std::vector<PaymentMethodModel> methods;
    if (!response.data)
        co_return methods;
    for (const PaymentMethodInfo& info : *response.data) {
        methods.push_back({info.id, info.name, info.id, 0, info.feePercent, info.icon,
                           info.isAvailable, info.config, info.description, info.minAmount,
                           info.maxAmount});
    }
    co_return methods;
}

} // namespace xboard
