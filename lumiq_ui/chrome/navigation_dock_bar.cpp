/*
 * Draws a floating pill of items and moves a lens over them by springs. Pointer handlers only set
 * spring targets and a few flags; the springs' listeners then update the bar's transform directly
 * or notify the layers that draw lens, highlight and glow, so most frames need no full rebuild.
 * Positions are kept as fractional item indices, where a whole number is the middle of an item,
 * and turn into pixels when drawn. A press lifts the lens, a drag leads it, and a release sends it
 * to its target, reports the choice to the owner and lowers it after arrival.
 */
#include "lumiq_ui/chrome/navigation_dock_bar.h"

#include "lumiq_ui/chrome/floating_shadows.h"
#include "lumiq_ui/chrome/navigation_dock_item.h"
#include "lumiq_ui/chrome/navigation_dock_pill.h"
#include "lumiq_ui/chrome/navigation_dock_shadow.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/hct/hct.h"
#include "lumiq_ui/motion/spring_presets.h"
#include "lumiq_ui/navigation/bar_item_presence_scope.h"
#include "lumiq_ui/press/press_transform_box.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/kit_text_style.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/painting/text_painter.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/view_scope.h"
#include "toolkit/widgets/visibility.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

// The finger must travel this far sideways before a press becomes a drag.
constexpr double kDragSlop = 18.0;
// The bar's overdrag limit as a share of its shorter side.
constexpr double kStretchShare = 0.21875;
// Measured against the swell of a press, which is 1: a mouse resting on the bar gives two fifths
// of it.
constexpr double kHoverSwellTarget = 0.4;
// How far the lens and the hover highlight lean towards the mouse inside a slot.
constexpr double kHoverLean = 0.2;
// How far an item's content leans towards the mouse, per item of distance.
constexpr double kContentLean = 0.1;
// How much of a release's velocity (in slots per second) carries the selection on.
constexpr double kFlickCarry = 0.1;
// The lift is high enough, and the lens near enough its target, to drop the lift.
constexpr double kFullLift = 0.975;
// In slots, not pixels: with slots 80 wide the lens counts as arrived within 3.2 pixels.
constexpr double kArrived = 0.04;
constexpr double kDockLabelSize = 10.0;
constexpr double kDockLabelLine = 14.5;
constexpr int kDockLabelWeight = 500;
// Labels shrink to fit their slot, but never below this share of their size.
constexpr double kMinLabelScale = 0.9;
// The glow's radius at the moment of the press; it grows to four times this, 112, as the glow
// spreads on release.
constexpr double kGlowRadius = 28.0;

// Shared by the bar's surface and the clip around the lifted lens, so that both have the same kind
// of outline.
std::shared_ptr<const toolkit::ShapeBorder> stadium()
{
    return superellipseShape(1000);
}

toolkit::ComponentPtr placedAt(QRectF rect, toolkit::ComponentPtr child)
{
    toolkit::Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<toolkit::Positioned>(edges, std::move(child));
}

// Flips a rectangle laid out from the left into a right-to-left bar, keeping its size. In a width
// of 300, one from 10 to 90 moves to 210 to 290, again 10 away from its starting edge.
QRectF mirrored(QRectF rect, double width, bool rightToLeft)
{
    if (rightToLeft)
        rect.moveLeft(width - rect.right());
    return rect;
}

// The resting lens under glass: the secondary hue at a tone that reads on the dock's glass.
toolkit::Color glassLensColor(const ColorScheme& scheme)
{
    const Hct secondary = Hct::fromInt(scheme.secondary);
    const double tone = scheme.brightness == Brightness::Dark ? 4.0 : 90.0;
    return toolkit::Color(Hct::from(secondary.hue(), secondary.chroma(), tone).toInt());
}

// At lift 0 the overlay has no opacity and the plain raised colour remains; at lift 1 it covers it
// with 8% of the content colour. The lift has to be within 0..1, which the caller sees to by
// clamping.
toolkit::Color flatLensColor(const ColorScheme& scheme, double lift)
{
    const toolkit::Color raised(scheme.brightness == Brightness::Dark
                                    ? scheme.surfaceContainerHighest
                                    : scheme.surfaceContainer);
    return toolkit::Color::alphaBlend(toolkit::Color(scheme.onSurface).withAlpha(0.08 * lift),
                                      raised);
}

// The widths are in the order of the destinations and are read by item index; the two maxima stay
// 0 when there are none.
struct LabelMetrics {
    double maxWidth = 0.0;
    double maxHeight = 0.0;
    std::vector<double> widths;
};

// Lays out every label on one line, unshrunk, in the context's text scale and direction. The
// caller derives one common shrink factor from the widest and multiplies the single widths by it,
// so these have to be the full-size widths.
LabelMetrics measureLabels(toolkit::BuildContext& context,
                           const std::vector<NavigationDockDestination>& destinations,
                           const toolkit::TextStyle& style)
{
    LabelMetrics metrics;
    const toolkit::TextDirection direction = toolkit::DirectionScope::of(context);
    const double textScale = toolkit::MediaScope::textScaleOf(context);
    for (const NavigationDockDestination& destination : destinations) {
        toolkit::TextSpan span;
        span.text = destination.label;
        span.style = style;
        toolkit::TextPainter painter(std::move(span));
        painter.setDirection(direction);
        painter.setTextScale(textScale);
        painter.setMaxLines(1);
        painter.layout();
        metrics.widths.push_back(painter.width());
        metrics.maxWidth = std::max(metrics.maxWidth, painter.width());
        metrics.maxHeight = std::max(metrics.maxHeight, painter.height());
    }
    return metrics;
}

// Shows the item layers only while an enclosing bar item lets its filled backdrop show; they
// stay mounted meanwhile, so the lens keeps its motion.
class FilledBoundary final : public toolkit::StatelessComponent {
public:
    explicit FilledBoundary(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Without an enclosing bar item, or without a notifier in it, there is nothing that could
        // hide the layers, and they are shown unconditionally.
        const BarItemPresenceScope::Values* presence = BarItemPresenceScope::maybeOf(context);
        if (!presence || !presence->fillVisible)
            return std::make_shared<toolkit::RepaintBoundary>(m_child);
        // The closure below holds this shared pointer too, which keeps the notifier alive for as
        // long as the builder that listens to it.
        const std::shared_ptr<toolkit::ValueNotifier<bool>> visible = presence->fillVisible;
        return std::make_shared<toolkit::RepaintBoundary>(
            std::make_shared<toolkit::ListenableBuilder>(
                *visible,
                [visible, child = m_child](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    return std::make_shared<toolkit::Visibility>(visible->value(), child,
                                                                 toolkit::KeepState::Yes);
                }));
    }

private:
    toolkit::ComponentPtr m_child;
};

} // namespace

std::unique_ptr<toolkit::State> FloatingNavigationBar::createState() const
{
    return std::make_unique<FloatingNavigationBarState>();
}

std::shared_ptr<Spring> FloatingNavigationBarState::makeSpring(double value, double rest)
{
    return std::make_shared<Spring>(m_clock, value, rest);
}

void FloatingNavigationBarState::initState()
{
    // The lens starts on the selected item, so the first frame shows it in place instead of
    // travelling there from item 0.
    m_lens = makeSpring(selected());
    m_lift = makeSpring();
    m_hover = makeSpring();
    m_hoverShow = makeSpring();
    m_swell = makeSpring();
    m_stretch = makeSpring();
    m_jelly = makeSpring(0.0, 0.003);
    m_glowStrength = makeSpring();
    m_glowSpread = makeSpring();
    // The order matters: the wobble takes its new target from the lens's current speed, the lift
    // is checked for its drop, and then the lens layers are told to redraw with both.
    static_cast<void>(m_lens->addListener([this] {
        wobble();
        dropLift();
        m_motion.changed();
    }));
    // The lift checks for the drop as well, because pressing the item under the lens leaves the
    // lens where it is. The lift reaching its height is then the event that lets it fall again.
    static_cast<void>(m_lift->addListener([this] {
        dropLift();
        noteLift();
        m_motion.changed();
    }));
    static_cast<void>(m_jelly->addListener([this] { m_motion.changed(); }));
    // Hover has a notifier of its own, so moving the mouse redraws the highlight without redrawing
    // the lens layers.
    static_cast<void>(m_hover->addListener([this] { m_hoverMotion.changed(); }));
    static_cast<void>(m_hoverShow->addListener([this] { m_hoverMotion.changed(); }));
    // Swell and stretch go straight to the render object and need no rebuild.
    static_cast<void>(m_swell->addListener([this] { applyBarMotion(); }));
    static_cast<void>(m_stretch->addListener([this] { applyBarMotion(); }));
    static_cast<void>(m_glowStrength->addListener([this] { shine(); }));
    static_cast<void>(m_glowSpread->addListener([this] { shine(); }));
    // Runs whenever the hovered index changes, so handlers that set or clear the index need not
    // move the items' content themselves.
    m_leanSubscription = toolkit::ListenerSubscription(m_hoverIndex, [this] { leanContent(); });
    resizeItems();
}

void FloatingNavigationBarState::didUpdateComponent(const toolkit::Component&)
{
    // The springs must match the destinations before anything else here, since the lean and the
    // layers index them by item.
    resizeItems();
    leanContent();
    // A selection passed in during a press waits: the release decides where the lens goes.
    // Otherwise the lens follows the owner, also back to the old item if the owner rebuilds
    // without accepting a choice. Comparing with the destination rather than the value keeps a
    // motion already under way from being started again.
    const double resting = restingLens();
    if (!m_dragTarget && resting != m_lens->destination())
        m_lens->animateTo(springs::travel(), resting);
}

void FloatingNavigationBarState::dispose()
{
    // The subscription ends first, so that no change of the hovered index can reach the item
    // springs released next.
    m_leanSubscription.reset();
    m_items.clear();
    for (std::shared_ptr<Spring>* spring : {&m_lens, &m_lift, &m_hover, &m_hoverShow, &m_swell,
                                            &m_stretch, &m_jelly, &m_glowStrength, &m_glowSpread})
        spring->reset();
}

void FloatingNavigationBarState::resizeItems()
{
    // Existing items keep their springs and any motion in them. Growing goes through the loop
    // because a plain resize would add null pointers.
    const std::size_t n = component().destinations().size();
    if (m_items.size() > n)
        m_items.resize(n);
    while (m_items.size() < n)
        m_items.push_back(makeSpring());
}

int FloatingNavigationBarState::selected() const
{
    // An index past either end is held at the nearest item, so the lens has a place to be even
    // when the owner's index does not fit the list.
    return std::clamp(component().selectedIndex(), 0, last());
}

QSizeF FloatingNavigationBarState::barSize() const
{
    // Before mounting or the first layout there is no size to report. A default QSizeF has both
    // sides at -1, not 0, so callers that divide by a width taken from here need a check for a
    // positive value.
    const toolkit::RenderBox* box = isMounted() ? m_transformKey.currentRenderBox() : nullptr;
    return box && box->hasSize() ? box->size() : QSizeF();
}

DockSlots FloatingNavigationBarState::dockSlots() const
{
    // Works from the full width of the bar, including the inset around its content. The layers add
    // that inset back to their inner width, so that touches and drawing agree on the same slots.
    return DockSlots::of(barSize().width(), count());
}

bool FloatingNavigationBarState::isRightToLeft() const
{
    return toolkit::DirectionScope::of(context()) == toolkit::TextDirection::RightToLeft;
}

double FloatingNavigationBarState::fractionalIndexAt(QPointF position) const
{
    // The position counts from the bar's left edge in both directions of text; the direction is
    // handed on so that the index counts in reading order.
    const double width = barSize().width();
    return DockSlots::of(width, count())
        .fractionalIndex(position.x(), width, count(),
                         isRightToLeft() ? toolkit::TextDirection::RightToLeft
                                         : toolkit::TextDirection::LeftToRight);
}

double FloatingNavigationBarState::restingLens() const
{
    // With item 2 selected and the mouse at 2.4, the lens rests at 2 + 0.4 * 0.2 = 2.08. A mouse
    // over another item does not attract it.
    const int s = selected();
    const std::optional<double> hovered = m_hoverIndex.value();
    if (hovered && dockIndexAt(*hovered, count()) == s)
        return s + (*hovered - s) * kHoverLean;
    return s;
}

// Hover.

void FloatingNavigationBarState::handleHover(const toolkit::PointerEvent& event)
{
    // A touch does not hover. Letting it through would leave a remembered position behind, and
    // with it the highlight and the swell.
    if (event.kind == toolkit::PointerDeviceKind::Touch)
        return;
    m_hoverPosition = event.localPosition();
    hoverAt();
    settleSwell(springs::settle());
}

void FloatingNavigationBarState::handleExit(const toolkit::PointerEvent&)
{
    // Cleared first, because the swell takes its target from whether a position is remembered. For
    // the same reason the hovered index is cleared before the lens is asked to lean back.
    m_hoverPosition.reset();
    m_hoverShow->animateTo(springs::fade(), 0.0);
    m_hoverIndex.setValue(std::nullopt);
    leanLens();
    settleSwell(springs::settle());
}

void FloatingNavigationBarState::hoverAt()
{
    // Nothing is highlighted during a press. The position stays remembered, and the release calls
    // this again to bring the highlight back.
    if (!m_hoverPosition || m_pointer || count() == 0)
        return;
    const double f = fractionalIndexAt(*m_hoverPosition);
    // At 2.4 the highlight goes to 2 + 0.4 * 0.2 = 2.08: it belongs to item 2 and leans a little
    // towards the mouse.
    const int at = dockIndexAt(f, count());
    const double h = at + (f - at) * kHoverLean;
    m_hoverIndex.setValue(f);
    // A highlight that is still visible slides to the new place. One that has vanished jumps there
    // and fades in, since sliding would show it coming from wherever the mouse last was.
    if (m_hoverShow->destination() != 0.0 || m_hoverShow->value() != 0.0)
        m_hover->animateTo(springs::hover(), h);
    else
        m_hover->jumpTo(h);
    m_hoverShow->animateTo(springs::fade(), 1.0);
    leanLens();
}

void FloatingNavigationBarState::leanLens()
{
    // After a release the lens may be on its way to an item that the owner has not yet passed back
    // as selected. Leaning towards the old selection would pull it back, so it is left alone until
    // both agree.
    if (m_dragTarget || dockIndexAt(m_lens->destination(), count()) != selected())
        return;
    const double resting = restingLens();
    if (resting != m_lens->destination())
        m_lens->animateTo(springs::hover(), resting);
}

void FloatingNavigationBarState::leanContent()
{
    const std::optional<double> hovered = m_hoverIndex.value();
    for (int i = 0; i < int(m_items.size()); ++i) {
        // Only the item under the mouse leans. At 1.3, item 1 is off by 0.3 and moves 0.03, while
        // items 0 and 2 are off by 1.3 and -0.7, more than half a slot, and return to 0.
        const double a = hovered ? *hovered - i : 0.0;
        const double target = std::abs(a) > 0.5 ? 0.0 : a * kContentLean;
        if (target != m_items[i]->destination())
            m_items[i]->animateTo(springs::hover(), target);
    }
}

void FloatingNavigationBarState::settleSwell(const toolkit::SpringDescription& spring)
{
    // A press owns the swell until it ends, so hovering must not change it. The caller picks the
    // spring, which lets a release settle in a different way from a passing mouse.
    const double target = m_hoverPosition ? kHoverSwellTarget : 0.0;
    if (!m_pointer && target != m_swell->destination())
        m_swell->animateTo(spring, target);
}

// Press, drag and release.

void FloatingNavigationBarState::handlePointerDown(const toolkit::PointerEvent& event)
{
    // One pointer holds the bar at a time: further fingers are ignored until it ends, as are
    // presses without the primary button.
    if (m_pointer || (event.buttons & toolkit::buttons::kPrimary) == 0)
        return;
    const QPointF position = event.localPosition();
    m_pointer = event.pointer;
    // Each press gets a fresh tracker, so that the movement of an earlier one cannot add to its
    // velocity.
    m_tracker.emplace();
    m_tracker->addPosition(event.timeStamp, position);
    // The highlight gives way to the lens. The remembered mouse position is kept on purpose, as it
    // tells the release that there is still a mouse to show a highlight for.
    m_hoverShow->animateTo(springs::fade(), 0.0);
    m_hoverIndex.setValue(std::nullopt);
    m_swell->animateTo(springs::press(), 1.0);
    m_glowCentre = position;
    // The spread jumps back to its small start before the glow brightens; otherwise a quick second
    // press would begin with the wide glow of the first.
    m_glowSpread->jumpTo(0.0);
    m_glowStrength->animateTo(springs::glowIn(), 1.0);
    // An empty bar still swells and glows but gets no drag target, and the missing target is what
    // makes the later handlers skip the lens.
    if (count() == 0)
        return;
    m_dragTarget = dockIndexAt(fractionalIndexAt(position), count());
    m_dragStartX = position.x();
    m_dragging = false;
    // A drop still waiting from the last release is called off, because this press lifts the lens
    // again.
    m_dropPending = false;
    m_lift->animateTo(springs::lift(), 1.0);
    m_lens->animateTo(springs::travel(), *m_dragTarget);
}

void FloatingNavigationBarState::handlePointerMove(const toolkit::PointerEvent& event)
{
    // Also turns away moves without a press, since an empty pointer equals no event's id.
    if (event.pointer != m_pointer)
        return;
    const QPointF position = event.localPosition();
    if (m_tracker)
        m_tracker->addPosition(event.timeStamp, position);
    // The glow's springs may be at rest under a still-held finger and would then notify nobody, so
    // the new centre is published directly.
    m_glowCentre = position;
    shine();
    if (!m_dragTarget)
        return;
    // Until the slop is exceeded the lens stays on the item that was pressed. Once set, the flag
    // holds for the rest of the press, even if the finger comes back to where it started.
    if (!m_dragging) {
        if (std::abs(position.x() - m_dragStartX) < kDragSlop)
            return;
        m_dragging = true;
    }
    // Only the distance beyond the bar's ends pulls at it. At x = 320 on a bar 300 by 62, the
    // overshoot is 20 and the limit passed along 0.21875 * 62, about 13.6; inside the bar the
    // overshoot is 0 and the stretch goes back.
    const QSizeF size = barSize();
    const double inside = std::clamp(position.x(), 0.0, size.width());
    m_stretch->animateTo(
        springs::track(),
        rubberBand(position.x() - inside, kStretchShare * std::min(size.width(), size.height())));
    // The lens follows the finger between items, while the target is the whole item beneath and
    // changes with one haptic click per step.
    const double f = fractionalIndexAt(position);
    m_lens->animateTo(springs::follow(), f);
    const int at = dockIndexAt(f, count());
    if (at != *m_dragTarget) {
        selectionClick();
        m_dragTarget = at;
    }
}

void FloatingNavigationBarState::handlePointerEnd(const toolkit::PointerEvent& event)
{
    if (event.pointer != m_pointer)
        return;
    // Has to be cleared before the calls below: dropping the lift, showing the highlight and
    // settling the swell all do nothing while a pointer is held.
    m_pointer.reset();
    // Moving out of an optional leaves it engaged, hence the separate reset.
    std::optional<toolkit::VelocityTracker> tracker = std::move(m_tracker);
    m_tracker.reset();
    const bool isUp = event.type == toolkit::PointerEventType::Up;
    // The lift itself counts, so that a finger that came to rest before lifting flicks nothing.
    if (tracker)
        tracker->addPosition(event.timeStamp, event.localPosition());
    // Only a drag that ended with a lift can flick. A tap keeps the pressed item, and a cancelled
    // press selects nothing.
    if (isUp && tracker && m_dragging && m_dragTarget) {
        const double pitch = dockSlots().pitch;
        double v = tracker->velocity().pixelsPerSecond.x();
        // Indices grow to the left in a right-to-left bar, so the velocity changes its sign to
        // match them.
        if (isRightToLeft())
            v = -v;
        if (pitch > 0) {
            // With the lens sent to 1.6, slots 80 wide and 800 pixels per second, the carry is 10
            // * 0.1 = 1 slot; 2.6 rounds to 3, one past the target 2. Faster flicks still move one
            // item at most.
            const int projected =
                std::clamp(int(std::lround(m_lens->destination() + v / pitch * kFlickCarry)),
                           *m_dragTarget - 1, *m_dragTarget + 1);
            // One item beyond the target may lie off either end of the bar, so the result is
            // limited again.
            const int flicked = std::clamp(projected, 0, last());
            if (flicked != *m_dragTarget) {
                selectionClick();
                m_dragTarget = flicked;
            }
        }
    }
    if (m_dragTarget) {
        const int target = *m_dragTarget;
        // The press's state is cleared before the owner is told, so that a rebuild it causes finds
        // no drag in progress and may move the lens.
        m_dragTarget.reset();
        m_dragging = false;
        m_dropPending = true;
        // A cancelled press sends the lens back to the selection it came from.
        m_lens->animateTo(springs::travel(), isUp ? target : selected());
        // Asked directly as well, because after a long hold lens and lift may both be at rest
        // already, with no further change to trigger the check.
        dropLift();
        // Compares with the owner's raw index, not the clamped one, so releasing on the last item
        // is still reported when the given index lies beyond it.
        if (isUp && target != component().selectedIndex() && component().onSelected())
            component().onSelected()(target);
    }
    // The glow widens while it fades, so it seems to disperse from where the finger left.
    m_glowStrength->animateTo(springs::glowOut(), 0.0);
    m_glowSpread->animateTo(springs::glowOut(), 1.0);
    m_stretch->animateTo(springs::press(), 0.0);
    // The mouse may have moved during the press without hover events being recorded, so the
    // release position replaces the remembered one.
    if (m_hoverPosition) {
        m_hoverPosition = event.localPosition();
        hoverAt();
    }
    // Comes after the position is updated: with a mouse the swell falls to 0.4, without one to 0.
    settleSwell(springs::press());
}

void FloatingNavigationBarState::selectionClick()
{
    if (toolkit::GestureBinding* gestures = toolkit::ViewScope::of(context()).gestures)
        gestures->haptics().perform(toolkit::HapticKind::SelectionClick);
}

// Listeners of the springs.

// The lens stays lifted until it has arrived where it was sent.
void FloatingNavigationBarState::dropLift()
{
    // A quick tap therefore still raises the lens nearly all the way before it falls. On its way
    // to item 3, a lens at 2.95 is 0.05 off and stays up; at 2.97 it may come down.
    if (!m_dropPending || m_pointer || m_lift->value() < kFullLift ||
        std::abs(m_lens->destination() - m_lens->value()) > kArrived)
        return;
    // Cleared before the spring starts, so that the listeners of this very motion do not start it
    // again.
    m_dropPending = false;
    m_lift->animateTo(springs::lift(), 0.0);
}

// Fast travel widens and flattens the lens; sharp braking narrows and heightens it.
void FloatingNavigationBarState::wobble()
{
    // The target stays between -0.15 and 0.2. At a steady 3 slots per second it is 0.2 * tanh(1),
    // about 0.15. Slowing at 25 while moving at 0.3 gives about 0.02 - 0.11 = -0.09. Speeding up
    // counts as no braking, and a lens at rest gives 0.
    const double v = m_lens->velocity();
    const double a = m_lens->acceleration();
    const double direction = v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
    const double braking = std::max(-a * direction, 0.0);
    const double target = 0.2 * std::tanh(std::abs(v) / 3) - 0.15 * std::tanh(braking / 25);
    if (target != m_jelly->destination())
        m_jelly->animateTo(springs::jelly(), target);
}

void FloatingNavigationBarState::shine()
{
    // Squaring the strength makes the glow come in late and die away softly: at half strength it
    // has a quarter of its peak.
    const double strength = m_glowStrength->value();
    m_glow.setValue({m_glowCentre, (m_glowSpread->value() * 3 + 1) * kGlowRadius,
                     0.06 * strength * strength, 0.7});
}

// Only glass splits the items at a lifted lens, so only glass rebuilds when the lens lifts.
void FloatingNavigationBarState::noteLift()
{
    // Runs on every change of the lift but acts only when it leaves or reaches 0, so a whole lift
    // costs two rebuilds at most in its simplest course.
    const bool lifted = m_lift->value() > 0;
    if (lifted == m_lifted || !isMounted())
        return;
    if (m_glass)
        setState([this, lifted] { m_lifted = lifted; });
    else
        m_lifted = lifted;
}

void FloatingNavigationBarState::applyBarMotion()
{
    // Before the first build, or after removal, there is no render object and the values are
    // dropped; the next build passes the springs' current ones anyway.
    if (auto* box = dynamic_cast<RenderPressTransform*>(
            isMounted() ? m_transformKey.currentRenderBox() : nullptr)) {
        box->setPress(m_swell->value());
        box->setLift(m_swell->value());
        box->setPull({m_stretch->value(), 0.0});
    }
}

// Building.

toolkit::ComponentPtr FloatingNavigationBarState::build(toolkit::BuildContext& context)
{
    toolkit::PointerListenerCallbacks pointer;
    pointer.onDown = [this](const toolkit::PointerEvent& event) { handlePointerDown(event); };
    pointer.onMove = [this](const toolkit::PointerEvent& event) { handlePointerMove(event); };
    pointer.onUp = [this](const toolkit::PointerEvent& event) { handlePointerEnd(event); };
    // A cancel shares the handler of a release, which tells them apart by the event's type.
    pointer.onCancel = [this](const toolkit::PointerEvent& event) { handlePointerEnd(event); };
    toolkit::MouseRegionCallbacks mouse;
    mouse.onHover = [this](const toolkit::PointerEvent& event) { handleHover(event); };
    mouse.onExit = [this](const toolkit::PointerEvent& event) { handleExit(event); };
    // The slots depend on the room left inside the padding, which is known only at layout.
    auto layers = std::make_shared<toolkit::LayoutBuilder>(
        [this](toolkit::BuildContext& inner, const toolkit::BoxConstraints& constraints) {
            return buildLayers(inner, constraints.maxWidth, constraints.maxHeight);
        });
    // The listener wraps the padding, so positions count from the bar's outer edge and touches on
    // the inset are taken too.
    auto content = std::make_shared<toolkit::Listener>(
        std::move(pointer),
        std::make_shared<toolkit::MouseRegion>(
            std::move(mouse), toolkit::MouseCursor::Defer,
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(DockSlots::kContentInset),
                                               std::make_shared<FilledBoundary>(std::move(layers))),
            toolkit::HitTestBehavior::Opaque),
        toolkit::HitTestBehavior::Opaque);
    // Starts from the springs' present values, so a rebuild in mid-motion does not make the bar
    // snap back.
    return std::make_shared<PressTransform>(
        PressTransformValues{m_swell->value(), m_swell->value(), {m_stretch->value(), 0.0}},
        std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{toolkit::kInfinity, toolkit::kInfinity, toolkit::kInfinity,
                                    toolkit::kInfinity},
            buildSurface(context, std::move(content))),
        m_transformKey.key());
}

toolkit::ComponentPtr FloatingNavigationBarState::buildSurface(toolkit::BuildContext& context,
                                                               toolkit::ComponentPtr content)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool glass = LiquidGlassScope::isEnabledOf(context);
    // Remembered for the lift's listener, which runs outside a build and has to know whether the
    // items are split.
    m_glass = glass;
    const SurfaceLevel level =
        scheme.brightness == Brightness::Dark ? SurfaceLevel::Block : SurfaceLevel::Card;
    // Under glass the surface stays transparent and gives only shape and content; a fill would
    // cover the glass.
    auto surface = std::make_shared<Surface>(
        SurfaceOptions{.color = glass ? toolkit::Color(0x00000000)
                                      : toolkit::Color(colorIn(level, scheme)),
                       .shape = stadium()},
        std::move(content));
    if (!glass)
        return std::make_shared<toolkit::CustomPaint>(
            std::make_shared<const DockShadowPainter>(
                floatingShadows(scheme), toolkit::MediaScope::devicePixelRatioOf(context)),
            std::move(surface));
    const LiquidGlassStyle style = dockGlassStyle(scheme);
    // A change of the glow rebuilds just the glass around the same surface component; the content
    // is not built anew.
    return std::make_shared<toolkit::ListenableBuilder>(
        m_glow, [this, style, surface](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<LiquidGlass>(
                LiquidGlassOptions{.style = style, .glow = m_glow.value()}, surface);
        });
}

toolkit::ComponentPtr FloatingNavigationBarState::buildLayers(toolkit::BuildContext& context,
                                                              double innerWidth, double innerHeight)
{
    const int n = count();
    // Copied: the layers' builders outlive this build.
    const ColorScheme scheme = colorSchemeOf(context);
    const bool glass = LiquidGlassScope::isEnabledOf(context);
    const bool ultra = LiquidGlassScope::qualityOf(context) == LiquidGlassQuality::Ultra;
    const toolkit::TextDirection direction = toolkit::DirectionScope::of(context);
    const bool rightToLeft = direction == toolkit::TextDirection::RightToLeft;
    // The padding has already taken the inset from both sides. Adding it back gives the bar's full
    // width, the one the pointer handlers use.
    const DockSlots dock = DockSlots::of(innerWidth + 2 * DockSlots::kContentInset, n);
    if (n == 0)
        return std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{});

    // Layout values are captured once, but the springs are read at each call, so every layer that
    // uses this gets the lens's current place.
    const auto lensRect = [this, dock, innerWidth, innerHeight, rightToLeft] {
        return mirrored(
            dock.lensRect(innerHeight, m_lens->value(), m_lift->value(), m_jelly->value()),
            innerWidth, rightToLeft);
    };
    // Later layers lie on top: lens pill, hover highlight, clear glass, items, and last the copy
    // of the items seen through the lens.
    std::vector<toolkit::ComponentPtr> layers;
    const toolkit::Color glassLens = glassLensColor(scheme);
    layers.push_back(std::make_shared<toolkit::ListenableBuilder>(
        m_motion, [this, glass, glassLens, scheme, lensRect](toolkit::BuildContext&) {
            // Clamped because a spring can run past its target, and the colours below need a share
            // within 0..1. On glass the pill fades out as the lens rises, leaving 0.425 of opacity
            // at half lift.
            const double t = std::clamp(m_lift->value(), 0.0, 1.0);
            return std::make_shared<DockPill>(
                lensRect(), glass ? glassLens.withAlpha(0.85 * (1 - t)) : flatLensColor(scheme, t));
        }));
    const toolkit::Color hoverColor(scheme.onSurface);
    layers.push_back(std::make_shared<toolkit::ListenableBuilder>(
        m_hoverMotion,
        [this, dock, hoverColor, innerWidth, innerHeight, rightToLeft](toolkit::BuildContext&) {
            const double a = std::clamp(m_hoverShow->value(), 0.0, 1.0) * 0.08;
            // Adding 0.5 gives the middle of the slot. With no inset, slots of 80 and a lens 70
            // wide, item 1 has its middle at 120 and the highlight starts at 85.
            const double start =
                dock.inset + (m_hover->value() + 0.5) * dock.pitch - dock.lensWidth / 2;
            return std::make_shared<DockPill>(
                mirrored({start, 0, dock.lensWidth, innerHeight}, innerWidth, rightToLeft),
                hoverColor.withAlpha(a));
        }));
    if (glass) {
        const LiquidGlassStyle clear = clearGlassStyle(scheme);
        layers.push_back(toolkit::Positioned::fill(std::make_shared<toolkit::PointerBarrier>(
            toolkit::PointerPolicy::Ignore,
            std::make_shared<toolkit::ListenableBuilder>(
                m_motion,
                [this, clear, scheme, lensRect](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    const double t = m_lift->value();
                    // A lens at rest needs no glass, so nothing is drawn until it rises; style and
                    // shadows then fade in with the lift.
                    if (t <= 0)
                        return std::make_shared<toolkit::Stack>(
                            std::vector<toolkit::ComponentPtr>{});
                    const QRectF rect = lensRect();
                    return std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                        placedAt(rect, std::make_shared<LiquidGlass>(LiquidGlassOptions{
                                           .style = clear.faded(t),
                                           .shadows = lensShadows(scheme, t)}))});
                }))));
    }

    const toolkit::TextStyle baseLabel =
        kitTextStyleOf(context, kDockLabelWeight, kDockLabelLine, kDockLabelSize);
    const LabelMetrics labels = measureLabels(context, component().destinations(), baseLabel);
    // All labels shrink together, so that they stay the same size. With room for 56, a widest
    // label of 60 gives about 0.93. One of 70 would need 0.8, is held at 0.9, and at 63 is still
    // too wide.
    const double room = dock.pitch - 4;
    const double scale =
        labels.maxWidth <= room ? 1.0 : std::max(room / labels.maxWidth, kMinLabelScale);
    toolkit::TextStyle labelStyle = baseLabel;
    labelStyle.fontSize = kDockLabelSize * scale;
    // Called once for a plain bar and twice for a split one. Both rows get the same springs, so
    // the two copies move in step.
    const auto row = [&](LensPart part) -> toolkit::ComponentPtr {
        std::vector<toolkit::ComponentPtr> items;
        for (int i = 0; i < n; ++i) {
            DockItemOptions item;
            item.destination = component().destinations()[i];
            item.selected = i == selected();
            item.index = i;
            item.part = part;
            item.motion = {m_lens, m_jelly, m_lift, m_items[i]};
            item.lensWidth = dock.lensWidth;
            item.labelStyle = labelStyle;
            // Taken from the unshrunk labels, so the space reserved does not change with the
            // shrink factor.
            item.labelHeight = labels.maxHeight;
            item.truncated = labels.widths[i] * scale > room;
            // Looks up the component at the time of the tap, so it uses the latest callback rather
            // than the one present when the item was built.
            item.onTap = [this, i] {
                if (isMounted() && component().onSelected())
                    component().onSelected()(i);
            };
            items.push_back(std::make_shared<toolkit::Flexible>(
                std::make_shared<DockItem>(std::move(item)), 1, toolkit::FlexFit::Tight));
        }
        toolkit::FlexOptions options;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        options.textDirection = direction;
        return toolkit::Positioned::fill(
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{dock.inset, 0, dock.inset, 0},
                                               toolkit::Flex::row(std::move(items), options)));
    };
    // A bar too narrow for its slots has no room for their content either.
    if (dock.pitch <= 0 || dock.inset * 2 > innerWidth)
        return std::make_shared<toolkit::Stack>(std::move(layers));
    // When split, the first row leaves the lens's area to the second, which shows it through the
    // lens. The lift's listener triggers the rebuild that switches between the two.
    const bool split = glass && m_lifted;
    layers.push_back(row(split ? LensPart::Outside : LensPart::Both));
    if (split) {
        const LiquidGlassStyle lens = lensGlassStyle(scheme);
        // Built once outside the builder, so that moving the lens changes the clip and the glass
        // but reuses the items. Being a second copy, the row is kept from semantics and pointers,
        // which the row below already serves.
        toolkit::ComponentPtr inside = row(LensPart::Inside);
        layers.push_back(toolkit::Positioned::fill(
            std::make_shared<toolkit::ExcludeSemantics>(std::make_shared<toolkit::PointerBarrier>(
                toolkit::PointerPolicy::Ignore,
                std::make_shared<toolkit::ListenableBuilder>(
                    m_motion,
                    [this, lens, ultra, inside, lensRect,
                     direction](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                        const QRectF rect = lensRect();
                        std::vector<toolkit::ComponentPtr> content{inside};
                        if (ultra)
                            content.push_back(
                                placedAt(rect, std::make_shared<LiquidGlass>(LiquidGlassOptions{
                                                   .style = lens.faded(m_lift->value())})));
                        // The clip uses the same rectangle as the lens glass, so the edge of the
                        // copied items stays exactly under the lens as it travels and wobbles.
                        return std::make_shared<toolkit::ClipPath>(
                            [rect, direction](QSizeF) {
                                return stadium()->outerPath(rect, direction);
                            },
                            std::make_shared<toolkit::Stack>(std::move(content)),
                            ultra ? toolkit::ClipBehavior::AntiAliasWithSaveLayer
                                  : toolkit::ClipBehavior::AntiAlias);
                    })))));
    }
    return std::make_shared<toolkit::Stack>(std::move(layers));
}

} // namespace lumiq
