/*
 * Turns order amounts, periods and statuses into the text, colour and glyph the views draw. Each
 * lookup is a switch without a default, followed by a return that answers for a value outside the
 * enum. The list tag and the payment page's card are separate tables, so a change to a status's
 * wording or colour in one does not reach the other.
 */
#include "app/xboard/view_models/order_texts.h"

#include <cstdio>

namespace xbpanel {

namespace {
// All four have the alpha byte FF, so none can be mistaken for the 0 that orderStatusLook() uses
// for "no colour of its own".
constexpr unsigned kOrderAmber = 0xFFE08A1E;
constexpr unsigned kOrderRed = 0xFFDC3B2C;
constexpr unsigned kOrderGreen = 0xFF16A34A;
constexpr unsigned kOrderBlue = 0xFF2563EB;
} // namespace

std::string xbMoneyText(double yuan)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", yuan);
    // A figure too long for the buffer is cut by snprintf, not written past its end.
    return std::string("¥") + digits;
}

std::string xbPeriodLabel(xboard::PlanPeriod period)
{
    switch (period) {
    case xboard::PlanPeriod::Monthly:
        return "月付";
    case xboard::PlanPeriod::Quarterly:
        return "季付";
    case xboard::PlanPeriod::HalfYearly:
        return "半年付";
    case xboard::PlanPeriod::Yearly:
        return "年付";
    case xboard::PlanPeriod::TwoYearly:
        return "两年付";
    case xboard::PlanPeriod::ThreeYearly:
        return "三年付";
    case xboard::PlanPeriod::Onetime:
        return "一次性";
    case xboard::PlanPeriod::ResetTraffic:
        return "流量重置包";
    }
    return {};
}

bool isOpenOrder(XbOrderStatus status)
{
    // Open and paid do not overlap, and Cancelled is in neither, so "not open" does not mean
    // "paid".
    return status == XbOrderStatus::Pending || status == XbOrderStatus::Processing;
}

bool isPaidOrder(XbOrderStatus status)
{
    return status == XbOrderStatus::Completed || status == XbOrderStatus::Discounted;
}

XbOrderTagLook orderTagLook(XbOrderStatus status)
{
    switch (status) {
    case XbOrderStatus::Pending:
        return {kOrderAmber, XbOrderGlyph::Clock, "待支付"};
    case XbOrderStatus::Processing:
        return {kOrderAmber, XbOrderGlyph::Clock, "处理中"};
    case XbOrderStatus::Cancelled:
        return {kOrderRed, XbOrderGlyph::Cancelled, "已取消"};
    case XbOrderStatus::Completed:
        return {kOrderGreen, XbOrderGlyph::CheckCircle, "已完成"};
    case XbOrderStatus::Discounted:
        return {kOrderGreen, XbOrderGlyph::CheckCircle, "已抵扣"};
    }
    // An unknown status is tagged as pending.
    return {kOrderAmber, XbOrderGlyph::Clock, "待支付"};
}

XbOrderStatusLook orderStatusLook(XbOrderStatus status)
{
    switch (status) {
    case XbOrderStatus::Pending:
        return {kOrderAmber, "待支付", "请选择您的支付方式完成订单", XbOrderGlyph::Clock};
    case XbOrderStatus::Processing:
        // Blue here, while the order list tags the same status amber with a clock.
        return {kOrderBlue, "开通中", "付款已确认，正在开通服务，请勿重复支付。",
                XbOrderGlyph::Hourglass};
    case XbOrderStatus::Cancelled:
        return {0, "已取消", "订单已取消", XbOrderGlyph::Cancelled};
    case XbOrderStatus::Completed:
        return {kOrderGreen, "已完成", "订单已支付完成", XbOrderGlyph::CheckCircle};
    case XbOrderStatus::Discounted:
        return {kOrderGreen, "已折抵", "订单已折抵到其他订单", XbOrderGlyph::Verified};
    }
    // Recurses once at most, because Pending has a case of its own above.
    return orderStatusLook(XbOrderStatus::Pending);
}

} // namespace xbpanel
