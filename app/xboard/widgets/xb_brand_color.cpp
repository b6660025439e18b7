/*
 * Takes the brand colour from the surrounding theme or a default configuration, and unpacks 32-bit
 * values: 0xFF336699 gives alpha 255, red 51, green 102 and blue 153.
 */
#include "app/xboard/widgets/xb_brand_color.h"

#include "app/xboard/config/xboard_config.h"
#include "app/xboard/widgets/xb_brand_theme.h"

namespace xbpanel {

toolkit::Color xbBrandColorFromArgb(std::uint32_t argb)
{
    return toolkit::Color::fromArgb(int((argb >> 24) & 0xFF), int((argb >> 16) & 0xFF),
                                    int((argb >> 8) & 0xFF), int(argb & 0xFF));
}

toolkit::Color xbBrandColor(toolkit::BuildContext& context)
{
    if (const XbBrandThemeData* brand = XbBrandThemeScope::maybeOf(context))
        return brand->brand;
    return xbBrandColorFromArgb(XboardConfig{}.brandColor);
}

} // namespace xbpanel
