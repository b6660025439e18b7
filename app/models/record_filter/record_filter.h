#pragma once

#include "app/models/record_filter/record_facet_kind.h"

#include <string>

namespace models {

// One chosen value of one facet.
struct RecordFilter {
    RecordFacetKind kind;
    std::string value;

    // "RecordFilter(level: error)".
    [[nodiscard]] std::string toString() const
    {
        return "RecordFilter(" + std::string(nameOf(kind)) + ": " + value + ")";
    }
    friend bool operator==(const RecordFilter&, const RecordFilter&) = default;
};

} // namespace models
