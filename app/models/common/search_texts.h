#pragma once

#include "app/models/common/dns_query.h"
#include "app/models/common/log.h"
#include "app/models/common/message_lookup.h"
#include "app/models/common/tracker_info.h"

#include <optional>
#include <string>
#include <vector>

// The texts a record view's search terms are matched against. Connection and log texts
// never change for a record, so views build their lower-cased haystack once per record
// object (common::SearchHaystackCache); DNS query texts hold localized labels and are built
// on every search.
namespace models {

using SearchTexts = std::vector<std::optional<std::string>>;

// Metadata (network, host, addresses, ports, process, ASN, geo entries, special proxy and
// rules), then rule, rule payload and every chain.
[[nodiscard]] SearchTexts searchTextsOf(const TrackerInfo& info);
// Domain, type, the filter values, rcode, upstream, error, then every answer.
[[nodiscard]] SearchTexts searchTextsOf(const DnsQuery& query, const MessageLookup& messages);
// Payload and level name.
[[nodiscard]] SearchTexts searchTextsOf(const Log& log);

} // namespace models
