/*
 * Builds the signed-out card: two centred lines of text over one button, whose press goes straight
 * to the callback handed in. The card's fill is a fixed grey for each theme and not a scheme
 * colour, and both greys carry white text, so only the button's colours depend on the scheme's
 * primary.
 */
#include "app/xboard/shell/tabs/mine/mine_guest_card.h"

#include "app/xboard/shell/tabs/mine/mine_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbMineGuestCard::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const bool dark = scheme.isDark();
    const toolkit::Color primary(scheme.primary);
    const toolkit::Color white{0xFFFFFFFF};
    // The button's pair swaps with the theme: primary on white in the light one, white on primary
    // in the dark one. The icon and the label are given buttonText as well, so a change of the
    // pair has to reach all three places through this variable.
    const toolkit::Color buttonFill = dark ? primary : white;
    const toolkit::Color buttonText = dark ? white : primary;

    auto style = std::make_shared<lumiq::ButtonStyle>();
    style->backgroundColor = lumiq::StateValue<toolkit::Color>::all(buttonFill);
    style->foregroundColor = lumiq::StateValue<toolkit::Color>::all(buttonText);
    style->minimumSize = QSizeF(0, 46);
    // The infinite width asks for all the width the column offers, while 46 holds the height
    // whatever the label needs.
    style->fixedSize = QSizeF(toolkit::kInfinity, 46);
    style->shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(14));
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    // Stretching gives each text the card's full inner width; without it a text could be as narrow
    // as its words, and centring inside it would show nothing.
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // The outline is passed in the dark theme alone; in the light one nullopt leaves the surface
    // without a border.
    return xbSurface(
        {.fill = toolkit::Color(dark ? 0xFF2C2F36 : 0xFF8A9099),
         .border =
             dark ? std::optional<toolkit::Color>(XbTokens::of(context).outline) : std::nullopt,
         .radius = 20},
        toolkit::EdgeInsets::all(20),
        toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(QStringLiteral("未登录"), xbTextStyle(19, 700, white),
                                             centred),
             toolkit::ConstrainedBox::sized(std::nullopt, 6),
             std::make_shared<toolkit::Text>(QStringLiteral("登录后同步专属节点与套餐"),
                                             xbTextStyle(13.5, 400, white.withAlpha(0.88)),
                                             centred),
             toolkit::ConstrainedBox::sized(std::nullopt, 18),
             std::make_shared<lumiq::FilledButton>(
                 lumiq::LabelButtonOptions{
                     .icon = std::make_shared<lumiq::GlyphIcon>(
                         xbLoginGlyph(), lumiq::GlyphIconOptions{.size = 18, .color = buttonText}),
                     .onPressed = m_onLogin,
                     .style = style},
                 std::make_shared<toolkit::Text>(QStringLiteral("登录 / 注册"),
                                                 xbTextStyle(15, 700, buttonText)))},
            column));
}

} // namespace xbpanel
