/*
 * Lists, shows, creates, pays and cancels orders. Arguments are checked before a request is sent,
 * and replies are converted to models or, for checkout, to a type and payload read from either of
 * two layouts. The trade number links the steps: createOrder returns it, and getOrder, checkout
 * and cancelOrder take it. Creation and checkout also turn an explicit success = false into an
 * ApiException that carries the panel's message.
 */
#include "xboard_sdk/panels/xboard/apis/xboard_order_api.h"

#include "xboard_sdk/api/models/plan_model.h"
#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

#include <QUrl>

namespace xboard {
namespace {

void checkTradeNo(const std::string& tradeNo)
{
    if (tradeNo.empty())
        throw ParameterException("tradeNo cannot be empty");
}

// The fallback is used for a missing or null message; an empty string counts as a message and is
// kept.
std::string messageOr(const Json& reply, const std::string& fallback)
{
    if (reply.contains("message") && !reply["message"].is_null())
        return textOf(reply["message"]);
    return fallback;
}

// A missing type becomes 0.
long long checkoutType(const Json& object)
{
    return json_read::optInt(object, "type").value_or(0);
}

} // namespace

QCoro::Task<OrderResponse> XBoardOrderApi::getOrders()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/order/fetch");
        co_return OrderResponse::fromJson(reply);
    } catch (...) {
        rethrowWithPrefix("获取订单列表失败: ", std::current_exception());
    }
}

QCoro::Task<Order> XBoardOrderApi::getOrder(std::string tradeNo)
{
    checkTradeNo(tradeNo);
    try {
        // Encoded so that reserved characters stay inside the parameter: "a&b" is sent as "a%26b".
        const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(tradeNo));
        const Json reply =
            co_await m_http.get("/api/v1/user/order/detail?trade_no=" + encoded.toStdString());
        if (!reply.contains("data") || reply["data"].is_null())
            throw ApiException("获取订单详情失败: " + messageOr(reply, "Unknown error"));
        co_return Order::fromJson(reply["data"]);
    } catch (...) {
        rethrowWithPrefix("获取订单详情失败: ", std::current_exception());
    }
}

QCoro::Task<ApiResponse<std::string>>
XBoardOrderApi::createOrder(long long planId, std::string period,
                            std::optional<std::string> couponCode)
{
    if (planId < 1)
        throw ParameterException("planId must be positive, got " + std::to_string(planId));
    if (!isPlanPeriodKey(period))
        throw ParameterException("period must be one of " + planPeriodKeySet() + " (F338), got \"" +
                                 period + "\"");
    try {
        const CreateOrderRequest request{planId, period, std::move(couponCode)};
        const Json reply = co_await m_http.post("/api/v1/user/order/save", request.toJson());
        // Only an explicit false is a refusal; a reply without "success" goes on to the check of
        // its data.
        if (reply.contains("success") && reply["success"] == false)
            throw ApiException(messageOr(reply, "订单创建被拒绝"), 400);
        // The data must be the trade number as a string. Without it the order may still have been
        // created, so the error carries status 200 and differs from the refusal above.
        if (!reply.contains("data") || !reply["data"].is_string())
            throw EndpointException("Order creation response missing trade_no", 200);
        co_return ApiResponse<std::string>::fromJson(reply,
                                                     [](const Json& data) { return textOf(data); });
    } catch (...) {
        rethrowWithPrefix("创建订单失败: ", std::current_exception());
    }
}

QCoro::Task<CheckoutResult> XBoardOrderApi::checkout(std::string tradeNo, std::string method)
{
    checkTradeNo(tradeNo);
    if (method.empty())
        throw ParameterException(
            "method cannot be empty (use payment_method id from getPaymentMethods)");
    try {
        const SubmitOrderRequest request{tradeNo, method};
        const Json reply = co_await m_http.post("/api/v1/user/order/checkout", request.toJson());
        if (reply.contains("success") && reply["success"] == false)
            throw ApiException(messageOr(reply, "订单结算被拒绝"), 400);
        const Json data = reply.value("data", Json());
        CheckoutResult result;
        // Two layouts are read. {"data": {"type": 1, "data": "x"}} and {"type": 1, "data": "x"}
        // both give type 1 and payload "x": an object under "data" carries the type itself,
        // otherwise the type stands beside it at the top level.
        if (data.is_object()) {
            result.type = checkoutType(data);
            // A null or absent payload leaves result.data at its default, so callers must allow
            // for a result that has only a type.
            if (data.contains("data") && !data["data"].is_null())
                result.data = data["data"];
        } else {
            result.type = checkoutType(reply);
            if (!data.is_null())
                result.data = data;
        }
        co_return result;
    } catch (...) {
        rethrowWithPrefix("提交支付失败: ", std::current_exception());
    }
}

QCoro::Task<ApiResponse<Json>> XBoardOrderApi::cancelOrder(std::string tradeNo)
{
    checkTradeNo(tradeNo);
    try {
        const Json reply =
            co_await m_http.post("/api/v1/user/order/cancel", Json{{"trade_no", tradeNo}});
        // The data is passed on as raw JSON, without a check of its shape.
        co_return ApiResponse<Json>::fromJson(reply, [](const Json& data) { return data; });
    } catch (...) {
        rethrowWithPrefix("取消订单失败: ", std::current_exception());
    }
}

} // namespace xboard
