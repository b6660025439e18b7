#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace common {

// A copy of list with the item at oldIndex moved to newIndex, where newIndex counts
// positions in the list after the removal. The input is left as it was.
template <typename T>
[[nodiscard]] std::vector<T> reorderList(const std::vector<T>& list, std::size_t oldIndex,
                                         std::size_t newIndex)
{
    assert(oldIndex < list.size() && newIndex < list.size());
    std::vector<T> result = list;
    // Only the items between the two places move: erasing and inserting would shift the whole
    // tail twice.
    const auto from = result.begin() + static_cast<std::ptrdiff_t>(oldIndex);
    const auto to = result.begin() + static_cast<std::ptrdiff_t>(newIndex);
    if (oldIndex < newIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    return result;
}

// Removes item when set holds it, else adds it. Callers that must keep the original copy the
// set first: sets are values here.
template <typename Set, typename T>
void toggleInSet(Set& set, const T& item)
{
    if (const auto found = set.find(item); found != set.end())
        set.erase(found);
    else
        set.insert(item);
}

} // namespace common
