/*
 * Draws the about view under a fixed brand colour and name, with callbacks that do nothing, so the
 * scene needs no services and looks the same for a given size.
 */
#include "app/gallery/about_scenes.h"

#include "app/xboard/pages/about/xb_about_page.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/kit/view_scope.h"

namespace ui::gallery {

toolkit::ComponentPtr aboutScene(QSizeF size)
{
    // The width test is strict: 599 gives true, while 600 and 1280 give false.
    return std::make_shared<lumiq::ViewScope>(
        size, size.width() < 600, QSizeF(),
        std::make_shared<xbpanel::XbBrandTheme>(
            xbpanel::xbBrandColorFromArgb(0xFF2563EB),
            std::make_shared<xbpanel::XbBrandScaffold>(xbpanel::XbBrandScaffoldOptions{
                .title = QStringLiteral("关于"),
                .body = std::make_shared<xbpanel::XbAboutView>(
                    xbpanel::XbAboutLook{.displayName = QStringLiteral("Pelaxon"),
                                         .updateOffered = true},
                    xbpanel::XbAboutActions{
                        .check = [] {}, .disclaimer = [] {}, .terms = [] {}, .privacy = [] {}})})));
}

} // namespace ui::gallery
