/*
 * Lays out a notice as a tinted card with a badge, two texts and an action label, the whole of it
 * pressable. The urgency picks a single accent that colours badge, label and border; the width
 * mode decides whether the card fills its room or shrinks to its content. The parts are gathered
 * first, then boxed, then wrapped for pressing and placing.
 */
#include "app/xboard/widgets/xb_plan_notice_card.h"

#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbPlanNoticeCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const toolkit::Color accent =
        m_urgency == XbNoticeUrgency::Urgent ? kXbUrgentAccent : kXbWarningAccent;
    const bool compact = m_width == XbNoticeWidth::Compact;

    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 1;
    XbEmojiTextOptions title;
    title.style = xbTextStyle(13, 600, tokens.text);
    title.maxLines = 1;
    title.overflow = toolkit::TextOverflow::Ellipsis;
    XbEmojiTextOptions subtitle;
    subtitle.style = xbTextStyle(11, 400, toolkit::Color(scheme.onSurfaceVariant));
    auto texts =
        toolkit::Flex::column({std::make_shared<XbEmojiText>(m_content.title, title),
                               std::make_shared<XbEmojiText>(m_content.subtitle, subtitle)},
                              column);

    toolkit::FlexOptions row;
    // The row's size and the fit of the texts below must change together: an expanded child would
    // claim the free width and undo the minimum size of a compact row.
    row.mainAxisSize = compact ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max;
    // Flexible still bounds the texts in compact mode, so a long title ends in an ellipsis there
    // too. The action label is a plain surface with no handler of its own.
    std::vector<ComponentPtr> parts{
        std::make_shared<XbIconBadge>(m_content.icon,
                                      XbIconBadgeLook{.size = 34,
                                                      .radius = 10,
                                                      .background = accent.withAlpha(0.16),
                                                      .iconColor = accent,
                                                      .iconSize = 19}),
        toolkit::ConstrainedBox::sized(11, std::nullopt),
        compact ? std::make_shared<toolkit::Flexible>(std::move(texts))
                : toolkit::Flexible::expanded(std::move(texts)),
        toolkit::ConstrainedBox::sized(10, std::nullopt),
        xbSurface({.fill = accent, .radius = 10}, toolkit::EdgeInsets::symmetric(14, 8),
                  std::make_shared<toolkit::Text>(
                      m_content.actionLabel, xbTextStyle(12.5, 600, toolkit::Color(0xFFFFFFFF)))),
    };
    ComponentPtr box = xbSurface({.fill = xbTint(accent, 0.10, toolkit::Color(scheme.surface)),
                                  .border = accent.withAlpha(0.32),
                                  .radius = 16},
                                 toolkit::EdgeInsets::symmetric(13, 10),
                                 toolkit::Flex::row(std::move(parts), row));

    lumiq::PressRegionOptions press;
    press.onTap = m_onTap;
    // The same radius of 16 as the box, so the press shape follows the card's visible outline.
    press.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    press.overlayColor = lumiq::StateOverlay{};
    ComponentPtr card = std::make_shared<lumiq::PressRegion>(std::move(press), std::move(box));
    // Align lets the compact card be narrower than the width its parent gives it and centres it;
    // the height factor of 1 keeps the result as tall as the card.
    if (compact)
        card = std::make_shared<toolkit::Align>(std::move(card), toolkit::Alignment::topCenter,
                                                std::nullopt, 1.0);
    // The gap of 13 below is part of the component but outside the press region, so a tap there
    // does not run m_onTap.
    return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, 0, 0, 13}, std::move(card));
}

} // namespace xbpanel
