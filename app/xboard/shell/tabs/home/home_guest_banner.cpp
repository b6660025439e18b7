/*
 * Builds the signed-out card as a row of person badge, two lines of text and login pill, all
 * inside one tap target. The width mode is applied in three places that have to agree: the row's
 * main axis size, whether the words expand, and whether the card is wrapped to be centred. The
 * pill has no handler of its own; the detector around the whole card runs the login callback.
 */
#include "app/xboard/shell/tabs/home/home_guest_banner.h"

#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr HomeGuestBanner::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    const bool fill = m_width == HomeBannerWidth::Fill;
    toolkit::FlexOptions texts;
    texts.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    texts.mainAxisSize = toolkit::MainAxisSize::Min;
    const toolkit::ComponentPtr words = toolkit::Flex::column(
        {std::make_shared<toolkit::Text>(QStringLiteral("登录解锁全部功能"),
                                         xbTextStyle(14.5, 600, tokens.text)),
         toolkit::ConstrainedBox::sized(std::nullopt, 2),
         std::make_shared<toolkit::Text>(QStringLiteral("未登录 · 登录后即可连接"),
                                         xbTextStyle(12, 400, tokens.textMuted))},
        texts);
    // The radius of 999 is far more than half the pill's height, so its ends are fully rounded
    // whatever the text size.
    const toolkit::ComponentPtr pill =
        xbSurface({.fill = primary, .radius = 999}, toolkit::EdgeInsets{16, 7, 16, 7},
                  std::make_shared<toolkit::Text>(
                      QStringLiteral("登录"), xbTextStyle(13, 600, toolkit::Color(0xFFFFFFFF))));
    toolkit::FlexOptions row;
    // Expanded words need a row of full width: they take what the badge, gaps and pill leave,
    // which puts the pill at the right edge. The inline row shrinks around its children instead.
    row.mainAxisSize = fill ? toolkit::MainAxisSize::Max : toolkit::MainAxisSize::Min;
    // The badge's radius of 19 is half its size of 38, which makes it a circle.
    const toolkit::ComponentPtr content = toolkit::Flex::row(
        {std::make_shared<XbIconBadge>(homePersonGlyph(),
                                       XbIconBadgeLook{.size = 38,
                                                       .radius = 19,
                                                       .background = primary.withAlpha(0.14),
                                                       .iconColor = primary,
                                                       .iconSize = 20}),
         toolkit::ConstrainedBox::sized(12, std::nullopt),
         fill ? toolkit::Flexible::expanded(words) : words,
         toolkit::ConstrainedBox::sized(16, std::nullopt), pill},
        row);
    toolkit::GestureCallbacks callbacks;
    callbacks.onTap = m_onLogin;
    // Opaque hit testing lets the padding and the gaps between the children take the tap too.
    const toolkit::ComponentPtr card = std::make_shared<toolkit::GestureDetector>(
        std::move(callbacks),
        xbSurface({.fill = xbTint(primary, 0.08, tokens.card),
                   .border = primary.withAlpha(0.22),
                   .radius = 16},
                  toolkit::EdgeInsets{14, 12, 14, 12}, content),
        toolkit::HitTestBehavior::Opaque);
    if (fill)
        return card;
    // Align sits outside the detector, so the empty space beside the centred card does not open
    // the login.
    return std::make_shared<toolkit::Align>(card, toolkit::Alignment::center);
}

} // namespace xbpanel
