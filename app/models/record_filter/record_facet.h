#pragma once

#include "app/models/record_filter/record_facet_kind.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace models {

// How a record view filters its records of type T by one facet.
template <typename T>
struct RecordFacet {
    RecordFacetKind kind;
    // A record matches a chosen value when the value is among these.
    std::function<std::vector<std::string>(const T&)> values;
    // Whether the filter menu lists the values found in the current records.
    bool listed = false;
    // Values the menu puts first, in this order.
    std::vector<std::string> options;
    // The display text of a value; without it the value itself is shown.
    std::function<std::string(const std::string&)> label;
};

} // namespace models
