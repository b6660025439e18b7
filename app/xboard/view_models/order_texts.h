#pragma once

#include "app/xboard/models/xb_domain_enums.h"

#include <string>

namespace xbpanel {

// The panel's money text: "¥" and exactly two decimals.
[[nodiscard]] std::string xbMoneyText(double yuan);
// "月付", "流量重置包" and so on.
[[nodiscard]] std::string xbPeriodLabel(xboard::PlanPeriod period);
[[nodiscard]] bool isOpenOrder(XbOrderStatus status);
[[nodiscard]] bool isPaidOrder(XbOrderStatus status);
// An order's title when the panel gives no plan name.
inline constexpr char kUnnamedOrderTitle[] = "套餐订单";

// The glyphs order views and their toasts draw; the views map them to icons.
enum class XbOrderGlyph { Clock, Hourglass, Cancelled, CheckCircle, Verified, CloudOff };

// How the order list tags a status; shorter than the payment page's own titles.
struct XbOrderTagLook {
    unsigned argb;
    XbOrderGlyph glyph;
    std::string label;
};
[[nodiscard]] XbOrderTagLook orderTagLook(XbOrderStatus status);

// The payment page's status card. Cancelled has no colour of its own: it takes the theme's
// secondary text colour, shown here as 0.
struct XbOrderStatusLook {
    unsigned argb;
    std::string title;
    std::string text;
    XbOrderGlyph glyph;
};
[[nodiscard]] XbOrderStatusLook orderStatusLook(XbOrderStatus status);

} // namespace xbpanel
