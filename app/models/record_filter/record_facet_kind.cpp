/*
 * Turns a facet kind into its text by position, so kNames must follow the enumeration's order
 * exactly.
 */
#include "app/models/record_filter/record_facet_kind.h"

#include <array>

namespace models {

std::string_view nameOf(RecordFacetKind kind)
{
    static constexpr std::array<std::string_view, 10> kNames{
        "network", "rule", "mitm", "app", "proxy", "type", "initiator", "cache", "rcode", "level"};
    return kNames[static_cast<std::size_t>(kind)];
}

} // namespace models
