#include "xboard_sdk/api/models/payment_method_model.h"

#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xboard {

Json PaymentMethodModel::toJson() const
{
    return Json{{"id", id},
                {"name", name},
                {"payment", paymentMethod},
                {"handling_fee_fixed", handlingFeeFixed},
                {"handling_fee_percent", handlingFeePercent},
                {"icon", icon ? Json(*icon) : Json()},
                {"is_available", isAvailable},
                {"config", config.value_or(Json())},
                {"description", description ? Json(*description) : Json()},
                {"min_amount", minAmount},
                {"max_amount", maxAmount}};
}

std::string PaymentMethodModel::text() const
{
    return ModelText("PaymentMethodModel")
        .add("id", id)
        .add("name", name)
        .add("paymentMethod", paymentMethod)
        .add("handlingFeeFixed", handlingFeeFixed)
        .add("handlingFeePercent", handlingFeePercent)
        .add("icon", icon)
        .add("isAvailable", isAvailable)
        .add("config", config)
        .add("description", description)
        .add("minAmount", minAmount)
        .add("maxAmount", maxAmount)
        .str();
}

std::size_t PaymentMethodModel::hash() const
{
    return model_hash::fields(id, name, paymentMethod, handlingFeeFixed, handlingFeePercent, icon,
                              isAvailable, config, description, minAmount, maxAmount);
}

} // namespace xboard
