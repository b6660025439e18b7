#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/component.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

#include <chrono>

namespace reactive {
class TimerService;
}

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

enum class XbPushMode { Over, Replace };

// Whether the platform asks for reduced motion (the media fact that disables animations).
[[nodiscard]] bool xbAnimationsDisabled(toolkit::BuildContext& context);

// The one window of the double-push guard, shared by every navigator of the process. It reads
// the timer service's monotonic clock, so setting the wall clock back never holds a push up;
// a time from another service (another clock) does not count as the last push.
class XbPushWindow final {
public:
    static constexpr std::chrono::milliseconds kWindow{500};

    // Whether a push now is let through; one that is also becomes the last push.
    [[nodiscard]] bool admit(const reactive::TimerService& timers);

    // Forgets the last push, as at the start of the process.
    void forget() { m_clock = nullptr; }

    [[nodiscard]] static XbPushWindow& shared();

private:
    const reactive::TimerService* m_clock = nullptr;
    std::chrono::milliseconds m_last{0};
};

// Pushes `page` in the brand theme of `brandColor` on the nearest navigator of the context,
// with the panel's page transition, and completes with the page's result (none when it closes
// without one). A push over the current page less than 500 ms after the last such push is
// ignored and completes at once with none; a replacing push is never held up and does not
// move that window. The replaced page leaves with an empty result.
[[nodiscard]] QCoro::Task<toolkit::RouteResult> pushXbPage(toolkit::BuildContext& context,
                                                           toolkit::ComponentPtr page,
                                                           toolkit::Color brandColor,
                                                           XbPushMode mode = XbPushMode::Over);

} // namespace xbpanel
