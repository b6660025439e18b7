/*
 * Covers the shop side of the service: plans, orders, coupons, payment methods and checkout. Each
 * service method wraps its SDK request in a coroutine lambda that returns UI types, then hands it
 * to execute with a label. The label picks the path: createOrder, checkout and cancelOrder run one
 * at a time and have a doubtful result looked up afterwards, while the other labels are reads that
 * may be retried after a fail-over. The methods are plain functions, so execute takes its own copy
 * of the lambda, whose local original is gone once the method returns.
 */
#include "app/xboard/client/xboard_service_impl.h"

#include "xboard_sdk/core/exceptions/xboard_exception.h"

namespace xbpanel::client {
namespace {

constexpr int kOrdersPageSize = 20;

// A checkout the library could not read is settled by looking at the order, never shown as
// a failure the user might answer by paying again.
CheckoutOutcomeUi outcomeOf(const xboard::CheckoutOutcome& outcome)
{
    if (const auto* redirect = std::get_if<xboard::CheckoutRedirect>(&outcome))
        return CheckoutRedirect{redirect->url};
    if (const auto* qrCode = std::get_if<xboard::CheckoutQrCode>(&outcome))
        return CheckoutQrCode{qrCode->content};
    if (std::holds_alternative<xboard::CheckoutPaid>(outcome))
        return CheckoutPaid{};
    // The response held none of the three known outcomes. byExceptionClass turns this exception
    // into a ServerError, which executeMutation counts as doubtful, so reconcile fetches the order
    // by its trade number. An order found Completed comes back as CheckoutPaid, another status as
    // XbUnconfirmed with a hint.
    throw xboard::EndpointException("结算响应无法确认", 200);
}

} // namespace

QCoro::Task<XbResult<std::vector<PlanItem>>> XboardServiceImpl::getPlans()
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<std::vector<PlanItem>> call = [&sdk]() -> QCoro::Task<std::vector<PlanItem>> {
        const auto plans = sdk.plan();
        std::vector<PlanItem> items;
        for (const xboard::PlanModel& plan : co_await plans->getPlans())
            items.push_back(PlanItem::fromModel(plan));
        co_return items;
    };
    return execute<std::vector<PlanItem>>("getPlans", call);
}

QCoro::Task<XbResult<XbPagedList<OrderSummary>>> XboardServiceImpl::getOrders()
{
    using Page = XbPagedList<OrderSummary>;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<Page> call = [&sdk]() -> QCoro::Task<Page> {
        const auto orders = sdk.order();
        // Asks for the first page alone. With 45 orders on the server the request is for 20 of
        // them, while total still carries the count the library reported.
        const auto fetched = co_await orders->getOrders(true, 1, kOrdersPageSize);
        Page page;
        for (const xboard::OrderModel& order : fetched.items)
            page.items.push_back(OrderSummary::fromModel(order));
        page.page = 1;
        page.pageSize = kOrdersPageSize;
        page.total = fetched.total;
        co_return page;
    };
    return execute<Page>("getOrders", call);
}

// An empty optional is still a success, so a caller has to test the result and then the optional,
// as reconcileOrder does.
QCoro::Task<XbResult<std::optional<OrderDetail>>> XboardServiceImpl::getOrder(std::string tradeNo)
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<std::optional<OrderDetail>> call =
        [&sdk, tradeNo]() -> QCoro::Task<std::optional<OrderDetail>> {
        const auto orders = sdk.order();
        co_return OrderDetail::fromModel(co_await orders->getOrder(tradeNo));
    };
    return execute<std::optional<OrderDetail>>("getOrder", call);
}

QCoro::Task<XbResult<std::string>>
XboardServiceImpl::createOrder(long long planId, xboard::PlanPeriod period,
                               std::optional<std::string> couponCode)
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<std::string> call = [&sdk, planId, period,
                                    couponCode]() -> QCoro::Task<std::string> {
        const auto orders = sdk.order();
        // The label is absent from mayRecover, so the fail-over path does not send the order
        // twice. After a doubtful result reconcile only refreshes the list, and the caller gets
        // XbUnconfirmed instead of a trade number.
        co_return co_await orders->createOrder(planId, xboard::keyOf(period), couponCode);
    };
    return execute<std::string>("createOrder", call);
}

QCoro::Task<XbResult<CheckoutOutcomeUi>> XboardServiceImpl::checkout(std::string tradeNo,
                                                                     std::string method)
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<CheckoutOutcomeUi> call = [&sdk, tradeNo,
                                          method]() -> QCoro::Task<CheckoutOutcomeUi> {
        const auto orders = sdk.order();
        co_return outcomeOf(co_await orders->checkout(tradeNo, method));
    };
    // The trade number is passed again because reconcile looks the order up by it and throws
    // std::logic_error for this label without one.
    return execute<CheckoutOutcomeUi>("checkout", call, {}, tradeNo);
}

QCoro::Task<XbResult<bool>> XboardServiceImpl::cancelOrder(std::string tradeNo)
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<bool> call = [&sdk, tradeNo]() -> QCoro::Task<bool> {
        const auto orders = sdk.order();
        // A false answer does not reach the caller as false: executeMutation turns it into
        // XbUnconfirmed, and the order must then read Cancelled for the call to return true.
        co_return co_await orders->cancelOrder(tradeNo);
    };
    return execute<bool>("cancelOrder", call, {}, tradeNo);
}

QCoro::Task<XbResult<std::vector<PaymentMethodItem>>> XboardServiceImpl::getPaymentMethods()
{
    using Methods = std::vector<PaymentMethodItem>;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<Methods> call = [&sdk]() -> QCoro::Task<Methods> {
        const auto payments = sdk.payment();
        Methods methods;
        for (const xboard::PaymentMethodModel& method : co_await payments->getPaymentMethods())
            methods.push_back(PaymentMethodItem::fromModel(method));
        co_return methods;
    };
    return execute<Methods>("getPaymentMethods", call);
}

QCoro::Task<XbResult<std::optional<CouponInfo>>>
XboardServiceImpl::checkCoupon(std::string code, long long planId, xboard::PlanPeriod period)
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<std::optional<CouponInfo>> call =
        [&sdk, code, planId, period]() -> QCoro::Task<std::optional<CouponInfo>> {
        const auto orders = sdk.order();
        const auto coupon = co_await orders->checkCoupon(code, planId, period);
        // A missing coupon ends as a success holding nullopt, which keeps it apart from a request
        // that failed.
        if (!coupon)
            co_return std::nullopt;
        co_return CouponInfo::fromModel(code, *coupon);
    };
    return execute<std::optional<CouponInfo>>("checkCoupon", call);
}

} // namespace xbpanel::client
