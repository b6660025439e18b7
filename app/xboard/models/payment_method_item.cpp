#include "app/xboard/models/payment_method_item.h"

#include "xboard_sdk/api/models/payment_method_model.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xbpanel {

PaymentMethodItem PaymentMethodItem::fromModel(const xboard::PaymentMethodModel& method)
{
    return {method.id, method.name, method.icon.value_or(""), 0, method.handlingFeePercent};
}

std::string PaymentMethodItem::text() const
{
    return xboard::ModelText("PaymentMethodItem")
        .add("id", id)
        .add("name", name)
        .add("icon", icon)
        .add("feeFixedYuan", feeFixedYuan)
        .add("feePercent", feePercent)
        .str();
}

} // namespace xbpanel
