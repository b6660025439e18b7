/*
 * Supplies button styles to a subtree and computes sizes that follow from a visual density. The
 * two presets fill in the style of one button kind and hand it to MergedButtonTheme, which lays it
 * over the data found through ButtonTheme::of and publishes the result for lookups further down.
 * The density helpers stand apart from that path and work on insets and minimum sizes.
 */
#include "lumiq_ui/controls/button_theme.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/build_context.h"

#include <algorithm>

namespace lumiq {
namespace {

std::optional<ButtonStyle> over(const std::optional<ButtonStyle>& mine,
                                const std::optional<ButtonStyle>& ambient)
{
    return mine ? std::optional(mine->merge(ambient)) : ambient;
}

constexpr VisualDensity kCompact{-2.0, -2.0};

} // namespace

ButtonThemeData ButtonThemeData::copyWith(Changes changes) const
{
    // An absent change keeps the present style, so copyWith cannot clear one.
    return {changes.icon ? std::move(changes.icon) : icon,
            changes.text ? std::move(changes.text) : text,
            changes.filled ? std::move(changes.filled) : filled, outlined};
}

ButtonThemeData ButtonThemeData::merge(const ButtonThemeData& ambient) const
{
    return {over(icon, ambient.icon), over(text, ambient.text), over(filled, ambient.filled),
            over(outlined, ambient.outlined)};
}

const ButtonThemeData& ButtonTheme::of(toolkit::BuildContext& context)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const ButtonThemeData kNone;
    const auto* theme = context.dependOnInherited<ButtonTheme>();
    return theme && theme->m_data ? *theme->m_data : kNone;
}

toolkit::ComponentPtr MergedButtonTheme::build(toolkit::BuildContext& context) const
{
    // The merged data is a new object, which updateShouldNotify takes as a change, so dependants
    // are notified even when its values are equal.
    return std::make_shared<ButtonTheme>(
        std::make_shared<const ButtonThemeData>(m_data.merge(ButtonTheme::of(context))), m_child);
}

toolkit::ComponentPtr MinIconButtonTheme::build(toolkit::BuildContext& context) const
{
    ButtonStyle icon;
    icon.padding = DirectionalInsets::symmetric(4, 0);
    icon.iconSize = 20 * halfTextScaleOf(context);
    icon.visualDensity = kCompact;
    icon.tapTargetSize = TapTargetSize::ShrinkWrap;
    // Values left unset here come from the ambient style: under an outer icon style with a
    // foreground colour and padding 8, the colour stays and the padding becomes 4.
    return std::make_shared<MergedButtonTheme>(ButtonThemeData{.icon = std::move(icon)}, m_child);
}

toolkit::ComponentPtr MinFilledButtonTheme::build(toolkit::BuildContext&) const
{
    ButtonStyle filled;
    filled.padding = DirectionalInsets::symmetric(8, 0);
    filled.visualDensity = kCompact;
    filled.tapTargetSize = TapTargetSize::ShrinkWrap;
    return std::make_shared<MergedButtonTheme>(ButtonThemeData{.filled = std::move(filled)},
                                               m_child);
}

toolkit::EdgeInsets densityPadding(const toolkit::EdgeInsets& insets, const VisualDensity& density)
{
    // An adjustment of (-8, -8) on insets of 12 leaves left and right at 12 and takes top and
    // bottom to 4; on insets of 4, top and bottom stop at 0.
    const VisualDensity::Offset adjustment = density.baseSizeAdjustment();
    const double across = std::max(0.0, adjustment.dx);
    return {std::max(0.0, insets.left + across), std::max(0.0, insets.top + adjustment.dy),
            std::max(0.0, insets.right + across), std::max(0.0, insets.bottom + adjustment.dy)};
}

toolkit::EdgeInsets densityPaddingOf(toolkit::BuildContext& context,
                                     const toolkit::EdgeInsets& insets)
{
    return densityPadding(insets, Theme::of(context).visualDensity());
}

toolkit::BoxConstraints effectiveConstraints(toolkit::BoxConstraints constraints,
                                             const VisualDensity& density)
{
    // The maxima stay as given and must not be below 0, which std::clamp requires. Minimums of 64
    // × 40 under an adjustment of (-8, -8) become 56 × 32 if the maxima allow it.
    const VisualDensity::Offset adjustment = density.baseSizeAdjustment();
    constraints.minWidth =
        std::clamp(constraints.minWidth + adjustment.dx, 0.0, constraints.maxWidth);
    constraints.minHeight =
        std::clamp(constraints.minHeight + adjustment.dy, 0.0, constraints.maxHeight);
    return constraints;
}

toolkit::BoxConstraints buttonConstraints(const VisualDensity& density)
{
    toolkit::BoxConstraints constraints;
    constraints.minWidth = 64;
    constraints.minHeight = 40;
    return effectiveConstraints(constraints, density);
}

double tapTargetMarginOf(toolkit::BuildContext& context)
{
    return Theme::of(context).tapTargetSize() == TapTargetSize::Padded ? 4.0 : 0.0;
}

} // namespace lumiq
