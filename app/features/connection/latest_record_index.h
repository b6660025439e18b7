#pragma once

#include "app/features/connection/tracker_info_list.h"
#include "app/widgets/records/record_group.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace features::connection {

using TrackerInfoGroups = std::shared_ptr<const std::vector<widgets::RecordGroup<TrackerInfoPtr>>>;

// The newest record of each connection in a grouped or a plain list, so that a detail opened
// from a row kept since an older record shows the connection as it is at the tap. The index is
// built on first use and dropped when it gets a different groups or list object.
class LatestRecordIndex final {
public:
    void setGroups(TrackerInfoGroups groups);
    void setList(TrackerInfoList list);
    // The record with the same id, a later group winning; the record itself when absent.
    [[nodiscard]] TrackerInfoPtr latestOf(const TrackerInfoPtr& record);

private:
    TrackerInfoGroups m_groups;
    TrackerInfoList m_list;
    std::optional<std::unordered_map<std::string, TrackerInfoPtr>> m_byId;
};

} // namespace features::connection
