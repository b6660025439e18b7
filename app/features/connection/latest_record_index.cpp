#include "app/features/connection/latest_record_index.h"

namespace connection {

void LatestRecordIndex::setGroups(TrackerInfoGroups groups)
{
    if (groups == m_groups)
        return;
    m_groups = std::move(groups);
    m_byId.reset();
}

TrackerInfoPtr LatestRecordIndex::latestOf(const TrackerInfoPtr& record)
{
    if (!m_byId) {
        m_byId.emplace();
        if (m_groups) {
            for (const auto& group : *m_groups) {
                for (const TrackerInfoPtr& item : group.items)
                    (*m_byId)[item->id] = item;
            }
        }
    }
    const auto found = m_byId->find(record->id);
    return found == m_byId->end() ? record : found->second;
}

} // namespace connection
