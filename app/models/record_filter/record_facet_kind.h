#pragma once

#include <string_view>

namespace models {

// The facets a record view can filter by: connections (network to proxy), DNS queries (type
// to rcode) and log lines (level).
enum class RecordFacetKind {
    Network,
    Rule,
    Mitm,
    App,
    Proxy,
    Type,
    Initiator,
    Cache,
    Rcode,
    Level
};

// The kind's identifier: "network", "rcode", ...
[[nodiscard]] std::string_view nameOf(RecordFacetKind kind);

} // namespace models
