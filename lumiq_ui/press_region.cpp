/*
 * Turns pointer, focus, key and semantics input into taps, state callbacks and a fading colour
 * overlay. Building nests the painted child in a listener, a hover region, a focus node, actions
 * and, where wanted, semantics. The taps from these sources meet in activate(). State changes meet
 * in update(), which records them and asks for a rebuild if there is an overlay; that rebuild
 * resolves the target colour and starts a fade towards it. Whether the region is enabled is not
 * stored but follows from onTap being set.
 */
#include "lumiq_ui/press_region.h"

#include "lumiq_ui/theme.h"

#include "toolkit/gestures/tap_gesture_recognizer.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/rendering/render_object.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

namespace lumiq {
namespace {

// Regions without a shape share this one border object, created on first use.
const std::shared_ptr<const toolkit::ShapeBorder>& rectangle()
{
    static const std::shared_ptr<const toolkit::ShapeBorder> kRectangle =
        std::make_shared<toolkit::RoundedSuperellipseBorder>();
    return kRectangle;
}

// The overlay shown now: a linear fade from the colour shown when the target last changed.
struct OverlayFade {
    toolkit::Color from;
    toolkit::Color to;
    std::unique_ptr<toolkit::AnimationController> controller;

    [[nodiscard]] toolkit::Color current() const
    {
        // Without a controller no fade has run yet, so the target is the colour shown.
        return controller ? toolkit::Color::lerp(from, to, controller->value()) : to;
    }
};

// Refers to the state's fade rather than copying it, so each paint reads the colour of that
// moment. The colour stored beside it is a snapshot from construction, kept for comparing two
// painters. The fade must outlive the painter.
class OverlayPainter final : public toolkit::CustomPainter {
public:
    OverlayPainter(const OverlayFade& fade, std::shared_ptr<const toolkit::ShapeBorder> shape)
        : CustomPainter(fade.controller.get()), m_fade(fade), m_shape(std::move(shape)),
          m_color(fade.current())
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const toolkit::Color color = m_fade.current();
        if (color.isTransparent())
            return;
        canvas.fillPath(m_shape->outerPath(QRectF(QPointF(), size)), color);
    }

    [[nodiscard]] bool shouldRepaint(const CustomPainter& old) const override
    {
        const auto* previous = dynamic_cast<const OverlayPainter*>(&old);
        return !previous || previous->m_color != m_color || !previous->m_shape->equals(*m_shape);
    }

private:
    const OverlayFade& m_fade;
    std::shared_ptr<const toolkit::ShapeBorder> m_shape;
    toolkit::Color m_color;
};

class PressRegionState final : public toolkit::StateOf<PressRegion> {
public:
    // The focus node, actions, hover region and tap recogniser are wired here rather than through
    // the general detectors: rows carry many regions, and every element a region adds is built
    // again whenever its row is.
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const PressRegionOptions& options = component().options();
        const bool enabled = isEnabled();

        toolkit::PointerListenerCallbacks pointer;
        // When disabled, the recogniser gets no new pointers, so no press can begin.
        if (enabled)
            pointer.onDown = [this](const toolkit::PointerEvent& event) {
                m_tap->addPointer(event);
            };
        toolkit::ComponentPtr region = std::make_shared<toolkit::Listener>(
            std::move(pointer), painted(context), toolkit::HitTestBehavior::Opaque);

        // These stay wired while the region is disabled, so m_hovering remains true to the mouse.
        // If onTap arrives while the mouse is already inside, the hover look can appear without a
        // new enter event.
        toolkit::MouseRegionCallbacks hover;
        hover.onEnter = [this](const toolkit::PointerEvent&) { setHovering(true); };
        hover.onExit = [this](const toolkit::PointerEvent&) { setHovering(false); };
        region = std::make_shared<toolkit::MouseRegion>(
            std::move(hover),
            enabled ? options.cursor.value_or(toolkit::MouseCursor::Click)
                    : toolkit::MouseCursor::Defer,
            std::move(region), toolkit::HitTestBehavior::DeferToChild);

        // A region kept out of focus keeps everything in it out too.
        toolkit::FocusOptions focus;
        focus.canRequestFocus = enabled && options.focusable;
        if (!options.focusable) {
            focus.skipTraversal = true;
            focus.descendantsAreFocusable = false;
        }
        focus.debugLabel = "press region";
        // The overlay state is updated before the owner's callback, and the options are read at
        // the moment of the call, so the callback of the newest component runs.
        focus.onFocusChange = [this](bool focused) {
            update(InteractionState::Focused, focused);
            if (component().options().onFocusChange)
                component().options().onFocusChange(focused);
        };
        region = std::make_shared<toolkit::Focus>(std::move(focus), std::move(region));
        // With an empty map a disabled region leaves the activate intent unhandled here.
        region = std::make_shared<toolkit::Actions>(enabled ? m_actions : toolkit::ActionMap{},
                                                    std::move(region));
        if (options.excludeFromSemantics || !enabled)
            return region;
        toolkit::SemanticsData semantics;
        semantics.onTap = [this] { activate(); };
        return std::make_shared<toolkit::Semantics>(std::move(semantics), std::move(region));
    }

protected:
    void initState() override
    {
        // The recogniser and the action map are made once and survive rebuilds. Their callbacks
        // read the component when they run, so new options need no rewiring.
        m_tap = std::make_unique<toolkit::TapGestureRecognizer>(
            *toolkit::ViewScope::of(context()).gestures);
        m_tap->onTap = [this] { activate(); };
        m_tap->onTapDown = [this](const toolkit::TapDetails&) { setPressed(true); };
        m_tap->onTapUp = [this](const toolkit::TapDetails&) { setPressed(false); };
        m_tap->onTapCancel = [this] { setPressed(false); };
        m_actions = {toolkit::actionFor<toolkit::ActivateIntent>([this] { activate(); })};
    }

    // The hover look follows the region being enabled as well as the mouse.
    void didUpdateComponent(const toolkit::Component&) override { reportHover(); }

    void dispose() override
    {
        m_tap.reset();
        m_fade.controller.reset();
    }

private:
    [[nodiscard]] bool isEnabled() const { return static_cast<bool>(component().options().onTap); }

    void setHovering(bool hovering)
    {
        m_hovering = hovering;
        reportHover();
    }

    void reportHover()
    {
        // A mouse entering a disabled region sets m_hovering but reports nothing. Losing onTap
        // under the mouse reports false, and getting it back reports true.
        const bool shown = m_hovering && isEnabled();
        if (shown == m_showingHover)
            return;
        // Stored before the calls below, so a nested call finds the new value and does not report
        // it twice.
        m_showingHover = shown;
        update(InteractionState::Hovered, shown);
        if (component().options().onHover)
            component().options().onHover(shown);
    }

    [[nodiscard]] toolkit::ComponentPtr painted(toolkit::BuildContext& context)
    {
        const PressRegionOptions& options = component().options();
        const auto& shape = options.shape ? options.shape : rectangle();
        toolkit::ComponentPtr child = component().child();
        if (options.overlayColor) {
            // Must come before the painter is made, because the painter takes the controller and
            // its colour snapshot from m_fade in its constructor.
            fadeTo(overlayColor(context));
            child = std::make_shared<toolkit::CustomPaint>(
                std::make_shared<OverlayPainter>(m_fade, shape), std::move(child));
        }
        if (!options.color)
            return child;
        toolkit::ShapeDecoration background;
        background.color = options.color;
        background.shape = shape;
        return std::make_shared<toolkit::DecoratedBox>(std::move(background), std::move(child));
    }

    [[nodiscard]] std::optional<toolkit::Color> overlayColor(toolkit::BuildContext& context) const
    {
        const PressRegionOptions& options = component().options();
        // The hover colour applies when hovering is the sole state; hovered and focused together
        // use the overlay. It has no effect without overlayColor, since painted() calls this
        // method only when that is set.
        if (options.hoverColor && m_states == InteractionStateSet{InteractionState::Hovered})
            return options.hoverColor;
        if (const auto* overlay = std::get_if<StateOverlay>(&*options.overlayColor))
            return overlay->resolve(m_states, colorSchemeOf(context).brightness);
        return std::get<StateColor>(*options.overlayColor)(m_states);
    }

    // Fading in from nothing, or out to nothing, changes only the alpha: a fade through
    // transparent black would darken the region on the way.
    void fadeTo(std::optional<toolkit::Color> target)
    {
        const toolkit::Color shown = m_fade.current();
        // With no target the shown colour keeps its hue and loses its alpha, so 0x0AFFFFFF fades
        // out to 0x00FFFFFF.
        const toolkit::Color to = target.value_or(shown.withAlpha(0));
        // The first build takes its colour at once, so a new region does not fade in.
        if (!m_fadeStarted) {
            m_fadeStarted = true;
            m_fade.from = m_fade.to = to;
            return;
        }
        // A rebuild with the same target leaves a running fade alone instead of restarting it.
        if (to == m_fade.to)
            return;
        // A fade that is interrupted goes on from the colour shown at that moment, without a jump.
        // From nothing, it starts at the target's own hue: a target of 0x1FFFFFFF starts at
        // 0x00FFFFFF.
        m_fade.from = shown.isTransparent() ? to.withAlpha(0) : shown;
        m_fade.to = to;
        // Created at the first change of target, so a region whose overlay never changes has no
        // controller.
        if (!m_fade.controller) {
            toolkit::AnimationControllerOptions fade;
            fade.duration = kOverlayFadeDuration;
            m_fade.controller = toolkit::TickerMode::createAnimationController(context(), fade);
        }
        m_fade.controller->forward(0.0);
    }

    void update(InteractionState state, bool present)
    {
        // The set call stands first, so the state is recorded even without an overlay; only the
        // rebuild is skipped then.
        if (!m_states.set(state, present) || !component().options().overlayColor)
            return;
        setState();
    }

    void setPressed(bool pressed)
    {
        update(InteractionState::Pressed, pressed);
        if (component().options().onPressedChanged)
            component().options().onPressedChanged(pressed);
    }

    void activate()
    {
        // The component may have lost its onTap since the press began, so it is checked again
        // here.
        if (!component().options().onTap)
            return;
        // The event goes out before onTap runs, as that callback may change the tree this region
        // sits in. Without a render object the event is skipped and the tap still counts.
        if (toolkit::RenderObject* box = context().findRenderObject())
            box->sendSemanticsEvent(toolkit::SemanticsEvent::Tap);
        component().options().onTap();
    }

    std::unique_ptr<toolkit::TapGestureRecognizer> m_tap;
    toolkit::ActionMap m_actions;
    InteractionStateSet m_states;
    OverlayFade m_fade;
    bool m_fadeStarted = false;
    bool m_hovering = false;
    bool m_showingHover = false;
};

} // namespace

// The first match wins: pressed, then focused, then hovered. In the dark scheme focused and
// hovered together give 0x1FFFFFFF. Turning off the pressed or hovered flag lets the check fall
// through to the next state, while focus has no such flag.
std::optional<toolkit::Color> StateOverlay::resolve(const InteractionStateSet& states,
                                                    Brightness brightness) const
{
    const bool dark = brightness == Brightness::Dark;
    if (pressed && states.contains(InteractionState::Pressed))
        return toolkit::Color(dark ? 0x40CCCCCC : 0x66BCBCBC);
    if (states.contains(InteractionState::Focused))
        return toolkit::Color(dark ? 0x1FFFFFFF : 0x1F000000);
    if (hovered && states.contains(InteractionState::Hovered))
        return toolkit::Color(dark ? 0x0AFFFFFF : 0x0A000000);
    // No colour makes fadeTo() fade the overlay out.
    return std::nullopt;
}

std::unique_ptr<toolkit::State> PressRegion::createState() const
{
    return std::make_unique<PressRegionState>();
}

} // namespace lumiq
