#include "app/xboard/models/coupon_info.h"

#include "xboard_sdk/api/models/coupon_data.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xbpanel {

CouponInfo CouponInfo::fromModel(std::string askedCode, const xboard::CouponModel& coupon)
{
    return {std::move(askedCode), coupon.type.value_or(0), coupon.value.value_or(0), std::nullopt,
            coupon.endedAt};
}

std::string CouponInfo::text() const
{
    return xboard::ModelText("CouponInfo")
        .add("code", code)
        .add("type", type)
        .add("value", value)
        .add("discountAmountCents", discountAmountCents)
        .add("endedAt", endedAt)
        .str();
}

} // namespace xbpanel
