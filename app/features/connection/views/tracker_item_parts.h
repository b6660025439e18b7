#pragma once

#include "app/features/connection/tracker_info_list.h"
#include "app/features/connection/views/tracker_menu.h"
#include "app/widgets/records/record_table.h"

#include <QString>

#include <functional>
#include <memory>

namespace features::connection {

using TrackerTable = std::shared_ptr<const widgets::RecordTable<models::TrackerInfo>>;
using TrackerActions = std::shared_ptr<const TrackerRowActions>;
// The newest record of a row's connection at the moment of a tap.
using LatestTracker = std::function<TrackerInfoPtr()>;

// What every row of one feed shares.
struct TrackerRowFeed {
    bool live = false;
    // The detail sheet's title: "Connection details", "Request details".
    QString detailTitle;
    TrackerActions actions;
};

} // namespace features::connection
