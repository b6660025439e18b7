/*
 * Converts groupings to names and back through one table indexed by the enumeration's value, so a
 * new grouping needs its name at the matching position in kNames.
 */
#include "app/models/record_filter/record_grouper.h"

#include <array>

namespace models {

namespace {

constexpr std::array<std::string_view, 4> kNames{"app", "host", "rule", "exit"};

} // namespace

std::string_view nameOf(RecordGrouping grouping)
{
    return kNames[static_cast<std::size_t>(grouping)];
}

std::optional<RecordGrouping> recordGroupingNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<RecordGrouping>(i);
    }
    return std::nullopt;
}

} // namespace models
