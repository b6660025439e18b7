#pragma once

#include "app/models/common/ascii_case.h"
#include "app/models/common/tracker_info.h"
#include "app/widgets/records/sort_key.h"

// Sort keys of a connection that the live table and the dashboard's columns share.
namespace features::connection {

[[nodiscard]] inline widgets::SortKey targetKey(const models::TrackerInfo& info)
{
    return models::lowerAscii(info.hostOrIp());
}

[[nodiscard]] inline widgets::SortKey startKey(const models::TrackerInfo& info)
{
    return info.start.nanoseconds / 1000;
}

} // namespace features::connection
