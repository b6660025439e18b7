/*
 * Builds the column set of a connections table from the feed and the available width. Two width
 * thresholds and the feed give three flags, and the columns are appended under those flags, so the
 * order of the push_back calls is the order of the result. Each column pairs its layout with a
 * function that draws a sort key from a record; small helpers fill in that pair for fixed,
 * flexible and traffic columns.
 */
#include "app/features/connection/tracker_info_columns.h"

#include "app/features/connection/tracker_sort_keys.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/ascii_case.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace features::connection {

namespace {

using models::TrackerInfo;
using widgets::SortDirection;
using widgets::SortKey;

constexpr double kWideTable = 1000;
constexpr double kExtraWideLiveTable = 1200;
constexpr double kTitlePadding = 16;

// A start-aligned column of set width with no flex share; `first` is the sort direction of the
// first tap.
TrackerInfoColumn fixed(std::string id, std::string title, double width,
                        std::function<SortKey(const TrackerInfo&)> key,
                        SortDirection first = SortDirection::Ascending)
{
    return {{std::move(id), std::move(title), width, 0, false}, std::move(key), first};
}

// Carries a flex weight in place of a width: the target at 1.4 beside the rule at 1 holds 1.4 of
// 2.4 parts.
TrackerInfoColumn flexible(std::string id, std::string title, double flex,
                           std::function<SortKey(const TrackerInfo&)> key)
{
    return {{std::move(id), std::move(title), std::nullopt, flex, false},
            std::move(key),
            SortDirection::Ascending};
}

// A right-aligned byte count or rate, largest first on the first tap.
TrackerInfoColumn trafficColumn(std::string id, std::string title, double width,
                                std::function<std::int64_t(const TrackerInfo&)> value)
{
    return {{std::move(id), std::move(title), width, 0, true},
            [value = std::move(value)](const TrackerInfo& info) -> SortKey { return value(info); },
            SortDirection::Descending};
}

// Lowercased so that ASCII case does not affect the order: "Curl" and "curl" get equal keys.
SortKey processKey(const TrackerInfo& info)
{
    return models::lowerAscii(info.processText());
}
SortKey networkKey(const TrackerInfo& info)
{
    return models::lowerAscii(info.metadata.network);
}
SortKey ruleKey(const TrackerInfo& info)
{
    return info.ruleSortKey();
}
SortKey exitKey(const TrackerInfo& info)
{
    return info.exitSortKey();
}
// Longest-running first when descending, like the durations shown.
SortKey negatedStartKey(const TrackerInfo& info)
{
    // Starts at 2,000 and 5,000 microseconds become -2,000 and -5,000. The earlier start has the
    // larger key, so no current time is needed to order by duration.
    return -(info.start.nanoseconds / 1000);
}

} // namespace

double columnTitleWidth(std::string_view title, const TextMeasure& measure)
{
    // A title measured at 50.2 gives 51 + 16 = 67; rounding down could leave the text a fraction
    // short.
    return std::ceil(measure(title)) + kTitlePadding;
}

std::vector<TrackerInfoColumn> trackerInfoColumns(const l10n::AppLocalizations& messages, Feed feed,
                                                  double width, const TextMeasure& measure)
{
    const bool live = feed == Feed::Live;
    const bool wide = width >= kWideTable;
    // The recent feed is extra wide as soon as it is wide. A live table 1,100 pixels wide is wide
    // but not extra wide.
    const bool extraWide = wide && (!live || width >= kExtraWideLiveTable);
    // With a minimum of 56, a title measured at 30 needs only 46 and keeps 56, while one measured
    // at 60 gets 76.
    const auto measured = [&](const std::string& title, double minimum) {
        return std::max(minimum, columnTitleWidth(title, measure));
    };
    std::vector<TrackerInfoColumn> columns;
    if (!live)
        columns.push_back(fixed("time", messages.time(), 80, startKey, SortDirection::Descending));
    columns.push_back(fixed("process", messages.process(), wide ? 160 : 140, processKey));
    columns.push_back(flexible("target", messages.target(), wide ? 1.4 : 1.3, targetKey));
    if (extraWide) {
        const std::string title = messages.protocol();
        columns.push_back(fixed("protocol", title, measured(title, 56), networkKey));
    }
    // Only a live table below 1,000 pixels goes without the rule; the recent feed has it at any
    // width.
    if (wide || !live)
        columns.push_back(flexible("rule", messages.rule(), 1, ruleKey));
    columns.push_back(fixed("exit", messages.outboundExit(), 120, exitKey));
    if (live) {
        // A rate that is not set sorts as 0, level with idle connections.
        columns.push_back(
            trafficColumn("downloadSpeed", messages.download(), 100,
                          [](const TrackerInfo& info) { return info.downloadSpeed.value_or(0); }));
        columns.push_back(
            trafficColumn("uploadSpeed", messages.upload(), 100,
                          [](const TrackerInfo& info) { return info.uploadSpeed.value_or(0); }));
    }
    if (wide) {
        // The live table already uses the plain titles for its rates, so its totals take distinct
        // ones.
        std::string downloadTitle = live ? messages.totalDownload() : messages.download();
        std::string uploadTitle = live ? messages.totalUpload() : messages.upload();
        // Both widths are worked out before the titles are moved into their columns; measuring
        // after the move would read moved-from strings.
        const double downloadWidth = live ? measured(downloadTitle, 88) : 100;
        const double uploadWidth = live ? measured(uploadTitle, 88) : 100;
        columns.push_back(trafficColumn("download", std::move(downloadTitle), downloadWidth,
                                        [](const TrackerInfo& info) { return info.download; }));
        columns.push_back(trafficColumn("upload", std::move(uploadTitle), uploadWidth,
                                        [](const TrackerInfo& info) { return info.upload; }));
    } else {
        columns.push_back(
            trafficColumn("traffic", messages.traffic(), 88,
                          [](const TrackerInfo& info) { return info.upload + info.download; }));
    }
    if (live && extraWide) {
        TrackerInfoColumn duration =
            fixed("duration", messages.duration(), 80, negatedStartKey, SortDirection::Descending);
        // The fixed helper leaves columns start-aligned, so the alignment is switched here to
        // match the traffic columns.
        duration.spec.alignEnd = true;
        columns.push_back(std::move(duration));
    }
    return columns;
}

} // namespace features::connection
