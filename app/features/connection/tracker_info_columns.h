#pragma once

#include "app/models/common/tracker_info.h"
#include "app/widgets/records/record_column.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::connection {

using TrackerInfoColumn = widgets::RecordColumn<models::TrackerInfo>;

// Which feed a connections table shows: the open connections with their rates, or the
// recent requests with their times.
enum class Feed { Recent, Live };

// The width of a header title as the views set it (caption1, emphasized), in pixels.
using TextMeasure = std::function<double(std::string_view text)>;

// The measured title, rounded up, plus the header cell's padding.
[[nodiscard]] double columnTitleWidth(std::string_view title, const TextMeasure& measure);

// The columns of a connections table of the given width: narrow tables keep the target, the
// exit and one combined traffic column; from 1,000 pixels the rule (live) and the separate
// totals come in, and the live feed adds protocol and duration from 1,200 (the recent feed
// shows protocol from 1,000). Titles follow the messages' language; the measured columns grow
// with a long translation but keep their minimum.
[[nodiscard]] std::vector<TrackerInfoColumn>
trackerInfoColumns(const l10n::AppLocalizations& messages, Feed feed, double width,
                   const TextMeasure& measure);

} // namespace features::connection
