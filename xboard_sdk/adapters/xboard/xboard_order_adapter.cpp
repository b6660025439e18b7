#include "xboard_sdk/adapters/xboard/xboard_order_adapter.h"

#include "xboard_sdk/core/exceptions/xboard_exception.h"

#include <algorithm>

namespace xboard {
namespace {

OrderModel mapOrder(const Order& order)
{
    OrderModel model;
    model.planId = order.planId;
    model.tradeNo = order.tradeNo;
    model.totalAmount = order.totalAmount;
    model.balanceAmount = order.balanceAmount;
    model.surplusAmount = order.surplusAmount;
    model.discountAmount = order.discountAmount;
    model.refundAmount = order.refundAmount;
    model.handlingAmount = order.handlingAmount;
    model.period = order.period;
    model.status = order.status;
    model.createdAt = order.createdAt;
    if (order.orderPlan)
        model.orderPlan = OrderPlanModel{*order.orderPlan};
    return model;
}

bool isBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

QCoro::Task<XBoardOrderAdapter::OrderList> XBoardOrderAdapter::fetch(long long generation)
{
    const OrderResponse response = co_await m_orders.getOrders();
    OrderList list;
    for (const Order& order : response.data)
        list.push_back(mapOrder(order));
    if (m_generation == generation)
        m_kept = list;
    co_return list;
}

QCoro::Task<XBoardOrderAdapter::OrderList> XBoardOrderAdapter::refreshOrders()
{
    const long long generation = ++m_generation;
    m_kept.reset();
    m_inFlight.reset();
    auto refresh = reactive::SharedCompleter<OrderList>::start(fetch(generation));
    if (!refresh.isCompleted())
        m_inFlight = refresh;
    const OrderList list = co_await refresh;
    if (m_inFlight && *m_inFlight == refresh)
        m_inFlight.reset();
    co_return list;
}

QCoro::Task<PaginatedList<OrderModel>> XBoardOrderAdapter::getOrders(bool, int page, int pageSize)
{
    // Every call refreshes; the application only ever asks for a fresh list.
    const OrderList list = co_await refreshOrders();
    const auto size = static_cast<long long>(list.size());
    const long long start = std::clamp<long long>((page - 1LL) * pageSize, 0, size);
    const long long end = std::clamp<long long>(start + pageSize, 0, size);
    PaginatedList<OrderModel> result;
    result.items.assign(list.begin() + start, list.begin() + end);
    result.total = size;
    co_return result;
}

QCoro::Task<OrderModel> XBoardOrderAdapter::getOrder(std::string tradeNo)
{
    co_return mapOrder(co_await m_orders.getOrder(std::move(tradeNo)));
}

QCoro::Task<std::string> XBoardOrderAdapter::createOrder(long long planId, std::string period,
                                                         std::optional<std::string> couponCode)
{
    const auto response =
        co_await m_orders.createOrder(planId, std::move(period), std::move(couponCode));
    if (!response.success)
        throw ApiException(response.message.value_or("订单创建被拒绝"), 400);
    if (!response.data || isBlank(*response.data))
        throw EndpointException("Order creation response missing trade_no", 200);
    co_return *response.data;
}

QCoro::Task<CheckoutOutcome> XBoardOrderAdapter::checkout(std::string tradeNo, std::string method)
{
    const CheckoutResult result = co_await m_orders.checkout(std::move(tradeNo), std::move(method));
    const Json data = result.data.value_or(Json());
    if (result.type == 1 && data.is_string())
        co_return CheckoutRedirect{data.get<std::string>()};
    if (result.type == 0 && data.is_string())
        co_return CheckoutQrCode{data.get<std::string>()};
    if (result.type == -1 && data == true)
        co_return CheckoutPaid{};
    co_return CheckoutFailed{"Unknown checkout response: type=" + std::to_string(result.type) +
                             ", data=" + (result.data ? textOf(data) : std::string("null"))};
}

QCoro::Task<bool> XBoardOrderAdapter::cancelOrder(std::string tradeNo)
{
    const auto response = co_await m_orders.cancelOrder(std::move(tradeNo));
    if (!response.success)
        throw ApiException(response.message.value_or("订单取消被拒绝"), 400);
    if (!(response.data && *response.data == true))
        throw EndpointException("Order cancellation response is not confirmed", 200);
    co_return true;
}

QCoro::Task<std::optional<CouponModel>>
XBoardOrderAdapter::checkCoupon(std::string code, long long planId, PlanPeriod period)
{
    std::optional<ApiResponse<CouponData>> response;
    try {
        response = co_await m_coupons.checkCoupon(std::move(code), planId, keyOf(period));
    } catch (const ApiException& refused) {
        const auto status = refused.statusCode();
        if (!status || *status < 400 || *status > 499)
            throw;
    }
    if (!response || !response->data)
        co_return std::nullopt;
    co_return CouponModel{*response->data};
}

} // namespace xboard
