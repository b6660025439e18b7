/*
 * Lifts dark yellow-greens to a lighter tone; the test rounds first, so tone 64.4 is lifted while
 * 64.5 counts as 65 and stays.
 */
#include "lumiq_ui/hct/dislike.h"

#include "lumiq_ui/hct/color_math.h"

namespace lumiq {

bool isDisliked(const Hct& hct)
{
    const double hue = color_math::roundHalfUp(hct.hue());
    return hue >= 90.0 && hue <= 111.0 && color_math::roundHalfUp(hct.chroma()) > 16.0 &&
           color_math::roundHalfUp(hct.tone()) < 65.0;
}

Hct fixIfDisliked(const Hct& hct)
{
    return isDisliked(hct) ? Hct::from(hct.hue(), hct.chroma(), 70.0) : hct;
}

} // namespace lumiq
