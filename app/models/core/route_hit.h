#pragma once

#include "app/models/record/record_fields.h"

#include <string>
#include <vector>

namespace models {

// One host a probe reached and how the core routed it.
struct RouteHit {
    std::string host;
    // The proxy or group the rules chose.
    std::string proxy;
    // The node the connection finally left through.
    std::string exit;

    static constexpr auto fields()
    {
        using R = RouteHit;
        using records::field;
        return records::fields("RouteHit", field("host", &R::host), field("proxy", &R::proxy),
                               field("exit", &R::exit));
    }
    [[nodiscard]] static RouteHit fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RouteHit&, const RouteHit&) = default;
};

// The argument of "route.check": per cached answer, the hits recorded when it was obtained.
struct CheckRoutesParams {
    std::vector<std::vector<RouteHit>> routes;

    static constexpr auto fields()
    {
        return records::fields("CheckRoutesParams",
                               records::field("routes", &CheckRoutesParams::routes));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const CheckRoutesParams&, const CheckRoutesParams&) = default;
};

// The answer of "route.check": per route of the request, whether the core still routes its
// hosts the same way at routeVersion.
struct RouteCheck {
    std::int64_t coreEpoch = 0;
    std::int64_t routeVersion = 0;
    std::vector<bool> held;

    static constexpr auto fields()
    {
        using R = RouteCheck;
        using records::field;
        return records::fields("RouteCheck", field("coreEpoch", "core-epoch", &R::coreEpoch),
                               field("routeVersion", "route-version", &R::routeVersion),
                               field("held", &R::held));
    }
    [[nodiscard]] static RouteCheck fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RouteCheck&, const RouteCheck&) = default;
};

// The call time-out of a probe that may take timeout milliseconds per step: timeout ×
// budgetFactor plus five seconds of slack for the call itself.
[[nodiscard]] constexpr std::int64_t probeBudget(std::int64_t timeoutMilliseconds,
                                                 std::int64_t budgetFactor = 2)
{
    return timeoutMilliseconds * budgetFactor + 5000;
}

} // namespace models
