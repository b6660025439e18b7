#include "xboard_sdk/api/models/order.h"

#include "xboard_sdk/core/models/json_reader.h"

namespace xboard {

Json OrderPlanFields::toJson() const
{
    return Json{{"id", id},
                {"name", name},
                {"onetime_price", json_write::optional(onetimePrice)},
                {"content", json_write::optional(content)}};
}

OrderPlan OrderPlan::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "plan");
    OrderPlan plan;
    plan.id = requireInt(json, "id");
    plan.name = requireString(json, "name");
    plan.onetimePrice = optDouble(json, "onetime_price");
    plan.content = optString(json, "content");
    return plan;
}

Order Order::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "order");
    Order order;
    order.planId = optInt(json, "plan_id");
    order.tradeNo = optString(json, "trade_no");
    order.totalAmount = optDouble(json, "total_amount");
    order.balanceAmount = optDouble(json, "balance_amount");
    order.surplusAmount = optDouble(json, "surplus_amount");
    order.discountAmount = optDouble(json, "discount_amount");
    order.refundAmount = optDouble(json, "surplus_credit");
    order.handlingAmount = optDouble(json, "handling_amount");
    order.period = optString(json, "period");
    order.status = optInt(json, "status");
    order.createdAt = optDate(json, "created_at");
    if (const auto plan = optObject(json, "plan"))
        order.orderPlan = OrderPlan::fromJson(*plan);
    return order;
}

OrderResponse OrderResponse::fromJson(const Json& json)
{
    OrderResponse response;
    const Json& data = json.contains("data") ? json["data"] : Json();
    for (const Json& item : json_read::list(data, "data"))
        response.data.push_back(Order::fromJson(item));
    response.total = json_read::optInt(json, "total");
    return response;
}

Json OrderResponse::toJson() const
{
    Json list = Json::array();
    for (const Order& order : data)
        list.push_back(order.toJson());
    return Json{{"data", list}, {"total", json_write::optional(total)}};
}

Json CreateOrderRequest::toJson() const
{
    return Json{
        {"plan_id", planId}, {"period", period}, {"coupon_code", json_write::optional(couponCode)}};
}

Json SubmitOrderRequest::toJson() const
{
    return Json{{"trade_no", tradeNo}, {"method", method}};
}

Json CheckoutResult::toJson() const
{
    return Json{{"type", type}, {"data", data.value_or(Json())}};
}

std::string OrderPlanFields::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("id", id)
        .add("name", name)
        .add("onetimePrice", onetimePrice)
        .add("content", content)
        .str();
}

std::size_t OrderPlanFields::hash() const
{
    return model_hash::fields(id, name, onetimePrice, content);
}

std::string OrderResponse::text() const
{
    return ModelText("OrderResponse").add("data", data).add("total", total).str();
}

std::size_t OrderResponse::hash() const
{
    return model_hash::fields(data, total);
}

std::string CreateOrderRequest::text() const
{
    return ModelText("CreateOrderRequest")
        .add("planId", planId)
        .add("period", period)
        .add("couponCode", couponCode)
        .str();
}

std::string SubmitOrderRequest::text() const
{
    return ModelText("SubmitOrderRequest").add("tradeNo", tradeNo).add("method", method).str();
}

} // namespace xboard
