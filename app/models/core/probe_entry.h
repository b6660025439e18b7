#pragma once

#include "app/models/core/route_hit.h"
#include "app/models/core/service_check.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace models {

// What one probe yielded for one target.
template <typename T>
struct ProbeAnswer {
    std::optional<T> value;
    std::optional<std::int64_t> coreEpoch;
    std::optional<std::int64_t> routeVersion;
    std::vector<RouteHit> hits;

    friend bool operator==(const ProbeAnswer&, const ProbeAnswer&) = default;
};

// The route an answer was obtained over.
struct RouteStamp {
    std::int64_t coreEpoch = 0;
    std::int64_t routeVersion = 0;
    std::int64_t hostEpoch = 0;
    bool proxied = false;
    std::vector<RouteHit> hits;

    // Epoch and version from the answer where it has them, else from the current route;
    // host epoch and proxied from the current route.
    template <typename T>
    [[nodiscard]] static RouteStamp of(const ProbeAnswer<T>& answer, std::int64_t coreEpoch,
                                       std::int64_t routeVersion, std::int64_t hostEpoch,
                                       bool proxied)
    {
        return {answer.coreEpoch.value_or(coreEpoch), answer.routeVersion.value_or(routeVersion),
                hostEpoch, proxied, answer.hits};
    }
    friend bool operator==(const RouteStamp&, const RouteStamp&) = default;
};

enum class ProbePhase { Empty, Probing, Fresh, Failed };

// The cached state of one probed target.
template <typename T>
struct ProbeEntry {
    ProbePhase phase = ProbePhase::Empty;
    std::optional<T> value;
    std::optional<RouteStamp> stamp;

    // Failed without a value, and for a service check also when it timed out or failed;
    // fresh otherwise.
    [[nodiscard]] static ProbeEntry fromAnswer(const ProbeAnswer<T>& answer, RouteStamp stamp)
    {
        return {isUsable(answer.value) ? ProbePhase::Fresh : ProbePhase::Failed, answer.value,
                std::move(stamp)};
    }
    friend bool operator==(const ProbeEntry&, const ProbeEntry&) = default;

private:
    static bool isUsable(const std::optional<T>& value)
    {
        if (!value)
            return false;
        if constexpr (std::is_same_v<T, ServiceCheck>)
            return value->status != ServiceProbeStatus::Timeout &&
                   value->status != ServiceProbeStatus::Failed;
        return true;
    }
};

} // namespace models
