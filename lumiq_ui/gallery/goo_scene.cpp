/*
 * Lays out five captioned samples of goo shapes in one column. Four of them put panes, in one case
 * with icon buttons, side by side inside a GooSurface that carries the body colour and the
 * shadows; the fifth has no surface and fills two morph paths straight onto a canvas.
 * GooGrid::build reads the theme first, then sets up small local helpers from which the rows are
 * put together. No state is kept here, so a rebuild starts again from the theme.
 */
#include "lumiq_ui/gallery/goo_scene.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/gallery/glyph_scene.h"
#include "lumiq_ui/goo/goo_morph.h"
#include "lumiq_ui/goo/goo_pane.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_transform_box.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// Lets the sample icon buttons have a press handler without a press changing anything in the
// scene.
void nothing() {}

// Takes no more width than its children and gaps, so the row inside a surface ends at its last
// pane: 90 + 60 + 40 with two gaps of 3 makes 196.
ComponentPtr gooRow(std::vector<ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = spacing;
    return toolkit::Flex::row(std::move(children), row);
}

// The box has no child, so the pane gets its size from the constraint alone, with one height of 40
// for all panes.
ComponentPtr pane(double width, double lift = 0)
{
    ComponentPtr box = std::make_shared<GooPane>(toolkit::ConstrainedBox::sized(width, 40));
    // The transform goes outside the GooPane, so the pane itself is lifted and not just its
    // content. At a lift of 0 no wrapper is added.
    if (lift > 0)
        box = std::make_shared<PressTransform>(PressTransformValues{.lift = lift}, box);
    return box;
}

class MorphPainter final : public toolkit::CustomPainter {
public:
    explicit MorphPainter(toolkit::Color color) : m_color(color) {}

    // Ignores the size it is given, since the rectangles are fixed; whoever places the painter has
    // to reserve the room they need.
    void paint(toolkit::Canvas& canvas, QSizeF) const override
    {
        // A popup body growing out of its anchor pill, and one whose droplet has sunk in.
        canvas.fillPath(gooMorphPath({0, 0, 150, 70}, {50, 66, 50, 28}, GooDetail::Fine, 20, 14),
                        m_color);
        // The pill here spans y 20 to 48, wholly within the body's 0 to 70, while the first one
        // starts at 66, overlaps its body by 4 and reaches 24 below it.
        canvas.fillPath(
            gooMorphPath({180, 0, 150, 70}, {230, 20, 50, 28}, GooDetail::Coarse, 20, 14), m_color);
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // A painter of another type casts to null and counts as changed. Between two of this type
        // only the colour can differ, so a new field that affects the drawing has to join the
        // comparison.
        const auto* before = dynamic_cast<const MorphPainter*>(&old);
        return !before || before->m_color != m_color;
    }

private:
    toolkit::Color m_color;
};

class GooGrid final : public toolkit::StatelessComponent {
public:
    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const toolkit::Color body(colorIn(raisedSurfaceLevelOf(context), scheme));
        const std::vector<toolkit::BoxShadow> shadows{
            {.color = toolkit::Color(scheme.shadow).withAlpha(0.18),
             .offset = {0, 3},
             .blurRadius = 8}};
        // This helper and the caption one hold locals and the context by reference, so they may be
        // used only while build runs.
        const auto surface = [&](ComponentPtr child) -> ComponentPtr {
            return std::make_shared<GooSurface>(GooSurfaceOptions{body, shadows}, std::move(child));
        };
        // The fixed width makes the samples start at the same x, as the outer rows add no spacing
        // of their own.
        const auto caption = [&context](const QString& words) -> ComponentPtr {
            return toolkit::ConstrainedBox::sized(
                110, std::nullopt,
                std::make_shared<toolkit::Text>(words,
                                                resolveTextStyle(AppTextStyle::Caption1, context)));
        };
        // The index refers to the order of sampleGlyphs(); at() throws if it is past the end.
        const auto icon = [](std::size_t index) -> ComponentPtr {
            return std::make_shared<IconButton>(
                IconButtonOptions{.onPressed = nothing,
                                  .icon = std::make_shared<GlyphIcon>(sampleGlyphs().at(index))});
        };
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.spacing = 18;
        // Pane widths stay the same in the first three rows so that the gaps can be compared, and
        // only the middle pane of the third is lifted. The morph sample states its size because
        // the painter ignores it: 330 is 180 + 150, the right edge of the second body, and 94 is
        // 66 + 28, the bottom of the first pill.
        return toolkit::Flex::column(
            {
                gooRow({caption("Gap 3"), surface(gooRow({pane(90), pane(60), pane(40)}, 3))}, 0),
                gooRow({caption("Gap 5"), surface(gooRow({pane(90), pane(60), pane(40)}, 5))}, 0),
                gooRow({caption("Gap 7, lifted"),
                        surface(gooRow({pane(90), pane(60, 1), pane(40)}, 7))},
                       0),
                gooRow({caption("Tonal"),
                        surface(std::make_shared<TonalButtonTheme>(
                            TonalBackground::Own, TonalMaterial::Surface, TonalButtonSize::Bar,
                            gooRow({pane(150), icon(1), icon(2)}, 3)))},
                       0),
                gooRow({caption("Morph"), std::make_shared<toolkit::CustomPaint>(
                                              std::make_shared<const MorphPainter>(
                                                  toolkit::Color(scheme.primaryContainer)),
                                              nullptr, nullptr, QSizeF(330, 94))},
                       0),
            },
            column);
    }
};

} // namespace

toolkit::ComponentPtr gooScene()
{
    return std::make_shared<GooGrid>();
}

} // namespace lumiq::gallery
