#include "xboard_sdk/api/models/payment_method_model.h"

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

} // namespace xboard
