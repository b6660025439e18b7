#pragma once

#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>

namespace models {

// The core's route generation: the answer of "route.watch" and the data of the
// "routeChanged" event.
struct RouteSnapshot {
    // One run of the core.
    std::int64_t coreEpoch = 0;
    // The routing's version within that run; grows when the routing changes.
    std::int64_t routeVersion = 0;

    static constexpr auto fields()
    {
        using R = RouteSnapshot;
        using records::field;
        return records::fields("RouteSnapshot", field("coreEpoch", "core-epoch", &R::coreEpoch),
                               field("routeVersion", "route-version", &R::routeVersion));
    }
    [[nodiscard]] static RouteSnapshot fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RouteSnapshot&, const RouteSnapshot&) = default;
};

} // namespace models
