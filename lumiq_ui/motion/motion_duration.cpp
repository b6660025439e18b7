#include "lumiq_ui/motion/motion_duration.h"

#include "toolkit/widgets/media_scope.h"

namespace lumiq {

std::chrono::milliseconds motionDurationOf(toolkit::BuildContext& context,
                                           std::chrono::milliseconds duration)
{
    return toolkit::MediaScope::disableAnimationsOf(context) ? std::chrono::milliseconds(0)
                                                             : duration;
}

} // namespace lumiq
