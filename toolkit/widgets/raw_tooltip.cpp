/*
 * Shows a tooltip next to its child on mouse hover or long press. The input callbacks set up in
 * build lead to show and hide, which share one timer and a fade controller that the first show
 * creates. The controller's status listener rebuilds the state, and build adds the tooltip layer
 * to the overlay unless the fade is dismissed. During layout, that layer's render box looks up the
 * child's box and has TooltipPlacement choose the spot.
 */
#include "toolkit/widgets/raw_tooltip.h"

#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/gestures/long_press_gesture_recognizer.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/overlay_portal.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>

namespace toolkit {

// In an 800 by 600 overlay, a 100 by 30 box for target (400, 580) with the default offsets would
// end at 634 below, past the limit of 590. Above, it starts at 526, which fits, so it goes to
// (350, 526).
QPointF TooltipPlacement::position(QSizeF overlay, QSizeF box, QPointF target) const
{
    const bool fitsBelow = target.y() + verticalOffset + box.height() <= overlay.height() - margin;
    const bool fitsAbove = target.y() - verticalOffset - box.height() >= margin;
    // Equal flags mean that both sides fit or neither does, and then the preference decides.
    const bool below = fitsBelow == fitsAbove ? preferBelow : fitsBelow;
    const double y = below ? std::min(target.y() + verticalOffset, overlay.height() - margin)
                           : std::max(target.y() - verticalOffset - box.height(), margin);
    double x = 0;
    // A box this wide leaves no room between the margins. It is centred instead, which also keeps
    // the clamp below from getting a lower bound above its upper one.
    if (box.width() >= overlay.width() - 2 * margin) {
        x = (overlay.width() - box.width()) / 2;
    } else {
        x = std::clamp(target.x() - box.width() / 2, margin,
                       overlay.width() - margin - box.width());
    }
    return {x, y};
}

namespace {

// Fills the overlay and puts the tooltip box next to the control it belongs to.
class RenderTooltipPosition final : public RenderShiftedBox {
public:
    using Anchor = std::function<RenderBox*()>;

    RenderTooltipPosition(Anchor anchor, TooltipPlacement placement)
        : m_anchor(std::move(anchor)), m_placement(placement)
    {}

    void setPlacement(TooltipPlacement placement)
    {
        m_placement = placement;
        // Runs even if the placement is equal, so each rebuild also measures the anchor's position
        // again.
        markNeedsLayout();
    }

protected:
    void performLayout() override
    {
        setSize(constraints().biggest());
        if (!child())
            return;
        // Loose constraints let the tooltip take its own size, which the placement needs below.
        child()->layout(constraints().loosen(), ParentUsesSize::Yes);
        // Looked up at each layout and not stored, because the control's box can be replaced or go
        // away. Without a usable box the target is the middle of the overlay.
        RenderBox* anchor = m_anchor();
        QPointF target(size().width() / 2, size().height() / 2);
        if (anchor && anchor->isAttached() && anchor->hasSize()) {
            // The control sits in another branch of the tree, so its centre is mapped up to the
            // root and from there down into this box.
            const QTransform toRoot = anchor->transformTo(nullptr);
            const QTransform fromRoot = transformTo(nullptr).inverted();
            target = fromRoot.map(toRoot.map(QRectF(QPointF(), anchor->size()).center()));
        }
        setChildOffset(m_placement.position(size(), child()->size(), target));
    }
    // This box fills the overlay, so taking hits would block everything beneath it. The tooltip
    // itself is skipped too.
    bool hitTestSelf(QPointF) override { return false; }
    bool hitTestChildren(HitTestResult&, QPointF) override { return false; }

private:
    Anchor m_anchor;
    TooltipPlacement m_placement;
};

class TooltipPosition final : public RenderComponent {
public:
    TooltipPosition(RenderTooltipPosition::Anchor anchor, TooltipPlacement placement,
                    ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_anchor(std::move(anchor)),
          m_placement(placement)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        return std::make_unique<RenderTooltipPosition>(m_anchor, m_placement);
    }
    void updateRenderBox(BuildContext&, RenderBox& box) const override
    {
        // Only the placement is passed on. The first anchor stays valid, as it captures just the
        // state and finds the box when called.
        static_cast<RenderTooltipPosition&>(box).setPlacement(m_placement);
    }

private:
    RenderTooltipPosition::Anchor m_anchor;
    TooltipPlacement m_placement;
};

// m_shown tells whether the tooltip is wanted, and the fade's status whether it is still visible.
// The two differ during a fade-out, when m_shown is already false but the layer must stay.
class RawTooltipState final : public StateOf<RawTooltip> {
public:
    // Wraps the child from the inside out in long press, pointer, mouse and optional semantics
    // handling, then stacks the overlay layer with it.
    ComponentPtr build(BuildContext& here) override
    {
        ComponentPtr child = component().child();
        std::vector<GestureFactory> factories;
        factories.push_back(GestureFactory::of<LongPressGestureRecognizer>(
            [](GestureBinding& binding) {
                return std::make_unique<LongPressGestureRecognizer>(binding);
            },
            [this](LongPressGestureRecognizer& press, BuildContext&) {
                press.onLongPressStart = [this](const TapDetails&) { longPressed(); };
                press.onLongPressEnd = [this](const TapDetails&) { longPressEnded(); };
                // A cancelled press counts as a released one, so the tooltip does not stay up for
                // good.
                press.onLongPressCancel = [this] { longPressEnded(); };
            }));
        child = std::make_shared<RawGestureDetector>(std::move(factories), std::move(child));

        PointerListenerCallbacks pointers;
        pointers.onDown = [this](const PointerEvent&) {
            // An empty delay makes hide act at once.
            if (component().options().tapToDismiss && m_shown)
                hide({});
        };
        child = std::make_shared<Listener>(std::move(pointers), std::move(child),
                                           HitTestBehavior::Translucent);

        MouseRegionCallbacks mouse;
        mouse.onEnter = [this](const PointerEvent& event) {
            // Touch is left to the long press, both here and on exit; otherwise lifting a finger
            // would hide the tooltip after the mouse's delay instead of touchDelay.
            if (event.kind != PointerDeviceKind::Touch)
                scheduleShow(component().options().hoverDelay);
        };
        mouse.onExit = [this](const PointerEvent& event) {
            if (event.kind != PointerDeviceKind::Touch)
                hide(component().options().dismissDelay);
        };
        child = std::make_shared<MouseRegion>(std::move(mouse), MouseCursor::Defer,
                                              std::move(child), HitTestBehavior::Translucent);

        if (component().semanticsTooltip()) {
            SemanticsData data;
            data.tooltip = *component().semanticsTooltip();
            child = std::make_shared<Semantics>(std::move(data), std::move(child));
        }

        std::vector<ComponentPtr> layers{std::move(child)};
        if (m_fade && m_fade->status() != AnimationStatus::Dismissed && Overlay::of(here)) {
            auto anchor = [this]() -> RenderBox* {
                // The layout may ask for the box at a time when this state is no longer in the
                // tree; null then selects the fallback target.
                return isMounted() ? dynamic_cast<RenderBox*>(context().findRenderObject())
                                   : nullptr;
            };
            Positioned::Edges edges;
            edges.left = edges.top = 0.0;
            layers.push_back(std::make_shared<Positioned>(
                edges,
                std::make_shared<OverlayPortal>(
                    std::make_shared<TooltipPosition>(std::move(anchor), component().placement(),
                                                      component().builder()(here, *m_fade)),
                    PortalPlacement::Overlay)));
        }
        return std::make_shared<Stack>(std::move(layers), Alignment::topLeft,
                                       StackFit::Passthrough);
    }

protected:
    void dispose() override
    {
        // The pending callback captures this state, so it has to go before the state does.
        m_timer.cancel();
        // There is no controller if the tooltip was never shown. The listener goes first, so that
        // dropping the controller cannot trigger a rebuild.
        if (m_fade)
            m_fade->removeStatusListener(m_statusListener);
        m_fade.reset();
    }

private:
    // Creating the controller on the first show spares a tooltip that is never shown from owning
    // one.
    void ensureFade()
    {
        if (m_fade)
            return;
        AnimationControllerOptions options;
        options.duration = component().options().fadeIn;
        options.reverseDuration = component().options().fadeOut;
        m_fade = TickerMode::createAnimationController(context(), options);
        // The tooltip enters the overlay on its first frame and leaves it once faded out.
        m_statusListener = m_fade->addStatusListener([this] {
            // The other statuses need no rebuild: the layer is already in place and the builder
            // was given the animation to follow.
            if (m_fade->status() == AnimationStatus::Dismissed ||
                m_fade->status() == AnimationStatus::Forward)
                setState();
        });
    }

    void scheduleShow(std::chrono::milliseconds delay)
    {
        // One timer serves both showing and hiding, so returning to the control also calls off a
        // pending hide.
        m_timer.cancel();
        if (delay.count() <= 0) {
            show();
            return;
        }
        m_timer = scheduler().timers().schedule(delay, [this] { show(); });
    }

    void show()
    {
        m_timer.cancel();
        ensureFade();
        m_shown = true;
        // A tooltip that is fading out turns back here, while one already shown does not start
        // again.
        if (m_fade->status() != AnimationStatus::Completed &&
            m_fade->status() != AnimationStatus::Forward)
            m_fade->forward();
    }

    // Fades the tooltip out after the delay (at once without one).
    void hide(std::chrono::milliseconds delay)
    {
        // Comes before the m_shown check so that it also stops a pending show: with a hover delay
        // of 500 ms, a mouse that leaves after 200 ms never brings up the tooltip.
        m_timer.cancel();
        if (!m_shown)
            return;
        if (delay.count() > 0) {
            // The second call has no delay and so goes on to the fade below.
            m_timer = scheduler().timers().schedule(delay, [this] { hide({}); });
            return;
        }
        m_shown = false;
        // The controller exists here, because show creates it before it sets m_shown.
        m_fade->reverse();
    }

    void longPressed()
    {
        m_pressing = true;
        if (component().options().feedback)
            ViewScope::of(context()).gestures->haptics().perform(HapticKind::Vibrate);
        show();
    }

    void longPressEnded()
    {
        // Only the first end or cancel after a long press counts; a repeated one would restart the
        // delay.
        if (!m_pressing)
            return;
        m_pressing = false;
        hide(component().options().touchDelay);
    }

    std::unique_ptr<AnimationController> m_fade;
    ListenerId m_statusListener{};
    reactive::TimerHandle m_timer;
    bool m_shown = false;
    bool m_pressing = false;
};

} // namespace

std::unique_ptr<State> RawTooltip::createState() const
{
    return std::make_unique<RawTooltipState>();
}

} // namespace toolkit
