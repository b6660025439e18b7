/*
 * Builds the column set of the DNS queries table for a given width. The five leading columns are
 * always there, the upstream joins them when there is room, and the delay closes the row. The set
 * resembles the dashboard's DNS columns but has its own widths, so a change to one does not reach
 * the other.
 */
#include "app/features/connection/dns_query_columns.h"

#include "app/features/connection/record_column_makers.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/ascii_case.h"

namespace features::connection {

namespace {

constexpr double kUpstreamFrom = 1000;

} // namespace

std::vector<widgets::RecordColumn<models::DnsQuery>>
dnsQueryColumns(const l10n::AppLocalizations& messages, double width)
{
    using models::DnsQuery;
    using widgets::SortKey;
    // The time key is the query time in microseconds, and its first sort puts the newest query on
    // top.
    std::vector<widgets::RecordColumn<DnsQuery>> set{
        columns::fixed<DnsQuery>(
            "time", messages.time(), 88,
            [](const DnsQuery& query) -> SortKey { return query.time.nanoseconds / 1000; },
            widgets::SortDirection::Descending),
        columns::flexible<DnsQuery>(
            "domain", messages.domain(), 1.3,
            [](const DnsQuery& query) -> SortKey { return models::lowerAscii(query.domain); }),
        columns::fixed<DnsQuery>("type", messages.ipType(), 72,
                                 [](const DnsQuery& query) -> SortKey { return query.type; }),
        columns::fixed<DnsQuery>("initiator", messages.initiatorShort(), 72,
                                 columns::initiatorKey(messages)),
        columns::flexible<DnsQuery>("result", messages.result(), 1,
                                    [](const DnsQuery& query) -> SortKey {
                                        return models::lowerAscii(query.resultText());
                                    })};
    // At 999 pixels the set has six columns, at 1,000 it has seven.
    if (width >= kUpstreamFrom)
        set.push_back(columns::flexible<DnsQuery>(
            "upstream", messages.source(), 0.8,
            [](const DnsQuery& query) -> SortKey { return models::lowerAscii(query.upstream); }));
    // Added after the optional upstream so that the delay stays last at both sizes.
    set.push_back(
        columns::number<DnsQuery>("elapsed", messages.elapsed(), 76,
                                  [](const DnsQuery& query) -> SortKey { return query.delay; }));
    return set;
}

} // namespace features::connection
