/*
 * Builds the round targets of the colour card and lays them out in a grid. ColorSwatchState stacks
 * a painted disc, a check mark and a picker badge inside a tap target, and one value from 0 to 1
 * drives both the ring's opacity and the check's size. That value comes from an animation
 * controller once the selection has changed, and from the facts before that. AddColorButton reuses
 * the same painter with the ring off, and swatchGrid picks a wrap or a column by the width it is
 * given.
 */
#include "app/views/theme/color_swatches.h"

#include "app/l10n/app_localizations.h"
#include "app/views/theme/picker_badge.h"
#include "app/views/theme/theme_colors.h"
#include "app/views/theme/theme_glyphs.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/raw_tooltip.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/wrap.h"

#include <chrono>

namespace views::theme {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// The stroke width of the ring, which paint also uses to keep the ring inside the box.
constexpr double kSwatchRing = 2.5;
constexpr double kSwatchCheck = 18;

// A filled disc, and while `ring` is above 0 a ring as large as the box at that opacity.
class SwatchPainter final : public toolkit::CustomPainter {
public:
    SwatchPainter(toolkit::Color color, double ring) : m_color(color), m_ring(ring) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const QPointF centre(size.width() / 2, size.height() / 2);
        QPainterPath disc;
        disc.addEllipse(centre, ColorSwatch::kDisc / 2, ColorSwatch::kDisc / 2);
        canvas.fillPath(disc, m_color);
        if (m_ring <= 0)
            return;
        // A stroke is centred on its path, so half its width is taken off to keep the outer edge
        // within the box. In a box of 44 the radius is 22 - 1.25 = 20.75, so the ring covers 19.5
        // to 22 and leaves 3.5 clear around the disc of radius 16.
        const double radius = std::min(size.width(), size.height()) / 2 - kSwatchRing / 2;
        QPainterPath ring;
        ring.addEllipse(centre, radius, radius);
        QPen pen(m_color.scaleAlpha(m_ring).toQColor(), kSwatchRing);
        canvas.strokePath(ring, pen);
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // A painter of another type has nothing to compare with, so it counts as a change.
        const auto* previous = dynamic_cast<const SwatchPainter*>(&old);
        return !previous || previous->m_color != m_color || previous->m_ring != m_ring;
    }

private:
    toolkit::Color m_color;
    double m_ring;
};

class ColorSwatchState final : public toolkit::StateOf<ColorSwatch> {
public:
    // Wraps from the inside out: layers, tap target, semantics, then the context menu if there are
    // items for one. The order of the layers is the painting order, so the check and the badge lie
    // over the disc.
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const ColorSwatchFacts& facts = component().facts();
        const toolkit::Color shown(facts.color ? static_cast<lumiq::Argb>(*facts.color)
                                               : facts.displayColor);
        // Without a controller the mark is fully on or off, so a swatch that starts out selected
        // appears with its ring and check at once, without an animation.
        const double t = m_mark ? m_mark->value() : (facts.selected ? 1.0 : 0.0);
        std::vector<ComponentPtr> layers{toolkit::Positioned::fill(
            std::make_shared<toolkit::CustomPaint>(std::make_shared<SwatchPainter>(shown, t)))};
        if (t > 0) {
            // This curve overshoots 1 before it settles, so the check grows slightly past its full
            // size and springs back. The ring uses the plain t, as an opacity has no room above 1.
            const double scale = toolkit::curves::easeOutBack().transform(t);
            // Black on a light disc and white on a dark one, judged by the colour shown, which for
            // the entry without a colour is displayColor.
            const toolkit::Color check(isEstimatedLight(shown.argb()) ? 0xFF000000 : 0xFFFFFFFF);
            layers.push_back(toolkit::Positioned::fill(
                std::make_shared<toolkit::Align>(std::make_shared<toolkit::Transform>(
                    QTransform::fromScale(scale, scale),
                    std::make_shared<lumiq::GlyphIcon>(lumiq::checkGlyph(),
                                                       lumiq::GlyphIconOptions{.fill = {},
                                                                               .size = kSwatchCheck,
                                                                               .color = check})))));
        }
        if (!facts.color) {
            toolkit::Positioned::Edges corner;
            // The disc is inset by (44 - 32) / 2 = 6 on each side. Taking off 4 puts the badge 2
            // from the edges of the target, so it reaches 4 beyond the disc's bounding square.
            corner.right = (ColorSwatch::kTarget - ColorSwatch::kDisc) / 2 - 4;
            corner.bottom = (ColorSwatch::kTarget - ColorSwatch::kDisc) / 2 - 4;
            layers.push_back(
                std::make_shared<toolkit::Positioned>(corner, std::make_shared<PickerBadge>()));
        }
        toolkit::GestureCallbacks tap;
        tap.onTap = facts.onTap;
        // Opaque hit testing makes the full 44 by 44 square take taps, including the corners
        // outside the disc.
        ComponentPtr target = std::make_shared<toolkit::GestureDetector>(
            std::move(tap),
            toolkit::ConstrainedBox::sized(
                ColorSwatch::kTarget, ColorSwatch::kTarget,
                std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                 toolkit::StackFit::Expand)),
            toolkit::HitTestBehavior::Opaque);
        toolkit::SemanticsData semantics;
        semantics.label = facts.label;
        semantics.isButton = true;
        semantics.isSelected = facts.selected;
        target = std::make_shared<toolkit::Semantics>(std::move(semantics), std::move(target));
        if (!facts.menuItems.empty())
            target = std::make_shared<lumiq::ContextMenuRegion>(facts.menuItems, std::move(target));
        return target;
    }

protected:
    // Starts the mark's animation when an update flips the selection; other changes of the facts
    // leave it alone. The controller is created at the first flip, so swatches whose selection
    // stays the same have none.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool was = static_cast<const ColorSwatch&>(old).facts().selected;
        const bool now = component().facts().selected;
        if (was == now)
            return;
        if (!m_mark) {
            toolkit::AnimationControllerOptions options;
            options.duration = 200ms;
            // Starts from the old state, since the facts already hold the new one. On a first
            // selection the value is 0 and forward takes it to 1 within 200 ms; on a first
            // deselection it is 1 and reverse takes it to 0.
            options.value = was ? 1.0 : 0.0;
            m_mark = toolkit::TickerMode::createAnimationController(context(), options);
            (void)m_mark->addListener([this] { setState(); });
        }
        if (now)
            m_mark->forward();
        else
            m_mark->reverse();
    }
    // The controller's listener holds a bare pointer to this state, so the controller is released
    // here and cannot call setState on a disposed state.
    void dispose() override { m_mark.reset(); }

private:
    std::unique_ptr<toolkit::AnimationController> m_mark;
};

} // namespace

std::unique_ptr<toolkit::State> ColorSwatch::createState() const
{
    return std::make_unique<ColorSwatchState>();
}

// Has the same target size and disc as a swatch, so it lines up with them in the grid. A ring
// value of 0.0 makes the painter stop after the disc.
ComponentPtr AddColorButton::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
    toolkit::GestureCallbacks tap;
    tap.onTap = m_onPressed;
    ComponentPtr button = std::make_shared<toolkit::GestureDetector>(
        std::move(tap),
        toolkit::ConstrainedBox::sized(
            ColorSwatch::kTarget, ColorSwatch::kTarget,
            std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{
                    toolkit::Positioned::fill(
                        std::make_shared<toolkit::CustomPaint>(std::make_shared<SwatchPainter>(
                            toolkit::Color(lumiq::colorIn(raised, scheme)), 0.0))),
                    toolkit::Positioned::fill(
                        std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                            plusGlyph(),
                            lumiq::GlyphIconOptions{.fill = {},
                                                    .size = 20,
                                                    .color = toolkit::Color(scheme.onSurface)})))},
                toolkit::Alignment::topLeft, toolkit::StackFit::Expand)),
        toolkit::HitTestBehavior::Opaque);
    toolkit::SemanticsData semantics;
    semantics.label = QString::fromStdString(l10n::AppLocalizations::of(context).add());
    semantics.isButton = true;
    return std::make_shared<toolkit::Semantics>(std::move(semantics), std::move(button));
}

// The layout depends on the width, which is known only during layout, hence the builder. It can
// run again whenever the width changes, so it keeps the targets and passes a copy to the column or
// the wrap each time.
ComponentPtr swatchGrid(std::vector<ComponentPtr> targets)
{
    return std::make_shared<toolkit::LayoutBuilder>(
        [targets = std::move(targets)](toolkit::BuildContext&,
                                       const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            const SwatchGrid grid = swatchGridFor(constraints.maxWidth);
            // A row of one has no gap, and a wrap without one would fit a second target into a
            // width that holds only one with the least gap: one to a row is a column.
            if (grid.perRow == 1) {
                // At a width of 90, for example, two targets of 44 take 88 without a gap but 94
                // with one of 6.
                toolkit::FlexOptions column;
                column.mainAxisSize = toolkit::MainAxisSize::Min;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
                return toolkit::Flex::column(targets, column);
            }
            toolkit::WrapOptions options;
            // The same gap is used between rows as within them, so the grid is even in both
            // directions.
            options.spacing = grid.spacing;
            options.runSpacing = grid.spacing;
            return std::make_shared<toolkit::Wrap>(options, targets);
        });
}

} // namespace views::theme
