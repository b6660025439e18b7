/*
 * Stacks a soft glow and the centred child on a card surface with a border, a shadow and a faint
 * vertical gradient. The clip sits inside the surface, so it cuts the glow and the child to the
 * card's corners but leaves the shadow alone.
 */
#include "app/xboard/shell/tabs/home/home_hero_card.h"

#include "app/xboard/shell/tabs/home/xb_soft_glow.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/gradient.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QPainterPath>

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr HomeHeroCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    toolkit::LinearGradient gradient;
    gradient.begin = toolkit::Alignment::topCenter;
    gradient.end = toolkit::Alignment::bottomCenter;
    // The lower stop is the plain card colour, so the tint has faded out by the bottom edge.
    gradient.colors = {xbTint(primary, 0.05, tokens.card), tokens.card};
    toolkit::Positioned::Edges glow;
    // The glow starts 60 above the card, where the clip cuts it off; zero left and right give it
    // the full width to be centred in.
    glow.top = -60;
    glow.left = 0;
    glow.right = 0;
    return xbSurface(
        {.fill = tokens.card,
         .gradient = toolkit::Gradient(gradient),
         .border = tokens.outline,
         .radius = kRadius,
         .shadows = {tokens.shadow}},
        toolkit::EdgeInsets{},
        std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) {
                // The path follows the size passed in and uses the surface's own radius; with a
                // smaller one the glow would show past the rounded corners.
                QPainterPath path;
                path.addRoundedRect(QRectF(QPointF(), size), kRadius, kRadius);
                return path;
            },
            std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{
                    std::make_shared<toolkit::Positioned>(
                        glow, std::make_shared<toolkit::Align>(
                                  std::make_shared<XbSoftGlow>(380, primary, 0.13),
                                  toolkit::Alignment::topCenter)),
                    std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets{24, 36, 24, 28},
                        std::make_shared<toolkit::Align>(m_child, toolkit::Alignment::center))},
                toolkit::Alignment::topCenter)));
}

} // namespace xbpanel
