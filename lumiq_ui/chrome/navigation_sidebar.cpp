/*
 * Runs two separate expansions: one moves the pane in place when the expanded flag changes, the
 * other moves a floating copy of it. handleToggle picks the path: with onToggle set it just calls
 * the owner, otherwise it opens or closes the copy. The copy goes through an overlay portal as a
 * SidebarOverlayPanel, whose placement box reads the sidebar's own rectangle at layout. Closing
 * runs the animation back first, and the copy leaves the tree once that reports Dismissed.
 */
#include "lumiq_ui/chrome/navigation_sidebar.h"

#include "lumiq_ui/chrome/end_side_border.h"
#include "lumiq_ui/chrome/hairline_side.h"
#include "lumiq_ui/chrome/navigation_sidebar_pane.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/modal_barrier.h"
#include "toolkit/widgets/overlay_portal.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/shortcuts.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/ticker_mode.h"

namespace lumiq {
namespace {

using toolkit::ComponentPtr;

// Shared by the pane in place and the floating copy; motionDurationOf turns it into the duration
// used at each start.
constexpr std::chrono::milliseconds kSidebarExpansion{250};
constexpr double kSidebarOverlayElevation = 8.0;

// Covers most of the way early and settles slowly: half the time gives about 0.88 of the distance.
// The curve is a static, so the reference stays good for the animation built on it.
const toolkit::CubicBezier& sidebarStandardEasing()
{
    static const toolkit::CubicBezier kCurve(0.2, 0.0, 0.0, 1.0);
    return kCurve;
}

// Fills the overlay and puts the floating pane where the sidebar lies, at the sidebar's height
// and the pane's own width, from the sidebar's start edge.
class RenderSidebarOverlayPlacement final : public toolkit::RenderShiftedBox {
public:
    using Anchor = std::function<toolkit::RenderBox*()>;

    RenderSidebarOverlayPlacement(Anchor anchor, toolkit::TextDirection direction)
        : m_anchor(std::move(anchor)), m_direction(direction)
    {}

    void setDirection(toolkit::TextDirection direction)
    {
        if (direction == m_direction)
            return;
        m_direction = direction;
        markNeedsLayout();
    }

protected:
    // The child's height is pinned to the sidebar's, while its width is its own, up to the
    // overlay's. That width is needed for right-to-left layouts: with the sidebar's right edge at
    // 1280 and a child 220 wide, x is 1060, so the pane grows leftwards. A sidebar without a
    // layout gives an empty rectangle, and with it a child of height 0 at the origin.
    void performLayout() override
    {
        setSize(constraints().biggest());
        if (!child())
            return;
        const QRectF rect = anchorRect();
        child()->layout({0.0, size().width(), rect.height(), rect.height()},
                        toolkit::ParentUsesSize::Yes);
        const double x = m_direction == toolkit::TextDirection::RightToLeft
                             ? rect.right() - child()->size().width()
                             : rect.left();
        setChildOffset({x, rect.top()});
    }
    // Points beside the pane are not taken here, so that they reach the barrier that lies beneath
    // this box in the stack.
    bool hitTestSelf(QPointF) override { return false; }

private:
    // The sidebar's rectangle in this box's coordinates; none while it has no layout.
    [[nodiscard]] QRectF anchorRect()
    {
        toolkit::RenderBox* anchor = m_anchor();
        if (!anchor || !anchor->isAttached() || !anchor->hasSize())
            return {};
        // The sidebar and this box sit in different branches of the tree, so the rectangle is
        // mapped up to the root and back down through the inverse of this box's own transform.
        const QTransform toRoot = anchor->transformTo(nullptr);
        const QTransform fromRoot = transformTo(nullptr).inverted();
        return fromRoot.mapRect(toRoot.mapRect(QRectF(QPointF(), anchor->size())));
    }

    Anchor m_anchor;
    toolkit::TextDirection m_direction;
};

class SidebarOverlayPlacement final : public toolkit::RenderComponent {
public:
    SidebarOverlayPlacement(RenderSidebarOverlayPlacement::Anchor anchor, ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_anchor(std::move(anchor))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        return std::make_unique<RenderSidebarOverlayPlacement>(
            m_anchor, toolkit::DirectionScope::of(context));
    }
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override
    {
        // Just the direction is refreshed. The box keeps the anchor function it was made with,
        // which looks the sidebar up anew at each call.
        static_cast<RenderSidebarOverlayPlacement&>(box).setDirection(
            toolkit::DirectionScope::of(context));
    }

private:
    RenderSidebarOverlayPlacement::Anchor m_anchor;
};

// The floating pane over everything else in the overlay: a barrier that closes it on a tap
// anywhere outside, and the pane at the sidebar's place on a raised surface that takes the
// keyboard focus and closes on Escape.
class SidebarOverlayPanel final : public toolkit::StatelessComponent {
public:
    SidebarOverlayPanel(RenderSidebarOverlayPlacement::Anchor anchor, ComponentPtr pane,
                        toolkit::FocusScopeNode& focus, std::function<void()> onDismiss)
        : m_anchor(std::move(anchor)), m_pane(std::move(pane)), m_focus(focus),
          m_onDismiss(std::move(onDismiss))
    {}

    // Wraps from the inside out: surface, focus scope, actions, shortcuts. A key pressed inside
    // the scope thus passes the Escape shortcut, whose DismissIntent is answered by the action
    // around the scope; the barrier runs the same callback. m_pane is copied rather than moved,
    // since a build may run more than once.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        ComponentPtr panel = std::make_shared<Surface>(
            SurfaceOptions{.color = toolkit::Color(scheme.controlFill()),
                           .shape = std::make_shared<EndSideBorder>(hairlineSideOf(context)),
                           .elevation = kSidebarOverlayElevation,
                           .shadowColor = toolkit::Color(scheme.shadow)},
            m_pane);
        toolkit::FocusOptions scope;
        scope.kind = toolkit::FocusKind::Scope;
        scope.node = &m_focus;
        scope.autofocus = true;
        scope.debugLabel = "sidebar overlay";
        panel = std::make_shared<toolkit::Focus>(std::move(scope), std::move(panel));
        panel = std::make_shared<toolkit::Actions>(
            toolkit::ActionMap{toolkit::actionFor<toolkit::DismissIntent>(m_onDismiss)},
            std::move(panel));
        toolkit::ShortcutMap escape;
        escape.entries.push_back({toolkit::SingleActivator{.key = Qt::Key_Escape,
                                                           .modifiers = {},
                                                           .includeRepeats = true},
                                  std::make_shared<toolkit::DismissIntent>()});
        panel = std::make_shared<toolkit::Shortcuts>(std::move(escape), std::move(panel));
        toolkit::ModalBarrierStyle barrier;
        barrier.onDismiss = m_onDismiss;
        // Minimum and maximum are both infinite, which stretches the stack over the whole overlay.
        // The barrier is listed first and so lies under the pane.
        return std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{toolkit::kInfinity, toolkit::kInfinity, toolkit::kInfinity,
                                    toolkit::kInfinity},
            std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{
                    std::make_shared<toolkit::ModalBarrier>(std::move(barrier)),
                    std::make_shared<SidebarOverlayPlacement>(m_anchor, std::move(panel))},
                toolkit::Alignment::topLeft, toolkit::StackFit::Expand));
    }

private:
    RenderSidebarOverlayPlacement::Anchor m_anchor;
    ComponentPtr m_pane;
    // Belongs to the sidebar's state and has to outlive this component.
    toolkit::FocusScopeNode& m_focus;
    std::function<void()> m_onDismiss;
};

// Holds both expansions and the flag for the floating copy. m_overlayShown says whether the copy
// is in the tree, not whether it is open: it stays true while the copy closes. It turns true after
// ensureOverlayExpansion has run, and overlayContent relies on that order when it dereferences
// m_overlayProgress.
class NavigationSidebarState final : public toolkit::StateOf<NavigationSidebar> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // An animation frame rebuilds just what this builder returns. component() is read inside
        // it, so each run sees the current destinations and callbacks.
        auto pane = std::make_shared<toolkit::ListenableBuilder>(
            *m_expansion, [this](toolkit::BuildContext&) -> ComponentPtr {
                const NavigationSidebar& sidebar = component();
                return std::make_shared<SidebarPane>(SidebarPaneOptions{
                    .t = expansion(),
                    .size = sidebar.size(),
                    .expanded = sidebar.expanded(),
                    .destinations = sidebar.destinations(),
                    .selectedIndex = sidebar.selectedIndex(),
                    .onSelected = sidebar.onSelected(),
                    .onToggle = [this] { handleToggle(); },
                });
            });
        std::vector<ComponentPtr> layers{std::make_shared<toolkit::SafeArea>(std::move(pane))};
        // The portal is a layer of the sidebar's own stack, so the copy goes when the sidebar
        // goes, while its content appears in the overlay. The pane in place stays as it is
        // underneath.
        if (m_overlayShown) {
            toolkit::Positioned::Edges edges;
            edges.left = edges.top = 0.0;
            layers.push_back(std::make_shared<toolkit::Positioned>(
                edges, std::make_shared<toolkit::OverlayPortal>(
                           overlayContent(), toolkit::PortalPlacement::Overlay)));
        }
        return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                toolkit::StackFit::Passthrough);
    }

protected:
    void initState() override
    {
        // Begin and end are equal and the controller rests at 1, so the first build shows the
        // final width without moving.
        m_tweenEnd = component().expanded() ? 1.0 : 0.0;
        m_tweenBegin = m_tweenEnd;
        toolkit::AnimationControllerOptions options;
        options.value = 1.0;
        m_expansion = toolkit::TickerMode::createAnimationController(context(), options);
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const NavigationSidebar&>(old);
        if (before.expanded() != component().expanded()) {
            // Retargeted from wherever the pane is now, as an implicit animation would.
            m_tweenBegin = expansion();
            // The end changes after expansion() was read, since that still needs the old one.
            // Collapsing from 0.7 gives begin 0.7 and end 0; the controller restarts at 0, which
            // yields 0.7 again, so the width does not jump.
            m_tweenEnd = component().expanded() ? 1.0 : 0.0;
            m_expansion->setDuration(motionDurationOf(context(), kSidebarExpansion));
            m_expansion->forward(0.0);
        }
        // The owner now keeps the expanded flag: a floating copy has nothing left to show.
        if (component().onToggle() && m_overlayShown) {
            // The flag is cleared before the value is set: should the new value report Dismissed,
            // hideIfDismissed then finds nothing to do and calls no setState in the middle of an
            // update. The controller exists here, as the flag is set only after it is made.
            m_overlayShown = false;
            m_overlayExpansion->setValue(0.0);
        }
    }

    void dispose() override
    {
        // The listener captures this, so it is removed first. The curved animation was built on
        // the controller and therefore goes before it.
        if (m_overlayExpansion)
            m_overlayExpansion->removeStatusListener(m_overlayStatus);
        m_overlayProgress.reset();
        m_overlayExpansion.reset();
        m_expansion.reset();
    }

private:
    // Maps the controller's run from 0 to 1 through the curve onto the stretch between begin and
    // end. At half time a run from 0 to 1 stands at about 0.88, and one from 0.7 to 0 at 0.7 - 0.7
    // * 0.88, about 0.08.
    [[nodiscard]] double expansion() const
    {
        return m_tweenBegin + (m_tweenEnd - m_tweenBegin) *
                                  sidebarStandardEasing().transform(m_expansion->value());
    }

    // Later calls return at once, so the status listener is added a single time and a toggle
    // during the motion works on the same controller.
    void ensureOverlayExpansion()
    {
        if (m_overlayExpansion)
            return;
        m_overlayExpansion = toolkit::TickerMode::createAnimationController(context());
        m_overlayProgress = std::make_unique<toolkit::CurvedAnimation>(*m_overlayExpansion,
                                                                       sidebarStandardEasing());
        m_overlayStatus = m_overlayExpansion->addStatusListener([this] {
            if (m_overlayExpansion->status() == toolkit::AnimationStatus::Dismissed)
                hideIfDismissed();
        });
    }

    void handleToggle()
    {
        if (component().onToggle()) {
            component().onToggle()();
            return;
        }
        ensureOverlayExpansion();
        const toolkit::AnimationStatus status = m_overlayExpansion->status();
        // Forward and Completed mean opening or open, so the toggle closes. Reverse and Dismissed
        // go on to open. A copy caught while closing is still shown, so it just turns round,
        // without another setState or focus request.
        if (status == toolkit::AnimationStatus::Forward ||
            status == toolkit::AnimationStatus::Completed) {
            closeOverlay();
            return;
        }
        if (!m_overlayShown) {
            setState([this] { m_overlayShown = true; });
            // The floating pane takes the keyboard focus once it is in the overlay, even when
            // something in the page holds it.
            scheduler().addPostFrameCallback(
                [this, alive = context().lifetime()](toolkit::FrameTime) {
                    // The lifetime is tested first, because the callback may run after this state
                    // has gone and no member may be read then. The flag is tested again because
                    // the copy may have been hidden in the meantime.
                    if (!alive.expired() && m_overlayShown)
                        m_overlayFocus.requestFocus();
                });
        }
        m_overlayExpansion->setDuration(motionDurationOf(context(), kSidebarExpansion));
        m_overlayExpansion->forward();
    }

    // Starts the way back and leaves the copy in the tree, so that its narrowing can be seen; the
    // status listener removes it at the end through hideIfDismissed. The barrier, Escape, a pick
    // and both toggles close the copy through here.
    void closeOverlay()
    {
        if (!m_overlayExpansion)
            return;
        m_overlayExpansion->setDuration(motionDurationOf(context(), kSidebarExpansion));
        m_overlayExpansion->reverse();
    }

    // Removes the copy once it has fully closed. The tests keep setState from running on an
    // unmounted state or when the copy is already out of the tree.
    void hideIfDismissed()
    {
        if (!isMounted() || !m_overlayShown ||
            m_overlayExpansion->status() != toolkit::AnimationStatus::Dismissed)
            return;
        setState([this] { m_overlayShown = false; });
    }

    // Uses the same destinations and selection as the pane in place, but with expanded fixed to
    // true and t from the overlay's own progress. On a first opening t starts at 0, so the copy
    // appears at the collapsed width over the sidebar and widens from there.
    [[nodiscard]] ComponentPtr overlayContent()
    {
        auto pane = std::make_shared<toolkit::ListenableBuilder>(
            *m_overlayProgress, [this](toolkit::BuildContext&) -> ComponentPtr {
                const NavigationSidebar& sidebar = component();
                return std::make_shared<toolkit::SafeArea>(std::make_shared<SidebarPane>(
                    SidebarPaneOptions{.t = m_overlayProgress->value(),
                                       .size = sidebar.size(),
                                       .expanded = true,
                                       .destinations = sidebar.destinations(),
                                       .selectedIndex = sidebar.selectedIndex(),
                                       .onSelected =
                                           [this](int index) {
                                               // The owner hears of the pick before the copy starts
                                               // to close; without a callback the copy closes all
                                               // the same.
                                               if (component().onSelected())
                                                   component().onSelected()(index);
                                               closeOverlay();
                                           },
                                       .onToggle = [this] { closeOverlay(); }}));
            });
        return std::make_shared<SidebarOverlayPanel>(
            [this]() -> toolkit::RenderBox* {
                // Runs during the overlay's layout. A null result makes anchorRect return an empty
                // rectangle.
                return isMounted() ? context().findRenderBox() : nullptr;
            },
            std::move(pane), m_overlayFocus, [this] { closeOverlay(); });
    }

    // Drives t of the pane in place, from m_tweenBegin to m_tweenEnd.
    std::unique_ptr<toolkit::AnimationController> m_expansion;
    // Values of t, not widths: 0 is collapsed and 1 expanded. Begin can lie between them after a
    // change in mid-motion.
    double m_tweenBegin = 0.0;
    double m_tweenEnd = 0.0;
    // The floating pane's expansion, made on the first toggle that opens it.
    std::unique_ptr<toolkit::AnimationController> m_overlayExpansion;
    std::unique_ptr<toolkit::CurvedAnimation> m_overlayProgress;
    // Has a meaning once m_overlayExpansion exists, which dispose checks before using it.
    toolkit::ListenerId m_overlayStatus{};
    bool m_overlayShown = false;
    // Kept in the state, so that one node serves each opening and the post-frame callback can
    // reach it.
    toolkit::FocusScopeNode m_overlayFocus{"sidebar overlay"};
};

} // namespace

std::unique_ptr<toolkit::State> NavigationSidebar::createState() const
{
    return std::make_unique<NavigationSidebarState>();
}

} // namespace lumiq
