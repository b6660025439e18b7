/*
 * Builds a page's top bar from the inside out: the three slots first, then the icon and text
 * defaults, a fixed height, an optional clip, the safe-area inset, and last the surface and a
 * semantics container. The order matters, since a nearer scope wins over an outer one, which is
 * how the title and the actions keep their own styles. The leading slot's width and the gap at a
 * container edge follow the same compact rule, so the two ends of the bar match.
 */
#include "lumiq_ui/chrome/app_bar.h"

#include "lumiq_ui/chrome/toolbar_slots.h"
#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/semantics.h"

namespace lumiq {
namespace {

constexpr double kBarIconSize = 24.0;
constexpr double kCompactBarMargin = 16.0;
constexpr double kBarMargin = 20.0;

// The title at the text scale of 1, one line cut with an ellipsis, marked as the page's header.
toolkit::ComponentPtr barTitle(toolkit::BuildContext& context, const AppBarOptions& options)
{
    toolkit::TextStyle style;
    // A caller's style is taken whole: nothing in it, not even the colour, is filled in from the
    // scheme.
    if (options.titleTextStyle) {
        style = *options.titleTextStyle;
    } else {
        style = resolveTextStyle(AppTextStyle::Title3, context);
        style.color = toolkit::Color(colorSchemeOf(context).onSurface);
    }
    toolkit::DefaultTextStyle::Data text = toolkit::DefaultTextStyle::Data::withStyle(style);
    text.softWrap = false;
    text.maxLines = 1;
    text.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::SemanticsData header;
    header.isHeader = true;
    toolkit::ComponentPtr title = std::make_shared<toolkit::DefaultTextStyle>(
        std::move(text), std::make_shared<toolkit::Semantics>(std::move(header), options.title));
    // The copy changes only the text scale, and it wraps the whole title so that everything inside
    // reads 1. Without media facts in the context there is nothing to override, and the title is
    // returned as it is.
    if (const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context)) {
        toolkit::MediaFacts unscaled = *facts;
        unscaled.textScale = 1.0;
        title = std::make_shared<toolkit::MediaScope>(unscaled, std::move(title));
    }
    return title;
}

} // namespace

double tonalBarExtent(bool compact)
{
    // The margin counts on both sides, so the slot is the button plus 32 when compact and plus 40
    // otherwise.
    return extentOf(TonalButtonSize::Bar) + 2 * (compact ? kCompactBarMargin : kBarMargin);
}

bool isCompactBarOf(toolkit::BuildContext& context)
{
    return isInSheet(context, ViewScope::isMobileOf(context));
}

toolkit::ComponentPtr AppBar::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool compact = isCompactBarOf(context);
    toolkit::ComponentPtr leading;
    if (m_options.leading)
        leading = toolkit::ConstrainedBox::sized(tonalBarExtent(compact), std::nullopt,
                                                 m_options.leading);
    // Stays null for an empty list, so that the slots get no component rather than an empty row.
    toolkit::ComponentPtr actions;
    if (!m_options.actions.empty()) {
        toolkit::FlexOptions row;
        // Keeps the row as wide as its actions instead of letting it claim all the width on offer.
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        // This scope is nearer to the actions than the bar-wide one below, so their icons take
        // onSurfaceVariant while those in the leading slot take onSurface.
        actions = std::make_shared<toolkit::IconThemeScope>(
            toolkit::IconThemeData{.color = toolkit::Color(scheme.onSurfaceVariant),
                                   .size = kBarIconSize},
            toolkit::Flex::row(m_options.actions, row));
    }
    toolkit::ComponentPtr toolbar = std::make_shared<ToolbarSlots>(
        std::move(leading), m_options.title ? barTitle(context, m_options) : nullptr,
        std::move(actions),
        m_options.centerTitle ? TitlePlacement::Centered : TitlePlacement::Start,
        m_options.titleSpacing.value_or(kTitleSpacing));

    // The default for text in the leading slot and the actions; the title sets its own style
    // further in.
    toolkit::TextStyle body = resolveTextStyle(AppTextStyle::Subheadline, context);
    body.color = toolkit::Color(scheme.onSurface);
    toolbar = std::make_shared<toolkit::IconThemeScope>(
        toolkit::IconThemeData{.color = toolkit::Color(scheme.onSurface), .size = kBarIconSize},
        std::move(toolbar));
    toolbar = std::make_shared<toolkit::DefaultTextStyle>(
        toolkit::DefaultTextStyle::Data::withStyle(std::move(body)), std::move(toolbar));
    const double height = m_options.toolbarHeight.value_or(kToolbarHeight);
    // Equal minimum and maximum fix the height, while the width stays free.
    toolbar = std::make_shared<toolkit::ConstrainedBox>(
        toolkit::BoxConstraints{0, toolkit::kInfinity, height, height}, std::move(toolbar));
    if (m_options.clipBehavior != toolkit::ClipBehavior::None) {
        toolbar = std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) {
                QPainterPath path;
                path.addRect(QRectF(QPointF(), size));
                return path;
            },
            std::move(toolbar), m_options.clipBehavior);
    }
    // The inset lies outside the fixed height and adds to it: with a top inset of 24 the default
    // bar takes 24 + 72 = 96.
    toolbar = std::make_shared<toolkit::SafeArea>(std::move(toolbar),
                                                  toolkit::SafeEdges{.bottom = false});
    // The height factor of 1 makes the bar as tall as its child instead of filling the height it
    // is offered.
    toolbar = std::make_shared<toolkit::Align>(std::move(toolbar), toolkit::Alignment::topCenter,
                                               std::nullopt, 1.0);
    toolkit::SemanticsData group;
    group.isContainer = true;
    return std::make_shared<toolkit::Semantics>(
        std::move(group), std::make_shared<Surface>(SurfaceOptions{}, std::move(toolbar)));
}

double ActionEdgeGap::widthOf(toolkit::BuildContext& context, AppBarActionEdge edge)
{
    const bool mobile = ViewScope::isMobileOf(context);
    // The button's own tap margin already forms part of the gap, so it is taken off: with a margin
    // of 3 the rest is 1 on mobile and 5 elsewhere.
    if (edge == AppBarActionEdge::Button)
        return (mobile ? 4.0 : 8.0) - tapTargetMarginOf(context);
    return isInSheet(context, mobile) ? kCompactBarMargin : kBarMargin;
}

toolkit::ComponentPtr ActionEdgeGap::build(toolkit::BuildContext& context) const
{
    return toolkit::ConstrainedBox::sized(widthOf(context, m_edge), std::nullopt);
}

} // namespace lumiq
