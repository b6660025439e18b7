#pragma once

#include "app/common/indexing.h"

#include <optional>
#include <string>
#include <vector>

namespace database {

// Keys of lists ordered by fractional keys (T has an optional text order).

// The last key the list holds, skipping items without one.
template <typename T>
[[nodiscard]] std::optional<std::string> lastKeyOf(const std::vector<T>& items)
{
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->order)
            return item->order;
    return std::nullopt;
}

// The key of the item at index, none past either end.
template <typename T>
[[nodiscard]] std::optional<std::string> keyAt(const std::vector<T>& items, std::size_t index)
{
    return index < items.size() ? items[index].order : std::nullopt;
}

// A key between two bounds, either of which may be open. Throws common::OrderKeyError for a
// malformed bound or bounds out of order.
[[nodiscard]] inline std::string keyBetween(const std::optional<std::string>& lower,
                                            const std::optional<std::string>& upper)
{
    const auto key = common::indexing.generateKeyBetween(lower, upper);
    if (!key)
        throw common::OrderKeyError("No order key after: " + lower.value_or(""));
    return *key;
}

// The key of the item moved to newIndex of moved: between its new neighbours.
template <typename T>
[[nodiscard]] std::string keyForMove(const std::vector<T>& moved, std::size_t newIndex)
{
    return keyBetween(newIndex > 0 ? keyAt(moved, newIndex - 1) : std::nullopt,
                      keyAt(moved, newIndex + 1));
}

} // namespace database
