/*
 * Fades bar items in and out with their card route, draws them in an overlay while the route
 * moves, and lets an arriving button take over from a leaving one at the same place. The route's
 * record reaches handleMotion(), which drives the presence controller; syncLift() then compares
 * shouldLift() with the current state and lifts or lands the item. While lifted, an empty slot
 * stays in the page, and RenderLiftedItem measures it at paint. Starting a presence spring
 * schedules one shared check after the frame, which pairs arriving with leaving items.
 */
#include "lumiq_ui/navigation/bar_item_presence.h"

#include "lumiq_ui/glass/liquid_glass_group.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/navigation/bar_item_glyph.h"
#include "lumiq_ui/navigation/bar_item_presence_scope.h"
#include "lumiq_ui/navigation/card_route.h"
#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/navigation/steady_geometry.h"

#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_pointer_policy.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/overlay_portal.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lumiq {

namespace {

using std::chrono::milliseconds;

// A button grows in from this scale and shrinks back towards it as it leaves.
constexpr double kEntryScale = 1.2;
// The pulse controller runs linearly from 0 to 1 over this time; pulseScale() turns its value back
// into seconds for the springs.
constexpr milliseconds kPulseDuration{900};
constexpr double kPulseStretch = 0.2;
// The delays of the two springs that pull a pulsing button back, across and down.
constexpr double kPulseAcrossDelay = 0.142;
constexpr double kPulseDownDelay = 0.113;
// How close two buttons' corners must be for the arriving one to take over.
constexpr double kHandOffReach = 0.5;

const toolkit::SpringDescription& presenceSpring()
{
    // Moves buttons in and out and also drives the glyph swap. Its bounce can carry the value past
    // the end before it settles.
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.416, 0.25);
    return spring;
}

const toolkit::SpringDescription& titleSpring()
{
    // For items that are not buttons: no bounce, as they are faded but not scaled.
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.330, 0.0);
    return spring;
}

// Where a spring from 0 to 1 at rest is after `t` seconds; 0 before it starts.
double springPosition(const toolkit::SpringDescription& spring, double t)
{
    // pulseScale() passes times reduced by a delay, so a negative time is normal and means the
    // spring has not begun.
    if (t <= 0)
        return 0.0;
    return toolkit::SpringSimulation(spring, 0.0, 1.0, 0.0, toolkit::Tolerance{}).x(t);
}

// The jelly pulse of a button that swapped glyphs, at `v` of its run: a fast spring swells it,
// two slower delayed ones pull it back across and down with some overshoot.
QPointF pulseScale(double v)
{
    static const auto up = toolkit::SpringDescription::withDurationAndBounce(0.292, 0.5);
    static const auto across = toolkit::SpringDescription::withDurationAndBounce(0.416, 0.5);
    static const auto down = toolkit::SpringDescription::withDurationAndBounce(0.416, 0.416);
    // v = 0.1 is t = 0.09 s, before both delays, so `rise` alone swells the two axes equally. At v
    // = 0.15, t = 0.135 s, the downward spring has run for 0.022 s and the one across has not
    // started. Once all three springs are near 1 the differences vanish and the scale is back at
    // about 1.
    const double t = v * std::chrono::duration<double>(kPulseDuration).count();
    const double rise = springPosition(up, t);
    return {1.0 + (rise - springPosition(across, t - kPulseAcrossDelay)) * kPulseStretch,
            1.0 + (rise - springPosition(down, t - kPulseDownDelay)) * kPulseStretch};
}

// The one tag all bar items share, so that the glass of neighbouring buttons never backs
// another.
const void* barItemsGlassTag()
{
    static const char tag = 0;
    return &tag;
}

// Where a box's bounds lie in an ancestor's coordinates (global without one) with the route
// transitions at rest, and how much it is scaled there.
struct SlotGeometry {
    QRectF rect;
    double scale = 1.0;
};

std::optional<SlotGeometry> slotGeometryOf(const toolkit::RenderBox* box,
                                           const toolkit::RenderObject* ancestor)
{
    // Geometry can only be read from an attached box that has been laid out. The width test also
    // guards the division at the end.
    if (!box || !box->hasSize() || !box->isAttached() || box->size().width() <= 0)
        return std::nullopt;
    const QTransform transform = measureSteadyGeometry([&] { return box->transformTo(ancestor); });
    const QRectF rect = transform.mapRect(QRectF(QPointF(), box->size()));
    const bool finite = std::isfinite(rect.left()) && std::isfinite(rect.top()) &&
                        std::isfinite(rect.right()) && std::isfinite(rect.bottom());
    // Written as negated comparisons, so that an empty or inverted rectangle is refused along with
    // one that is not finite.
    if (!finite || !(rect.left() < rect.right()) || !(rect.top() < rect.bottom()))
        return std::nullopt;
    // The scale is taken from the widths alone: a box 44 wide that covers 22 in the ancestor gives
    // 0.5.
    return SlotGeometry{rect, rect.width() / box->size().width()};
}

// Both animations of every route whose motion moves the item, as one listenable; keeps the
// routes, and with them the animations, alive as long as it is heard.
class ItemRouteMotion final : public toolkit::Listenable {
public:
    explicit ItemRouteMotion(const std::vector<toolkit::ModalRoute*>& routes)
    {
        std::vector<toolkit::Listenable*> sources;
        for (toolkit::ModalRoute* route : routes) {
            // The sources are plain pointers into the route, so a shared reference to the route is
            // stored with them.
            m_routes.push_back(route->shared_from_this());
            sources.push_back(&route->animation());
            sources.push_back(&route->secondaryAnimation());
        }
        m_merged = std::make_unique<toolkit::MergedListenable>(std::move(sources));
    }
    // The merged listenable refers to animations owned by the routes, so it is destroyed while
    // those are still held.
    ~ItemRouteMotion() override { m_merged.reset(); }

    [[nodiscard]] toolkit::ListenerId addListener(std::function<void()> listener) override
    {
        return m_merged->addListener(std::move(listener));
    }
    void removeListener(toolkit::ListenerId id) override { m_merged->removeListener(id); }

private:
    std::vector<std::shared_ptr<toolkit::Route>> m_routes;
    std::unique_ptr<toolkit::MergedListenable> m_merged;
};

using ControllerPtr = std::shared_ptr<toolkit::AnimationController>;

// Fades a bar item by its presence and, for a button, scales it between 1.2 and 1 and by its
// pulse. Fully present and at rest it paints its child plainly.
class RenderPresence final : public toolkit::RenderProxyBox {
public:
    RenderPresence(ControllerPtr presence, ControllerPtr pulse, bool isItem) : m_isItem(isItem)
    {
        // Both members are still null here, so the first unlisten() inside does nothing.
        setControllers(std::move(presence), std::move(pulse));
    }
    ~RenderPresence() override { unlisten(); }

    void setControllers(ControllerPtr presence, ControllerPtr pulse)
    {
        if (presence == m_presence && pulse == m_pulse)
            return;
        // Listener ids belong to the controllers that issued them, so they are given back before
        // the pointers change. The closing handlePresence() derives the flags from the new
        // controllers, which may not notify for a while.
        unlisten();
        m_presence = std::move(presence);
        m_pulse = std::move(pulse);
        m_presenceListener = m_presence->addListener([this] { handlePresence(); });
        m_pulseListener = m_pulse->addListener([this] { handlePresence(); });
        handlePresence();
    }
    void setIsItem(bool isItem)
    {
        if (isItem == m_isItem)
            return;
        m_isItem = isItem;
        markNeedsPaint();
    }

    // Whether the last paint drew the child at all.
    [[nodiscard]] bool paintedVisible() const { return m_paintedVisible; }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        // lift() reads this later to learn whether the page's image can contain the item, so it
        // has to reflect what was drawn and not the current presence.
        m_paintedVisible = child() != nullptr;
        if (!child())
            return;
        if (m_present) {
            context.paintChild(*child(), offset);
            return;
        }
        // Opacity goes in steps of 1/255: presence 0.001 gives 0.255, rounds to 0 and draws
        // nothing, while 0.002 gives 0.51 and rounds to 1. The clamp covers a spring that leaves
        // the range 0 to 1.
        const long alpha = std::lround(std::clamp(m_presence->value(), 0.0, 1.0) * 255.0);
        if (alpha <= 0) {
            m_paintedVisible = false;
            return;
        }
        context.pushTransform(
            offset, matrix(), [this, alpha](toolkit::PaintingContext& moved, QPointF at) {
                moved.pushOpacity(at, double(alpha) / 255.0,
                                  [this](toolkit::PaintingContext& faded, QPointF inner) {
                                      faded.paintChild(*child(), inner);
                                  });
            });
    }

    // Has to agree with the transform that paint() pushes, or coordinates converted through this
    // box would miss the child as drawn.
    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override
    {
        RenderProxyBox::applyPaintTransform(child, transform);
        if (!m_present)
            transform *= matrix();
    }

    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override
    {
        if (!child() || m_present)
            return RenderProxyBox::hitTestChildren(result, position);
        // The position is taken back through the paint transform, so that touches meet the scaled
        // child where it is seen. A scale of 0 has no inverse and counts as no hit.
        bool invertible = false;
        const QTransform inverse = matrix().inverted(&invertible);
        return invertible && RenderProxyBox::hitTestChildren(result, inverse.map(position));
    }

    void
    visitChildrenForSemantics(const std::function<void(toolkit::RenderObject&)>& visitor) override
    {
        // An item at presence 0 keeps its layout but drops out of the semantics tree;
        // handlePresence() asks for an update when that changes.
        if (!m_absent)
            RenderProxyBox::visitChildrenForSemantics(visitor);
    }

private:
    [[nodiscard]] QTransform matrix() const
    {
        // Presence 0, 0.5 and 1 give scales 1.2, 1.1 and 1. Items other than buttons keep 1 here.
        const double s = m_isItem ? kEntryScale + (1.0 - kEntryScale) * m_presence->value() : 1.0;
        const QPointF pulse = pulseScale(m_pulse->value());
        const QPointF centre(size().width() / 2, size().height() / 2);
        // QTransform products apply from left to right: the centre moves to the origin, the scale
        // acts, and the centre moves back.
        return QTransform::fromTranslate(-centre.x(), -centre.y()) *
               QTransform::fromScale(pulse.x() * s, s * pulse.y()) *
               QTransform::fromTranslate(centre.x(), centre.y());
    }

    void handlePresence()
    {
        const double pulse = m_pulse->value();
        // A pulse rests at 0 after a reset and at 1 after a full run, and both count as no pulse.
        // The exact test against 1 lets the plain paint path start as soon as the presence has
        // landed on its end.
        m_present = m_presence->value() == 1.0 && (pulse == 0.0 || pulse == 1.0);
        const bool absent = m_presence->value() <= 0.0;
        if (absent != m_absent) {
            m_absent = absent;
            markNeedsSemanticsUpdate();
        }
        markNeedsPaint();
    }

    void unlisten()
    {
        if (m_presence)
            m_presence->removeListener(m_presenceListener);
        if (m_pulse)
            m_pulse->removeListener(m_pulseListener);
    }

    ControllerPtr m_presence;
    ControllerPtr m_pulse;
    toolkit::ListenerId m_presenceListener = 0;
    toolkit::ListenerId m_pulseListener = 0;
    bool m_isItem;
    bool m_present = false;
    bool m_absent = false;
    bool m_paintedVisible = false;
};

class Presence final : public toolkit::RenderComponent {
public:
    Presence(ControllerPtr presence, ControllerPtr pulse, bool isItem, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_presence(std::move(presence)),
          m_pulse(std::move(pulse)), m_isItem(isItem)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        // The controllers are shared with the state, so the box can go on reading them if it lives
        // on after the state is disposed.
        return std::make_unique<RenderPresence>(m_presence, m_pulse, m_isItem);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        auto& presence = static_cast<RenderPresence&>(box);
        presence.setControllers(m_presence, m_pulse);
        presence.setIsItem(m_isItem);
    }

private:
    ControllerPtr m_presence;
    ControllerPtr m_pulse;
    bool m_isItem;
};

// Hands the constraints it is laid out with to its owner, and is laid out like its child.
class RenderSlotProbe final : public toolkit::RenderProxyBox {
public:
    explicit RenderSlotProbe(std::function<void(const toolkit::BoxConstraints&)> onConstraints)
        : m_onConstraints(std::move(onConstraints))
    {}
    void setOnConstraints(std::function<void(const toolkit::BoxConstraints&)> onConstraints)
    {
        m_onConstraints = std::move(onConstraints);
    }

protected:
    void performLayout() override
    {
        // Reported before the child is laid out. This runs inside layout, so the callback may
        // store the value but must not ask for a rebuild.
        if (m_onConstraints)
            m_onConstraints(constraints());
        RenderProxyBox::performLayout();
    }

private:
    std::function<void(const toolkit::BoxConstraints&)> m_onConstraints;
};

class SlotProbe final : public toolkit::RenderComponent {
public:
    SlotProbe(std::function<void(const toolkit::BoxConstraints&)> onConstraints,
              toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))),
          m_onConstraints(std::move(onConstraints))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderSlotProbe>(m_onConstraints);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderSlotProbe&>(box).setOnConstraints(m_onConstraints);
    }

private:
    std::function<void(const toolkit::BoxConstraints&)> m_onConstraints;
};

using GeometryOf = std::function<std::optional<SlotGeometry>()>;

// A lifted bar item: fills the overlay and draws its child where the item's slot is on screen,
// re-reading the slot on every tick of the routes' animations. When the slot cannot be measured
// in a frame the child stays where it was last drawn.
class RenderLiftedItem final : public toolkit::RenderProxyBox {
public:
    // With `constraints` the child chooses its own size under them and reports it through
    // `onSize`; without them it is forced to `size`. `repaint` is held by shared pointer, which
    // keeps the listened-to routes alive as long as this box uses them.
    struct Settings {
        QSizeF size;
        GeometryOf rectOf;
        std::shared_ptr<toolkit::Listenable> repaint;
        std::optional<toolkit::BoxConstraints> constraints;
        std::function<void(QSizeF)> onSize;
    };

    explicit RenderLiftedItem(Settings settings) { update(std::move(settings)); }
    ~RenderLiftedItem() override
    {
        if (m_settings.repaint)
            m_settings.repaint->removeListener(m_repaintListener);
    }

    void update(Settings settings)
    {
        // The comparisons need the old settings, so these are replaced last. `rectOf` and `onSize`
        // are new closures after a rebuild and cannot be compared; changing them alone asks for
        // neither layout nor paint.
        if (settings.repaint != m_settings.repaint) {
            if (m_settings.repaint)
                m_settings.repaint->removeListener(m_repaintListener);
            if (settings.repaint)
                m_repaintListener = settings.repaint->addListener([this] { markNeedsPaint(); });
            markNeedsPaint();
        }
        if (settings.size != m_settings.size || settings.constraints != m_settings.constraints)
            markNeedsLayout();
        m_settings = std::move(settings);
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        std::optional<SlotGeometry> geometry =
            m_settings.rectOf ? m_settings.rectOf() : std::nullopt;
        if (!geometry)
            geometry = m_last;
        // Stored before placement() is called, since that reads m_last. Hit testing and coordinate
        // conversion use it as well, so they follow the place where the child was last painted.
        m_last = geometry;
        if (!child())
            return;
        // An unscaled item needs only an offset, which spares a transform. With no measurement yet
        // the child is painted at the overlay's own origin.
        if (geometry && geometry->scale != 1.0) {
            context.pushTransform(offset, placement(),
                                  [this](toolkit::PaintingContext& inner, QPointF at) {
                                      inner.paintChild(*child(), at);
                                  });
            return;
        }
        context.paintChild(*child(), offset + (geometry ? geometry->rect.topLeft() : QPointF()));
    }

    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override
    {
        RenderProxyBox::applyPaintTransform(child, transform);
        transform *= placement();
    }

    bool hitTest(toolkit::HitTestResult& result, QPointF position) override
    {
        if (!child())
            return false;
        bool invertible = false;
        const QTransform inverse = placement().inverted(&invertible);
        // The child is asked directly and this box does not add itself, so although it fills the
        // overlay, touches beside the item can reach what lies beneath.
        return invertible && child()->hitTest(result, inverse.map(position));
    }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }
    void performLayout() override
    {
        setSize(constraints().biggest());
        if (!child())
            return;
        // Layout uses the constraints recorded in the page's slot, so a lifted item can still
        // change its size as it would in place. The fixed size serves until such constraints are
        // known.
        child()->layout(
            m_settings.constraints.value_or(toolkit::BoxConstraints::tight(m_settings.size)),
            toolkit::ParentUsesSize::Yes);
        if (m_settings.constraints && m_settings.onSize)
            m_settings.onSize(child()->size());
    }

private:
    [[nodiscard]] QTransform placement() const
    {
        // Scaling comes first, so the slot's offset is not scaled: at scale 0.5 with the slot at
        // (20, 10), the child's point (44, 0) lands on (42, 10). Before the first measurement this
        // is the identity.
        const SlotGeometry geometry = m_last.value_or(SlotGeometry{});
        return QTransform::fromScale(geometry.scale, geometry.scale) *
               QTransform::fromTranslate(geometry.rect.left(), geometry.rect.top());
    }

    Settings m_settings;
    toolkit::ListenerId m_repaintListener = 0;
    std::optional<SlotGeometry> m_last;
};

class LiftedItem final : public toolkit::RenderComponent {
public:
    LiftedItem(RenderLiftedItem::Settings settings, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_settings(std::move(settings))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderLiftedItem>(m_settings);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderLiftedItem&>(box).update(m_settings);
    }

private:
    RenderLiftedItem::Settings m_settings;
};

bool sameGlyph(const toolkit::ComponentPtr& a, const toolkit::ComponentPtr& b)
{
    // The same component, or none on both sides, needs no swap. Other components match only as
    // glyph icons with equal glyph and options; two separately built components of another type
    // count as different.
    if (a == b)
        return true;
    const auto* first = dynamic_cast<const GlyphIcon*>(a.get());
    const auto* second = dynamic_cast<const GlyphIcon*>(b.get());
    return first && second && first->glyph() == second->glyph() &&
           first->options() == second->options();
}

class BarItemPresenceState;

// Every mounted bar item, in the order they came.
std::vector<BarItemPresenceState*>& liveItems()
{
    // The pointers do not own: initState() adds the state and dispose() removes it, so a listed
    // entry is a state not yet disposed.
    static std::vector<BarItemPresenceState*> items;
    return items;
}

// Shared by the live items, so that many springs started in one frame lead to a single check.
bool handOffCheckScheduled = false;

// m_liftRect decides the mode: it has a value exactly while the item is lifted. The subtree hangs
// on m_childKey, so it moves between page and overlay with its state intact. Controllers and
// notifiers are shared with the scope and the render boxes, while the state alone sets them.
class BarItemPresenceState final : public toolkit::StateOf<BarItemPresence> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const bool lifted = m_liftRect.has_value();
        auto portal = std::make_shared<toolkit::OverlayPortal>(
            lifted ? liftedLayer() : presenceSubtree(),
            lifted ? toolkit::PortalPlacement::Overlay : toolkit::PortalPlacement::InPlace,
            m_useRootOverlay ? toolkit::OverlayLookup::Root : toolkit::OverlayLookup::Nearest);
        // While lifted the slot keeps the item's place open.
        const toolkit::BoxConstraints slot =
            lifted ? toolkit::BoxConstraints::tight(m_slotSize.value_or(QSizeF()))
                   : toolkit::BoxConstraints{};
        // The probe sits outside the constrained box, so it records what the parent offers and not
        // the tight size that a lifted item puts on its slot.
        return std::make_shared<SlotProbe>(
            [this](const toolkit::BoxConstraints& constraints) { m_slotConstraints = constraints; },
            std::make_shared<toolkit::ConstrainedBox>(slot, std::move(portal)));
    }

    static void runHandOffCheck();

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions presence;
        m_presence = toolkit::TickerMode::createAnimationController(context(), presence);
        toolkit::AnimationControllerOptions swap;
        // 1 stands for no swap, with the item's own glyph fully shown; resetHandOff() returns to
        // the same value.
        swap.value = 1.0;
        m_swap = toolkit::TickerMode::createAnimationController(context(), swap);
        toolkit::AnimationControllerOptions pulse;
        pulse.duration = kPulseDuration;
        m_pulse = toolkit::TickerMode::createAnimationController(context(), pulse);
        // dispose() removes these by index, so the order presence, swap, pulse must stay the same
        // in both places.
        m_statusListeners = {
            m_presence->addStatusListener([this] { syncLift(); }),
            m_swap->addStatusListener([this] { handleSwapStatus(); }),
            m_pulse->addStatusListener([this] { syncLift(); }),
        };
        liveItems().push_back(this);
    }

    void didChangeDependencies() override
    {
        // With tickers off a running spring would stay stuck half way, so the presence jumps to
        // its target and a swap ends at once. syncLift() can then land an item that was lifted
        // only for those animations.
        if (!toolkit::TickerMode::isEnabled(context())) {
            if (m_presence->isRunning() && m_target)
                m_presence->setValue(*m_target);
            if (m_swap->isRunning() || m_pulse->isRunning())
                resetHandOff();
            syncLift();
        }
        auto* route = dynamic_cast<CardRoute*>(toolkit::ModalRoute::of(context()));
        // Dependencies also change for reasons other than the route. On the first call m_target is
        // empty, so an item without a card route still gets past here and receives its starting
        // value.
        if (route == m_route.get() && m_target)
            return;
        unbindRoute();
        if (route) {
            m_route = std::static_pointer_cast<CardRoute>(route->shared_from_this());
            // Takes in the enclosing routes as well, because an outer route's transition moves the
            // item on screen too.
            m_routeMotion = std::make_shared<ItemRouteMotion>(enclosingRoutesOf(context()));
            m_motionListener = route->barItems().addListener([this] { handleMotion(); });
            // These items fade along with the card that covers them, so they need its progress on
            // every tick and not just changes of the record.
            if (component().kind() == PresenceKind::Held)
                m_coverListener =
                    route->secondaryAnimation().addListener([this] { handleMotion(); });
        }
        // The first value is set without animation. An item that mounts on a lifted bar starts at
        // 0, and if its record says shown, the handleMotion() call below finds a target of 1 and
        // springs it in; an item on a resting bar is simply there.
        if (!m_target) {
            const BarItems motion = effectiveMotion();
            m_target = motion.shown && !motion.lifted ? 1.0 : 0.0;
            m_presence->setValue(*m_target);
        }
        handleMotion();
    }

    void didUpdateComponent(const toolkit::Component&) override
    {
        if (m_liftRect)
            scheduleMeasure();
    }

    void dispose() override
    {
        // Leaving the list first keeps a later hand-off check from touching this state. When the
        // last item goes the flag is cleared too, so a pending check that did not run cannot block
        // the next one.
        std::erase(liveItems(), this);
        if (liveItems().empty())
            handOffCheckScheduled = false;
        unbindRoute();
        // Listeners are removed before the controllers stop, so that a status change from stopping
        // does not call back into a state being torn down.
        m_presence->removeStatusListener(m_statusListeners[0]);
        m_swap->removeStatusListener(m_statusListeners[1]);
        m_pulse->removeStatusListener(m_statusListeners[2]);
        // The boxes that paint from the controllers may outlive this state by a little.
        m_presence->stop();
        m_swap->stop();
        m_pulse->stop();
    }

private:
    [[nodiscard]] bool isItem() const { return component().kind() == PresenceKind::Item; }

    void unbindRoute()
    {
        if (m_route) {
            m_route->barItems().removeListener(m_motionListener);
            m_route->secondaryAnimation().removeListener(m_coverListener);
        }
        m_motionListener = m_coverListener = 0;
        m_route.reset();
        m_routeMotion.reset();
    }

    // What the item follows of its route's record: buttons all of it, titles, foot bars and
    // the dock only a card above that lifts the bar.
    [[nodiscard]] BarItems effectiveMotion() const
    {
        if (!m_route)
            return {};
        const BarItems& record = m_route->barItems().value();
        switch (component().kind()) {
        case PresenceKind::Item:
            return record;
        case PresenceKind::Title:
        case PresenceKind::Foot:
            // Unless the bar is lifted, the default record is used, so these items ignore motion
            // that concerns the buttons alone.
            if (!record.lifted)
                return {};
            return {true, false, record.shown, record.tracking};
        case PresenceKind::Held: {
            if (!record.lifted)
                return {};
            std::optional<double> tracking = record.tracking;
            // With no progress in the record, a hidden item takes it from the covering card: when
            // that card is 0.3 in, the item's presence is 0.7.
            if (!tracking && !record.shown)
                tracking = 1.0 - m_route->secondaryAnimation().value();
            return {true, false, record.shown, tracking};
        }
        }
        return {};
    }

    void handleMotion()
    {
        const BarItems motion = effectiveMotion();
        // Asks the route's own record, since effectiveMotion() may leave tracking out or fill it
        // in. The fill is hidden when the item is lifted, not shown, and the route reports no
        // progress.
        const bool routeTracks = m_route && m_route->barItems().value().tracking.has_value();
        m_fillVisible->setValue(!motion.lifted || motion.shown || routeTracks);
        if (!motion.tracking) {
            const double x = motion.shown ? 1.0 : 0.0;
            // An unchanged target needs no new spring. After tracking, the presence may be
            // anywhere while m_target still has its old value, so the flag forces a run: a drag
            // let go at 0.6 with target 1 must still travel to 1.
            if (!m_followsTracking && m_target == x) {
                syncLift();
                return;
            }
            m_followsTracking = false;
            m_target = x;
            animatePresenceTo(x);
        } else {
            m_followsTracking = true;
            // The presence follows the given progress directly. m_target is left alone, as the
            // item has no destination until tracking ends.
            m_presence->setValue(*motion.tracking);
        }
        syncLift();
    }

    void animatePresenceTo(double x)
    {
        // Without a spring of its own, such an item is set straight to the end; its gradual motion
        // comes from the tracking branch.
        if (component().kind() == PresenceKind::Held) {
            m_presence->setValue(x);
            return;
        }
        if (!m_presence->isRunning() && m_presence->value() == x)
            return;
        // Read before animateWith() replaces the running spring, so that an item turned around
        // half way carries its speed into the new one.
        const double velocity = m_presence->isRunning() ? m_presence->velocity() : 0.0;
        const double from = m_presence->value();
        m_presence->animateWith(
            std::make_shared<toolkit::SpringSimulation>(isItem() ? presenceSpring() : titleSpring(),
                                                        from, x, velocity, toolkit::Tolerance{},
                                                        toolkit::SnapToEnd::Yes),
            x > from ? toolkit::AnimationDirection::Forward : toolkit::AnimationDirection::Reverse);
        // The hand-off needs both sides: the arriving item and the leaving one may start their
        // springs in any order within a frame, so the pairing waits until the frame is over.
        scheduleHandOffCheck();
    }

    void handleSwapStatus()
    {
        // The outgoing glyph is what marks a swap for the glyph builder and for isArriving(), so
        // it is cleared as soon as the swap stops.
        if (!m_swap->isRunning())
            m_outgoingGlyph->setValue(nullptr);
        syncLift();
    }

    void resetHandOff()
    {
        m_swap->setValue(1.0);
        m_pulse->setValue(0.0);
        m_outgoingGlyph->setValue(nullptr);
    }

    [[nodiscard]] bool shouldLift() const
    {
        const BarItems motion = effectiveMotion();
        // One running animation is enough to keep the item up. It lands when the record is at
        // rest, the three controllers have stopped and tracking is over.
        return motion.lifted || motion.moving || m_presence->isRunning() || m_swap->isRunning() ||
               m_pulse->isRunning() || m_followsTracking;
    }

    void syncLift()
    {
        if (!isMounted())
            return;
        const bool want = shouldLift();
        // Does nothing when the item is already as wanted, so callers can call this after any
        // change.
        if (want == m_liftRect.has_value())
            return;
        // During build, layout and paint the tree must not be marked for rebuilding, so the switch
        // waits until after the frame and is then decided afresh.
        if (scheduler().phase() != toolkit::SchedulerPhase::PersistentCallbacks) {
            if (want)
                lift();
            else
                land();
            return;
        }
        retryLiftAfterFrame();
    }

    void retryLiftAfterFrame()
    {
        // One callback at a time is enough. The flag is cleared before syncLift() runs, so a lift
        // that fails again can queue another try.
        if (std::exchange(m_syncScheduled, true))
            return;
        // The callback may fire after the item has been unmounted; the lifetime token is checked
        // before `this` is used.
        scheduler().addPostFrameCallback([this, alive = context().lifetime()](toolkit::FrameTime) {
            if (alive.expired())
                return;
            m_syncScheduled = false;
            syncLift();
        });
    }

    [[nodiscard]] toolkit::RenderBox* ownBox() const { return context().findRenderBox(); }

    // The overlay the lifted item is drawn in: the outermost when another route covers the
    // item's route, so that the item stays above that route.
    [[nodiscard]] toolkit::OverlayState* overlayInUse() const
    {
        return toolkit::Overlay::of(context(), m_useRootOverlay ? toolkit::OverlayLookup::Root
                                                                : toolkit::OverlayLookup::Nearest);
    }

    [[nodiscard]] std::optional<SlotGeometry> slotGeometryIn(toolkit::OverlayState* overlay) const
    {
        // ownBox() is the slot's box, which stays in the page while the item is drawn elsewhere,
        // so it can be measured in both modes. Without an overlay the result is in global
        // coordinates.
        return slotGeometryOf(ownBox(), overlay ? overlay->context().findRenderObject() : nullptr);
    }

    void lift()
    {
        // A secondary animation that is not dismissed means another route lies over this one. The
        // overlay is looked up with this fresh answer, because overlayInUse() still reads the
        // choice made at the previous lift.
        const bool overlaid = m_route && !m_route->secondaryAnimation().isDismissed();
        toolkit::OverlayState* overlay = toolkit::Overlay::of(
            context(), overlaid ? toolkit::OverlayLookup::Root : toolkit::OverlayLookup::Nearest);
        const std::optional<SlotGeometry> geometry =
            overlay ? slotGeometryIn(overlay) : std::nullopt;
        if (!geometry) {
            // Not laid out yet (a page coming back onstage): try again once a frame has run.
            retryLiftAfterFrame();
            return;
        }
        bool paintedInSlot = true;
        // If the item was last painted fully transparent, the page's image does not contain it and
        // need not be taken again. When that cannot be told, it is assumed to have been painted.
        if (toolkit::RenderBox* childBox = m_childKey.currentRenderBox()) {
            if (const auto* presence = dynamic_cast<const RenderPresence*>(childBox->parent()))
                paintedInSlot = presence->paintedVisible();
        }
        // Taken before the rebuild: from then on the slot is held open at this size while its
        // content is gone.
        const QSizeF size = ownBox()->size();
        setState([&] {
            m_useRootOverlay = overlaid;
            m_liftRect = geometry->rect;
            m_slotSize = size;
        });
        // The page's image must no longer carry the item, or it would show twice.
        if (paintedInSlot && m_route)
            m_route->refreshSnapshot();
    }

    void land()
    {
        setState([this] {
            // The rebuild puts the subtree back into the page, and clearing the size lets the slot
            // fit its child again.
            m_liftRect.reset();
            m_slotSize.reset();
        });
    }

    void handleLiftedSize(QSizeF size)
    {
        // Called from the lifted item's layout. An equal size ends the cycle of layout, report and
        // rebuild, and a new one is applied after the frame because rebuilding during layout is
        // not allowed. The slot's place is then measured again, as its new size may have shifted
        // it.
        if (m_slotSize && *m_slotSize == size)
            return;
        m_slotSize = size;
        scheduler().addPostFrameCallback([this, alive = context().lifetime()](toolkit::FrameTime) {
            if (alive.expired() || !m_liftRect)
                return;
            setState();
            scheduleMeasure();
        });
    }

    void scheduleMeasure()
    {
        if (std::exchange(m_measureScheduled, true))
            return;
        scheduler().addPostFrameCallback([this, alive = context().lifetime()](toolkit::FrameTime) {
            if (alive.expired())
                return;
            m_measureScheduled = false;
            // The item may have landed between the request and this callback.
            if (!m_liftRect)
                return;
            const std::optional<SlotGeometry> geometry = slotGeometryIn(overlayInUse());
            if (geometry && geometry->rect != *m_liftRect)
                setState([&] { m_liftRect = geometry->rect; });
        });
    }

    void scheduleHandOffCheck()
    {
        if (std::exchange(handOffCheckScheduled, true))
            return;
        // Captures no item, as the one that asked may be gone by then; the check walks the live
        // list instead.
        scheduler().addPostFrameCallback([](toolkit::FrameTime) { runHandOffCheck(); });
    }

    [[nodiscard]] toolkit::ComponentPtr presenceSubtree()
    {
        toolkit::ComponentPtr inner = component().child();
        // Held items stay out of the shared glass group.
        if (component().kind() != PresenceKind::Held)
            inner = std::make_shared<LiquidGlassGroup>(barItemsGlassTag(), std::move(inner));
        BarItemPresenceScope::Values values{m_presence, m_swap, m_outgoingGlyph, m_fillVisible};
        return std::make_shared<BarItemPresenceScope>(
            std::move(values), std::make_shared<Presence>(m_presence, m_pulse, isItem(),
                                                          std::make_shared<KeyedSubtree>(
                                                              m_childKey.key(), std::move(inner))));
    }

    [[nodiscard]] toolkit::ComponentPtr liftedLayer()
    {
        toolkit::ComponentPtr item = presenceSubtree();
        if (m_route) {
            // A lifted item takes no touches once it is on its way out or its page is covered.
            item = std::make_shared<toolkit::ListenableBuilder>(
                m_route->barItems(), [this, item](toolkit::BuildContext&) {
                    // Pass and Ignore differ only in policy, not in tree shape, so the item below
                    // keeps its place when touches are switched off.
                    const bool ignore = !effectiveMotion().shown || !m_route->isCurrent();
                    return std::make_shared<toolkit::PointerBarrier>(
                        ignore ? toolkit::PointerPolicy::Ignore : toolkit::PointerPolicy::Pass,
                        item);
                });
        }
        RenderLiftedItem::Settings settings;
        settings.size = m_slotSize.value_or(QSizeF());
        settings.rectOf = [this, alive = context().lifetime()]() -> std::optional<SlotGeometry> {
            // The render box may call this after the state is gone. Returning nothing makes it
            // draw at its last known place.
            if (alive.expired())
                return std::nullopt;
            return slotGeometryIn(overlayInUse());
        };
        // A tick of the enclosing routes repaints the lifted item, and painting measures the slot
        // again, so the item follows the page without a rebuild.
        settings.repaint = m_routeMotion;
        settings.constraints = m_slotConstraints;
        settings.onSize = [this, alive = context().lifetime()](QSizeF size) {
            if (!alive.expired())
                handleLiftedSize(size);
        };
        return std::make_shared<LiftedItem>(
            std::move(settings), std::make_shared<toolkit::RepaintBoundary>(std::move(item)));
    }

    // The hand-off between pages: an arriving button at the exact place of a leaving one of
    // another page of the same navigator takes its place at once.
    [[nodiscard]] bool isArriving() const
    {
        // The nearly hidden presence limits this to an item that has just started, and the test
        // for an outgoing glyph leaves out one that has already taken over. An empty m_target
        // equals neither 1 nor 0.
        return isMounted() && isItem() && m_target == 1.0 && m_presence->value() <= 0.1 &&
               !m_outgoingGlyph->value();
    }
    [[nodiscard]] bool isLeaving() const
    {
        // Just started on its way out. takeOver() sets the presence to 0, so an item that has been
        // replaced no longer qualifies and cannot be used twice.
        return isMounted() && isItem() && m_target == 0.0 && m_presence->value() >= 0.9;
    }
    [[nodiscard]] bool replaces(const BarItemPresenceState& leaving) const
    {
        if (!leaving.isLeaving() || !m_route || !leaving.m_route || m_route == leaving.m_route ||
            m_route->navigator() != leaving.m_route->navigator())
            return false;
        // Both are measured globally, since the two items may be drawn in different overlays.
        const std::optional<SlotGeometry> mine = slotGeometryIn(nullptr);
        const std::optional<SlotGeometry> theirs = leaving.slotGeometryIn(nullptr);
        if (!mine || !theirs)
            return false;
        const auto apart = [](QPointF a, QPointF b) {
            return std::hypot(a.x() - b.x(), a.y() - b.y());
        };
        // Both corners must agree, which compares place and size together. Buttons 0.3 apart
        // match; two that share the top left corner but are 44 and 60 wide do not.
        return apart(mine->rect.topLeft(), theirs->rect.topLeft()) < kHandOffReach &&
               apart(mine->rect.bottomRight(), theirs->rect.bottomRight()) < kHandOffReach;
    }

    // The glyph of the item's bar button, when it has exactly one.
    [[nodiscard]] toolkit::ComponentPtr barGlyph() const
    {
        auto* root = dynamic_cast<toolkit::Element*>(m_childKey.currentContext());
        if (!root)
            return nullptr;
        std::vector<toolkit::ComponentPtr> found;
        std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& element) {
            if (const auto* glyph = dynamic_cast<const BarItemGlyph*>(&element.component())) {
                // The walk stops at a glyph and does not look inside it, but goes on through its
                // siblings.
                found.push_back(glyph->child());
                return;
            }
            element.visitChildren(visit);
        };
        root->visitChildren(visit);
        // With several glyphs it would be unclear which one to swap, so none is returned and
        // takeOver() leaves both items to their springs.
        return found.size() == 1 ? found.front() : nullptr;
    }

    void takeOver(BarItemPresenceState& leaving)
    {
        toolkit::ComponentPtr mine = barGlyph();
        toolkit::ComponentPtr theirs = leaving.barGlyph();
        if (!mine || !theirs)
            return;
        // A swap that is itself interrupted goes on from where it was. If the leaving glyph had
        // reached 0.3, the new swap starts at 0.7 and shows that glyph at 1 − 0.7 = 0.3, so
        // nothing jumps. The pulse continues from its position in the same way.
        const double swapStart = leaving.m_swap->isRunning() ? 1.0 - leaving.m_swap->value() : 0.0;
        const double pulseFrom = leaving.m_pulse->isRunning() ? leaving.m_pulse->value() : 0.0;
        // Only after both positions have been read, as this resets the controllers they come from.
        leaving.resetHandOff();
        leaving.m_presence->setValue(0.0);
        leaving.syncLift();
        // Equal glyphs need no swap or pulse; the arriving button simply stands where the other
        // one stood.
        if (!sameGlyph(mine, theirs)) {
            m_swap->setValue(swapStart);
            m_swap->animateWith(std::make_shared<toolkit::SpringSimulation>(
                                    presenceSpring(), swapStart, 1.0, 0.0, toolkit::Tolerance{},
                                    toolkit::SnapToEnd::Yes),
                                toolkit::AnimationDirection::Forward);
            m_pulse->forward(pulseFrom);
            // Set once the swap is running: handleSwapStatus() clears the outgoing glyph on a
            // status change that finds the swap idle, which setting the start value could cause.
            m_outgoingGlyph->setValue(theirs);
        }
        // Ends the entry spring, so the button is fully there while only its glyph changes.
        m_presence->setValue(1.0);
        syncLift();
    }

    toolkit::GlobalKey m_childKey;
    ControllerPtr m_presence;
    ControllerPtr m_swap;
    ControllerPtr m_pulse;
    std::vector<toolkit::ListenerId> m_statusListeners;
    std::shared_ptr<toolkit::ValueNotifier<toolkit::ComponentPtr>> m_outgoingGlyph =
        std::make_shared<toolkit::ValueNotifier<toolkit::ComponentPtr>>();
    std::shared_ptr<CardRoute> m_route;
    // Belongs to m_route and is replaced with it; a lifted item's box may hold it a little longer.
    std::shared_ptr<ItemRouteMotion> m_routeMotion;
    toolkit::ListenerId m_motionListener = 0;
    toolkit::ListenerId m_coverListener = 0;
    std::shared_ptr<toolkit::ValueNotifier<bool>> m_fillVisible =
        std::make_shared<toolkit::ValueNotifier<bool>>(true);
    // Where the presence is heading, 0 or 1. Empty until the first didChangeDependencies(), which
    // tells setting up from a later change.
    std::optional<double> m_target;
    // The drawing position does not come from here: the lifted box measures the slot itself at
    // paint.
    std::optional<QRectF> m_liftRect;
    // The size at which the slot is held open while lifted, kept up to date by handleLiftedSize().
    std::optional<QSizeF> m_slotSize;
    std::optional<toolkit::BoxConstraints> m_slotConstraints;
    // Fixed at the moment of lifting, so the portal and the measurements refer to the same overlay
    // until the item is lifted again.
    bool m_useRootOverlay = false;
    bool m_syncScheduled = false;
    bool m_measureScheduled = false;
    bool m_followsTracking = false;
};

void BarItemPresenceState::runHandOffCheck()
{
    // Cleared first, so that springs started during the take-overs can schedule another check.
    handOffCheckScheduled = false;
    std::vector<BarItemPresenceState*> arrivals;
    for (BarItemPresenceState* item : liveItems()) {
        if (item->isArriving())
            arrivals.push_back(item);
    }
    for (BarItemPresenceState* arrival : arrivals) {
        // A take-over may rebuild, but never adds or removes items.
        for (BarItemPresenceState* leaving : liveItems()) {
            // An arriving item takes over from the first match, and the loop then moves on to the
            // next arrival.
            if (arrival->replaces(*leaving)) {
                arrival->takeOver(*leaving);
                break;
            }
        }
    }
}

} // namespace

std::unique_ptr<toolkit::State> BarItemPresence::createState() const
{
    return std::make_unique<BarItemPresenceState>();
}

std::shared_ptr<toolkit::ValueNotifier<bool>>
BarItemPresence::fillVisibleOf(toolkit::BuildContext& context)
{
    // Returns null outside a bar item. The shared pointer lets a caller keep listening without
    // depending on the item's lifetime.
    const BarItemPresenceScope::Values* scope = BarItemPresenceScope::maybeOf(context);
    return scope ? scope->fillVisible : nullptr;
}

} // namespace lumiq
