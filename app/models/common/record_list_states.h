#pragma once

#include "app/models/common/dns_query.h"
#include "app/models/common/log.h"
#include "app/models/common/tracker_info.h"

#include <string>
#include <vector>

namespace models {

// What the record views show: their list, their search text, and whether they follow the
// newest entry.
struct LogsState {
    std::vector<Log> logs;
    std::string query;
    bool autoScrollToEnd = true;
    friend bool operator==(const LogsState&, const LogsState&) = default;
};

struct TrackerInfosState {
    std::vector<TrackerInfo> trackerInfos;
    std::string query;
    bool autoScrollToEnd = true;
    friend bool operator==(const TrackerInfosState&, const TrackerInfosState&) = default;
};

struct DnsQueriesState {
    std::vector<DnsQuery> dnsQueries;
    std::string query;
    bool autoScrollToEnd = true;
    friend bool operator==(const DnsQueriesState&, const DnsQueriesState&) = default;
};

} // namespace models
