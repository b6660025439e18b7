/*
 * Lays out the placeholder for a page with nothing to list and centres it in a scroll view. Build
 * assembles the icon, texts and optional buttons once, then a LayoutBuilder wraps that content for
 * the height it is given. The minimum height it derives there is what makes centring and scrolling
 * work together.
 */
#include "app/xboard/widgets/xb_empty_state.h"

#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/intrinsic_width.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// IntrinsicWidth sizes the column to its widest button and Stretch widens the other to match, so
// the two line up without filling the page.
ComponentPtr xbEmptyButtons(const XbEmptyStateAction& action,
                            const std::optional<XbEmptyStateAction>& secondary,
                            toolkit::Color primary)
{
    // Sets a size but no colour, and serves the icons of both buttons.
    lumiq::GlyphIconOptions iconSize;
    iconSize.size = 18;
    lumiq::LabelButtonOptions main;
    main.onPressed = action.onPressed;
    if (action.icon)
        main.icon = std::make_shared<lumiq::GlyphIcon>(action.icon, iconSize);
    // An action without an icon gets 8 more padding on each side, 38 instead of 30, which makes up
    // for part of the missing icon's width.
    main.style = std::make_shared<lumiq::ButtonStyle>(lumiq::styleFrom(
        {.padding = lumiq::DirectionalInsets::symmetric(action.icon ? 30 : 38, 14)}));
    std::vector<ComponentPtr> buttons{std::make_shared<lumiq::FilledButton>(
        std::move(main), std::make_shared<toolkit::Text>(action.label))};
    if (secondary) {
        lumiq::LabelButtonOptions second;
        second.onPressed = secondary->onPressed;
        // The main button simply goes without a missing icon; this one falls back to the refresh
        // arrow.
        second.icon = std::make_shared<lumiq::GlyphIcon>(
            secondary->icon ? secondary->icon : xbRefreshGlyph(), iconSize);
        lumiq::ButtonStyle style = lumiq::styleFrom(
            {.foregroundColor = primary, .padding = lumiq::DirectionalInsets::symmetric(24, 14)});
        // The outline is the label's colour at 40% opacity, set for all states of the button.
        toolkit::BorderSide side;
        side.color = primary.withAlpha(0.4);
        side.width = 1.5;
        style.side = lumiq::StateValue<toolkit::BorderSide>::all(side);
        second.style = std::make_shared<lumiq::ButtonStyle>(std::move(style));
        buttons.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 11));
        buttons.push_back(std::make_shared<lumiq::OutlinedButton>(
            std::move(second), std::make_shared<toolkit::Text>(secondary->label)));
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<toolkit::IntrinsicWidth>(
        toolkit::Flex::column(std::move(buttons), column));
}

} // namespace

ComponentPtr XbEmptyState::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    std::vector<ComponentPtr> children{
        std::make_shared<XbIconBadge>(m_icon, XbIconBadgeLook{.size = 80,
                                                              .radius = 26,
                                                              .background = tokens.fill,
                                                              .iconColor = primary,
                                                              .iconSize = 36}),
        toolkit::ConstrainedBox::sized(std::nullopt, 16),
        std::make_shared<toolkit::Text>(m_title, xbTextStyle(17, 700, tokens.text), centred),
        toolkit::ConstrainedBox::sized(std::nullopt, 8),
        std::make_shared<toolkit::Text>(m_message, xbTextStyle(14, 400, tokens.textMuted, 1.6),
                                        centred),
    };
    // The secondary action is looked at only inside this branch, so giving one without a main
    // action shows nothing.
    if (m_options.action) {
        children.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 18));
        children.push_back(xbEmptyButtons(*m_options.action, m_options.secondary, primary));
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    auto content = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(32), toolkit::Flex::column(std::move(children), column));
    // The closure shares `content`, so a change of constraints wraps the same components anew
    // instead of rebuilding them.
    return std::make_shared<toolkit::LayoutBuilder>(
        [content](toolkit::BuildContext&,
                  const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            // With 600 of height and 400 of content, the box is 600 tall and the content is
            // centred in it; content of 700 makes the box 700 and it scrolls. An unbounded height
            // cannot serve as a minimum, so 0 is used and the box takes the content's height.
            const double least = constraints.hasBoundedHeight() ? constraints.maxHeight : 0.0;
            toolkit::ScrollableOptions scrolling;
            // Content that fits would otherwise leave nothing to drag, and a pull to refresh needs
            // the drag.
            scrolling.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
            return std::make_shared<toolkit::SingleChildScrollView>(
                std::move(scrolling),
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, toolkit::kInfinity, least, toolkit::kInfinity},
                    std::make_shared<toolkit::Align>(content)));
        });
}

} // namespace xbpanel
