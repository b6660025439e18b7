/*
 * Draws a glass pane behind a child and keeps its look, clip outline and press glow current
 * between paints. The setters store their input and ask for a repaint when the picture would
 * differ; paint then turns the stored state into one shape and one set of options for the pane.
 * Press ticks and pointer moves ask for repaints too, so the glow's position and strength are read
 * afresh at paint time. The clip outline is computed lazily and kept until the clipper or the size
 * calls for another.
 */
#include "lumiq_ui/glass/render_liquid_glass.h"

#include "lumiq_ui/glass/liquid_glass_clipper.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_pane.h"

#include "toolkit/foundation/dynamic_type.h"
#include "toolkit/gestures/pointer_target.h"

#include <numbers>
#include <typeinfo>

namespace lumiq {

namespace {

// How far the press glow swells while it fades out after a release, in glow radii.
constexpr double kReleaseSwell = 3.0;
constexpr double kPressGlowIntensity = 0.16;

} // namespace

// Keeps the pointer's last position while it is down or moving, so the glow sits under it.
class RenderLiquidGlass::Pointer final : public toolkit::PointerTarget {
public:
    explicit Pointer(RenderLiquidGlass& box) : box(&box) {}

    void handlePointerEvent(const toolkit::PointerEvent& event) override
    {
        if (!box)
            return;
        if (event.type == toolkit::PointerEventType::Down ||
            event.type == toolkit::PointerEventType::Move) {
            position = event.localPosition();
            // At a press of 0 the glow has no intensity, so the position is stored without a
            // repaint; pressChanged asks for one once the animation moves.
            if (box->pressAmount() > 0)
                box->markNeedsPaint();
        } else if (box->pressAmount() == 0) {
            // A glow still fading stays where the finger was.
            position.reset();
        }
    }

    // Cleared when the box goes: the view may still hold this target for a moment.
    RenderLiquidGlass* box;
    std::optional<QPointF> position;
};

RenderLiquidGlass::RenderLiquidGlass()
    : RenderHitTestProxyBox(toolkit::HitTestBehavior::DeferToChild),
      m_pointer(std::make_shared<Pointer>(*this))
{}

RenderLiquidGlass::~RenderLiquidGlass()
{
    m_pointer->box = nullptr;
}

void RenderLiquidGlass::setLook(Look look)
{
    // Compared before the move below, which replaces the old look and empties the new one.
    const bool changed = look.style != m_look.style || look.hold != m_look.hold ||
                         look.steadyFrost != m_look.steadyFrost || look.group != m_look.group ||
                         look.borderRadius != m_look.borderRadius ||
                         look.shadows != m_look.shadows || look.glow != m_look.glow;
    m_look = std::move(look);
    if (changed)
        markNeedsPaint();
}

void RenderLiquidGlass::setClipper(std::shared_ptr<const LiquidGlassClipper> clipper)
{
    if (clipper == m_clipper)
        return;
    // A clipper of the same type that reports no need to reclip yields the same outline, so the
    // cached path survives the swap; the new clipper is stored either way.
    const bool keepsPath = clipper && m_clipper && toolkit::sameDynamicType(*clipper, *m_clipper) &&
                           !clipper->shouldReclip(*m_clipper);
    m_clipper = std::move(clipper);
    if (keepsPath)
        return;
    m_clipPath.reset();
    markNeedsPaint();
}

void RenderLiquidGlass::setPress(toolkit::Animation<double>* press, bool releasing)
{
    const bool releaseChanged = releasing != m_releasing;
    m_releasing = releasing;
    if (press != m_press) {
        m_press = press;
        m_pressSubscription =
            press ? toolkit::ListenerSubscription(*press, [this] { pressChanged(); })
                  : toolkit::ListenerSubscription();
        // A newly attached animation may already stand at any value without a tick to announce it,
        // so the listener runs once by hand.
        pressChanged();
    } else if (releaseChanged) {
        markNeedsPaint();
    }
}

void RenderLiquidGlass::pressChanged()
{
    // Once the glow is gone its place is forgotten, and a later press without a pointer position
    // glows from the centre.
    if (pressAmount() == 0)
        m_pointer->position.reset();
    markNeedsPaint();
}

std::shared_ptr<LiquidGlassLayer> RenderLiquidGlass::glassLayer() const
{
    return m_pane ? m_pane->layer() : nullptr;
}

std::shared_ptr<toolkit::PointerTarget> RenderLiquidGlass::pointerTarget() const
{
    return m_pointer;
}

// While releasing, the radius grows as the intensity falls. For a height of 40 the held radius is
// 40 / sqrt2 * 2, about 56.6; at a press of 0.5 on release the swell is 1.5, giving a radius of
// about 99 and an intensity of 0.08.
LiquidGlassGlow RenderLiquidGlass::pressGlow() const
{
    const double press = pressAmount();
    const QSizeF box = size();
    const double swell = m_releasing ? kReleaseSwell * (1 - press) : 0.0;
    return {m_pointer->position.value_or(QPointF(box.width() / 2, box.height() / 2)),
            box.height() / std::numbers::sqrt2 * (2 + swell), kPressGlowIntensity * press, 0.0};
}

void RenderLiquidGlass::paint(toolkit::PaintingContext& context, QPointF offset)
{
    const QSizeF box = size();
    // Written as a negated test so that a NaN size lands here as well. The child is still painted.
    if (!(box.width() > 0 && box.height() > 0)) {
        if (m_pane)
            m_pane->detach();
        RenderHitTestProxyBox::paint(context, offset);
        return;
    }
    if (m_clipper && (!m_clipPath || m_clipSize != box)) {
        m_clipPath = m_clipper->clip(box);
        m_clipSize = box;
    }
    // Without a given radius the pane becomes a pill: a 100 by 40 box gets corners of 20. A
    // clipper overrides this shape.
    LiquidGlassShape shape =
        LiquidGlassCorners{m_look.borderRadius.value_or(toolkit::BorderRadius::circular(
            box.width() < box.height() ? box.width() / 2 : box.height() / 2))};
    if (m_clipper)
        shape = LiquidGlassOutline{*m_clipPath};

    LiquidGlassPaneOptions options;
    options.glow = m_look.glow.value_or(pressGlow());
    options.group = m_look.group;
    // The hold rectangle is relative to this box, whereas the pane is painted at the offset.
    if (m_look.hold)
        options.hold = m_look.hold->translated(offset);
    options.shadows = m_look.shadows;
    options.steadyFrost = m_look.steadyFrost;
    if (!m_pane)
        m_pane = std::make_unique<LiquidGlassPane>();
    m_pane->paint(context, QRectF(offset, box), shape, m_look.style, options);
    RenderHitTestProxyBox::paint(context, offset);
}

} // namespace lumiq
