/*
 * Mirrors a leading scroll offset by passing on its notifications, so listeners stay attached to
 * this object while the leader changes.
 */
#include "app/views/proxies/lane_offset.h"

namespace views::proxies {

LaneOffset::LaneOffset(toolkit::ViewportOffset& leader)
    : m_leader(&leader), m_subscription(leader, [this] { notifyListeners(); })
{}

void LaneOffset::follow(toolkit::ViewportOffset& leader)
{
    if (&leader == m_leader)
        return;
    m_leader = &leader;
    m_subscription = toolkit::ListenerSubscription(leader, [this] { notifyListeners(); });
    // The new leader may stand at another position, so listeners must read it again.
    notifyListeners();
}

} // namespace views::proxies
