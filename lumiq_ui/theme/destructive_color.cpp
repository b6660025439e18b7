/*
 * Chooses between two fixed opaque reds; the scheme supplies only its brightness.
 */
#include "lumiq_ui/theme/destructive_color.h"

#include "lumiq_ui/hct/color_scheme.h"

namespace lumiq {

toolkit::Color destructiveColor(const ColorScheme& scheme)
{
    return toolkit::Color(scheme.isDark() ? 0xFFFF4245 : 0xFFFF383C);
}

} // namespace lumiq
