/*
 * Lays out a titled card: a header row of icon, title and optional help button, then a gap of 12,
 * then the child handed over at construction, all inside an XbCard. The colours come from the
 * theme in scope at each build, and the card keeps no state of its own.
 */
#include "app/xboard/shell/tabs/home/home_info_card.h"

#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr HomeInfoCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    // The title sits in an expanded slot: it takes whatever width the icon and the button leave,
    // which keeps the button at the row's far end.
    std::vector<toolkit::ComponentPtr> header{
        std::make_shared<lumiq::GlyphIcon>(m_icon,
                                           lumiq::GlyphIconOptions{.size = 17, .color = primary}),
        toolkit::ConstrainedBox::sized(8, std::nullopt),
        toolkit::Flexible::expanded(
            std::make_shared<toolkit::Text>(m_title, xbTextStyle(14.5, 600, tokens.text)))};
    // An empty callback leaves the button out altogether instead of showing a disabled one.
    if (m_onHelp) {
        toolkit::GestureCallbacks help;
        help.onTap = m_onHelp;
        toolkit::SemanticsData semantics;
        // The glyph has no text of its own, so the button gets a spoken label made from the title:
        // 代理模式 becomes 代理模式说明.
        semantics.label = m_title + QStringLiteral("说明");
        semantics.isButton = true;
        header.push_back(std::make_shared<toolkit::Semantics>(
            std::move(semantics),
            std::make_shared<toolkit::GestureDetector>(
                std::move(help),
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(4),
                    std::make_shared<lumiq::GlyphIcon>(
                        homeHelpGlyph(),
                        lumiq::GlyphIconOptions{.size = 18, .color = tokens.textMuted})),
                toolkit::HitTestBehavior::Opaque)));
    }
    // Min keeps the card as high as its content, which it needs inside a scroll view, where there
    // is no height to fill.
    toolkit::FlexOptions column;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    return std::make_shared<XbCard>(
        toolkit::Flex::column({toolkit::Flex::row(std::move(header)),
                               toolkit::ConstrainedBox::sized(std::nullopt, 12), m_child},
                              column),
        toolkit::EdgeInsets{16, 14, 16, 14});
}

} // namespace xbpanel
