/*
 * Builds the rows, headers, footers and gaps of grouped lists out of smaller components. A row
 * asks the providers above it for its place in the group, its lift and its sort mode, fills a
 * ListRow, puts that into a card and the card into a separator. Card and separator share one
 * states controller, so a press on the card also reaches the hairline. Header and gap start from
 * the same content padding, which keeps groups with and without a title in step.
 */
#include "lumiq_ui/lists/list.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list_row_separator.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button_group.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace lumiq {

namespace {

// Corner radius of a row at lift progress 1; below that it is scaled down in proportion.
constexpr double kListItemLiftedRadius = 24.0;
constexpr double kListItemSeparatorInset = 14.0;

// Owns the states controller, which has to live across rebuilds: card and separator are given just
// a pointer to it.
class DecorationListItemState final : public toolkit::StateOf<DecorationListItem> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

private:
    InteractionStatesController m_states;
};

toolkit::ComponentPtr DecorationListItemState::build(toolkit::BuildContext& context)
{
    const DecorationListItemOptions& options = component().options();
    const ProxyDecoratorProvider* proxy = ProxyDecoratorProvider::maybeOf(context);
    const std::optional<ItemPosition> position = ItemPositionProvider::maybeOf(context);
    // Without a provider the optional is empty and equals neither value, so such a row counts as
    // not last and keeps its hairline.
    const bool isLast = position == ItemPosition::End || position == ItemPosition::StartAndEnd;
    const std::optional<SortableItemData> sortItem = SortableItemScope::maybeOf(context);
    const bool sortMode = sortItem && sortItem->sortMode;

    ListRowOptions rowOptions;
    // In sort mode a press on the leading view drags the row instead.
    if (options.leading) {
        rowOptions.leading = std::make_shared<toolkit::PointerBarrier>(
            sortMode ? toolkit::PointerPolicy::Ignore : toolkit::PointerPolicy::Pass,
            options.leading);
    }
    rowOptions.subtitle = options.subtitle;
    // Inside a sortable scope the trailing slot is filled even when the row has no trailing view
    // of its own, and in sort mode or out of it.
    rowOptions.trailing =
        sortItem
            ? toolkit::ComponentPtr(std::make_shared<SortableTrailing>(*sortItem, options.trailing))
            : options.trailing;
    rowOptions.padding = options.padding.value_or(toolkit::EdgeInsets::symmetric(16, 0));
    rowOptions.gap = options.gap;
    rowOptions.minVerticalPadding = options.minVerticalPadding.value_or(10);
    // A row given a height fills it.
    rowOptions.fillsHeight = true;
    // The wrapper around the title is what the separator further up finds as the start of its
    // line; without it the line would begin at the row's edge.
    const toolkit::ComponentPtr row = std::make_shared<ListRow>(
        std::make_shared<ListRowSeparatorStart>(component().title()), std::move(rowOptions));

    CardOptions card;
    card.selected = options.selected;
    card.error = options.error;
    // Lifted, it takes no taps yet keeps its look; so it does in sort mode.
    card.readOnly = proxy != nullptr || sortMode;
    // In sort mode the handler is still passed on, and readOnly alone holds taps back.
    if (!proxy)
        card.onTap = options.onTap;
    // Zero, because the ListRow already carries the padding; a second one here would inset the
    // content twice.
    card.padding = toolkit::EdgeInsets{};
    card.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(cornerRadiiFor(position));
    card.statesController = &m_states;

    // The separator goes outside the card, since it paints its child first and the line over it.
    // Both must get the same controller, or the hairline would not follow the card's presses.
    toolkit::ComponentPtr separated = std::make_shared<ListRowSeparator>(
        ListRowSeparatorOptions{.showSeparator = !proxy && !isLast,
                                .forceHighlight = options.error,
                                .statesController = &m_states,
                                .endInset = kListItemSeparatorInset},
        std::make_shared<Card>(std::move(card), row));
    if (!proxy)
        return separated;
    // The clip follows the lift: a progress of 0.25 gives a radius of 6.
    return toolkit::ClipPath::shape(
        std::make_shared<toolkit::RoundedSuperellipseBorder>(
            toolkit::BorderRadius::circular(proxy->progress() * kListItemLiftedRadius)),
        std::move(separated));
}

} // namespace

std::unique_ptr<toolkit::State> DecorationListItem::createState() const
{
    return std::make_unique<DecorationListItemState>();
}

// Puts title, trailing view and actions on one line; the title is the expanding child, so it gets
// the width the others leave.
toolkit::ComponentPtr ListHeader::build(toolkit::BuildContext& context) const
{
    const toolkit::EdgeInsets insets = contentPaddingOf(context);
    const double lineHeight = Measure::of(context).headlineHeight();
    const double buttonExtent = extentOf(TonalButtonSize::Section);
    // Half of what a section button is taller than a line of the title. Taking it off the vertical
    // insets leaves a one-line title where it would be without the taller box: with a button of 40
    // and a line of 20 it is 10, a top inset of 24 becomes 14, and the centred text still begins
    // 24 down.
    const double a = (buttonExtent - lineHeight) / 2;
    // The top never goes below 0 and the bottom never below 6, so small insets can't turn negative
    // and the title keeps some distance from the rows under it.
    const toolkit::EdgeInsets padding{insets.left, std::max(0.0, insets.top - a), insets.right,
                                      std::max(6.0, insets.bottom - a)};

    toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Headline, context);
    style.color = toolkit::Color(colorSchemeOf(context).onSurfaceVariant);
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    std::vector<toolkit::ComponentPtr> content{toolkit::Flexible::expanded(
        std::make_shared<toolkit::Text>(m_title, std::move(style), twoLines))};
    if (m_trailing)
        content.push_back(m_trailing);
    if (!m_actions.empty()) {
        std::vector<toolkit::ComponentPtr> actions;
        // Index of the first action that stands alone: 0 for a single action, 2 once a pair is
        // made. Of three actions the group takes 0 and 1, the loop 2.
        std::size_t single = 0;
        if (m_actions.size() >= 2) {
            actions.push_back(std::make_shared<TonalButtonGroup>(
                TonalButtonSize::Section, std::vector<toolkit::ComponentPtr>{
                                              std::make_shared<AppBarActionButton>(m_actions[0]),
                                              std::make_shared<AppBarActionButton>(m_actions[1])}));
            single = 2;
        }
        for (std::size_t i = single; i < m_actions.size(); ++i) {
            const IconButtonData& action = m_actions[i];
            // An action without a handler, or one that is loading, is passed as disabled.
            actions.push_back(std::make_shared<ElasticPress>(
                ElasticPressOptions{.enabled = action.onPressed && !action.isLoading, .travel = 16},
                std::make_shared<AppBarActionButton>(action)));
        }
        toolkit::FlexOptions row;
        // As wide as the buttons only, so the rest of the line stays with the title.
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = 4;
        content.push_back(std::make_shared<TonalButtonTheme>(
            TonalBackground::Own, TonalMaterial::Surface, TonalButtonSize::Section,
            toolkit::Flex::row(std::move(actions), row)));
    }
    toolkit::FlexOptions line;
    line.spacing = 12;
    line.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    // The button's height is a minimum, not a fixed height: a header without actions still takes
    // it, and a title of two lines may exceed it.
    return std::make_shared<toolkit::Padding>(
        padding,
        std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{0, toolkit::kInfinity, buttonExtent, toolkit::kInfinity},
            toolkit::Flex::row(std::move(content), line)));
}

toolkit::ComponentPtr ListFooter::build(toolkit::BuildContext& context) const
{
    // Cut at 1, so the insets shrink with small text but don't grow with large: 0.9 gives 14.4 at
    // the sides and 7.2 above, 1.3 leaves 16 and 8.
    const double scale = std::min(halfTextScaleOf(context), 1.0);
    toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Footnote, context);
    style.color = toolkit::Color(colorSchemeOf(context).onSurfaceVariant);
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{16 * scale, 8 * scale, 16 * scale, 0},
        std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(m_text, std::move(style)),
                                         toolkit::Alignment::centerLeft));
}

// Takes the top inset as it is, without the share ListHeader takes off for its buttons, and leaves
// the width open.
toolkit::ComponentPtr ListSectionGap::build(toolkit::BuildContext& context) const
{
    return toolkit::ConstrainedBox::sized(std::nullopt, contentPaddingOf(context).top);
}

} // namespace lumiq
