#pragma once

#include "app/models/common/date_time.h"
#include "app/models/core/route_hit.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"
#include "app/models/record/wire_enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// The services the service probe checks, in the order they are shown.
enum class ServiceTarget {
    Google,
    Github,
    Youtube,
    Chatgpt,
    Claude,
    Gemini,
    Netflix,
    DisneyPlus,
    PrimeVideo,
    Spotify,
    Tiktok,
    Discord,
    Bilibili,
};

// The names sent in "names" of "probe.services" and matched against an item's "name".
constexpr auto wireTable(ServiceTarget)
{
    using enum ServiceTarget;
    return records::wires<ServiceTarget>({{Google, "google"},
                                          {Github, "github"},
                                          {Youtube, "youtube"},
                                          {Chatgpt, "chatgpt"},
                                          {Claude, "claude"},
                                          {Gemini, "gemini"},
                                          {Netflix, "netflix"},
                                          {DisneyPlus, "disneyPlus"},
                                          {PrimeVideo, "primeVideo"},
                                          {Spotify, "spotify"},
                                          {Tiktok, "tiktok"},
                                          {Discord, "discord"},
                                          {Bilibili, "bilibili"}});
}

enum class ServiceProbeStatus {
    Available,
    Unavailable,
    Restricted,
    DisallowedIsp,
    Blocked,
    UnsupportedRegion,
    OriginalsOnly,
    ComingSoon,
    Timeout,
    Failed,
};

// The status texts of the core; any other text reads as failed.
constexpr auto wireTable(ServiceProbeStatus)
{
    using enum ServiceProbeStatus;
    return records::wires<ServiceProbeStatus>({{Available, "available"},
                                               {Unavailable, "unavailable"},
                                               {Restricted, "restricted"},
                                               {DisallowedIsp, "disallowed-isp"},
                                               {Blocked, "blocked"},
                                               {UnsupportedRegion, "unsupported-region"},
                                               {OriginalsOnly, "originals-only"},
                                               {ComingSoon, "coming-soon"},
                                               {Timeout, "timeout"},
                                               {Failed, "failed"}},
                                              Failed);
}

// The argument of "probe.services".
struct ServiceCheckParams {
    std::string proxyName;
    std::vector<std::string> names;
    std::int64_t timeout = 0;

    static constexpr auto fields()
    {
        using R = ServiceCheckParams;
        using records::field;
        return records::fields("ServiceCheckParams",
                               field("proxyName", "proxy-name", &R::proxyName),
                               field("names", &R::names), field("timeout", &R::timeout));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ServiceCheckParams&, const ServiceCheckParams&) = default;
};

// One element of the answer of "probe.services".
struct ServiceCheckItem {
    std::string name;
    std::string status;
    std::string region;
    std::int64_t delay = 0;
    std::vector<std::string> chains;
    // Milliseconds since the epoch.
    std::int64_t checkedAt = 0;
    std::int64_t coreEpoch = 0;
    std::int64_t routeVersion = 0;
    std::vector<RouteHit> hits;

    static constexpr auto fields()
    {
        using R = ServiceCheckItem;
        using records::field;
        return records::fields(
            "ServiceCheckItem", field("name", &R::name), field("status", &R::status),
            field("region", &R::region), field("delay", &R::delay), field("chains", &R::chains),
            field("checkedAt", "checked-at", &R::checkedAt),
            field("coreEpoch", "core-epoch", &R::coreEpoch),
            field("routeVersion", "route-version", &R::routeVersion), field("hits", &R::hits));
    }
    [[nodiscard]] static ServiceCheckItem fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ServiceCheckItem&, const ServiceCheckItem&) = default;
};

// The application's form of one checked service.
struct ServiceCheck {
    ServiceProbeStatus status = ServiceProbeStatus::Failed;
    // Absent when the core measured none.
    std::optional<std::int64_t> delay;
    std::vector<std::string> chains;
    std::optional<std::string> region;
    std::optional<DateTime> checkedAt;
    std::int64_t coreEpoch = 0;
    std::int64_t routeVersion = 0;
    std::vector<RouteHit> hits;

    [[nodiscard]] static ServiceCheck of(const ServiceCheckItem& item);
    friend bool operator==(const ServiceCheck&, const ServiceCheck&) = default;
};

// The arguments that check targets, in the given order, through proxyName.
[[nodiscard]] ServiceCheckParams serviceCheckParams(std::string proxyName,
                                                    const std::vector<ServiceTarget>& targets);

// The checks of an answer by target: items naming no known service are dropped, and a later
// item for a target replaces an earlier one.
[[nodiscard]] records::OrderedMap<ServiceTarget, ServiceCheck>
serviceChecksOf(const std::vector<ServiceCheckItem>& items);

} // namespace models
