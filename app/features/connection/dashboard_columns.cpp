/*
 * Defines the column sets of the dashboard's DNS, request and connection tables. A column pairs
 * its id, label and width or flex with a function that turns a record into a sort key, and may
 * also set the direction of the first sort. The DNS and request sets are constant, while the
 * connection set is put together anew from the width it is given. The initiator key at the end is
 * shared with the DNS queries page.
 */
#include "app/features/connection/dashboard_columns.h"

#include "app/features/connection/record_column_makers.h"
#include "app/features/connection/tracker_sort_keys.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/ascii_case.h"

#include <array>
#include <string>

namespace features::connection {

namespace {

using columns::fixed;
using columns::flexible;
using columns::initiatorKey;
using columns::number;
using models::DnsQuery;
using models::TrackerInfo;
using widgets::SortDirection;
using widgets::SortKey;

// Both bounds are inclusive and must stay in rising order, since the wide layout counts on the mid
// columns being there too.
constexpr double kMidConnections = 620;
constexpr double kWideConnections = 880;

// Lowered so that sorting ignores ASCII case: "App" and "app" get the same key.
SortKey sourceKey(const TrackerInfo& info)
{
    return models::lowerAscii(info.metadata.process);
}

} // namespace

std::vector<widgets::RecordColumn<DnsQuery>> dnsColumns(const l10n::AppLocalizations& messages)
{
    // The time key is in microseconds, so a query at 5,000,000 ns sorts by 5000, and its first
    // sort is descending to put the newest on top. Text keys for domain and result are lowered,
    // whereas the type is compared as it stands.
    return {
        fixed<DnsQuery>(
            "time", messages.time(), 76,
            [](const DnsQuery& query) -> SortKey { return query.time.nanoseconds / 1000; },
            SortDirection::Descending),
        flexible<DnsQuery>(
            "domain", messages.domain(), 1.3,
            [](const DnsQuery& query) -> SortKey { return models::lowerAscii(query.domain); }),
        fixed<DnsQuery>("type", messages.ipType(), 60,
                        [](const DnsQuery& query) -> SortKey { return query.type; }),
        fixed<DnsQuery>("initiator", messages.initiatorShort(), 52, initiatorKey(messages)),
        flexible<DnsQuery>("result", messages.result(), 1,
                           [](const DnsQuery& query) -> SortKey {
                               return models::lowerAscii(query.resultText());
                           }),
        number<DnsQuery>("elapsed", messages.elapsed(), 72,
                         [](const DnsQuery& query) -> SortKey { return query.delay; }),
    };
}

std::vector<widgets::RecordColumn<TrackerInfo>>
requestColumns(const l10n::AppLocalizations& messages)
{
    // The traffic key is the sum of both directions: 1,000 bytes up and 4,000 down sort as 5,000.
    // The number maker makes that column sort largest first.
    return {
        fixed<TrackerInfo>("time", messages.time(), 76, startKey, SortDirection::Descending),
        fixed<TrackerInfo>("source", messages.source(), 140, sourceKey),
        flexible<TrackerInfo>("target", messages.target(), 1.2, targetKey),
        flexible<TrackerInfo>(
            "rule", messages.rule(), 1,
            [](const TrackerInfo& info) -> SortKey { return info.ruleSortKey(); }),
        fixed<TrackerInfo>("exit", messages.outboundExit(), 100,
                           [](const TrackerInfo& info) -> SortKey { return info.exitSortKey(); }),
        number<TrackerInfo>(
            "traffic", messages.traffic(), 64,
            [](const TrackerInfo& info) -> SortKey { return info.upload + info.download; }),
    };
}

std::vector<widgets::RecordColumn<TrackerInfo>>
connectionColumns(const l10n::AppLocalizations& messages, double width)
{
    // At 700 pixels only mid holds: protocol and duration appear, the rule does not, and the fixed
    // columns take 140 + 46 + 100 + 70 + 70 + 64 = 490 pixels, leaving 210 before any spacing to
    // the target. At 900 both hold, and target and rule share what is left 1.3 to 1.
    const bool mid = width >= kMidConnections;
    const bool wide = width >= kWideConnections;
    std::vector<widgets::RecordColumn<TrackerInfo>> columns;
    columns.push_back(fixed<TrackerInfo>("source", messages.source(), wide ? 160 : 140, sourceKey));
    columns.push_back(
        flexible<TrackerInfo>("target", messages.target(), wide ? 1.3 : 1, targetKey));
    if (mid) {
        columns.push_back(fixed<TrackerInfo>("protocol", messages.protocol(), wide ? 52 : 46,
                                             [](const TrackerInfo& info) -> SortKey {
                                                 return models::lowerAscii(info.metadata.network);
                                             }));
    }
    // Pushed between protocol and exit because the order of the push_back calls is the order of
    // the columns in the returned set.
    if (wide) {
        columns.push_back(flexible<TrackerInfo>(
            "rule", messages.rule(), 1,
            [](const TrackerInfo& info) -> SortKey { return info.ruleSortKey(); }));
    }
    columns.push_back(
        fixed<TrackerInfo>("exit", messages.outboundExit(), wide ? 120 : 100,
                           [](const TrackerInfo& info) -> SortKey { return info.exitSortKey(); }));
    columns.push_back(
        number<TrackerInfo>("download", messages.downloadShort(), wide ? 80 : 70,
                            [](const TrackerInfo& info) -> SortKey { return info.download; }));
    columns.push_back(
        number<TrackerInfo>("upload", messages.uploadShort(), wide ? 80 : 70,
                            [](const TrackerInfo& info) -> SortKey { return info.upload; }));
    // A connection started at 2,000,000 ns gets the key -2000 and one started at 5,000,000 ns gets
    // -5000, so the older one ranks higher.
    if (mid) {
        // The negated start, so that the first (descending) sort lists the longest first.
        columns.push_back(number<TrackerInfo>(
            "duration", messages.duration(), wide ? 72 : 64,
            [](const TrackerInfo& info) -> SortKey { return -(info.start.nanoseconds / 1000); }));
    }
    return columns;
}

namespace columns {

std::function<SortKey(const DnsQuery&)> initiatorKey(const l10n::AppLocalizations& messages)
{
    // The order must follow the numeric values of the initiator enum, which index this array
    // directly: value 0 gives the app label and value 2 the direct one. A new enum value needs its
    // label added here and the array size raised.
    const std::array<std::string, 5> labels{messages.app(), messages.rule(), messages.direct(),
                                            messages.proxies(), messages.other()};
    // The labels are captured by copy, so the key function can outlive the localizations it was
    // made from.
    return [labels](const DnsQuery& query) -> SortKey {
        return query.initiator ? labels[static_cast<std::size_t>(*query.initiator)] : std::string();
    };
}

} // namespace columns

} // namespace features::connection
