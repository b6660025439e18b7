#pragma once

#include "app/models/common/dns_query.h"
#include "app/widgets/records/record_column.h"

#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::connection {

// The DNS queries page's table for a width (the time column holds a whole time of day): time,
// domain, type, initiator, result, the upstream from 1,000 pixels on, and the delay.
[[nodiscard]] std::vector<widgets::RecordColumn<models::DnsQuery>>
dnsQueryColumns(const l10n::AppLocalizations& messages, double width);

} // namespace features::connection
