/*
 * Draws the bar as two layers of equal size with the same centred text, the upper one cut off at
 * the progress, so a digit on the edge changes colour partway through. The render box outlives
 * rebuilds: createRenderBox makes it once, and updateRenderBox then passes each new fraction to
 * setFraction. Painting and hit testing share clipRect, so what can be hit matches what is drawn.
 */
#include "app/xboard/widgets/xb_update_progress_bar.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace xbpanel {
namespace {

toolkit::ComponentPtr progressLayer(toolkit::ShapeDecoration decoration, const QString& percent,
                                    toolkit::Color textColor)
{
    toolkit::TextStyle style;
    style.fontSize = 12;
    style.fontWeight = 600;
    style.color = textColor;
    return std::make_shared<toolkit::DecoratedBox>(
        std::move(decoration),
        std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(percent, style)));
}

} // namespace

void RenderXbProgressClip::setFraction(double fraction)
{
    if (fraction == m_fraction)
        return;
    m_fraction = fraction;
    // A repaint is enough without a new layout, since the fraction moves the clip and not the
    // size.
    markNeedsPaint();
}

// In the box's own coordinates: a width of 300 at 0.37 gives 111. Fractions outside 0 to 1 are
// clamped, so 1.4 gives the full 300.
QRectF RenderXbProgressClip::clipRect() const
{
    const double share = std::clamp(m_fraction, 0.0, 1.0);
    return {0, 0, size().width() * share, size().height()};
}

void RenderXbProgressClip::paint(toolkit::PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    QPainterPath path;
    path.addRect(clipRect());
    context.pushClipPath(
        offset, path, toolkit::ClipBehavior::HardEdge,
        [this](toolkit::PaintingContext& inner, QPointF at) { inner.paintChild(*child(), at); });
}

// Positions beyond the filled part miss the child, although its layout spans the whole width.
bool RenderXbProgressClip::hitTestChildren(toolkit::HitTestResult& result, QPointF position)
{
    return clipRect().contains(position) && RenderProxyBox::hitTestChildren(result, position);
}

std::unique_ptr<toolkit::RenderBox> XbProgressClip::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderXbProgressClip>(m_fraction);
}

// The cast relies on the box being the one createRenderBox made.
void XbProgressClip::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderXbProgressClip&>(box).setFraction(m_fraction);
}

// Truncating keeps "100%" for a full bar: 0.999 still reads "99%".
QString xbProgressPercent(double fraction)
{
    return QString::number(static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 100))) +
           QLatin1Char('%');
}

toolkit::ComponentPtr XbUpdateProgressBar::build(toolkit::BuildContext& context) const
{
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    const QString percent = xbProgressPercent(m_fraction);
    const auto pill =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(kHeight));
    const toolkit::ComponentPtr track = progressLayer(
        toolkit::ShapeDecoration{primary.withAlpha(0.10), {}, pill, {}}, percent, primary);
    toolkit::ShapeDecoration filled{{}, {}, pill, {}};
    toolkit::LinearGradient sweep;
    sweep.colors = {primary, primary.withAlpha(0.85)};
    filled.gradient = sweep;
    // The clip wraps a layer laid out at full width, so growing progress uncovers the gradient
    // rather than stretching it.
    const toolkit::ComponentPtr fill = std::make_shared<XbProgressClip>(
        m_fraction, progressLayer(std::move(filled), percent, toolkit::Color(0xFFFFFFFF)));
    // The fill comes last in the stack to lie over the track.
    return toolkit::ConstrainedBox::sized(
        toolkit::kInfinity, kHeight,
        std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
            toolkit::Positioned::fill(track), toolkit::Positioned::fill(fill)}));
}

} // namespace xbpanel
