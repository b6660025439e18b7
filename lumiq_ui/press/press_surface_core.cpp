#include "lumiq_ui/press/press_surface_core.h"

#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/focus_moved_by_key.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/rendering/render_object.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/foreground_scope.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <vector>

namespace lumiq {
namespace {

constexpr double kPressInkAlpha = 0.1;
constexpr double kPressHoverTintAlpha = 0.04;

template <typename Field, typename Value>
bool surfaceOptionEquals(const Field& field, const Value& value)
{
    return field == value;
}

// Exactly: a size's own comparison is fuzzy, costs more, and could miss a change.
bool surfaceOptionEquals(const QSizeF& field, const QSizeF& value)
{
    return field.width() == value.width() && field.height() == value.height();
}

// The text style scope of a style object in a foreground, shared by the surfaces that show the
// same: a page of like controls then touches one scope on a rebuild instead of one each. The
// entries keep their styles alive, so that a style's address names it.
std::shared_ptr<const toolkit::DefaultTextStyle>
sharedTextScope(const std::shared_ptr<const toolkit::TextStyle>& style,
                std::optional<toolkit::Color> foreground)
{
    struct Entry {
        std::shared_ptr<const toolkit::TextStyle> style;
        std::optional<toolkit::Color> foreground;
        std::shared_ptr<const toolkit::DefaultTextStyle> scope;
    };
    constexpr std::size_t kCapacity = 8;
    thread_local std::vector<Entry> recent;
    for (const Entry& entry : recent) {
        if (entry.style == style && entry.foreground == foreground)
            return entry.scope;
    }
    toolkit::DefaultTextStyle::Data text;
    text.style = *style;
    if (foreground)
        text.style.color = *foreground;
    auto scope = std::make_shared<const toolkit::DefaultTextStyle>(std::move(text), nullptr);
    if (recent.size() >= kCapacity)
        recent.erase(recent.begin());
    recent.push_back({style, foreground, scope});
    return scope;
}

// Numbers every change of any surface's options, so that two different contents never share a
// revision, whichever core made them.
std::uint64_t nextSurfaceRevision()
{
    thread_local std::uint64_t last = 0;
    return ++last;
}

// A colour that is absent at one end fades in or out as its transparent self.
std::optional<toolkit::Color> lerpPressColor(std::optional<toolkit::Color> a,
                                             std::optional<toolkit::Color> b, double t)
{
    if (!a && !b)
        return std::nullopt;
    // Most calls come at rest, with the transition done or never started.
    if (b && (t == 1.0 || a == b))
        return b;
    return toolkit::Color::lerp(a.value_or(b->withAlpha(0)), b.value_or(a->withAlpha(0)), t);
}

} // namespace

toolkit::Color PressSurfaceCore::AlphaOf::of(toolkit::Color base, double alpha)
{
    if (base != m_base || alpha != m_alpha) {
        m_base = base;
        m_alpha = alpha;
        m_result = base.withAlpha(alpha);
    }
    return m_result;
}

PressSurfaceCore::PressSurfaceCore(toolkit::State& host) : m_host(host) {}

PressSurfaceCore::~PressSurfaceCore() = default;

void PressSurfaceCore::init(const PressSurfaceOptions& options)
{
    m_options = &options;
    m_actions = std::make_shared<const toolkit::ActionMap>(
        toolkit::ActionMap{toolkit::actionFor<toolkit::ActivateIntent>([this] { activate(); })});
    m_focus.onFocusChange = [this](bool focused) { handleFocusChange(focused); };
    m_focus.actions = m_actions;
    m_focus.debugLabel = "press surface";
    report(InteractionState::Disabled, !isEnabled());
}

void PressSurfaceCore::didChangeDependencies()
{
    // Sparkles of a surface that is hidden (its tickers muted) are dropped, not frozen.
    auto notifier = toolkit::TickerMode::notifierOf(context());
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

void PressSurfaceCore::update(const PressSurfaceOptions& options,
                              const InteractionStatesController* statesBefore)
{
    m_options = &options;
    const bool enabled = isEnabled();
    if (!enabled && (m_pressTimer.isPending() || pressValue() > 0))
        cancelPress();
    InteractionStatesController* states = options.statesController;
    if (states && states != statesBefore) {
        states->update(InteractionState::Pressed, pressValue() > 0);
        states->update(InteractionState::Focused, m_focused);
    }
    report(InteractionState::Disabled, !enabled);
}

void PressSurfaceCore::dispose()
{
    m_pressTimer.cancel();
    m_keyFocusSubscription.reset();
    m_tickerSubscription.reset();
    if (m_tap)
        m_tap->onRejected = {};
    m_tap.reset();
    m_sparkles.dropAll();
    m_foregroundSubscription.reset();
    m_curve.reset();
    m_transition.reset();
    m_press.reset();
}

toolkit::ComponentPtr PressSurfaceCore::build(toolkit::BuildContext& context,
                                              const PressSurfaceAmbient& ambient,
                                              const PressSurfaceOptions& options,
                                              const toolkit::ComponentPtr& child)
{
    m_options = &options;
    // A style change starts its transition from inside the build; the build shows its first
    // frame itself.
    m_building = true;
    const ColorScheme& scheme = ambient.theme.colorScheme();
    // A subtree may judge gestures by other settings than the view's. Most surfaces are never
    // pressed, so a surface asks for them once it is, and from then on at every build.
    if (m_tap)
        m_tap->setSettings(toolkit::MediaScope::gestureSettingsOf(context));
    updateStyle({options.color, options.foregroundColor, effectiveSide(scheme)}, context);

    const toolkit::Color hoverTint =
        options.showHoverTint && options.pressLook != PressLook::None
            ? m_hoverTint.of(toolkit::Color(scheme.onSurface), kPressHoverTintAlpha)
            : toolkit::Color(0);
    const toolkit::Color ink = options.inkColor.value_or(
        options.foregroundColor.value_or(toolkit::Color(scheme.onSurface)));
    const bool enabled = isEnabled();

    // The box compares a revision instead of every option when no option changed.
    bool changed = false;
    const auto set = [&changed](auto& field, const auto& value) {
        if (!surfaceOptionEquals(field, value)) {
            field = value;
            changed = true;
        }
    };
    CardSurfaceOptions& surface = m_surface;
    set(surface.shape, options.shape ? options.shape : squareShape());
    set(surface.color, m_style.background);
    set(surface.fromColor, m_fromStyle ? m_fromStyle->background : m_style.background);
    set(surface.side, m_style.side);
    set(surface.fromSide, m_fromStyle ? m_fromStyle->side : m_style.side);
    set(surface.transition,
        m_curve ? static_cast<toolkit::Animation<double>*>(m_curve.get()) : &m_complete);
    set(surface.press,
        m_press ? static_cast<toolkit::Animation<double>*>(m_press.get()) : &m_released);
    set(surface.hoverTint, hoverTint);
    set(surface.sparkles, &m_sparkles);
    set(surface.inkColor, m_ink.of(ink, kPressInkAlpha));
    set(surface.pressLook, options.pressLook);
    set(surface.brightness, scheme.brightness);
    set(surface.padding, options.padding);
    set(surface.constraints, options.constraints);
    set(surface.minTapSize, options.minTapSize);
    set(surface.enabled, enabled);
    set(surface.selected, options.selected);
    set(surface.tightChild, options.tightChild);
    set(surface.clipChild, options.clipChild);
    set(surface.handler, static_cast<CardSurfaceHandler*>(this));
    set(surface.direction, ambient.direction);
    m_focus.canRequestFocus = enabled || toolkit::MediaScope::navigationModeOf(context) ==
                                             toolkit::NavigationMode::Directional;
    m_focus.onKeyEvent = options.onKeyEvent;
    set(surface.focus, &m_focus);
    set(surface.focusOnShape, options.focusOnShape);
    m_building = false;
    if (changed)
        m_surfaceRevision = nextSurfaceRevision();
    return std::make_shared<CardSurface>(surface, content(child), m_surfaceRevision);
}

void PressSurfaceCore::surfaceActivated()
{
    activate();
}

void PressSurfaceCore::surfacePointerDown(const toolkit::PointerEvent& event)
{
    handlePointerDown(event);
}

void PressSurfaceCore::surfacePointerEnded(const toolkit::PointerEvent& event)
{
    if (event.pointer == m_activePointer)
        m_activePointer.reset();
}

void PressSurfaceCore::surfaceHovered(bool hovered)
{
    if (m_options->reportsHover)
        report(InteractionState::Hovered, hovered && isEnabled());
}

void PressSurfaceCore::setState(const std::function<void()>& change)
{
    if (change)
        change();
    static_cast<toolkit::Element&>(context()).markNeedsBuild();
}

bool PressSurfaceCore::isEnabled() const
{
    return m_options->onPressed && !m_options->disabled;
}

double PressSurfaceCore::pressValue() const
{
    return m_press ? m_press->value() : 0.0;
}

// Made on the first press: most surfaces of a page are never pressed.
toolkit::TapGestureRecognizer& PressSurfaceCore::tap()
{
    if (!m_tap) {
        m_tap = std::make_unique<toolkit::TapGestureRecognizer>(
            *toolkit::ViewScope::of(context()).gestures);
        m_tap->setSettings(toolkit::MediaScope::gestureSettingsOf(context()));
        m_tap->onTapDown = [this](const toolkit::TapDetails& details) { handleTapDown(details); };
        m_tap->onTap = [this] { handleTap(); };
        m_tap->onRejected = [this] { cancelPress(); };
    }
    return *m_tap;
}

void PressSurfaceCore::report(InteractionState state, bool present)
{
    if (InteractionStatesController* states = m_options->statesController)
        states->update(state, present);
}

bool PressSurfaceCore::isAndroid()
{
    return Theme::of(context()).platform() == TargetPlatform::Android;
}

std::chrono::milliseconds PressSurfaceCore::motion(std::chrono::milliseconds duration)
{
    return motionDurationOf(context(), duration);
}

// The focus ring replaces the side only while the keyboard moves focus.
toolkit::BorderSide PressSurfaceCore::effectiveSide(const ColorScheme& scheme) const
{
    const PressSurfaceOptions& options = *m_options;
    if (!m_focused || !FocusMovedByKey::instance().value())
        return options.side;
    toolkit::BorderSide ring = focusBorderSide(scheme, options.ringStandsOff);
    if (options.focusColor)
        ring.color = *options.focusColor;
    return ring;
}

// A change of style runs from what is shown now, so a second change mid-way does not jump.
void PressSurfaceCore::updateStyle(Style next, toolkit::BuildContext& context)
{
    if (!m_hasStyle) {
        m_style = std::move(next);
        m_hasStyle = true;
        return;
    }
    if (next == m_style)
        return;
    const double t = m_curve ? m_curve->value() : 1.0;
    const Style& from = m_fromStyle.value_or(m_style);
    m_fromStyle = Style{lerpPressColor(from.background, m_style.background, t),
                        lerpPressColor(from.foreground, m_style.foreground, t),
                        toolkit::BorderSide::lerp(from.side, m_style.side, t)};
    m_style = std::move(next);
    if (!m_transition) {
        m_transition = toolkit::TickerMode::createAnimationController(context);
        m_curve = std::make_unique<toolkit::CurvedAnimation>(*m_transition,
                                                             toolkit::curves::fastOutSlowIn());
        m_foregroundSubscription = toolkit::ListenerSubscription(*m_curve, [this] {
            if (!m_building && foregroundMoves())
                setState();
        });
    }
    m_transition->setDuration(motion(kStyleTransitionDuration));
    m_transition->forward(0.0);
}

// The content's text and icons in the foreground shown now. The host rebuilds on every frame of
// a change of foreground, rather than keeping an element that listens for it on every surface.
toolkit::ComponentPtr PressSurfaceCore::content(const toolkit::ComponentPtr& child)
{
    const PressSurfaceOptions& options = *m_options;
    if (!m_style.foreground && !options.iconSize && !options.textStyle)
        return child;
    const double t = m_curve ? m_curve->value() : 1.0;
    const std::optional<toolkit::Color> foreground = lerpPressColor(
        m_fromStyle ? m_fromStyle->foreground : m_style.foreground, m_style.foreground, t);
    const toolkit::IconThemeData icons{.color = foreground, .size = options.iconSize};
    if (!options.textStyle)
        return std::make_shared<toolkit::IconThemeScope>(icons, child);
    return std::make_shared<toolkit::ForegroundScope>(textScope(options.textStyle, foreground),
                                                      icons, child);
}

// Comparing the style costs less than copying it into a new scope's data and comparing that
// with the scopes made last; most builds hand the same style object again.
const std::shared_ptr<const toolkit::DefaultTextStyle>&
PressSurfaceCore::textScope(const std::shared_ptr<const toolkit::TextStyle>& style,
                            std::optional<toolkit::Color> foreground)
{
    if (m_textScope && foreground == m_textScopeForeground) {
        if (style == m_textScopeStyle)
            return m_textScope;
        if (*style == *m_textScopeStyle) {
            m_textScopeStyle = style;
            return m_textScope;
        }
    }
    m_textScope = sharedTextScope(style, foreground);
    m_textScopeStyle = style;
    m_textScopeForeground = foreground;
    return m_textScope;
}

bool PressSurfaceCore::foregroundMoves() const
{
    return m_fromStyle && m_fromStyle->foreground != m_style.foreground;
}

void PressSurfaceCore::handlePointerDown(const toolkit::PointerEvent& event)
{
    if (m_activePointer || event.buttons != toolkit::buttons::kPrimary)
        return;
    m_activePointer = event.pointer;
    tap().addPointer(event);
    m_inkPress = m_options->pressLook == PressLook::Ink;
    if (!m_inkPress) {
        if (toolkit::EnclosingScrollable::pressDelay(context(), kScrollPressDelay)) {
            m_pressTimer = toolkit::ViewScope::of(context()).gestures->timers().schedule(
                kScrollPressDelay, [this] { showPress(); });
        } else {
            showPress();
        }
    } else if (event.kind == toolkit::PointerDeviceKind::Mouse) {
        holdPress();
    }
}

void PressSurfaceCore::handleTapDown(const toolkit::TapDetails& details)
{
    if (!m_inkPress)
        return;
    if (isAndroid())
        m_sparkles.addSparkle(details.localPosition, context());
    holdPress();
}

void PressSurfaceCore::handleTap()
{
    releasePress();
    invoke();
}

void PressSurfaceCore::activate()
{
    if (!isEnabled())
        return;
    if (m_options->pressLook == PressLook::Ink && isAndroid()) {
        m_sparkles.addSparkle(std::nullopt, context());
    } else {
        showPress();
        releasePress();
    }
    invoke();
}

void PressSurfaceCore::invoke()
{
    if (!isEnabled())
        return;
    if (toolkit::RenderObject* box = context().findRenderObject())
        box->sendSemanticsEvent(toolkit::SemanticsEvent::Tap);
    // A copy: an owner that rebuilds at once replaces the options the callback lives in.
    const std::function<void()> pressed = m_options->onPressed;
    pressed();
}

void PressSurfaceCore::ensurePress(double value)
{
    if (m_press)
        return;
    setState([this, value] {
        toolkit::AnimationControllerOptions start;
        start.value = value;
        m_press = toolkit::TickerMode::createAnimationController(context(), start);
        // The controller dies with this core, and its listener with it.
        static_cast<void>(m_press->addStatusListener([this] { pressStatusChanged(); }));
    });
}

void PressSurfaceCore::holdPress()
{
    if (m_held)
        return;
    m_held = true;
    m_releasing = false;
    ensurePress(0.0);
    m_press->animateTo(1.0, motion(kPressFadeDuration));
    report(InteractionState::Pressed, true);
}

void PressSurfaceCore::showPress()
{
    m_pressTimer.cancel();
    m_releasing = false;
    if (m_press) {
        m_press->stop();
        m_press->setValue(1.0);
    } else {
        ensurePress(1.0);
    }
    report(InteractionState::Pressed, true);
}

void PressSurfaceCore::releasePress()
{
    m_held = false;
    m_pressTimer.cancel();
    if (!m_press || m_press->value() == 0) {
        if (m_press)
            m_press->stop();
        report(InteractionState::Pressed, false);
        return;
    }
    switch (m_options->pressLook) {
    case PressLook::None:
        cancelPress();
        return;
    case PressLook::Ink:
        m_releasing = true;
        m_press->animateTo(0.0, motion(kPressFadeDuration));
        return;
    case PressLook::Tint:
        m_releasing = true;
        m_press->animateTo(0.0, motion(kTintFadeDuration), &toolkit::curves::easeInOut());
        return;
    }
}

void PressSurfaceCore::pressStatusChanged()
{
    if (!m_releasing || m_press->isAnimating() || m_press->value() != 0)
        return;
    m_releasing = false;
    report(InteractionState::Pressed, false);
}

void PressSurfaceCore::cancelPress()
{
    // Ink already fading out ends in its own time: fading again from where it is would stretch
    // the fade of a surface that is disabled and rebuilt every frame (during a style change).
    if (m_inkPress) {
        if (!m_releasing)
            releasePress();
        return;
    }
    m_pressTimer.cancel();
    m_releasing = false;
    if (m_press)
        m_press->setValue(0.0);
    report(InteractionState::Pressed, false);
}

void PressSurfaceCore::handleFocusChange(bool focused)
{
    report(InteractionState::Focused, focused);
    if (focused && !m_keyFocusSubscription.isActive()) {
        m_keyFocusSubscription =
            toolkit::ListenerSubscription(FocusMovedByKey::instance(), [this] { setState(); });
    } else if (!focused) {
        m_keyFocusSubscription.reset();
    }
    setState([this, focused] { m_focused = focused; });
}

} // namespace lumiq
