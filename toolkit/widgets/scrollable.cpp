/*
 * Turns drags, wheel turns and paging keys into movement of one scroll position, and scrolls
 * nested viewports so that a given render node shows. Each build settles the scroll behaviour and
 * platform first, then brings the position into line with them, and only then calls the viewport
 * builder, which needs a live position. The input handlers look up the position when an event
 * arrives, so they go on working after a rebuild has replaced it. ensureVisible() walks outwards
 * through the states, each handing the next the viewport and rectangle to show.
 */
#include "toolkit/widgets/scrollable.h"

#include "toolkit/animation/curves.h"
#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/rendering/revealing_viewport.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/primary_scroll_controller.h"
#include "toolkit/widgets/scroll_activity.h"
#include "toolkit/widgets/scroll_behavior.h"
#include "toolkit/widgets/scroll_context.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_drag_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/view_scope.h"

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

namespace {

// Passed from one scrollable to the next one out: `viewport` becomes the new target, and `rect` is
// the part of it to show, in that viewport's coordinates.
struct Revealed {
    const RenderObject* viewport;
    QRectF rect;
};

// Hands out the context it is built in: the place inside the behaviour's scrollbar and
// overscroll indicator that the scroll notifications start from, so that those hear them.
class NotificationOrigin final : public StatelessComponent {
public:
    NotificationOrigin(BuildContext** origin, ComponentPtr child)
        : m_origin(origin), m_child(std::move(child))
    {}
    // Runs only after the state's build() has made this component, so until then the state's
    // pointer is null and notificationContext() falls back on the state's own context.
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override
    {
        *m_origin = &context;
        return m_child;
    }

private:
    BuildContext** m_origin;
    ComponentPtr m_child;
};

// The controller creates the position but this state owns it, so attach() and detach() have to
// stay paired around its lifetime.
class ScrollableState final : public StateOf<Scrollable>,
                              public ScrollContext,
                              public EnclosingScrollable {
public:
    // After dispose() this finds null pointers and an empty list, so nothing is detached twice.
    ~ScrollableState() override { dropPosition(); }

    ComponentPtr build(BuildContext& context) override
    {
        auto behavior = ScrollConfiguration::of(context);
        // The old pointer is kept while the behaviour has not really changed, because
        // syncPosition() compares pointers: taking an equal but new object would replace the
        // position.
        if (ScrollConfiguration::behaviorChanged(m_behavior, behavior))
            m_behavior = std::move(behavior);
        m_platform = m_behavior->platformOf(context);
        // Needs m_behavior and m_platform up to date, since both take part in its comparison. From
        // here on m_position is set, which the dereferences below rely on.
        syncPosition();
        const bool vertical = axisOf(axisDirection()) == Axis::Vertical;
        ComponentPtr content = component().viewportBuilder()(context, *m_position);
        content =
            std::make_shared<RawGestureDetector>(std::vector<GestureFactory>{dragFactory(vertical)},
                                                 std::move(content), HitTestBehavior::Opaque);
        PointerListenerCallbacks pointer;
        pointer.onScroll = [this](const PointerEvent& event) { offerWheel(event); };
        content = std::make_shared<Listener>(std::move(pointer), std::move(content));
        // This node is there to hear keys that come up from focused descendants; it cannot take
        // the focus itself and traversal passes over it.
        FocusOptions keys;
        keys.canRequestFocus = false;
        keys.skipTraversal = true;
        keys.onKeyEvent = [this](FocusNode&, const KeyEvent& event) { return handleKey(event); };
        keys.debugLabel = "Scrollable";
        content = std::make_shared<Focus>(std::move(keys), std::move(content));
        content = std::make_shared<ScrollableScope>(this, std::move(content));
        content = std::make_shared<NotificationOrigin>(&m_origin, std::move(content));
        // The details carry the controller that syncPosition() settled on, which may be the
        // primary or the private one and not the one in the options.
        return m_behavior->wrap(context, std::move(content),
                                ScrollableDetails{axisDirection(), m_position.get(), m_controller});
    }

    // Null while unmounted, whatever m_origin holds. The fallback context lies outside the
    // behaviour's wrapping.
    BuildContext* notificationContext() override
    {
        if (!isMounted())
            return nullptr;
        return m_origin ? m_origin : &context();
    }
    // Qualified, because the plain name would call this override again without end.
    FrameScheduler& scheduler() const override { return State::scheduler(); }
    AxisDirection axisDirection() const override { return component().options().axisDirection; }

    // This and the next two queries answer false while there is no position, that is before the
    // first build and after dropPosition().
    bool hasContentDimensions() const override
    {
        return m_position && m_position->hasContentDimensions();
    }
    bool acceptsUserOffset() const override
    {
        return m_position && m_position->shouldAcceptUserOffset();
    }
    bool isScrolling() const override { return m_position && m_position->isScrolling(); }
    ScrollPosition* scrollPosition() override { return m_position.get(); }
    RenderObject* scrollableRenderObject() const override
    {
        return isMounted() ? context().findRenderObject() : nullptr;
    }

    // Scrolls so that `rect` of the target (its whole box when none) shows by the policy, and
    // returns the viewport with the rectangle the target will take in it once there: what the
    // next scrollable out has to show.
    std::optional<Revealed> reveal(const RenderObject& target, std::optional<QRectF> rect,
                                   ScrollAlignmentPolicy policy, double alignment,
                                   std::chrono::milliseconds duration)
    {
        RenderObject* own = context().findRenderObject();
        RenderObject* node = own ? viewportUnder(*own) : nullptr;
        // A target shown elsewhere (through an overlay, say) is not inside this viewport.
        if (!node || !m_position || !isInside(target, *node))
            return std::nullopt;
        // Cannot give null: viewportUnder() returns only nodes that pass this same cast.
        const auto* viewport = dynamic_cast<const RevealingViewport*>(node);
        // Needed under every policy, since its rectangle is also the base of the result.
        const RevealedOffset leading = viewport->offsetToReveal(target, 0.0, rect);
        double offset = m_position->pixels();
        // Take a plain viewport 300 long at pixels 100 and a target from 450 to 500. Its leading
        // offset is 450, its trailing one 500 - 300 = 200. KeepVisibleAtEnd takes max(100, 200) =
        // 200, just far enough to show the end; KeepVisibleAtStart takes min(100, 450) = 100 and
        // stays put.
        switch (policy) {
        case ScrollAlignmentPolicy::Explicit:
            offset = viewport->offsetToReveal(target, alignment, rect).offset;
            break;
        case ScrollAlignmentPolicy::KeepVisibleAtStart:
            offset = std::min(offset, leading.offset);
            break;
        case ScrollAlignmentPolicy::KeepVisibleAtEnd:
            offset = std::max(offset, viewport->offsetToReveal(target, 1.0, rect).offset);
            break;
        }
        // Near the ends of the content the policy may ask for more than there is. The target then
        // stops short of its alignment, and the shift below is taken from the clamped offset.
        offset = std::clamp(offset, m_position->minScrollExtent(), m_position->maxScrollExtent());
        if (offset != m_position->pixels()) {
            if (duration.count() > 0)
                m_position->animateTo(offset, duration, curves::easeInOut());
            else
                m_position->jumpTo(offset);
        }
        // Scrolling forward by d moves the target d towards the leading edge.
        double shift = leading.offset - offset;
        // A leading offset of 450 and a final offset of 200 give 250: the target will lie 250 past
        // the leading edge. On a reversed axis that edge is the bottom or the right one, so the
        // distance counts the other way.
        if (isReversed(axisDirection()))
            shift = -shift;
        const QPointF by =
            axisOf(axisDirection()) == Axis::Vertical ? QPointF(0.0, shift) : QPointF(shift, 0.0);
        // This is the place after the scroll, not the present one: with a duration the position is
        // still on its way when the next scrollable out uses the rectangle.
        return Revealed{node, leading.rect.translated(by)};
    }

protected:
    // Only marks the position; the next build replaces it. A change of `primary` needs no mark,
    // since syncPosition() compares the controller it resolves.
    void didUpdateComponent(const Component& old) override
    {
        const auto& before = static_cast<const Scrollable&>(old).options();
        if (before.controller != component().options().controller ||
            before.physics != component().options().physics)
            m_stale = true;
    }
    void dispose() override { dropPosition(); }

private:
    // Starts at the parent, so a node does not count as inside itself.
    static bool isInside(const RenderObject& node, const RenderObject& ancestor)
    {
        for (const RenderObject* at = node.parent(); at; at = at->parent()) {
            if (at == &ancestor)
                return true;
        }
        return false;
    }

    // The node that scrolls: the viewport the viewport builder made, under the wrappers.
    static RenderObject* viewportUnder(RenderObject& node)
    {
        // Tested before going down, so the outermost viewport wins and those nested in its content
        // are not searched.
        if (dynamic_cast<RevealingViewport*>(&node))
            return &node;
        // The visit goes on over the remaining children after a match; the test on `found` keeps
        // the first one.
        RenderObject* found = nullptr;
        node.visitChildren([&found](RenderObject& child) {
            if (!found)
                found = viewportUnder(child);
        });
        return found;
    }

    // The given controller comes first, then the primary one for a scrollable marked primary, then
    // a private one. The private one is made when first needed and kept, so later builds resolve
    // to the same address and syncPosition() sees no change.
    [[nodiscard]] ScrollController& controller()
    {
        const ScrollableOptions& options = component().options();
        if (options.controller)
            return *options.controller;
        if (options.primary == Primary::Yes) {
            if (ScrollController* primary = PrimaryScrollController::of(context()))
                return *primary;
        }
        if (!m_ownController)
            m_ownController = std::make_unique<ScrollController>();
        return *m_ownController;
    }

    // Needs m_behavior, so it can run only once build() has set it.
    [[nodiscard]] ScrollPhysics::Ptr physics()
    {
        const ScrollPhysics::Ptr& own = component().options().physics;
        ScrollPhysics::Ptr base = m_behavior->physics(context());
        return own ? own->applyTo(std::move(base)) : base;
    }

    // A new controller, physics, behaviour or platform gives a new position, which keeps the
    // pixels.
    void syncPosition()
    {
        // Resolved anew each time, because the primary controller around this place can change
        // while the options stay the same.
        ScrollController& wanted = controller();
        if (m_position && &wanted == m_controller && !m_stale && m_behavior == m_positionBehavior &&
            m_platform == m_positionPlatform)
            return;
        // The old position leaves its controller before the new one joins, so the two are not
        // attached together. It stays alive in `old` meanwhile, because createScrollPosition()
        // reads it.
        std::unique_ptr<ScrollPosition> old = std::move(m_position);
        if (old && m_controller)
            m_controller->detach(*old);
        m_position = wanted.createScrollPosition(*this, physics(), old.get());
        m_controller = &wanted;
        m_controller->attach(*m_position);
        m_positionBehavior = m_behavior;
        m_positionPlatform = m_platform;
        m_stale = false;
        // Both pointers came from the old position. With m_drag null, a drag under way moves
        // nothing more until the next drag start.
        m_hold = nullptr;
        m_drag = nullptr;
        if (old)
            retire(std::move(old));
    }

    // The viewport below still listens to a replaced position until this build reaches it, so
    // the position lives to the end of the frame; its ticks came before the build.
    void retire(std::unique_ptr<ScrollPosition> old)
    {
        // One callback serves the whole batch: while the list is not empty a callback is already
        // due, and it clears whatever has been added by then.
        const bool pending = !m_retired.empty();
        m_retired.push_back(std::move(old));
        if (pending)
            return;
        // m_alive dies with the state. If that happens before the frame ends, lock() fails and the
        // callback does not touch `this`.
        scheduler().addPostFrameCallback(
            [this, alive = std::weak_ptr<const bool>(m_alive)](FrameTime) {
                if (alive.lock())
                    m_retired.clear();
            });
    }

    // Detaching comes first, while the position still exists and its controller is known. Retired
    // positions go at once too; a callback still due then finds an empty list.
    void dropPosition()
    {
        if (m_position && m_controller)
            m_controller->detach(*m_position);
        m_hold = nullptr;
        m_drag = nullptr;
        m_position.reset();
        m_retired.clear();
        m_controller = nullptr;
    }

    // The first function makes the recogniser and the second sets it up. The devices are chosen
    // when the second one runs, not at each press, and an empty set leaves no device that can
    // drag.
    [[nodiscard]] GestureFactory dragFactory(bool vertical)
    {
        const DragAxis axis = vertical ? DragAxis::Vertical : DragAxis::Horizontal;
        return GestureFactory::of<DragGestureRecognizer>(
            [axis](GestureBinding& binding) {
                return std::make_unique<DragGestureRecognizer>(binding, axis);
            },
            [this](DragGestureRecognizer& drag, BuildContext&) {
                // Content that fits does not scroll, so it leaves the drag to whoever else
                // wants it (a menu row's press, a sheet's drag).
                drag.setSupportedDevices(!m_position || m_position->shouldAcceptUserOffset()
                                             ? m_behavior->dragDevices
                                             : std::set<PointerDeviceKind>{});
                drag.onDown = [this](const DragDownDetails&) { dragDown(); };
                drag.onStart = [this](const DragStartDetails& details) { dragStart(details); };
                drag.onUpdate = [this](const DragUpdateDetails& details) {
                    if (m_drag)
                        m_drag->update(details);
                };
                // m_drag is cleared before end() runs, so whatever end() sets off already meets a
                // null pointer.
                drag.onEnd = [this](const DragEndDetails& details) {
                    if (auto* drag = std::exchange(m_drag, nullptr))
                        drag->end(details);
                };
                drag.onCancel = [this] { dragCancel(); };
            });
    }

    // The pointer is borrowed from the position; the callback given to hold() clears it when the
    // hold is over.
    void dragDown()
    {
        if (!m_position || !m_position->shouldAcceptUserOffset())
            return;
        m_hold = &m_position->hold([this] { m_hold = nullptr; });
    }

    void dragStart(const DragStartDetails& details)
    {
        if (!m_position || !m_position->shouldAcceptUserOffset())
            return;
        // The drag takes over from the hold of dragDown(). Forgetting the hold first means that a
        // later cancel acts on the drag alone.
        m_hold = nullptr;
        m_drag = &m_position->drag(details, [this] { m_drag = nullptr; });
    }

    void dragCancel()
    {
        if (auto* drag = std::exchange(m_drag, nullptr))
            drag->cancel();
        // A hold is cancelled only while it is still the position's current activity; if another
        // activity has taken its place, that one is left running.
        if (auto* hold = std::exchange(m_hold, nullptr);
            hold && m_position && m_position->activity() == hold)
            hold->cancel();
    }

    // Turns a pointer delta into a change of scroll offset. A delta of (0, 30) gives 30 for Down
    // and -30 for Up. The part across the axis is dropped, so a purely sideways turn gives 0 on a
    // vertical axis.
    [[nodiscard]] double alongAxis(QPointF delta) const
    {
        const double along = axisOf(axisDirection()) == Axis::Vertical ? delta.y() : delta.x();
        return isReversed(axisDirection()) ? -along : along;
    }

    void offerWheel(const PointerEvent& event)
    {
        if (!m_position || !m_position->shouldAcceptUserOffset())
            return;
        const double delta = alongAxis(event.localScrollDelta());
        // A scrollable already at its end does not register, which leaves the turn to one further
        // out: at pixels 500 of 500 a delta of 40 clamps back to 500.
        const double target =
            std::clamp(m_position->pixels() + delta, m_position->minScrollExtent(),
                       m_position->maxScrollExtent());
        if (delta == 0.0 || target == m_position->pixels())
            return;
        // The position is tested again inside, since the handler runs when the resolver picks it
        // and not here.
        ViewScope::of(context()).gestures->signalResolver().registerHandler(
            event, [this, delta](const PointerEvent&) {
                if (m_position)
                    m_position->pointerScroll(delta);
            });
    }

    KeyEventResult handleKey(const KeyEvent& event)
    {
        // A scrollable whose physics refuse the user's offset moves only by its owner's hand;
        // the keys go on to whatever scrolls around it.
        if (!m_position || !event.isDownOrRepeat() || !m_position->hasContentDimensions() ||
            !m_position->shouldAcceptUserOffset())
            return KeyEventResult::Ignored;
        const double page = m_position->viewportDimension();
        double delta = 0.0;
        switch (event.logicalKey) {
        case Qt::Key_PageDown:
            delta = page;
            break;
        case Qt::Key_PageUp:
            delta = -page;
            break;
        // Home and End become distances, because pointerScroll() takes a delta: at pixels 120 with
        // a minimum of 0, Home gives -120.
        case Qt::Key_Home:
            delta = m_position->minScrollExtent() - m_position->pixels();
            break;
        case Qt::Key_End:
            delta = m_position->maxScrollExtent() - m_position->pixels();
            break;
        default:
            return KeyEventResult::Ignored;
        }
        m_position->pointerScroll(delta);
        // Handled even when the position is already at its end, so unlike a wheel turn the key
        // does not pass to an outer scrollable.
        return KeyEventResult::Handled;
    }

    std::shared_ptr<const ScrollBehavior> m_behavior;
    // What the current position was made with, here and in m_positionPlatform, kept apart from the
    // latest values so that syncPosition() can tell when they differ.
    std::shared_ptr<const ScrollBehavior> m_positionBehavior;
    BuildContext* m_origin = nullptr;
    TargetPlatform m_platform = hostPlatform();
    TargetPlatform m_positionPlatform = hostPlatform();
    std::unique_ptr<ScrollController> m_ownController;
    // The controller the position is attached to now. Detaching has to use this one, since
    // controller() may already resolve to another.
    ScrollController* m_controller = nullptr;
    std::unique_ptr<ScrollPosition> m_position;
    std::vector<std::unique_ptr<ScrollPosition>> m_retired;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    HoldScrollActivity* m_hold = nullptr;
    ScrollDragController* m_drag = nullptr;
    // Carries a change of physics to the next build; syncPosition() does not compare the physics
    // itself.
    bool m_stale = false;
};

} // namespace

std::unique_ptr<State> Scrollable::createState() const
{
    return std::make_unique<ScrollableState>();
}

void Scrollable::ensureVisible(BuildContext& context, ScrollAlignmentPolicy policy,
                               double alignment, std::chrono::milliseconds duration)
{
    const RenderObject* target = context.findRenderObject();
    if (!target)
        return;
    // Each scrollable out shows the part of the viewport inside it where the target will be, so
    // the target ends up where the policy says in every one of them.
    std::optional<QRectF> rect;
    // The visitor returns true in every case, so a scrollable whose viewport does not hold the
    // target is passed over, with target and rectangle unchanged for the next one out.
    EnclosingScrollable::visitEnclosing(context, [&](EnclosingScrollable& scrollable) {
        auto* state = dynamic_cast<ScrollableState*>(&scrollable);
        if (!state)
            return true;
        if (const auto revealed = state->reveal(*target, rect, policy, alignment, duration)) {
            target = revealed->viewport;
            rect = revealed->rect;
        }
        return true;
    });
}

} // namespace toolkit
