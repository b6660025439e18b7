#pragma once

#include "app/features/connection/tracker_info_list.h"
#include "app/models/common/date_time.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace features::connection {

// Turns successive polls of the open connections (byte totals only) into rates and orders
// them busiest first, while rows of one speed class keep their places from poll to poll.
// Speed classes double from one to the next, so small changes of rate do not reorder rows.
// One ranker serves one live page; calls never overlap.
class TrackerSpeedRanker final {
public:
    // One record per connection, with its rates set, busiest first. A connection whose record
    // equals the one returned for it last time gets that very object again.
    [[nodiscard]] TrackerInfoList rank(std::vector<models::TrackerInfo> connections,
                                       const models::DateTime& now);

private:
    struct Sample {
        std::int64_t upload = 0;
        std::int64_t download = 0;
        std::int64_t sampledAt = 0; // microseconds since the epoch
        std::int64_t uploadSpeed = 0;
        std::int64_t downloadSpeed = 0;
        // The total rate, smoothed over polls; ranks only.
        double smoothedSpeed = 0;
    };

    [[nodiscard]] Sample nextSample(const models::TrackerInfo& connection, std::int64_t now) const;

    // What the last call left for one connection: its sample, its place in the ranked list
    // and the record returned for it. Keyed by a view of that record's id, which the entry
    // keeps alive, so that a poll copies no id.
    struct Last {
        Sample sample;
        std::size_t position = 0;
        TrackerInfoPtr record;
    };

    std::unordered_map<std::string_view, Last> m_last;
};

} // namespace features::connection
