/*
 * Holds the state of a connections feed and compares such states by content. Each setter copies
 * the current state, changes one field and hands the whole copy to the notifier.
 */
#include "app/features/connection/tracker_info_list_controller.h"

#include "app/common/fixed_list.h"

#include <algorithm>

namespace features::connection {

bool operator==(const TrackerInfoListState& a, const TrackerInfoListState& b)
{
    if (a.query != b.query || a.autoScrollToEnd != b.autoScrollToEnd)
        return false;
    // The same list object, or two null ones, is settled without walking the records.
    if (a.trackerInfos == b.trackerInfos)
        return true;
    // Two nulls matched above, so just one is null here: a null list differs from an empty one.
    if (!a.trackerInfos || !b.trackerInfos)
        return false;
    return std::equal(a.trackerInfos->begin(), a.trackerInfos->end(), b.trackerInfos->begin(),
                      b.trackerInfos->end(), [](const TrackerInfoPtr& x, const TrackerInfoPtr& y) {
                          // Identity first spares a field comparison for records kept between
                          // polls.
                          return x == y || *x == *y;
                      });
}

TrackerInfoListController::TrackerInfoListController(TrackerInfoListState initial)
    : m_state(std::move(initial))
{}

void TrackerInfoListController::replaceTrackerInfos(TrackerInfoList next)
{
    TrackerInfoListState state = m_state.value();
    if (state.autoScrollToEnd) {
        state.trackerInfos = std::move(next);
    } else {
        state.trackerInfos = common::appendByKey(
            state.trackerInfos, next, kMaxTrackerInfos,
            [](const TrackerInfoPtr& info) -> const auto& { return info->id; });
    }
    m_state.setValue(std::move(state));
}

void TrackerInfoListController::setQuery(std::string query)
{
    TrackerInfoListState state = m_state.value();
    state.query = std::move(query);
    m_state.setValue(std::move(state));
}

void TrackerInfoListController::setAutoScrollToEnd(bool follow)
{
    // Only the flag changes: a merged list stays shown until the next replaceTrackerInfos swaps it
    // out.
    TrackerInfoListState state = m_state.value();
    state.autoScrollToEnd = follow;
    m_state.setValue(std::move(state));
}

} // namespace features::connection
