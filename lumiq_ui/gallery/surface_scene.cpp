/*
 * Stacks three exhibits in a column: nested containers named by surface level, a row of tiles with
 * different elevation, and two ways of showing a focus ring. LevelBox and Tile both ask their
 * context for the raised level, so their colours follow from where they stand in the tree and not
 * from an argument. LevelBox also publishes its level through a SurfaceScope, which is what makes
 * the next box inside come out different. Rings reuses Tile for both of its samples.
 */
#include "lumiq_ui/gallery/surface_scene.h"

#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/press/focus_ring.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

// The side defaults to none, so a plain call gives only a shape. Rings passes the focus side to
// get a ring drawn as the shape's own border.
std::shared_ptr<const toolkit::ShapeBorder>
rounded(double radius, toolkit::BorderSide side = toolkit::BorderSide::none())
{
    return std::make_shared<toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(radius), side);
}

QString levelName(SurfaceLevel level)
{
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when a level is added. Inset leaves the switch to reach the final return, which gives
    // the function a value on each path.
    switch (level) {
    case SurfaceLevel::Page:
        return "page";
    case SurfaceLevel::Card:
        return "card";
    case SurfaceLevel::Block:
        return "block";
    case SurfaceLevel::Inset:
        break;
    }
    return "inset";
}

// A container that follows the raised-container rule: one level above its context, named by
// its level, with its content one level up again.
class LevelBox final : public toolkit::StatelessComponent {
public:
    explicit LevelBox(toolkit::ComponentPtr inner = nullptr) : m_inner(std::move(inner)) {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The level is read from the context on each build. Moving a box to another depth changes
        // both its colour and its printed name with no edit here.
        const SurfaceLevel level = raisedSurfaceLevelOf(context);
        std::vector<toolkit::ComponentPtr> rows{std::make_shared<toolkit::Text>(
            levelName(level), resolveTextStyle(AppTextStyle::Caption1, context))};
        // The innermost box has no inner component and shows just its name.
        if (m_inner)
            rows.push_back(m_inner);
        toolkit::FlexOptions column;
        column.spacing = 6;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        // The scope has to enclose the content and carry the level just used for the colour.
        // Without it, the nested box would read the same surroundings as this one and resolve to
        // the same level.
        return std::make_shared<Surface>(
            SurfaceOptions{.color = toolkit::Color(colorIn(level, colorSchemeOf(context))),
                           .shape = rounded(14)},
            std::make_shared<SurfaceScope>(
                level,
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(10), toolkit::Flex::column(std::move(rows), column))));
    }

private:
    toolkit::ComponentPtr m_inner;
};

// A card of the given look with a caption.
class Tile final : public toolkit::StatelessComponent {
public:
    Tile(QString label, SurfaceOptions look) : m_label(std::move(label)), m_look(std::move(look)) {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Works on a copy because build is const, and because a colour filled in here has to be
        // resolved again on the next build, when the theme or the surroundings may have changed.
        SurfaceOptions look = m_look;
        // A colour given in the options wins; otherwise the tile takes the raised level, as
        // LevelBox does. The tiles in this scene give none, so they differ by elevation, shadow,
        // border and surrounding theme.
        if (!look.color)
            look.color =
                toolkit::Color(colorIn(raisedSurfaceLevelOf(context), colorSchemeOf(context)));
        return toolkit::ConstrainedBox::sized(
            96, 56,
            std::make_shared<Surface>(
                std::move(look), std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                                     m_label, resolveTextStyle(AppTextStyle::Caption1, context)))));
    }

private:
    QString m_label;
    SurfaceOptions m_look;
};

// The kit's inside ring as a press surface draws it, and a focus ring standing off a focused
// control.
class Rings final : public toolkit::StatelessComponent {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        // Autofocus lets the second sample take focus without any input, so its ring can show in a
        // still picture.
        toolkit::FocusOptions focused;
        focused.autofocus = true;
        focused.debugLabel = "gallery focused";
        toolkit::FlexOptions row;
        row.spacing = 20;
        // The first ring is a border in the tile's own shape, so it is there whether or not
        // anything has focus. The second wraps the Focus from outside, and its radius of 12
        // repeats the tile's so that the two outlines correspond.
        return toolkit::Flex::row(
            {std::make_shared<Tile>("inside",
                                    SurfaceOptions{.shape = rounded(12, focusBorderSide(scheme))}),
             std::make_shared<FocusRing>(
                 rounded(12), RingStandsOff::Yes,
                 std::make_shared<toolkit::Focus>(
                     std::move(focused),
                     std::make_shared<Tile>("standing off",
                                            SurfaceOptions{.shape = rounded(12)})))},
            row);
    }
};

} // namespace

toolkit::ComponentPtr surfaceScene()
{
    toolkit::FlexOptions row;
    row.spacing = 16;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    toolkit::FlexOptions column;
    column.spacing = 16;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    // Four boxes are nested, the one without an argument innermost. Each finds its level from the
    // scope of the box around it, so the sequence starts from whatever level surrounds the scene.
    auto levels = std::make_shared<LevelBox>(
        std::make_shared<LevelBox>(std::make_shared<LevelBox>(std::make_shared<LevelBox>())));
    // The last tile has exactly the options of the first, so any difference between them comes
    // from the ElevatedSurfaceTheme around it.
    auto elevated = toolkit::Flex::row(
        {std::make_shared<Tile>("flat", SurfaceOptions{.shape = rounded(12)}),
         std::make_shared<Tile>("elevation 3",
                                SurfaceOptions{.shape = rounded(12), .elevation = 3}),
         std::make_shared<Tile>("banner",
                                SurfaceOptions{.shape = rounded(12),
                                               .elevation = 3,
                                               .shadowColor = toolkit::Color(0x99000000)}),
         std::make_shared<ElevatedSurfaceTheme>(
             std::make_shared<Tile>("elevated", SurfaceOptions{.shape = rounded(12)}))},
        row);
    return toolkit::Flex::column({levels, elevated, std::make_shared<Rings>()}, column);
}

} // namespace lumiq::gallery
