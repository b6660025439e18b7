/*
 * Looks up the newest record by connection id in whichever source was set last, groups or a plain
 * list. Setting one source clears the other and the index, which the next lookup rebuilds.
 */
#include "app/features/connection/latest_record_index.h"

namespace features::connection {

void LatestRecordIndex::setGroups(TrackerInfoGroups groups)
{
    // Compares pointers, not contents, so a changed list must arrive as a new object.
    if (groups == m_groups && !m_list)
        return;
    m_groups = std::move(groups);
    m_list = nullptr;
    m_byId.reset();
}

void LatestRecordIndex::setList(TrackerInfoList list)
{
    if (list == m_list && !m_groups)
        return;
    m_list = std::move(list);
    m_groups = nullptr;
    m_byId.reset();
}

TrackerInfoPtr LatestRecordIndex::latestOf(const TrackerInfoPtr& record)
{
    // Assignment overwrites, so for a repeated id the last item wins.
    if (!m_byId) {
        m_byId.emplace();
        if (m_groups) {
            for (const auto& group : *m_groups) {
                for (const TrackerInfoPtr& item : group.items)
                    (*m_byId)[item->id] = item;
            }
        }
        if (m_list) {
            for (const TrackerInfoPtr& item : *m_list)
                (*m_byId)[item->id] = item;
        }
    }
    const auto found = m_byId->find(record->id);
    return found == m_byId->end() ? record : found->second;
}

} // namespace features::connection
