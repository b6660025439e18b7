/*
 * Lays out the support chat's recovery dialogs as plain cards in a centred row, under the panel's
 * brand theme and over a dimmed surface. Both scenes go through recoveryRow and differ just in the
 * failures they pass, one card for each.
 */
#include "app/gallery/support_recovery_scenes.h"

#include "app/xboard/shell/tabs/mine/crisp_recovery_dialog.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_surface.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

#include <vector>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr double kRecoveryCardWidth = 380;

// Cards have a fixed width and take their own height. Two need 380 + 24 + 380 = 784, which fits
// the 1280 wide scene but not the 600 wide one, so the narrow scene passes a single failure.
ComponentPtr recoveryRow(const std::vector<xbpanel::CrispChatFailure>& failures)
{
    std::vector<ComponentPtr> cards;
    for (const xbpanel::CrispChatFailure failure : failures)
        cards.push_back(toolkit::ConstrainedBox::sized(
            kRecoveryCardWidth, std::nullopt,
            std::make_shared<xbpanel::CrispRecoveryDialog>(failure)));
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = 24;
    return std::make_shared<xbpanel::XbBrandTheme>(
        xbpanel::xbBrandColorFromArgb(0xFF2563EB),
        xbpanel::xbSurface(
            {.fill = toolkit::Color(0x8A000000)}, toolkit::EdgeInsets{},
            std::make_shared<toolkit::Align>(toolkit::Flex::row(std::move(cards), row))));
}

} // namespace

ComponentPtr supportRecoveryScene()
{
    return recoveryRow({xbpanel::CrispChatFailure::webViewUnavailable,
                        xbpanel::CrispChatFailure::webView2Unavailable});
}

ComponentPtr supportRecoveryNarrowScene()
{
    return recoveryRow({xbpanel::CrispChatFailure::webView2Unavailable});
}

} // namespace ui::gallery
