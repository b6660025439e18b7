/*
 * Shows alert dialogs as popup routes and finds the navigator or context they should be shown
 * from. showAlert pushes an AlertRoute holding the dialog. The alert_motion functions supply the
 * curves, the transition that scales and fades the page with one animation, and the barrier behind
 * it. The lookup functions climb from a context through nested navigators to the nearest route
 * marked as AlertHostRoute and otherwise settle for the root navigator.
 */
#include "lumiq_ui/controls/alert_route.h"

#include "lumiq_ui/glass/liquid_glass_fade.h"
#include "lumiq_ui/glass/liquid_glass_veil.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/motion/spring_curve.h"
#include "lumiq_ui/motion/spring_presets.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/modal_barrier.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/view_scope.h"

#include <optional>

namespace lumiq {
namespace {

// Runs a curve backwards: 1 − c(1 − t), so a closing route leaves along the opening's path.
class FlippedCurve final : public toolkit::Curve {
public:
    explicit FlippedCurve(const toolkit::Curve& curve) : m_curve(curve) {}

protected:
    [[nodiscard]] double transformInternal(double t) const override
    {
        // If the opening curve has reached 0.6 at 0.25, this one gives 1 − 0.6 = 0.4 at 0.75. A
        // curve that runs from 0 to 1 still does so when flipped.
        return 1.0 - m_curve.transform(1.0 - t);
    }

private:
    // Only a reference, so the wrapped curve has to outlive this object.
    const toolkit::Curve& m_curve;
};

class AlertTransition final : public toolkit::StatefulComponent {
public:
    AlertTransition(toolkit::Animation<double>& animation, toolkit::ComponentPtr child)
        : m_animation(animation), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::Animation<double>& animation() const { return m_animation; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    // Not owned: the animation has to outlive this component and the state that listens to it.
    toolkit::Animation<double>& m_animation;
    toolkit::ComponentPtr m_child;
};

class AlertTransitionState final : public toolkit::StateOf<AlertTransition> {
public:
    // One animation drives both the fade and the scale. On a tick the inner builder makes just a
    // new Transform around the same child component, so the dialog isn't built anew for each
    // frame.
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::Animation<double>* animation = &component().animation();
        return std::make_shared<LiquidGlassFade>(
            *animation, std::make_shared<toolkit::ListenableBuilder>(
                            *animation, [this, animation](toolkit::BuildContext&) {
                                const double s = scale(animation->value());
                                // Kept for the status listener, which freezes the scale at this
                                // value when the closing begins.
                                m_shown = s;
                                return std::make_shared<toolkit::Transform>(
                                    QTransform::fromScale(s, s), component().child());
                            }));
    }

protected:
    void initState() override { listen(component().animation()); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const AlertTransition&>(old);
        if (&before.animation() == &component().animation())
            return;
        // The old listener has to be removed before listen stores the new id over the one needed
        // to remove it.
        before.animation().removeStatusListener(m_listener);
        listen(component().animation());
    }
    // The listener holds a bare pointer to this state, so it must not stay registered once the
    // state is gone.
    void dispose() override { component().animation().removeStatusListener(m_listener); }

private:
    // Goes from 1.2 at 0 through 1.1 at 0.5 to 1.0 at 1; a value that overshoots to 1.05 gives
    // 0.99. A frozen scale takes precedence over the value.
    [[nodiscard]] double scale(double value) const
    {
        return m_frozen.value_or(1.2 + (1.0 - 1.2) * value);
    }
    void listen(toolkit::Animation<double>& animation)
    {
        m_listener = animation.addStatusListener([this, &animation] {
            // A closing dialog fades where it stands rather than growing back.
            if (animation.status() == toolkit::AnimationStatus::Reverse)
                m_frozen = m_shown;
            else
                m_frozen.reset();
        });
    }

    toolkit::ListenerId m_listener{};
    // The scale last built: what the dialog shows when the closing begins.
    double m_shown = 1.2;
    std::optional<double> m_frozen;
};

std::unique_ptr<toolkit::State> AlertTransition::createState() const
{
    return std::make_unique<AlertTransitionState>();
}

// The AlertHostRoute base is what alertHostNavigatorAround tests for, so an alert opened from
// within an alert finds the navigator of the first.
class AlertRoute final : public AlertMotionRouteMixin<toolkit::PopupRoute>, public AlertHostRoute {
public:
    using AlertMotionRouteMixin::AlertMotionRouteMixin;
};

} // namespace

const toolkit::Curve& alert_motion::forwardCurve()
{
    return springs::alertCurve();
}

const toolkit::Curve& alert_motion::reverseCurve()
{
    // Static because the function returns a reference; the curve is made on the first call and
    // shared by later ones.
    static const FlippedCurve curve(springs::alertCurve());
    return curve;
}

toolkit::ComponentPtr alert_motion::transition(toolkit::Animation<double>& curved,
                                               toolkit::ComponentPtr page)
{
    return std::make_shared<AlertTransition>(curved, std::move(page));
}

// The veil may be null, in which case the plain barrier is returned without the glass veil around
// it.
toolkit::ComponentPtr alert_motion::barrier(toolkit::ModalRoute& route,
                                            toolkit::Animation<toolkit::Color>* veil)
{
    toolkit::ModalBarrierStyle style;
    style.dismissible =
        route.barrierDismissible() ? toolkit::Dismissible::Yes : toolkit::Dismissible::No;
    style.semanticsLabel = route.barrierLabel();
    // A weak pointer keeps the callback from holding the route alive; a tap that arrives after the
    // route is gone does nothing.
    std::weak_ptr<toolkit::Route> weak = route.weak_from_this();
    style.onDismiss = [weak] {
        if (auto alive = std::static_pointer_cast<toolkit::ModalRoute>(weak.lock()))
            alive->handleBarrierDismiss();
    };
    auto plain = std::make_shared<toolkit::ModalBarrier>(std::move(style));
    if (!veil)
        return plain;
    return std::make_shared<LiquidGlassVeil>(*veil, std::move(plain));
}

namespace {

// The navigator of the innermost alert host route around the context, climbing out of nested
// navigators; none when no route on the way is one.
toolkit::NavigatorState* alertHostNavigatorAround(toolkit::BuildContext& context)
{
    // From a page in a navigator nested inside an alert, the first step finds the page's own
    // route, which is no host, and the second finds the alert's route and returns the navigator
    // that holds it.
    toolkit::BuildContext* at = &context;
    while (at) {
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(*at);
        if (!route || !route->navigator())
            return nullptr;
        if (dynamic_cast<AlertHostRoute*>(route))
            return route->navigator();
        // Continuing from the navigator's own context leaves its routes behind, so the next lookup
        // finds the route that contains the navigator.
        at = &route->navigator()->context();
    }
    return nullptr;
}

// The overlay lies inside the navigator, so a lookup that starts from its context meets this
// navigator first. Null when the navigator is not mounted or has no overlay.
toolkit::BuildContext* contextInside(toolkit::NavigatorState& navigator)
{
    if (!navigator.isMounted())
        return nullptr;
    toolkit::OverlayState* overlay = navigator.overlay();
    return overlay ? &overlay->context() : nullptr;
}

} // namespace

toolkit::NavigatorState* alertNavigatorOf(toolkit::BuildContext& context)
{
    if (toolkit::NavigatorState* host = alertHostNavigatorAround(context))
        return host;
    return toolkit::Navigator::of(context, toolkit::NavigatorLookup::Root);
}

// Picks the context by keyboard focus, for callers that have only the root navigator. Without a
// mounted focused context, a host around it or a usable context in that host, the root's own is
// returned; null only when the root has none.
toolkit::BuildContext* alertHostContext(toolkit::NavigatorState& root)
{
    toolkit::BuildContext* rootContext = contextInside(root);
    if (!rootContext)
        return nullptr;
    const toolkit::FocusManager* focus = toolkit::ViewScope::of(*rootContext).focus;
    const toolkit::FocusNode* primary = focus ? focus->primaryFocus() : nullptr;
    toolkit::BuildContext* focused = primary ? primary->context() : nullptr;
    if (!focused || !focused->isMounted())
        return rootContext;
    toolkit::NavigatorState* host = alertHostNavigatorAround(*focused);
    toolkit::BuildContext* inside = host ? contextInside(*host) : nullptr;
    return inside ? inside : rootContext;
}

// The route goes to the navigator found from the given context, so the caller chooses the host by
// the context it passes. This is an ordinary function that hands on the task from push, and the
// context isn't used after it returns.
QCoro::Task<toolkit::RouteResult> showAlert(toolkit::BuildContext& context,
                                            toolkit::ComponentPtr child, bool dismissible)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    const ColorScheme& scheme = colorSchemeOf(context);
    toolkit::PopupRouteOptions options;
    options.barrierColor = barrierColor(scheme);
    options.dismissible = dismissible ? toolkit::Dismissible::Yes : toolkit::Dismissible::No;
    // The label is set only when the barrier can be dismissed.
    if (dismissible)
        options.barrierLabel = UiLocalizations::of(context).close();
    const SurfaceLevel level = scheme.isDark() ? SurfaceLevel::Block : SurfaceLevel::Card;
    // The builder owns the child and hands out the same component each time the route builds. The
    // scope around it tells the child which surface level it sits on.
    auto route = std::make_shared<AlertRoute>(
        [level, child = std::move(child)](toolkit::BuildContext&) {
            return std::make_shared<SurfaceScope>(level, child);
        },
        options);
    return navigator->push(std::move(route));
}

} // namespace lumiq
