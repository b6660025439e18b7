/*
 * Ignores the context and returns one function-local static, so the reference stays valid.
 */
#include "lumiq_ui/sheet_cover.h"

namespace lumiq {

toolkit::Animation<double>& coverAnimationOf(toolkit::BuildContext&)
{
    static toolkit::StoppedAnimation uncovered(0.0, toolkit::AnimationStatus::Dismissed);
    return uncovered;
}

} // namespace lumiq
