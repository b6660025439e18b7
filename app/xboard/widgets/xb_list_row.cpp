/*
 * Turns an icon, a title and a set of options into one pressable row. The build works from left to
 * right: badge, text column, then whichever trailing part the options select, and at the end it
 * wraps the row in a press region carrying the tap handler. The row keeps no state of its own, so
 * its look follows from its fields, the theme and the tokens.
 */
#include "app/xboard/widgets/xb_list_row.h"

#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbListRow::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const bool spacious = m_options.spacious;
    // One colour serves both the title and the badge icon, so a destructive row changes the two
    // together; the subtitle and the built-in trailing parts stay muted.
    const toolkit::Color rowColor =
        m_options.destructive ? toolkit::Color(lumiq::colorSchemeOf(context).error) : tokens.text;

    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 2;
    XbEmojiTextOptions titleText;
    titleText.style = xbTextStyle(spacious ? 15 : 14.5, 400, rowColor);
    titleText.maxLines = 1;
    titleText.overflow = toolkit::TextOverflow::Ellipsis;
    std::vector<ComponentPtr> lines{std::make_shared<XbEmojiText>(m_title, titleText)};
    if (m_options.subtitle) {
        XbEmojiTextOptions subtitleText;
        subtitleText.style = xbTextStyle(11.5, 400, tokens.textMuted);
        lines.push_back(std::make_shared<XbEmojiText>(*m_options.subtitle, subtitleText));
    }

    // The text column is expanded to take the width left by the badge, the gaps and the trailing
    // part. That pushes the trailing part to the end and gives the title a bounded width, which
    // its ellipsis depends on.
    std::vector<ComponentPtr> row{
        std::make_shared<XbIconBadge>(m_icon, XbIconBadgeLook{.size = spacious ? 38.0 : 32.0,
                                                              .radius = spacious ? 11.0 : 8.0,
                                                              .background = tokens.fill,
                                                              .iconColor = rowColor,
                                                              .iconSize = spacious ? 19.0 : 17.0}),
        toolkit::ConstrainedBox::sized(12, std::nullopt),
        toolkit::Flexible::expanded(toolkit::Flex::column(std::move(lines), column)),
    };
    // A ready component passes both tests below untouched. With a trailingText of "3" and
    // showChevron set, the first branch wins and no chevron is made; with neither, trailing stays
    // null.
    ComponentPtr trailing = m_options.trailing;
    if (!trailing && m_options.trailingText) {
        trailing = std::make_shared<toolkit::Text>(*m_options.trailingText,
                                                   xbTextStyle(12.5, 600, tokens.textMuted));
    } else if (!trailing && m_options.showChevron) {
        lumiq::GlyphIconOptions chevron;
        chevron.size = 20;
        chevron.color = tokens.textMuted;
        trailing = std::make_shared<lumiq::GlyphIcon>(xbChevronRightGlyph(), chevron);
    }
    // The gap of 8 belongs to the trailing part: without one, the text column reaches the row's
    // end padding.
    if (trailing) {
        row.push_back(toolkit::ConstrainedBox::sized(8, std::nullopt));
        row.push_back(std::move(trailing));
    }

    lumiq::PressRegionOptions press;
    press.onTap = m_options.onTap;
    press.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(10));
    press.overlayColor = lumiq::StateOverlay{};
    return std::make_shared<lumiq::PressRegion>(
        std::move(press),
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(4, spacious ? 14 : 9),
                                           toolkit::Flex::row(std::move(row))));
}

} // namespace xbpanel
