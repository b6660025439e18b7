/*
 * Stamps the end of a group test on the timer service's clock and works out the seconds left on
 * each call, so nothing counts down here.
 */
#include "app/xboard/view_models/xb_group_test_cooldown.h"

#include "reactive/ref.h"

namespace xbpanel {

const reactive::NotifierProvider<XbGroupTestCooldownNotifier> xbGroupTestCooldownProvider{
    reactive::Lifetime::Kept};

std::optional<reactive::Milliseconds> XbGroupTestCooldownNotifier::build(reactive::Ref& ref)
{
    m_timers = &ref.timers();
    return std::nullopt;
}

void XbGroupTestCooldownNotifier::markEnded()
{
    if (isMounted())
        setState(m_timers->now());
}

int XbGroupTestCooldownNotifier::secondsLeft() const
{
    if (!state() || !m_timers)
        return 0;
    // Fractions are cut off: 2.9 s after the end counts as 2, leaving 58.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(m_timers->now() - *state()).count();
    return elapsed >= kSeconds ? 0 : static_cast<int>(kSeconds - elapsed);
}

} // namespace xbpanel
