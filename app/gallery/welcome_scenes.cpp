/*
 * Wraps the welcome dialog and the terms page in a view scope of the requested size and a shared
 * brand theme, so each can be shown without the application shell. The caller chooses the size,
 * and both scenes derive the scope's flag from its width.
 */
#include "app/gallery/welcome_scenes.h"

#include "app/xboard/pages/legal/terms_page.h"
#include "app/xboard/shell/welcome/xb_welcome_dialog.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_surface.h"

#include "lumiq_ui/kit/view_scope.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/layout_components.h"

namespace ui::gallery {
namespace {

toolkit::Color welcomeSceneBrand()
{
    return xbpanel::xbBrandColorFromArgb(0xFF2563EB);
}

} // namespace

toolkit::ComponentPtr welcomeScene(QSizeF size)
{
    // Only the upper width is set, so the dialog may be narrower than kMaxWidth when the window
    // leaves less room.
    toolkit::BoxConstraints limit;
    limit.maxWidth = xbpanel::XbWelcomeDialogBody::kMaxWidth;
    // The comparison is strict: a width of 599 passes true, while 600, the width of
    // kWelcomeNarrowSceneSize, passes false.
    return std::make_shared<lumiq::ViewScope>(
        size, size.width() < 600, QSizeF(),
        std::make_shared<xbpanel::XbBrandTheme>(
            welcomeSceneBrand(),
            xbpanel::xbSurface(
                {.fill = toolkit::Color(0x8A000000)}, toolkit::EdgeInsets::symmetric(28, 40),
                std::make_shared<toolkit::Align>(std::make_shared<toolkit::ConstrainedBox>(
                    limit, std::make_shared<xbpanel::XbWelcomeDialogBody>())))));
}

toolkit::ComponentPtr legalScene(QSizeF size)
{
    return std::make_shared<lumiq::ViewScope>(
        size, size.width() < 600, QSizeF(),
        std::make_shared<xbpanel::XbBrandTheme>(welcomeSceneBrand(),
                                                std::make_shared<xbpanel::TermsPage>()));
}

} // namespace ui::gallery
