#include "xboard_sdk/api/models/order_model.h"

#include <array>

namespace xboard {

std::optional<OrderStatus> orderStatusOf(std::optional<long long> code)
{
    if (!code || *code < 0 || *code > 4)
        return std::nullopt;
    return static_cast<OrderStatus>(*code);
}

std::string toText(OrderStatus status)
{
    static constexpr std::array<const char*, 5> kNames{"pending", "processing", "cancelled",
                                                       "completed", "discounted"};
    return std::string("OrderStatus.") + kNames[static_cast<std::size_t>(status)];
}

} // namespace xboard
