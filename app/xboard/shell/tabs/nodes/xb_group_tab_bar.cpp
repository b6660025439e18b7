#include "app/xboard/shell/tabs/nodes/xb_group_tab_bar.h"

#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

constexpr toolkit::Color kWhite{0xFFFFFFFF};

// A group's node count at the end of its rail item.
ComponentPtr countBadge(toolkit::BuildContext& context, std::size_t count, bool selected)
{
    const XbTokens& tokens = XbTokens::of(context);
    return xbSurface(
        {.fill = selected ? kWhite.withAlpha(0.22) : tokens.fill, .radius = 999},
        toolkit::EdgeInsets{7, 1, 7, 1},
        std::make_shared<toolkit::Text>(
            QString::number(count), xbTextStyle(11, 600, selected ? kWhite : tokens.textMuted)));
}

} // namespace

ComponentPtr XbGroupTabBar::item(toolkit::BuildContext& context, const XbGroupSummary& group) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color accent(lumiq::colorSchemeOf(context).primary);
    const bool selected = group.name == m_selected;
    const bool vertical = m_axis == toolkit::Axis::Vertical;
    const double radius = vertical ? 12 : 999;
    XbEmojiTextOptions label;
    label.style = xbTextStyle(13.5, selected ? 600 : 500, selected ? kWhite : tokens.text);
    label.maxLines = 1;
    label.softWrap = false;
    label.overflow = toolkit::TextOverflow::Ellipsis;
    const ComponentPtr name =
        std::make_shared<XbEmojiText>(QString::fromStdString(group.name), label);
    ComponentPtr content = name;
    if (vertical) {
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        row.spacing = 6;
        content = toolkit::Flex::row(
            {toolkit::Flexible::expanded(name), countBadge(context, group.nodes.size(), selected)},
            row);
    }
    lumiq::PressRegionOptions press;
    press.onTap = [onSelect = m_onSelect, groupName = group.name] {
        if (onSelect)
            onSelect(groupName);
    };
    press.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(radius));
    press.overlayColor = lumiq::StateOverlay{};
    XbSurfaceLook look{.fill = tokens.card, .border = tokens.outline, .radius = radius};
    if (selected) {
        look.border.reset();
        look.gradient = toolkit::LinearGradient{toolkit::Alignment::topLeft,
                                                toolkit::Alignment::bottomRight,
                                                {xbTint(kWhite, 0.12, accent), accent},
                                                {}};
        look.fill = accent;
        look.shadows = {toolkit::BoxShadow{accent.withAlpha(0.28), QPointF(0, 3), 10, 0}};
    }
    return xbSurface(
        look, {},
        std::make_shared<lumiq::PressRegion>(
            std::move(press),
            std::make_shared<toolkit::Padding>(
                vertical ? toolkit::EdgeInsets{12, 10, 10, 10} : toolkit::EdgeInsets{14, 0, 14, 0},
                vertical ? content : std::make_shared<toolkit::Align>(content))));
}

ComponentPtr XbGroupTabBar::build(toolkit::BuildContext& context) const
{
    std::vector<ComponentPtr> items;
    items.reserve(m_groups.size());
    for (const XbGroupSummary& group : m_groups)
        items.push_back(item(context, group));
    toolkit::FlexOptions flow;
    flow.spacing = 8;
    if (m_axis == toolkit::Axis::Vertical) {
        flow.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        flow.mainAxisSize = toolkit::MainAxisSize::Min;
        return toolkit::Flex::column(std::move(items), flow);
    }
    flow.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    flow.mainAxisSize = toolkit::MainAxisSize::Min;
    toolkit::ScrollableOptions sideways;
    sideways.axisDirection = toolkit::AxisDirection::Right;
    return toolkit::ConstrainedBox::sized(std::nullopt, kRowHeight,
                                          std::make_shared<toolkit::SingleChildScrollView>(
                                              sideways, toolkit::Flex::row(std::move(items), flow),
                                              toolkit::EdgeInsets{16, 4, 16, 4}));
}

} // namespace xbpanel
