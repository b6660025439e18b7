/*
 * Lays an icon badge and an emoji-capable text side by side on a rounded, bordered surface, with
 * colours read from the theme at each build.
 */
#include "app/xboard/widgets/xb_info_card.h"

#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbInfoCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    XbEmojiTextOptions text;
    text.style = xbTextStyle(13, 400, tokens.text, 1.55);
    toolkit::FlexOptions row;
    row.spacing = 12;
    // Fill, border and plate derive from the one primary at strengths of 0.08, 0.2 and 0.13, so
    // they follow a change of scheme together. The text takes the width left over: a card 300 wide
    // loses 30 to padding, 38 to the badge and 12 to spacing, which leaves 220, borders aside.
    return xbSurface({.fill = xbTint(primary, 0.08, tokens.card),
                      .border = primary.withAlpha(0.2),
                      .radius = 16},
                     toolkit::EdgeInsets::all(15),
                     toolkit::Flex::row(
                         {std::make_shared<XbIconBadge>(
                              m_icon, XbIconBadgeLook{.size = 38,
                                                      .radius = 10,
                                                      .background = primary.withAlpha(0.13),
                                                      .iconColor = primary,
                                                      .iconSize = 21}),
                          toolkit::Flexible::expanded(std::make_shared<XbEmojiText>(m_text, text))},
                         row));
}

} // namespace xbpanel
