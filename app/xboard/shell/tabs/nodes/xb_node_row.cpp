#include "app/xboard/shell/tabs/nodes/xb_node_row.h"

#include "app/xboard/shell/tabs/nodes/xb_node_delay_text.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tag.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

constexpr double kRadius = 14;

ComponentPtr gap(double width)
{
    return toolkit::ConstrainedBox::sized(width, std::nullopt);
}

} // namespace

ComponentPtr XbNodeRow::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    XbEmojiTextOptions name;
    name.style = xbTextStyle(14, m_options.selected ? 600 : 500, tokens.text);
    name.maxLines = 1;
    name.softWrap = false;
    name.overflow = toolkit::TextOverflow::Ellipsis;
    std::vector<ComponentPtr> row{toolkit::Flexible::expanded(
        std::make_shared<XbEmojiText>(QString::fromStdString(m_options.node.name), name))};
    if (m_options.autoPick) {
        row.push_back(gap(8));
        row.push_back(std::make_shared<XbTag>(QStringLiteral("自动")));
    }
    row.push_back(gap(10));
    row.push_back(std::make_shared<XbNodeDelayText>(m_container, m_adapter, m_options.node));
    if (m_options.selected) {
        row.push_back(gap(7));
        row.push_back(std::make_shared<lumiq::GlyphIcon>(
            lumiq::checkGlyph(), lumiq::GlyphIconOptions{.size = 20, .color = primary}));
    }
    toolkit::FlexOptions centred;
    centred.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    ComponentPtr content = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{14, verticalPadding(), 14, verticalPadding()},
        toolkit::Flex::row(std::move(row), centred));
    if (m_options.onTap) {
        lumiq::PressRegionOptions press;
        press.onTap = m_options.onTap;
        press.shape = std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(kRadius));
        press.overlayColor = lumiq::StateOverlay{};
        content = std::make_shared<lumiq::PressRegion>(std::move(press), std::move(content));
    }
    return xbSurface({.fill = m_options.selected ? xbTint(primary, 0.07, tokens.card) : tokens.card,
                      .border = m_options.selected ? primary : tokens.outline,
                      .borderWidth = m_options.selected ? 1.4 : 1.0,
                      .radius = kRadius,
                      .shadows = {tokens.shadow}},
                     {}, std::move(content));
}

} // namespace xbpanel
