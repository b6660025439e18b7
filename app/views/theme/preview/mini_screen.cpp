/*
 * Paints a small picture of the app, with its pages, bar and four bar items, and can lay tap areas
 * over the items. MiniScreen wraps the painter and takes the bar's position from the same
 * MiniGeometry, so taps land where the items are drawn. Painting goes from back to front: page
 * background, pages, bar, items; a glass bar has the pages painted a second time, blurred, inside
 * its outline. The thumb and the split screen only crop and stack miniatures they are given.
 */
#include "app/views/theme/preview/mini_screen.h"

#include "app/views/theme/preview/mini_geometry.h"
#include "app/views/theme/preview/page_sketch.h"

#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/theme/surface_level.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/overflow_box.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QLinearGradient>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace views::theme {
namespace {

// One count for all painters together; it is atomic, so it can be read and raised from different
// threads.
std::atomic<long> miniScreenPaints{0};

// Half the shorter side is the largest useful radius and rounds the short ends fully, whichever
// way the rectangle lies.
QPainterPath miniCapsule(const QRectF& rect)
{
    return toolkit::roundedPath(
        rect, toolkit::BorderRadius::circular(std::min(rect.width(), rect.height()) / 2),
        toolkit::CornerStyle::Superellipse);
}

QPainterPath miniRounded(const QRectF& rect, double radius)
{
    return toolkit::roundedPath(rect, toolkit::BorderRadius::circular(radius),
                                toolkit::CornerStyle::Superellipse);
}

// The surface colour one step above `level` for the bar's indicator.
toolkit::Color barColorOf(const lumiq::ColorScheme& scheme)
{
    return toolkit::Color(lumiq::colorIn(
        scheme.isDark() ? lumiq::SurfaceLevel::Block : lumiq::SurfaceLevel::Card, scheme));
}

toolkit::Color indicatorColorOf(const MiniScreenLook& look)
{
    // Glass has no solid surface colour to step up from, so the indicator is a thin veil of the
    // text colour, a little stronger in the dark. The other bars use an opaque level, chosen to
    // differ from the one in barColorOf().
    if (look.floatingBar && look.glass)
        return toolkit::Color(look.scheme.onSurface).withAlpha(look.scheme.isDark() ? 0.14 : 0.08);
    return toolkit::Color(lumiq::colorIn(look.scheme.isDark() ? lumiq::SurfaceLevel::Inset
                                                              : lumiq::SurfaceLevel::Block,
                                         look.scheme));
}

// Flutter-style blur radius to a Gaussian sigma.
double sigmaOfRadius(double radius)
{
    // With a radius of 4.8, the unit of a miniature 96 wide, sigma comes to about 3.27.
    return radius * 0.57735 + 0.5;
}

} // namespace

long MiniScreenPainter::paintCount()
{
    return miniScreenPaints.load();
}

// A painter of another type fails the cast and forces a repaint; otherwise a repaint is needed
// only when the look differs.
bool MiniScreenPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* previous = dynamic_cast<const MiniScreenPainter*>(&old);
    return !previous || !(previous->m_look == m_look);
}

// Draws one page moved sideways by `x`, which is how a slide is made, and faded by `opacity`. The
// canvas state is the same before and after.
void MiniScreenPainter::paintPage(toolkit::Canvas& canvas, QSizeF size, double unit, double margin,
                                  double pageBottom, std::optional<double> blur, int page, double x,
                                  double opacity) const
{
    // Opacity is clamped and rounded to 255 steps first, so 0.001 becomes 0 and the page is
    // skipped altogether.
    const int alpha = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    if (alpha == 0)
        return;
    const QRectF rect(QPointF(x + margin, margin),
                      QPointF(x + size.width() - margin, size.height() - pageBottom));
    // In a very small miniature the margins can use up the whole area, leaving nothing to draw.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // A layer fades the finished page as a whole; fading its shapes one by one would let
    // overlapping ones show through each other. An opaque page does without that cost, and the
    // single restore() below ends either case.
    if (alpha < 255)
        canvas.saveLayer(rect, alpha / 255.0);
    else
        canvas.save();
    canvas.clipRect(rect);
    PageSketch(canvas, m_look.scheme, unit, rect, blur).draw(page);
    canvas.restore();
}

// Paints the page, or both pages of a running transition. A glass bar calls it twice in one paint,
// and the two results line up because they depend only on the look and the arguments.
void MiniScreenPainter::paintPages(toolkit::Canvas& canvas, QSizeF size, double unit, double margin,
                                   double pageBottom, std::optional<double> blur) const
{
    const double w = size.width();
    if (!m_look.previousPage) {
        paintPage(canvas, size, unit, margin, pageBottom, blur, m_look.page, 0, 1);
        return;
    }
    const double t = m_look.progress;
    // In a cross-fade both pages stay in place: at a progress of 0.25 the old one has an opacity
    // of 0.75 and the new one 0.25.
    if (m_look.tabAnimation == models::TabAnimation::Fade) {
        paintPage(canvas, size, unit, margin, pageBottom, blur, *m_look.previousPage, 0, 1 - t);
        paintPage(canvas, size, unit, margin, pageBottom, blur, m_look.page, 0, t);
        return;
    }
    // A higher page enters from the right, a lower one from the left. From page 1 to 2 at a width
    // of 96 and a progress of 0.25, the old page is at -24 and the new one at 72, always one width
    // apart.
    const double d = m_look.page < *m_look.previousPage ? -1 : 1;
    paintPage(canvas, size, unit, margin, pageBottom, blur, *m_look.previousPage, -d * w * t, 1);
    paintPage(canvas, size, unit, margin, pageBottom, blur, m_look.page, d * w * (1 - t), 1);
}

void MiniScreenPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    // Counted before the size check, so a paint with an empty size counts as well.
    ++miniScreenPaints;
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const lumiq::ColorScheme& scheme = m_look.scheme;
    const MiniGeometry geometry = MiniGeometry::of(size, m_look.floatingBar);
    const double u = geometry.unit;
    const QRectF canvasRect(QPointF(), size);

    canvas.save();
    canvas.fillRect(canvasRect, toolkit::Color(lumiq::colorIn(lumiq::SurfaceLevel::Page, scheme)));
    // Cuts off sliding pages and the bar's shadow at the edge of the miniature; it holds until the
    // last restore().
    canvas.clipRect(canvasRect);
    paintPages(canvas, size, u, geometry.margin, geometry.pageBottom, std::nullopt);

    const toolkit::Color shadow = toolkit::Color(scheme.shadow).withAlpha(0.12);
    const QPointF shadowOffset(0, 0.3 * u);
    const double shadowSigma = sigmaOfRadius(u);
    const toolkit::Color barColor = barColorOf(scheme);
    const QPainterPath barCapsule = miniCapsule(geometry.bar);

    if (m_look.floatingBar && m_look.glass) {
        const lumiq::LiquidGlassStyle style = lumiq::dockGlassStyle(scheme);
        // With the odd-even rule the capsule becomes a hole in the larger rectangle. Clipping to
        // that keeps the shadow outside the bar, where it would otherwise darken the see-through
        // glass.
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(geometry.bar.adjusted(-3 * u, -3 * u, 3 * u, 3 * u));
        outside.addPath(barCapsule);
        canvas.save();
        canvas.clipPath(outside);
        canvas.drawShadow(barCapsule.translated(shadowOffset), shadow, shadowSigma);
        canvas.restore();

        canvas.save();
        canvas.clipPath(barCapsule);
        // The same pages again, blurred and confined to the capsule, stand in for what glass lets
        // through. There is something to see there because the pages reach below a floating bar;
        // the tint has to follow, on top of them.
        paintPages(canvas, size, u, geometry.margin, geometry.pageBottom, 0.4 * u);
        canvas.fillPath(barCapsule, style.tint);
        const double rim = 0.15 * u;
        const double s = style.edgeLight;
        // The light on the rim runs diagonally: full strength at the top left, 15 percent in the
        // middle and half at the bottom right.
        QLinearGradient gradient(geometry.bar.topLeft(), geometry.bar.bottomRight());
        gradient.setColorAt(0, toolkit::Color(0xFFFFFFFF).withAlpha(s).toQColor());
        gradient.setColorAt(0.5, toolkit::Color(0xFFFFFFFF).withAlpha(0.15 * s).toQColor());
        gradient.setColorAt(1, toolkit::Color(0xFFFFFFFF).withAlpha(0.5 * s).toQColor());
        QPen pen(QBrush(gradient), rim);
        // A stroke lies half on each side of its path, so the path is drawn in by half the rim;
        // otherwise the clip would cut away the outer half.
        canvas.strokePath(miniCapsule(geometry.bar.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2)),
                          pen);
        canvas.restore();
    } else if (m_look.floatingBar) {
        canvas.drawShadow(barCapsule.translated(shadowOffset), shadow, shadowSigma);
        canvas.fillPath(barCapsule, barColor);
    } else {
        canvas.fillRect(geometry.bar, barColor);
    }

    // The four bar items.
    const QRectF& bar = geometry.bar;
    const double slot = bar.width() / 4;
    const double c = bar.center().y();
    // Wraps any page number into the four slots, negative ones too: 5 gives 1, and -1 gives 3,
    // where a single remainder would stay at -1.
    const int selected = ((m_look.page % 4) + 4) % 4;
    const toolkit::Color indicator = indicatorColorOf(m_look);
    for (int i = 0; i < 4; ++i) {
        const double centre = bar.left() + slot * (i + 0.5);
        const bool chosen = i == selected;
        if (chosen) {
            if (m_look.floatingBar) {
                // On a floating bar the indicator nearly fills its slot, with a quarter unit free
                // on each side.
                const QSizeF extent(slot - 0.5 * u, bar.height() - 0.5 * u);
                canvas.fillPath(
                    miniCapsule(QRectF(
                        QPointF(centre - extent.width() / 2, c - extent.height() / 2), extent)),
                    indicator);
            } else {
                // On a docked bar it is a small capsule around the icon alone, so it is centred
                // 0.4 units above the middle, as the icon is.
                canvas.fillPath(
                    miniCapsule(QRectF(centre - 1.4 * u, c - 0.4 * u - 0.75 * u, 2.8 * u, 1.5 * u)),
                    indicator);
            }
        }
        QPainterPath icon;
        icon.addEllipse(QPointF(centre, c - 0.4 * u), 0.45 * u, 0.45 * u);
        canvas.fillPath(icon, chosen ? toolkit::Color(scheme.primary)
                                     : toolkit::Color(scheme.onSurfaceVariant));
        canvas.fillPath(
            miniCapsule(QRectF(centre - 0.85 * u, c + 0.8 * u - 0.175 * u, 1.7 * u, 0.35 * u)),
            chosen ? toolkit::Color(scheme.primary)
                   : toolkit::Color(scheme.onSurfaceVariant).withAlpha(0.6));
    }
    canvas.restore();
}

toolkit::ComponentPtr MiniScreen::build(toolkit::BuildContext&) const
{
    // The painter has no child to take a size from, so it is given the 96 by 128 that the thumb
    // below also uses.
    toolkit::ComponentPtr painted = std::make_shared<toolkit::CustomPaint>(
        std::make_shared<MiniScreenPainter>(m_look), nullptr, nullptr, QSizeF(96, 128));
    // Without a handler the picture stays passive and gets no tap areas or click cursor.
    if (!m_onSelect)
        return painted;
    const bool floating = m_look.floatingBar;
    return std::make_shared<toolkit::LayoutBuilder>(
        [painted, floating, onSelect = m_onSelect](toolkit::BuildContext&,
                                                   const toolkit::BoxConstraints& constraints) {
            // Takes the largest allowed size as the real one, which the expanding stack then
            // fills, so the parent has to set finite limits.
            const QSizeF size(constraints.maxWidth, constraints.maxHeight);
            const QRectF bar = MiniGeometry::of(size, floating).bar;
            std::vector<toolkit::ComponentPtr> layers{toolkit::Positioned::fill(painted)};
            for (int i = 0; i < 4; ++i) {
                toolkit::GestureCallbacks tap;
                tap.onTap = [onSelect, i] { onSelect(i); };
                toolkit::Positioned::Edges edges;
                // At a width of 96 a floating bar starts at 7.2 and is 81.6 wide, so each area is
                // 20.4 wide and the third starts at 48.
                edges.left = bar.left() + bar.width() / 4 * i;
                edges.top = bar.top();
                edges.width = bar.width() / 4;
                edges.height = bar.height();
                // The detector has no child, so it must be opaque to hit tests to catch taps
                // anywhere in its area.
                layers.push_back(std::make_shared<toolkit::Positioned>(
                    edges, std::make_shared<toolkit::MouseRegion>(
                               toolkit::MouseRegionCallbacks{}, toolkit::MouseCursor::Click,
                               std::make_shared<toolkit::GestureDetector>(
                                   std::move(tap), nullptr, toolkit::HitTestBehavior::Opaque))));
            }
            return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                    toolkit::StackFit::Expand);
        });
}

toolkit::ComponentPtr MiniScreenThumb::build(toolkit::BuildContext&) const
{
    // Scales so that 66 of the miniature's 128 units fill the height. Clip and scaling are
    // anchored at the bottom centre, so the lower part with the bar stays visible and the top is
    // cut off.
    constexpr double scale = kHeight / 66.0;
    return toolkit::ConstrainedBox::sized(
        kWidth, kHeight,
        std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) { return miniRounded(QRectF(QPointF(), size), 8); },
            std::make_shared<toolkit::OverflowBox>(
                std::make_shared<toolkit::Transform>(
                    QTransform::fromScale(scale, scale),
                    toolkit::ConstrainedBox::sized(96, 128, m_child),
                    toolkit::Alignment::bottomCenter),
                toolkit::Alignment::bottomCenter)));
}

// The right-hand part of a slanted cut that runs from 70 percent of the width at the top to 30
// percent at the bottom, crossing the centre half way down.
QPainterPath MiniSplitScreen::secondScreenClip(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    QPainterPath path;
    path.moveTo(0.7 * w, 0);
    path.lineTo(w, 0);
    path.lineTo(w, h);
    path.lineTo(0.3 * w, h);
    path.closeSubpath();
    return path;
}

toolkit::ComponentPtr MiniSplitScreen::build(toolkit::BuildContext&) const
{
    // The first screen is painted in full and the clipped second one covers its right part, so no
    // gap can open along the slanted edge.
    return std::make_shared<toolkit::Stack>(
        std::vector<toolkit::ComponentPtr>{
            toolkit::Positioned::fill(m_first),
            toolkit::Positioned::fill(
                std::make_shared<toolkit::ClipPath>(&MiniSplitScreen::secondScreenClip, m_second))},
        toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
}

} // namespace views::theme
