#pragma once

#include <cstdint>
#include <vector>

namespace test_support {

// The ids of records in the order given, so that a test compares an ordering in one line.
template <typename Records>
std::vector<std::int64_t> idsOf(const Records& records)
{
    std::vector<std::int64_t> ids;
    for (const auto& each : records)
        ids.push_back(each.id);
    return ids;
}

} // namespace test_support
