#include "lumiq_ui/press/focus_border_side.h"

#include "lumiq_ui/hct/color_scheme.h"

namespace lumiq {

toolkit::BorderSide focusBorderSide(const ColorScheme& scheme, RingStandsOff standsOff)
{
    return {toolkit::Color(scheme.primary), 2.0, toolkit::BorderStyle::Solid,
            standsOff == RingStandsOff::Yes ? 2.0 : toolkit::BorderSide::kStrokeAlignInside};
}

} // namespace lumiq
