#pragma once

#include <optional>
#include <vector>

namespace providers {

// Whether watchers of a stored list must hear of next: the lengths differ or some position
// holds an unequal record. Two absent lists are unchanged, so an equal re-read of the
// database tells nobody.
template <typename T>
[[nodiscard]] bool listChanged(const std::optional<std::vector<T>>& previous,
                               const std::optional<std::vector<T>>& next)
{
    if (!previous || !next)
        return previous.has_value() != next.has_value();
    return *previous != *next;
}

} // namespace providers
