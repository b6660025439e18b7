/*
 * Draws the badge as two discs, one inside the other, with the glyph on top. The outer disc has
 * the colour of the surface below the badge and shows only as a ring; the inner one is a level
 * higher. Both levels are read from the context, so the badge adapts to wherever it is placed.
 */
#include "app/views/theme/picker_badge.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

namespace views::theme {
namespace {

// The sizes add up to kSize: 20 less a ring of 2 on both sides leaves an inner disc of 16, in
// which the glyph of 12 has 2 to spare all round.
constexpr double kPickerGlyphSize = 12;
constexpr double kPickerRing = 2;

// An eyedropper: its bulb at the top right and its tube down to the tip at the bottom left.
lumiq::GlyphPtr eyedropperGlyph()
{
    using lumiq::GlyphRole;
    using V = std::vector<lumiq::GlyphVertex>;
    // Built at the first call and shared by all badges afterwards.
    static const lumiq::GlyphPtr kGlyph = std::make_shared<const lumiq::Glyph>(lumiq::Glyph{
        {std::make_shared<lumiq::GlyphPolyline>(
             GlyphRole::Line, V{{13.5, 7.5}, {4.5, 16.5}, {4.5, 19.5}, {7.5, 19.5}, {16.5, 10.5}}),
         std::make_shared<lumiq::GlyphPolyline>(GlyphRole::Line, V{{12, 6}, {18, 12}}),
         std::make_shared<lumiq::GlyphCircle>(GlyphRole::Body, 17.25, 6.75, 2.75,
                                              lumiq::GlyphFill::Solid)},
        false});
    return kGlyph;
}

// A stadium is a circle only in a square box; with unequal sides this would give a capsule.
toolkit::ComponentPtr disc(toolkit::Color color, toolkit::ComponentPtr child)
{
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{color, {}, std::make_shared<toolkit::StadiumBorder>(), {}},
        std::move(child));
}

} // namespace

toolkit::ComponentPtr PickerBadge::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const lumiq::SurfaceLevel own = lumiq::surfaceLevelOf(context);
    // This level is used twice, for the inner disc's colour and for the SurfaceScope around the
    // glyph, so that anything inside resolves its surface from the disc and not from the page.
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
    return toolkit::ConstrainedBox::sized(
        kSize, kSize,
        disc(toolkit::Color(lumiq::colorIn(own, scheme)),
             std::make_shared<toolkit::Padding>(
                 toolkit::EdgeInsets::all(kPickerRing),
                 disc(toolkit::Color(lumiq::colorIn(raised, scheme)),
                      std::make_shared<lumiq::SurfaceScope>(
                          raised,
                          std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                              eyedropperGlyph(),
                              lumiq::GlyphIconOptions{.fill = {},
                                                      .size = kPickerGlyphSize,
                                                      .color =
                                                          toolkit::Color(scheme.onSurface)})))))));
}

} // namespace views::theme
