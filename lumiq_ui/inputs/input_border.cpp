/*
 * Implements the input borders and the blending between two of them. lerpInputBorder offers the
 * pair to both borders in turn, and an AppInputBorder blends with its own kind, scales against a
 * missing border or returns null for another kind. NoInputBorder refuses to blend, so a change
 * between it and an AppInputBorder is a switch. Borders are shared as const objects, and a blend
 * yields a new one.
 */
#include "lumiq_ui/inputs/input_border.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_corner_border.h"

namespace lumiq {
namespace {

toolkit::BorderRadius scaledRadius(const toolkit::BorderRadius& radius, double t)
{
    return {radius.topLeft * t, radius.topRight * t, radius.bottomRight * t, radius.bottomLeft * t};
}

std::shared_ptr<const InputBorder> blend(const AppInputBorder& a, const AppInputBorder& b, double t)
{
    return std::make_shared<AppInputBorder>(
        toolkit::BorderSide::lerp(a.borderSide(), b.borderSide(), t),
        toolkit::lerpValue(a.borderRadius(), b.borderRadius(), t));
}

} // namespace

void InputBorder::paintInterior(toolkit::Canvas& canvas, const QRectF& rect, toolkit::Color color,
                                toolkit::TextDirection direction) const
{
    canvas.fillPath(outerPath(rect, direction), color);
}

// Two missing borders give null. An AppInputBorder going to NoInputBorder gets null from both
// sides, so a is shown at t = 0.49 and b from 0.5 on.
std::shared_ptr<const InputBorder> lerpInputBorder(const std::shared_ptr<const InputBorder>& a,
                                                   const std::shared_ptr<const InputBorder>& b,
                                                   double t)
{
    if (b) {
        if (auto blended = b->lerpFrom(a.get(), t))
            return blended;
    }
    if (a) {
        if (auto blended = a->lerpTo(b.get(), t))
            return blended;
    }
    return t < 0.5 ? a : b;
}

// At t = 0.25 a side 2 wide with radius 16 becomes 0.5 wide with radius 4.
AppInputBorder AppInputBorder::scaledBy(double t) const
{
    toolkit::BorderSide side = borderSide();
    side.width = std::max(0.0, side.width * t);
    // The style is cleared as well as the width, because effectiveInputBorder recognises an
    // invisible side by its style.
    if (t <= 0)
        side.style = toolkit::BorderStyle::None;
    return AppInputBorder(side, scaledRadius(m_borderRadius, t));
}

std::shared_ptr<const toolkit::ShapeBorder> AppInputBorder::withSide(toolkit::BorderSide side) const
{
    return std::make_shared<AppInputBorder>(side, m_borderRadius);
}

// The class is final, so the cast accepts exactly this type; side and radii must then match by
// value.
bool AppInputBorder::equals(const ShapeBorder& other) const
{
    const auto* same = dynamic_cast<const AppInputBorder*>(&other);
    return same && *same == *this;
}

std::shared_ptr<const InputBorder> AppInputBorder::scale(double t) const
{
    return std::make_shared<AppInputBorder>(scaledBy(t));
}

std::shared_ptr<const InputBorder> AppInputBorder::lerpFrom(const InputBorder* from, double t) const
{
    if (!from)
        return scale(t);
    if (const auto* app = dynamic_cast<const AppInputBorder*>(from))
        return blend(*app, *this, t);
    return nullptr;
}

// Mirrors lerpFrom: shrinking to nothing at t = 0.25 leaves the border at scale 0.75.
std::shared_ptr<const InputBorder> AppInputBorder::lerpTo(const InputBorder* to, double t) const
{
    if (!to)
        return scale(1.0 - t);
    if (const auto* app = dynamic_cast<const AppInputBorder*>(to))
        return blend(*this, *app, t);
    return nullptr;
}

// Each edge of the rectangle moves out by delta and the radii are inflated by the same delta; a
// negative delta shrinks the rectangle.
QPainterPath AppInputBorder::pathInflatedBy(const QRectF& rect, double delta,
                                            toolkit::TextDirection direction) const
{
    // The toolkit's superellipse border draws the curve; a zero radius gives the rectangle.
    const toolkit::RoundedSuperellipseBorder shape(m_borderRadius.inflated(delta), borderSide());
    return shape.outerPath(rect.adjusted(-delta, -delta, delta, delta), direction);
}

const std::shared_ptr<const NoInputBorder>& NoInputBorder::instance()
{
    static const auto kInstance = std::make_shared<const NoInputBorder>();
    return kInstance;
}

std::shared_ptr<const toolkit::ShapeBorder> NoInputBorder::withSide(toolkit::BorderSide) const
{
    return instance();
}

bool NoInputBorder::equals(const ShapeBorder& other) const
{
    return dynamic_cast<const NoInputBorder*>(&other) != nullptr;
}

std::shared_ptr<const InputBorder> NoInputBorder::scale(double) const
{
    return instance();
}

QPainterPath NoInputBorder::pathInflatedBy(const QRectF& rect, double delta,
                                           toolkit::TextDirection) const
{
    QPainterPath path;
    path.addRect(rect.adjusted(-delta, -delta, delta, delta));
    return path;
}

} // namespace lumiq
