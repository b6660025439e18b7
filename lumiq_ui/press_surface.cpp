/*
 * Draws a pressable card surface, animates its press and style changes, and calls the owner's
 * onPressed. Each build settles the target style, then hands a CardSurface plain pointers to
 * animations and sparkles that the state owns. Pointer events come back through CardSurfaceHandler
 * and go to a tap recognizer, whose callbacks start, release or cancel the press; activation
 * without a pointer goes through activate(). The press controller and the style controller are
 * made when first needed, and fixed animations stand in until then. Changes of interaction state
 * are passed to the optional statesController along the way.
 */
#include "lumiq_ui/press_surface.h"

#include "lumiq_ui/card_surface.h"
#include "lumiq_ui/focus_moved_by_key.h"
#include "lumiq_ui/interaction_states.h"
#include "lumiq_ui/motion_duration.h"
#include "lumiq_ui/press_sparkle.h"
#include "lumiq_ui/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/gestures/tap_gesture_recognizer.h"
#include "toolkit/rendering/render_object.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/foreground_scope.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

namespace lumiq {
namespace {

constexpr double kInkAlpha = 0.1;
constexpr double kHoverTintAlpha = 0.04;

// What a style change animates between.
struct SurfaceStyle {
    std::optional<toolkit::Color> background;
    std::optional<toolkit::Color> foreground;
    toolkit::BorderSide side;

    // updateStyle relies on this comparison to leave a running transition alone when a rebuild
    // brings the same style.
    bool operator==(const SurfaceStyle&) const = default;
};

// A colour that is absent at one end fades in or out as its transparent self.
std::optional<toolkit::Color> lerpOptional(std::optional<toolkit::Color> a,
                                           std::optional<toolkit::Color> b, double t)
{
    if (!a && !b)
        return std::nullopt;
    // Most calls come at rest, with the transition done or never started.
    if (b && (t == 1.0 || a == b))
        return b;
    return toolkit::Color::lerp(a.value_or(b->withAlpha(0)), b.value_or(a->withAlpha(0)), t);
}

SurfaceStyle lerpStyle(const SurfaceStyle& a, const SurfaceStyle& b, double t)
{
    return {lerpOptional(a.background, b.background, t),
            lerpOptional(a.foreground, b.foreground, t),
            toolkit::BorderSide::lerp(a.side, b.side, t)};
}

class PressSurfaceState final : public toolkit::StateOf<PressSurface>, private CardSurfaceHandler {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // A style change starts its transition from inside the build; the build shows its
        // first frame itself.
        m_building = true;
        const PressSurfaceOptions& options = component().options();
        const ColorScheme& scheme = colorSchemeOf(context);
        // A subtree may judge gestures by other settings than the view's.
        m_gestureSettings = toolkit::MediaScope::gestureSettingsOf(context);
        // The recognizer exists only after a first press. One made later gets these settings from
        // tap(), which is why they are also kept in the member.
        if (m_tap)
            m_tap->setSettings(m_gestureSettings);
        // Has to come before the surface options are filled, because it may replace m_style and
        // m_fromStyle and create m_curve, all of which are read below.
        updateStyle({options.color, options.foregroundColor, effectiveSide(scheme)}, context);

        const toolkit::Color hoverTint =
            options.showHoverTint && options.pressLook != PressLook::None
                ? toolkit::Color(scheme.onSurface).withAlpha(kHoverTintAlpha)
                : toolkit::Color(0);
        // The ink takes the first colour that is set: inkColor, then foregroundColor, then the
        // scheme's onSurface.
        const toolkit::Color ink = options.inkColor.value_or(
            options.foregroundColor.value_or(toolkit::Color(scheme.onSurface)));
        const bool enabled = component().isEnabled();

        CardSurfaceOptions surface;
        surface.shape = options.shape;
        surface.color = m_style.background;
        // m_fromStyle is empty until the style first changes. Both ends are then equal, and the
        // transition's value makes no difference to the colour.
        surface.fromColor = m_fromStyle ? m_fromStyle->background : m_style.background;
        surface.side = m_style.side;
        surface.fromSide = m_fromStyle ? m_fromStyle->side : m_style.side;
        surface.transition =
            m_curve ? static_cast<toolkit::Animation<double>*>(m_curve.get()) : &m_complete;
        // The surface keeps the pointer it is given here, so creating m_press later must cause a
        // rebuild; ensurePress does that by creating it inside setState.
        surface.press =
            m_press ? static_cast<toolkit::Animation<double>*>(m_press.get()) : &m_released;
        surface.hoverTint = hoverTint;
        surface.sparkles = &m_sparkles;
        surface.inkColor = ink.withAlpha(kInkAlpha);
        surface.pressLook = options.pressLook;
        surface.brightness = scheme.brightness;
        surface.padding = options.padding;
        surface.constraints = options.constraints;
        surface.minTapSize = options.minTapSize;
        surface.enabled = enabled;
        surface.selected = options.selected;
        surface.tightChild = options.tightChild;
        surface.clipChild = options.clipChild;
        surface.handler = this;

        // With directional navigation a disabled surface can still take focus, so that focus can
        // travel through it; activate() and invoke() refuse to press it.
        const bool focusable = enabled || toolkit::MediaScope::navigationModeOf(context) ==
                                              toolkit::NavigationMode::Directional;
        m_building = false;
        return std::make_shared<CardSurface>(std::move(surface), focusAround(content(), focusable));
    }

protected:
    void initState() override
    {
        // Built once and shared by each Focus component that focusAround makes, so the action map
        // keeps its identity across rebuilds.
        m_actions = std::make_shared<const toolkit::ActionMap>(toolkit::ActionMap{
            toolkit::actionFor<toolkit::ActivateIntent>([this] { activate(); })});
        report(InteractionState::Disabled, !component().isEnabled());
    }

    void didChangeDependencies() override
    {
        // Sparkles of a surface that is hidden (its tickers muted) are dropped, not frozen.
        auto notifier = toolkit::TickerMode::notifierOf(context());
        // While the notifier is the same object, the subscription made earlier still serves.
        if (notifier == m_tickerMode)
            return;
        m_tickerMode = std::move(notifier);
        m_tickerSubscription = m_tickerMode
                                   ? toolkit::ListenerSubscription(*m_tickerMode,
                                                                   [this] {
                                                                       if (!m_tickerMode->value())
                                                                           m_sparkles.dropAll();
                                                                   })
                                   : toolkit::ListenerSubscription();
    }

    void didUpdateComponent(const toolkit::Component& oldComponent) override
    {
        const auto& old = static_cast<const PressSurface&>(oldComponent);
        const bool enabled = component().isEnabled();
        // A pending timer counts as a press too: without this check a surface disabled during the
        // scroll delay would still light up when the timer fires.
        if (!enabled && (m_pressTimer.isPending() || pressValue() > 0))
            cancelPress();
        InteractionStatesController* states = component().options().statesController;
        // A controller that has just been attached knows nothing of a press or focus already under
        // way, so both are sent to it at once. Disabled follows from the report below.
        if (states && states != old.options().statesController) {
            states->update(InteractionState::Pressed, pressValue() > 0);
            states->update(InteractionState::Focused, m_focused);
        }
        report(InteractionState::Disabled, !enabled);
    }

    void dispose() override
    {
        m_pressTimer.cancel();
        m_keyFocusSubscription.reset();
        m_tickerSubscription.reset();
        // Clearing the callback first means that a rejection raised while the recognizer is torn
        // down cannot run cancelPress on a state that is being disposed.
        if (m_tap)
            m_tap->onRejected = {};
        m_tap.reset();
        m_sparkles.dropAll();
        // Dependents go before what they refer to: the subscription listens to the curve, and the
        // curve reads the transition controller.
        m_foregroundSubscription.reset();
        m_focus.reset();
        m_curve.reset();
        m_transition.reset();
        m_press.reset();
    }

private:
    void surfaceActivated() override { activate(); }
    void surfacePointerDown(const toolkit::PointerEvent& event) override
    {
        handlePointerDown(event);
    }
    void surfacePointerEnded(const toolkit::PointerEvent& event) override
    {
        // Another pointer's end must not free the slot while the first one is still down. With no
        // active pointer the comparison is false.
        if (event.pointer == m_activePointer)
            m_activePointer.reset();
    }
    void surfaceHovered(bool hovered) override
    {
        // A disabled surface reports hover as false even while the pointer is over it.
        if (component().options().reportsHover)
            report(InteractionState::Hovered, hovered && component().isEnabled());
    }

    [[nodiscard]] double pressValue() const { return m_press ? m_press->value() : 0.0; }

    // Made on the first press: most surfaces of a page are never pressed.
    toolkit::TapGestureRecognizer& tap()
    {
        if (!m_tap) {
            m_tap = std::make_unique<toolkit::TapGestureRecognizer>(
                *toolkit::ViewScope::of(context()).gestures);
            m_tap->setSettings(m_gestureSettings);
            m_tap->onTapDown = [this](const toolkit::TapDetails& details) {
                handleTapDown(details);
            };
            m_tap->onTap = [this] { handleTap(); };
            m_tap->onRejected = [this] { cancelPress(); };
        }
        return *m_tap;
    }

    void report(InteractionState state, bool present)
    {
        if (InteractionStatesController* states = component().options().statesController)
            states->update(state, present);
    }

    [[nodiscard]] bool isAndroid()
    {
        return Theme::of(context()).platform() == TargetPlatform::Android;
    }

    [[nodiscard]] std::chrono::milliseconds motion(std::chrono::milliseconds duration)
    {
        return motionDurationOf(context(), duration);
    }

    // The focus ring replaces the side only while the keyboard moves focus.
    [[nodiscard]] toolkit::BorderSide effectiveSide(const ColorScheme& scheme) const
    {
        // The result is part of SurfaceStyle, so the ring appears and goes through the same
        // transition as any other change of side. It needs both focus and a key as the last mover;
        // handleFocusChange subscribes to the latter so that a switch rebuilds the surface.
        const PressSurfaceOptions& options = component().options();
        if (!m_focused || !FocusMovedByKey::instance().value())
            return options.side;
        toolkit::BorderSide ring = focusBorderSide(scheme, options.ringStandsOff);
        if (options.focusColor)
            ring.color = *options.focusColor;
        return ring;
    }

    // A change of style runs from what is shown now, so a second change mid-way does not jump.
    void updateStyle(SurfaceStyle next, toolkit::BuildContext& context)
    {
        // The first style is taken as it is, so a new surface appears without a transition.
        if (!m_hasStyle) {
            m_style = std::move(next);
            m_hasStyle = true;
            return;
        }
        if (next == m_style)
            return;
        // The start must be worked out before m_style is overwritten and before forward() resets
        // the curve. If the curve reads 0.5 between styles A and B when C arrives, the new start
        // is the blend of A and B at 0.5, and the run to C begins at 0. After a finished run t is
        // 1, and the start is simply the old style.
        const double t = m_curve ? m_curve->value() : 1.0;
        m_fromStyle = lerpStyle(m_fromStyle.value_or(m_style), m_style, t);
        m_style = std::move(next);
        if (!m_transition) {
            m_transition = toolkit::TickerMode::createAnimationController(context);
            m_curve = std::make_unique<toolkit::CurvedAnimation>(*m_transition,
                                                                 toolkit::curves::fastOutSlowIn());
            // Background and side are animated by the surface itself through the transition
            // pointer, so a frame needs a rebuild only when the foreground differs. The m_building
            // check is needed because forward() below runs during build and may notify this
            // listener, and setState must not be called from there.
            m_foregroundSubscription = toolkit::ListenerSubscription(*m_curve, [this] {
                if (!m_building && foregroundMoves())
                    setState();
            });
        }
        // Set for each change rather than once at creation, since the duration is looked up from
        // the context and may differ by then.
        m_transition->setDuration(motion(kStyleTransitionDuration));
        m_transition->forward(0.0);
    }

    // The content's text and icons in the foreground shown now. The state rebuilds on every
    // frame of a change of foreground, rather than keeping an element that listens for it on
    // every surface.
    [[nodiscard]] toolkit::ComponentPtr content() const
    {
        // With nothing to override, the child is returned itself, without a scope around it. That
        // also lets focusAround recognise it by pointer on the next build.
        const PressSurfaceOptions& options = component().options();
        if (!m_style.foreground && !options.iconSize && !options.textStyle)
            return component().child();
        const double t = m_curve ? m_curve->value() : 1.0;
        const std::optional<toolkit::Color> foreground = lerpOptional(
            m_fromStyle ? m_fromStyle->foreground : m_style.foreground, m_style.foreground, t);
        const toolkit::IconThemeData icons{.color = foreground, .size = options.iconSize};
        if (!options.textStyle)
            return std::make_shared<toolkit::IconThemeScope>(icons, component().child());
        toolkit::DefaultTextStyle::Data text;
        text.style = *options.textStyle;
        // Without a foreground the text keeps the colour that came with textStyle.
        if (foreground)
            text.style.color = *foreground;
        return std::make_shared<toolkit::ForegroundScope>(std::move(text), icons,
                                                          component().child());
    }

    // The focus component of the last build while nothing it holds has changed, so that a
    // rebuild around the same content leaves the focus element as it is. A key handler cannot be
    // compared, so a surface with one makes a new component every time.
    [[nodiscard]] toolkit::ComponentPtr focusAround(toolkit::ComponentPtr content, bool focusable)
    {
        const toolkit::FocusNode::KeyHandler& onKeyEvent = component().options().onKeyEvent;
        // The content is compared by pointer. A child passed straight through compares equal on a
        // rebuild by setState, while a scope newly made by content() does not. Both the new and
        // the previous key handler must be empty, or removing a handler would leave the old one in
        // use.
        if (m_focus && !onKeyEvent && !m_focus->options().onKeyEvent &&
            m_focus->child() == content && m_focus->options().canRequestFocus == focusable)
            return m_focus;
        toolkit::FocusOptions focus;
        focus.canRequestFocus = focusable;
        focus.onKeyEvent = onKeyEvent;
        focus.onFocusChange = [this](bool focused) { handleFocusChange(focused); };
        focus.actions = m_actions;
        focus.debugLabel = "press surface";
        m_focus = std::make_shared<const toolkit::Focus>(std::move(focus), std::move(content));
        return m_focus;
    }

    // m_fromStyle is kept after a transition ends, so this can stay true at rest; it costs nothing
    // there, because the curve no longer notifies.
    [[nodiscard]] bool foregroundMoves() const
    {
        return m_fromStyle && m_fromStyle->foreground != m_style.foreground;
    }

    void handlePointerDown(const toolkit::PointerEvent& event)
    {
        // One pointer at a time owns the surface, and a second finger is ignored until the first
        // has ended. The buttons must equal the primary one exactly, so a primary press combined
        // with another button is refused too.
        if (m_activePointer || event.buttons != toolkit::buttons::kPrimary)
            return;
        m_activePointer = event.pointer;
        tap().addPointer(event);
        m_inkPress = component().options().pressLook == PressLook::Ink;
        if (!m_inkPress) {
            // Inside a scrollable the tint waits, so that a drag which turns out to be a scroll
            // does not flash it. The recognizer's rejection then cancels the timer through
            // cancelPress.
            if (toolkit::EnclosingScrollable::pressDelay(context(), kScrollPressDelay)) {
                m_pressTimer = toolkit::ViewScope::of(context()).gestures->timers().schedule(
                    kScrollPressDelay, [this] { showPress(); });
            } else {
                // A mouse press shows ink at once, while other pointers wait for the recognizer to
                // report the tap down in handleTapDown.
                showPress();
            }
        } else if (event.kind == toolkit::PointerDeviceKind::Mouse) {
            holdPress();
        }
    }

    void handleTapDown(const toolkit::TapDetails& details)
    {
        // The other looks were already started, or scheduled, by handlePointerDown.
        if (!m_inkPress)
            return;
        if (isAndroid())
            m_sparkles.addSparkle(details.localPosition, context());
        // For a mouse the press is already held by now, and m_held makes this second call do
        // nothing.
        holdPress();
    }

    void handleTap()
    {
        releasePress();
        invoke();
    }

    // Activation without a pointer has no down and up to follow, so the look is played in one go:
    // a sparkle without a position for ink on Android, otherwise a jump to full press that is
    // released straight away.
    void activate()
    {
        if (!component().isEnabled())
            return;
        if (component().options().pressLook == PressLook::Ink && isAndroid()) {
            m_sparkles.addSparkle(std::nullopt, context());
        } else {
            showPress();
            releasePress();
        }
        invoke();
    }

    void invoke()
    {
        // The surface may have been disabled between pointer down and tap, and handleTap does not
        // check.
        if (!component().isEnabled())
            return;
        if (toolkit::RenderObject* box = context().findRenderObject())
            box->sendSemanticsEvent(toolkit::SemanticsEvent::Tap);
        // Kept last: the callback belongs to the owner and may change or remove this surface, so
        // no member is used after it.
        component().options().onPressed();
    }

    // Creates the controller at the given value, or leaves an existing one untouched. setState
    // makes build pass the new controller to the surface in place of m_released. holdPress uses
    // m_press right after this call, so it relies on setState running its callback before
    // returning.
    void ensurePress(double value)
    {
        if (m_press)
            return;
        setState([this, value] {
            toolkit::AnimationControllerOptions start;
            start.value = value;
            m_press = toolkit::TickerMode::createAnimationController(context(), start);
            // The controller dies with this state, and its listener with it.
            static_cast<void>(m_press->addStatusListener([this] { pressStatusChanged(); }));
        });
    }

    void holdPress()
    {
        // Both pointer down and tap down can lead here for one press; the flag keeps the second
        // from restarting the animation. releasePress clears it.
        if (m_held)
            return;
        m_held = true;
        ensurePress(0.0);
        m_press->animateTo(1.0, motion(kPressFadeDuration));
        report(InteractionState::Pressed, true);
    }

    void showPress()
    {
        // Also reached from the timer's own callback and from activate(), where a delayed press
        // may still be pending.
        m_pressTimer.cancel();
        if (m_press) {
            m_press->stop();
            m_press->setValue(1.0);
        } else {
            ensurePress(1.0);
        }
        report(InteractionState::Pressed, true);
    }

    void releasePress()
    {
        m_held = false;
        m_pressTimer.cancel();
        // There is nothing to fade, so Pressed is cleared here and not by the status listener.
        // With a scroll delay, a tap that ends before the timer fires takes this path and shows no
        // tint. The stop() matters when a release comes in the same frame as holdPress: the value
        // is still 0 but the run to 1 has begun, and left alone it would end fully pressed.
        if (!m_press || m_press->value() == 0) {
            if (m_press)
                m_press->stop();
            report(InteractionState::Pressed, false);
            return;
        }
        switch (component().options().pressLook) {
        case PressLook::None:
            cancelPress();
            return;
        case PressLook::Ink:
            // Set before the animation starts, so that a fade which finishes within the call still
            // finds it. Pressed stays reported until pressStatusChanged sees the fade reach 0.
            m_releasing = true;
            m_press->animateTo(0.0, motion(kPressFadeDuration));
            return;
        case PressLook::Tint:
            m_releasing = true;
            m_press->animateTo(0.0, motion(kTintFadeDuration), &toolkit::curves::easeInOut());
            return;
        }
    }

    void pressStatusChanged()
    {
        // The value is checked as well as the flag, because a new press can start during a fade
        // with m_releasing still set; that run ends at 1 and must not clear Pressed.
        if (!m_releasing || m_press->isAnimating() || m_press->value() != 0)
            return;
        m_releasing = false;
        report(InteractionState::Pressed, false);
    }

    void cancelPress()
    {
        if (m_inkPress) {
            releasePress();
            return;
        }
        m_pressTimer.cancel();
        // Cleared before the value moves, so that pressStatusChanged ignores the change and
        // Pressed is reported once, below.
        m_releasing = false;
        if (m_press)
            m_press->setValue(0.0);
        report(InteractionState::Pressed, false);
    }

    void handleFocusChange(bool focused)
    {
        report(InteractionState::Focused, focused);
        // The subscription lasts only while focused. It rebuilds the surface when the user
        // switches between keyboard and pointer and focus stays put, which is when the ring has to
        // come or go.
        if (focused && !m_keyFocusSubscription.isActive()) {
            m_keyFocusSubscription =
                toolkit::ListenerSubscription(FocusMovedByKey::instance(), [this] { setState(); });
        } else if (!focused) {
            m_keyFocusSubscription.reset();
        }
        setState([this, focused] { m_focused = focused; });
    }

    toolkit::GestureSettings m_gestureSettings;
    std::unique_ptr<toolkit::TapGestureRecognizer> m_tap;
    std::shared_ptr<const toolkit::ActionMap> m_actions;
    std::shared_ptr<const toolkit::Focus> m_focus;
    PressSparkles m_sparkles;
    bool m_inkPress = false;
    // True from holdPress to releasePress. showPress does not set it.
    bool m_held = false;
    // True while a release fades out and Pressed has yet to be cleared.
    bool m_releasing = false;
    // Null until the first press; pressValue() and build treat that as a value of 0.
    std::unique_ptr<toolkit::AnimationController> m_press;
    // Controller, curve and subscription are declared in this order so that members, destroyed in
    // reverse, go before what they refer to.
    std::unique_ptr<toolkit::AnimationController> m_transition;
    std::unique_ptr<toolkit::CurvedAnimation> m_curve;
    toolkit::ListenerSubscription m_foregroundSubscription;
    bool m_building = false;
    toolkit::StoppedAnimation m_complete{1.0, toolkit::AnimationStatus::Completed};
    toolkit::StoppedAnimation m_released{0.0, toolkit::AnimationStatus::Dismissed};
    SurfaceStyle m_style;
    // Where the latest transition started; empty until the style first changes.
    std::optional<SurfaceStyle> m_fromStyle;
    bool m_hasStyle = false;
    // The pointer that began the current press, set on an accepted pointer down and cleared when
    // that same pointer ends.
    std::optional<toolkit::PointerId> m_activePointer;
    reactive::TimerHandle m_pressTimer;
    bool m_focused = false;
    toolkit::ListenerSubscription m_keyFocusSubscription;
    std::shared_ptr<toolkit::TickerEnabled> m_tickerMode;
    toolkit::ListenerSubscription m_tickerSubscription;
};

} // namespace

std::unique_ptr<toolkit::State> PressSurface::createState() const
{
    return std::make_unique<PressSurfaceState>();
}

} // namespace lumiq
