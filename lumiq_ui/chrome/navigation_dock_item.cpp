/*
 * Draws a dock destination as a glyph over a label and makes it operable. The state's build stacks
 * the two in one plain colour, then wraps the stack in a lens tint, which recolours it at paint
 * time as the springs move, so lens movement needs no rebuild here. The copy for the inside of the
 * lens ends at that point, while other copies go on to gain an optional tooltip, a focus ring, a
 * semantics node and keyboard activation. Focus is the only state kept here, and everything else
 * is read from the component's options.
 */
#include "lumiq_ui/chrome/navigation_dock_item.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focusable_action_detector.h"
#include "toolkit/widgets/intent.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace lumiq {
namespace {

constexpr double kDockGlyphSize = 28.0;
constexpr double kDockGlyphGap = 2.0;

// Under standard-quality glass the lens brightens nothing by itself, so the copy under it is
// brightened as the lens style would.
toolkit::Color accentFor(const DockItemOptions& options, const ColorScheme& scheme,
                         LiquidGlassQuality quality)
{
    const toolkit::Color primary(scheme.primary);
    if (options.part != LensPart::Inside || quality != LiquidGlassQuality::Standard)
        return primary;
    // Adding 0.5 before the cast rounds to the nearest integer, and the cap stops bright channels
    // from overflowing. With a factor of 1.2, a channel of 100 becomes 120 and one of 230 would
    // become 276 but stays at 255. Alpha is passed on unscaled.
    const double factor = lensGlassStyle(scheme).brightness;
    const auto lift = [factor](int channel) { return std::min(255, int(channel * factor + 0.5)); };
    return toolkit::Color::fromArgb(primary.alpha(), lift(primary.red()), lift(primary.green()),
                                    lift(primary.blue()));
}

class DockItemState final : public toolkit::StateOf<DockItem> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const DockItemOptions& options = component().options();
        const ColorScheme& scheme = colorSchemeOf(context);
        // Glyph and label share this one colour because the tint replaces it wholesale under the
        // lens; there only the coverage of the drawn pixels counts.
        const toolkit::Color content(scheme.onSurfaceVariant);
        toolkit::TextStyle labelStyle = options.labelStyle;
        labelStyle.color = content;
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.softWrap = false;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        toolkit::FlexOptions column;
        column.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
        // The column fills the height it is given, so centring has spare room to share out above
        // the glyph and below the label.
        column.mainAxisSize = toolkit::MainAxisSize::Max;
        auto look = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{2, 0, 2, 0},
            toolkit::Flex::column(
                {std::make_shared<GlyphIcon>(
                     options.destination.icon,
                     GlyphIconOptions{.fill = 1.0, .size = kDockGlyphSize, .color = content}),
                 toolkit::ConstrainedBox::sized(std::nullopt, kDockGlyphGap),
                 toolkit::ConstrainedBox::sized(
                     std::nullopt, options.labelHeight,
                     std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                         options.destination.label, labelStyle, oneLine)))},
                column));
        toolkit::ComponentPtr tint = std::make_shared<LensTint>(
            LensTintValues{options.part, options.motion, options.lensWidth, options.index,
                           accentFor(options, scheme, LiquidGlassScope::qualityOf(context)),
                           toolkit::DirectionScope::of(context)},
            std::move(look));
        // Stopping here keeps the duplicate out of the focus order and the semantics tree, where
        // the destination would otherwise turn up twice.
        if (options.part == LensPart::Inside)
            return tint;
        if (options.truncated)
            tint = std::make_shared<Tooltip>(options.destination.label, std::move(tint));
        // The decoration is present even without focus, with no border and no fill, so gaining
        // focus changes its values and not the nesting of the widgets around the tint.
        toolkit::ShapeDecoration ring;
        ring.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
            toolkit::BorderRadius::circular(1000),
            m_focused ? focusBorderSide(scheme) : toolkit::BorderSide::none());
        if (m_focused)
            ring.color = toolkit::Color(scheme.onSurface).withAlpha(0.1);
        toolkit::SemanticsData node;
        node.isContainer = true;
        node.isButton = true;
        node.isSelected = options.selected;
        node.label = options.destination.label;
        // The node carries the label itself, so the text below is left out to keep it from being
        // announced a second time.
        node.excludesChildren = true;
        node.onTap = options.onTap;
        toolkit::FocusableActionOptions focus;
        // The callback is looked up when the key is pressed, not captured here, so activation uses
        // the current options. An empty callback makes it do nothing.
        focus.actions.insert(toolkit::actionFor<toolkit::ActivateIntent>([this] {
            if (component().options().onTap)
                component().options().onTap();
        }));
        focus.cursor = toolkit::MouseCursor::Click;
        // Repeated reports of the same value are dropped, which avoids needless rebuilds.
        focus.onShowFocusHighlight = [this](bool show) {
            if (show != m_focused)
                setState([this, show] { m_focused = show; });
        };
        return std::make_shared<toolkit::FocusableActionDetector>(
            std::move(focus), std::make_shared<toolkit::Semantics>(
                                  std::move(node), std::make_shared<toolkit::DecoratedBox>(
                                                       std::move(ring), std::move(tint))));
    }

private:
    bool m_focused = false;
};

} // namespace

std::unique_ptr<toolkit::State> DockItem::createState() const
{
    return std::make_unique<DockItemState>();
}

} // namespace lumiq
