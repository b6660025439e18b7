/*
 * Derives icon and filled button styles from background, material, size and surroundings, and
 * publishes them to the subtree through a button theme. Each style carries a background builder
 * that chooses its hover effect later, when a button calls it with its own context. A separate
 * scope passes the glass flag down.
 */
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/hover_mark.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/icon_theme_scope.h"

namespace lumiq {
namespace {

// Puts a button's background (or its bare content) where its hover counts: into a hover slot of
// the group's mark, else into an elastic hover of the enclosing press.
ButtonBackgroundBuilder hoverWrapped(ButtonBackgroundBuilder inner)
{
    // An empty inner builder means the content itself is wrapped. The mark is looked up in the
    // button's context, so a scope placed below this theme is found too, and a button without one
    // gets the elastic hover.
    return [inner = std::move(inner)](toolkit::BuildContext& context,
                                      const InteractionStateSet& states,
                                      toolkit::ComponentPtr content) -> toolkit::ComponentPtr {
        toolkit::ComponentPtr background =
            inner ? inner(context, states, std::move(content)) : std::move(content);
        if (auto mark = HoverMarkScope::maybeOf(context))
            return std::make_shared<HoverSlot>(std::move(mark),
                                               !states.contains(InteractionState::Disabled),
                                               std::move(background));
        return std::make_shared<ElasticHover>(std::move(background));
    };
}

} // namespace

bool GlassButtons::isGlassOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<GlassButtons>();
    return scope && scope->m_isGlass;
}

toolkit::ComponentPtr TonalButtonTheme::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool bare = m_background == TonalBackground::Bare;
    // Bare outranks goo, and goo outranks glass: glass buttons with their own background inside a
    // goo surface become goo panes, with both the glass flag and the surface colour dropped.
    const bool inGoo = !bare && GooSurface::isInside(context);
    const bool glass = m_material == TonalMaterial::Glass && !bare && !inGoo;
    const toolkit::Color transparent(0x00000000);
    const toolkit::Color surface =
        bare || glass || inGoo ? transparent
                               : toolkit::Color(colorIn(raisedSurfaceLevelOf(context), scheme));
    const toolkit::Color onSurface(scheme.onSurface);
    const double extent = extentOf(m_size);
    const VisualDensity standard;

    ButtonBackgroundBuilder iconInner;
    if (inGoo)
        iconInner = &GooSurface::buttonBackground;
    // Fixed and minimum size are equal, so an icon button stays square: 44 with a 24 icon for Bar,
    // 32 with 20 for Compact. The disabled background matches the enabled one; only the foreground
    // fades.
    ButtonStyle icon = styleFrom({
        .foregroundColor = onSurface,
        .backgroundBuilder = hoverWrapped(std::move(iconInner)),
        .backgroundColor = surface,
        .disabledBackgroundColor = surface,
        .disabledForegroundColor = onSurface.withAlpha(0.38),
        .fixedSize = QSizeF(extent, extent),
        .iconSize = iconSizeOf(m_size),
        .minimumSize = QSizeF(extent, extent),
        .padding = DirectionalInsets{},
        .pressLook = PressLook::None,
        .ringStandsOff = glass ? RingStandsOff::Yes : RingStandsOff::No,
        .tapTargetSize = TapTargetSize::ShrinkWrap,
        .visualDensity = standard,
    });

    // Here the extent is only a minimum, so a label can widen the button. Colours are added below
    // case by case; with an own, non-glass background they stay unset and this style imposes none.
    ButtonStyleValues filledValues{
        .backgroundBuilder = hoverWrapped({}),
        .minimumSize = QSizeF(extent, extent),
        .padding = DirectionalInsets::symmetric(14, 0),
        .pressLook = PressLook::None,
        .ringStandsOff = bare ? RingStandsOff::No : RingStandsOff::Yes,
        .tapTargetSize = TapTargetSize::ShrinkWrap,
        .visualDensity = standard,
    };
    if (bare) {
        filledValues.foregroundColor = onSurface;
        filledValues.disabledForegroundColor = onSurface.withAlpha(0.38);
    } else if (glass) {
        filledValues.foregroundColor = toolkit::Color(scheme.onPrimary);
    }
    if (bare || glass) {
        filledValues.backgroundColor = transparent;
        filledValues.disabledBackgroundColor = transparent;
    }

    // Replaces the filled and icon entries on a copy of the enclosing theme's data, leaving its
    // other entries as they were.
    auto data = std::make_shared<const ButtonThemeData>(ButtonTheme::of(context).copyWith(
        {.filled = styleFrom(std::move(filledValues)), .icon = std::move(icon)}));
    // The flag reports the requested material, not the local result: a bare group asked for glass
    // still publishes true.
    return std::make_shared<GlassButtons>(
        m_material == TonalMaterial::Glass,
        std::make_shared<ButtonTheme>(
            std::move(data), toolkit::IconThemeScope::merge(context, {.fill = 1.0}, m_child)));
}

} // namespace lumiq
