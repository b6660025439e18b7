#pragma once

#include "app/features/connection/tracker_info_list.h"

#include "toolkit/foundation/value_notifier.h"

#include <cstddef>
#include <string>

namespace features::connection {

// The most connections a feed keeps while the user looks at older ones.
inline constexpr std::size_t kMaxTrackerInfos = 2000;

// What a connections feed shows: its list, its search text, and whether it follows the end.
struct TrackerInfoListState {
    TrackerInfoList trackerInfos = std::make_shared<const std::vector<TrackerInfoPtr>>();
    std::string query;
    bool autoScrollToEnd = true;

    // Lists are equal when they hold the same records in the same order.
    friend bool operator==(const TrackerInfoListState& a, const TrackerInfoListState& b);
};

// The list state of one connections feed. Listeners hear only of states that differ.
class TrackerInfoListController final {
public:
    explicit TrackerInfoListController(TrackerInfoListState initial = {});

    [[nodiscard]] toolkit::ValueNotifier<TrackerInfoListState>& state() { return m_state; }

    // Takes the next poll answer. Following the end, it replaces the list. Otherwise the
    // shown list stays and the answer is merged behind it by connection id (at most
    // kMaxTrackerInfos entries), so that rows the user reads do not move away.
    void replaceTrackerInfos(TrackerInfoList next);
    void setQuery(std::string query);
    void setAutoScrollToEnd(bool follow);

private:
    toolkit::ValueNotifier<TrackerInfoListState> m_state;
};

} // namespace features::connection
