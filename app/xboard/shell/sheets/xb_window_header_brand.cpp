/*
 * Turns the panel configuration into a function that wraps the header bar, with the brand colour
 * captured by value so that the configuration need not outlive it.
 */
#include "app/xboard/shell/sheets/xb_window_header_brand.h"

#include "app/xboard/config/xboard_config.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"

namespace xbpanel {

XbBarWrapper xbWindowHeaderBarWrapper(const XboardConfig& config)
{
    // This is an empty function, so callers must test it before calling it.
    if (!config.enabled)
        return {};
    return [brand = xbBrandColorFromArgb(config.brandColor)](toolkit::ComponentPtr bar) {
        return std::make_shared<XbBrandTheme>(brand, std::move(bar));
    };
}

} // namespace xbpanel
