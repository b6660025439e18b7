/*
 * Moves one highlight between the hover slots of a button group. A slot hands its render box to
 * the mark when the mouse enters; the mark restarts its springs, whose ticks notify its listeners,
 * and the painter asks currentRect for the pill to fill. That call also stores the rectangle, so
 * the next take or release starts from what was last asked for. The box is held as a plain
 * pointer, so a slot has to release the mark before that box goes.
 */
#include "lumiq_ui/tonal/hover_mark.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_clip_path.h"
#include "toolkit/rendering/revealing_viewport.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/pointer_components.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

// Below this the mark counts as gone: it reappears at the next button instead of sliding.
constexpr double kVisibleFade = 0.01;

const toolkit::SpringDescription& markFade()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.38);
    return spring;
}

const toolkit::SpringDescription& markSlide()
{
    // Damping ratio 0.95: it settles on the button with barely a sway.
    static const toolkit::SpringDescription spring{1, 2350, 92.10591729091024};
    return spring;
}

// What an ancestor clips its descendants to, in its own coordinates; none when it does not.
std::optional<QRectF> clipOf(const toolkit::RenderObject& node)
{
    // A path clip counts by its bounding rectangle, so rounded corners do not shorten the mark.
    if (const auto* clip = dynamic_cast<const toolkit::RenderClipPath*>(&node))
        return clip->clipPath().boundingRect();
    if (dynamic_cast<const toolkit::RevealingViewport*>(&node)) {
        if (const auto* box = dynamic_cast<const toolkit::RenderBox*>(&node); box->hasSize())
            return QRectF(QPointF(), box->size());
    }
    return std::nullopt;
}

QRectF lerp(const QRectF& a, const QRectF& b, double t)
{
    // Mixes edges without clamping t: left edges 10 and 50 give 20 at t 0.25 and 52 at 1.05, so a
    // spring that overshoots carries the mark slightly past its target.
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return QRectF(QPointF(mix(a.left(), b.left()), mix(a.top(), b.top())),
                  QPointF(mix(a.right(), b.right()), mix(a.bottom(), b.bottom())));
}

class HoverSlotState final : public toolkit::StateOf<HoverSlot> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::MouseRegionCallbacks callbacks;
        callbacks.onEnter = [this](const toolkit::PointerEvent& event) { enter(event); };
        callbacks.onExit = [this](const toolkit::PointerEvent&) {
            component().mark()->release(this);
        };
        return std::make_shared<toolkit::MouseRegion>(
            std::move(callbacks), toolkit::MouseCursor::Defer, component().child(),
            toolkit::HitTestBehavior::Translucent);
    }

protected:
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const HoverSlot&>(old);
        // The release goes through the old mark, since that is the one this slot may hold; when
        // only the enabled flag went off, both are the same object. A slot that is not the owner
        // changes nothing by this.
        if (before.mark() != component().mark() || !component().isEnabled())
            before.mark()->release(this);
    }
    void dispose() override { component().mark()->release(this); }

private:
    void enter(const toolkit::PointerEvent& event)
    {
        if (event.kind == toolkit::PointerDeviceKind::Touch || !component().isEnabled())
            return;
        if (auto* box = dynamic_cast<toolkit::RenderBox*>(context().findRenderObject()))
            component().mark()->take(this, *box);
    }
};

} // namespace

HoverMark::HoverMark(FrameClock& clock)
    : m_slide(std::make_unique<Spring>(clock, 1.0)), m_fade(std::make_unique<Spring>(clock, 0.0))
{
    m_slide->addListener([this] { notifyListeners(); });
    m_fade->addListener([this] { notifyListeners(); });
}

HoverMark::~HoverMark() = default;

void HoverMark::stop()
{
    // An empty m_fade is what take and release test to ignore later calls. Without the springs
    // fade() answers 0, so currentRect yields none.
    m_slide.reset();
    m_fade.reset();
    m_owner = nullptr;
    m_box = nullptr;
}

void HoverMark::take(const void* slot, toolkit::RenderBox& box)
{
    if (!m_fade)
        return;
    m_owner = slot;
    m_box = &box;
    // A mark caught in mid-slide sets out from where it was last seen, not from the button it was
    // heading for. At fade 0.3 it slides from there; at 0.005 it has no start and appears in
    // place.
    m_from = m_fade->value() >= kVisibleFade ? m_current : std::nullopt;
    if (!m_from) {
        m_slide->jumpTo(1);
    } else {
        // Progress runs from 0 to 1 for every move, while the fade below is only retargeted and
        // goes on from its present value.
        m_slide->jumpTo(0);
        m_slide->animateTo(markSlide(), 1);
    }
    m_fade->animateTo(markFade(), 1);
    notifyListeners();
}

void HoverMark::release(const void* slot)
{
    // When the next button's enter arrives before this one's exit, the owner has already changed,
    // and the late release must not fade the mark out.
    if (!m_fade || slot != m_owner)
        return;
    m_owner = nullptr;
    m_box = nullptr;
    // With the box gone there is no target, and currentRect falls back to this rectangle, which
    // holds the mark still while it fades.
    m_from = m_current;
    m_fade->animateTo(markFade(), 0);
}

std::optional<QRectF> HoverMark::targetRect() const
{
    auto* stack = m_key.currentRenderBox();
    if (!m_box || !m_box->isAttached() || !stack || !m_box->hasSize())
        return std::nullopt;
    QRectF rect = m_box->transformTo(stack).mapRect(QRectF(QPointF(), m_box->size()));
    // Starts above the box and stops at the stack, so a button partly scrolled out of view is
    // marked only on its visible part.
    for (const toolkit::RenderObject* at = m_box->parent(); at && at != stack; at = at->parent()) {
        if (const auto clip = clipOf(*at))
            rect = rect.intersected(at->transformTo(stack).mapRect(*clip));
    }
    // Insets the pill within the button: 44 by 44 becomes 40 by 36. A button clipped away entirely
    // ends up with a negative size, which the painter skips as empty.
    return rect.adjusted(2, 4, -2, -4);
}

std::optional<QRectF> HoverMark::currentRect()
{
    if (fade() < kVisibleFade) {
        m_current.reset();
        return m_current;
    }
    const std::optional<QRectF> target = targetRect();
    // The target is measured anew on each call, so the mark also follows a button that moves
    // during the slide.
    if (target)
        m_current = m_from ? lerp(*m_from, *target, slide()) : *target;
    else
        m_current = m_from;
    return m_current;
}

std::shared_ptr<HoverMark> HoverMarkScope::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<HoverMarkScope>();
    return scope ? scope->mark() : nullptr;
}

std::unique_ptr<toolkit::State> HoverSlot::createState() const
{
    return std::make_unique<HoverSlotState>();
}

void HoverMarkPainter::paint(toolkit::Canvas& canvas, QSizeF) const
{
    const std::optional<QRectF> rect = m_mark->currentRect();
    if (!rect || rect->isEmpty())
        return;
    // The fade spring may pass 1, so it is capped to keep the alpha at 0.08 or less; at fade 0.5
    // it is 0.04.
    canvas.fillPath(toolkit::roundedPath(*rect, toolkit::BorderRadius::circular(1000),
                                         toolkit::CornerStyle::Superellipse),
                    m_color.withAlpha(0.08 * std::min(m_mark->fade(), 1.0)));
}

bool HoverMarkPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    // Only the mark's identity and the colour count here; movement reaches the painter through the
    // mark it gave its base class as a listenable.
    const auto* before = dynamic_cast<const HoverMarkPainter*>(&old);
    return !before || before->m_mark != m_mark || before->m_color != m_color;
}

} // namespace lumiq
