#include "app/xboard/view_models/delay_badge.h"

#include "app/xboard/view_models/rate_text.h"

namespace xbpanel {

XbDelayBadge delayBadgeOf(std::optional<long long> delayMs, bool measuring)
{
    if (measuring)
        return {XbDelayBadge::Kind::Measuring, {}, XbDelayBadge::Tone::Fast};
    if (!delayMs)
        return {XbDelayBadge::Kind::TestButton, {}, XbDelayBadge::Tone::Fast};
    // The core answers 0 for a test that failed other than by its timeout. Read as "measuring",
    // it would leave the node's ring turning for good, with nothing measuring it.
    if (*delayMs < 1)
        return {XbDelayBadge::Kind::Figure, "超时", XbDelayBadge::Tone::Timeout};
    const auto tone = *delayMs > 599 ? XbDelayBadge::Tone::Slow : XbDelayBadge::Tone::Fast;
    return {XbDelayBadge::Kind::Figure, formatLatency(*delayMs) + " ms", tone};
}

unsigned int delayToneColor(XbDelayBadge::Tone tone)
{
    switch (tone) {
    case XbDelayBadge::Tone::Timeout:
        return 0xFFF44336u;
    case XbDelayBadge::Tone::Slow:
        return 0xFFC57F0Au;
    case XbDelayBadge::Tone::Fast:
        break;
    }
    return 0xFF4CAF50u;
}

} // namespace xbpanel
