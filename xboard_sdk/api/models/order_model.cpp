#include "xboard_sdk/api/models/order_model.h"

namespace xboard {

std::optional<OrderStatus> orderStatusOf(std::optional<long long> code)
{
    if (!code || *code < 0 || *code > 4)
        return std::nullopt;
    return static_cast<OrderStatus>(*code);
}

} // namespace xboard
