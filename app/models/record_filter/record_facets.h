#pragma once

#include "app/models/common/dns_query.h"
#include "app/models/common/log.h"
#include "app/models/common/message_lookup.h"
#include "app/models/common/tracker_info.h"
#include "app/models/record_filter/record_facet.h"
#include "app/models/record_filter/record_grouper.h"

#include <functional>
#include <string>
#include <vector>

namespace models {

// Facets of the connection views: network, rule, mitm, app, proxy.
[[nodiscard]] const std::vector<RecordFacet<TrackerInfo>>& trackerInfoFacets();
// Facets of the DNS query view: type, initiator, cache, rcode. The last three take their
// values from the query's filters, localized through messages.
[[nodiscard]] std::vector<RecordFacet<DnsQuery>> dnsQueryFacets(MessageLookup messages);
// The one facet of the log view: level, listing every level in declaration order.
[[nodiscard]] const std::vector<RecordFacet<Log>>& logFacets();

// How the connection views group by each RecordGrouping, in the enumeration's order.
using RecordGrouper = RecordGrouperOf<TrackerInfo>;
[[nodiscard]] const std::vector<RecordGrouper>& trackerInfoGroupers();

} // namespace models
