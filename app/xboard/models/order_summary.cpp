#include "app/xboard/models/order_summary.h"

#include "app/xboard/models/time_text.h"
#include "xboard_sdk/api/models/order_model.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xbpanel {
namespace {

std::optional<double> yuanOf(const std::optional<double>& cents)
{
    return cents ? std::optional(*cents / 100.0) : std::nullopt;
}

} // namespace

OrderSummary OrderSummary::fromModel(const xboard::OrderModel& order)
{
    OrderSummary summary;
    summary.tradeNo = order.tradeNo.value_or("");
    if (order.orderPlan)
        summary.planName = order.orderPlan->name;
    summary.period = orderPeriodOf(order.period);
    summary.totalAmountYuan = order.totalAmount.value_or(0) / 100.0;
    summary.status = orderStatusOf(order.status);
    summary.createdAt = order.createdAt.value_or(localFromSeconds(0));
    return summary;
}

xboard::Json OrderSummary::toJson() const
{
    using xboard::Json;
    return Json{{"tradeNo", tradeNo},       {"planName", planName ? Json(*planName) : Json()},
                {"period", nameOf(period)}, {"totalAmountYuan", totalAmountYuan},
                {"status", nameOf(status)}, {"createdAt", isoText(createdAt)}};
}

std::string OrderSummary::text() const
{
    return xboard::ModelText("OrderSummary")
        .add("tradeNo", tradeNo)
        .add("planName", planName)
        .add("period", nameOf(period))
        .add("totalAmountYuan", totalAmountYuan)
        .add("status", nameOf(status))
        .add("createdAt", createdAt)
        .str();
}

OrderDetail OrderDetail::fromModel(const xboard::OrderModel& order)
{
    OrderDetail detail;
    detail.summary = OrderSummary::fromModel(order);
    detail.balanceAmountYuan = yuanOf(order.balanceAmount);
    detail.surplusAmountYuan = yuanOf(order.surplusAmount);
    detail.discountAmountYuan = yuanOf(order.discountAmount);
    detail.handlingAmountYuan = yuanOf(order.handlingAmount);
    return detail;
}

std::string OrderDetail::text() const
{
    return xboard::ModelText("OrderDetail")
        .add("summary", summary)
        .add("paymentMethod", paymentMethod)
        .add("balanceAmountYuan", balanceAmountYuan)
        .add("surplusAmountYuan", surplusAmountYuan)
        .add("discountAmountYuan", discountAmountYuan)
        .add("handlingAmountYuan", handlingAmountYuan)
        .str();
}

} // namespace xbpanel
