/*
 * Shows an on/off switch whose value belongs to the owner: a tap, drag, key or semantic action
 * asks for the opposite value through onChanged, and the thumb settles where the owner's value
 * says. Two controllers drive the look, one for the travel from 0 (off) to 1 (on), one for the
 * press. Their merged listenable reruns buildLook, which derives positions, sizes and colours from
 * them. A drag writes the travel directly; otherwise didUpdateComponent starts the slide once a
 * changed value arrives. Timers and frame callbacks reach back into the state, so they are
 * cancelled or guarded against its disposal.
 */
#include "lumiq_ui/toggles/switch.h"

#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/hct/color_math.h"
#include "lumiq_ui/hct/contrast.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/switch_theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/scheduler/tween.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/focusable_action_detector.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

// An off thumb is drawn in the outline colour. A scheme that keeps its outline for faint card
// borders has it nearly the colour of the track, and the thumb, the one sign of which way the
// switch stands, vanishes; it takes the muted text colour then.
Argb offThumbColor(const ColorScheme& scheme, double minContrast)
{
    const double track = color_math::lstarFromArgb(scheme.surfaceContainerHighest);
    const double outline = color_math::lstarFromArgb(scheme.outline);
    return contrast::ratioOfTones(track, outline) >= minContrast ? scheme.outline
                                                                 : scheme.onSurfaceVariant;
}

// Sizes the box in build and centres the track in buildLook; both have to use the same height, or
// the track sits off centre.
double heightOf(toolkit::BuildContext& context, const SwitchThemeData& theme)
{
    return Theme::of(context).tapTargetSize() == TapTargetSize::ShrinkWrap ? theme.shrinkWrapHeight
                                                                           : theme.paddedHeight;
}

std::shared_ptr<const toolkit::ShapeBorder>
pill(toolkit::BorderSide side = toolkit::BorderSide::none())
{
    return std::make_shared<toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(1000), side);
}

toolkit::ComponentPtr filledPill(toolkit::Color color, std::vector<toolkit::BoxShadow> shadows = {})
{
    toolkit::ShapeDecoration decoration;
    decoration.color = color;
    decoration.shape = pill();
    decoration.shadows = std::move(shadows);
    return std::make_shared<toolkit::DecoratedBox>(std::move(decoration));
}

// Has no fill, so the layers below show through it.
toolkit::ComponentPtr ring(toolkit::BorderSide side)
{
    toolkit::ShapeDecoration decoration;
    decoration.shape = pill(side);
    return std::make_shared<toolkit::DecoratedBox>(std::move(decoration));
}

// Measures from the left edge whatever the reading direction, so callers mirror the rectangle
// themselves, as buildLook does for the thumb.
toolkit::ComponentPtr placed(const QRectF& rect, toolkit::ComponentPtr child)
{
    toolkit::Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<toolkit::Positioned>(edges, std::move(child));
}

class SwitchState final : public toolkit::StateLifetime<Switch> {
protected:
    void initState() override
    {
        // Starts at the owner's value, so a switch that is on when first shown does not slide into
        // place.
        const double start = component().options().value ? 1.0 : 0.0;
        toolkit::AnimationControllerOptions travel;
        travel.duration = kSwitchTravel;
        travel.value = start;
        m_toggle = toolkit::TickerMode::createAnimationController(context(), travel);
        toolkit::AnimationControllerOptions pressing;
        pressing.duration = kSwitchPress;
        m_pressController = toolkit::TickerMode::createAnimationController(context(), pressing);
        // The curve and the merged listenable both refer to the controllers, which therefore have
        // to exist first.
        m_press = std::make_unique<toolkit::CurvedAnimation>(*m_pressController,
                                                             toolkit::curves::easeOutCubic());
        m_motion = std::make_unique<toolkit::MergedListenable>(
            std::vector<toolkit::Listenable*>{m_toggle.get(), m_pressController.get()});
    }

    void didChangeDependencies() override
    {
        // Takes the durations from the context again whenever a dependency changes; initState sets
        // the plain ones.
        m_toggle->setDuration(motionDurationOf(context(), kSwitchTravel));
        m_pressController->setDuration(motionDurationOf(context(), kSwitchPress));
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool value = component().options().value;
        // A rebuild with the same value leaves the motion alone, so an owner that rebuilds during
        // a drag does not pull the thumb away.
        if (static_cast<const Switch&>(old).options().value == value)
            return;
        const double toggle = m_toggle->value();
        // Easing comes back only from a resting thumb, where the raw and eased places are the
        // same. Switching halfway, after a drag, would make the thumb jump.
        if (toggle <= 0.0 || toggle >= 1.0)
            m_linear = false;
        // Pulses when the thumb has more than half the way to go. A value flipped under a thumb at
        // 0 does; one accepted after a drag to 0.8 has 0.2 left and does not.
        if (std::abs(toggle - (value ? 1.0 : 0.0)) > 0.5 && enabled())
            pressPulse();
        animateToValue();
    }

    void dispose() override
    {
        // The timer's callback uses the press controller, so it is cancelled before anything is
        // freed. The listenable and the curve then go before the controllers they refer to.
        m_release.cancel();
        m_motion.reset();
        m_press.reset();
        m_pressController.reset();
        m_toggle.reset();
    }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const SwitchOptions& options = component().options();
        const bool on = enabled();

        toolkit::SemanticsData semantics;
        semantics.label = options.semanticLabel;
        semantics.isToggled = options.value;
        semantics.isEnabled = on;
        // Flips without going through pressIn or handleRelease; the pulse comes from
        // didUpdateComponent if the owner takes the value.
        if (on)
            semantics.onTap = [this] { flip(); };

        toolkit::GestureCallbacks gestures;
        if (on) {
            gestures.onHorizontalDragStart = [this](const toolkit::DragStartDetails&) {
                pressIn();
                m_dragging = true;
                // From here the thumb stays under the finger, without the overshoot of the eased
                // slide.
                m_linear = true;
            };
            gestures.onHorizontalDragUpdate = [this](const toolkit::DragUpdateDetails& details) {
                double delta = details.primaryDelta.value_or(details.delta.x());
                // On lies to the left when reading right to left, so a move to the left has to
                // count as positive.
                if (toolkit::DirectionScope::of(this->context()) ==
                    toolkit::TextDirection::RightToLeft)
                    delta = -delta;
                const double travel = SwitchTheme::of(this->context()).travel();
                // Turns a distance into a share of the travel: with a travel of 20, a move of 5
                // adds 0.25. The clamp stops the thumb at the ends however far the pointer goes.
                m_toggle->setValue(std::clamp(m_toggle->value() + delta / travel, 0.0, 1.0));
            };
            gestures.onHorizontalDragEnd = [this](const toolkit::DragEndDetails&) {
                handleRelease();
            };
            gestures.onTapDown = [this](const toolkit::TapDetails&) { pressIn(); };
            gestures.onTap = [this] { handleRelease(); };
            gestures.onTapCancel = [this] { handleCancel(); };
        }

        const SwitchThemeData& theme = SwitchTheme::of(context);
        toolkit::FocusableActionOptions focus;
        focus.enabled = on;
        focus.actions.insert(toolkit::actionFor<toolkit::ActivateIntent>([this] { flip(); }));
        focus.cursor = on ? toolkit::MouseCursor::Click : toolkit::MouseCursor::Defer;
        focus.onShowFocusHighlight = [this](bool show) {
            // Rebuilds only when the highlight really changes.
            if (show != m_focusHighlight)
                setState([this, show] { m_focusHighlight = show; });
        };

        // The listenable builder sits innermost, so a frame of motion rebuilds the look and leaves
        // the semantics, focus and gesture parts as they are. The opaque detector takes hits over
        // the whole padded box, not just the track.
        return std::make_shared<toolkit::Semantics>(
            std::move(semantics),
            std::make_shared<toolkit::FocusableActionDetector>(
                std::move(focus),
                std::make_shared<toolkit::GestureDetector>(
                    std::move(gestures),
                    toolkit::ConstrainedBox::sized(
                        theme.width, heightOf(context, theme),
                        std::make_shared<toolkit::ListenableBuilder>(
                            *m_motion,
                            [this](toolkit::BuildContext& inner) { return buildLook(inner); })),
                    toolkit::HitTestBehavior::Opaque)));
    }

private:
    [[nodiscard]] bool enabled() const
    {
        return static_cast<bool>(component().options().onChanged);
    }

    // The thumb's place along the travel: eased with an overshoot when it slides on its own,
    // one to one with the pointer while dragged.
    [[nodiscard]] double position() const
    {
        const double t = m_toggle->value();
        if (m_linear)
            return t;
        // Going back, the curve is mirrored, so the overshoot falls at the end of the slide in
        // both directions: a little past 1 when turning on, a little below 0 when turning off.
        const toolkit::Curve& backOut = toolkit::curves::easeOutBack();
        return m_toggle->direction() == toolkit::AnimationDirection::Forward
                   ? backOut.transform(t)
                   : 1.0 - backOut.transform(1.0 - t);
    }

    toolkit::ComponentPtr buildLook(toolkit::BuildContext& context) const
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const bool on = enabled();
        // Drives colours and stretch, which have to stay between their two ends; the overshoot is
        // left to position().
        const double t = std::clamp(m_toggle->value(), 0.0, 1.0);
        // Is 0 at both ends and 1 halfway, so the thumb is longest in the middle of its way; at a
        // quarter it is about 0.71.
        const double stretch = std::sin(std::numbers::pi * t);
        const double press = m_press->value();
        const bool rtl =
            toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
        const SwitchThemeData& theme = SwitchTheme::of(context);
        const double height = heightOf(context, theme);

        const QRectF track(QPointF((theme.width - theme.trackSize.width()) / 2,
                                   (height - theme.trackSize.height()) / 2),
                           theme.trackSize);
        // Two sizes are worked out for the current stretch, one at rest and one pressed, and
        // blended by the press. Travel and press can so run at the same time without a jump.
        const QSizeF rest = toolkit::lerpValue(theme.thumbSize, theme.stretchedThumbSize, stretch);
        const QSizeF pressed(
            theme.pressedThumbSize.width() + theme.pressedStretch.width() * stretch,
            theme.pressedThumbSize.height() + theme.pressedStretch.height() * stretch);
        const QSizeF thumbSize = toolkit::lerpValue(rest, pressed, press);
        // Starts half a track height in, at the centre of the rounded end. With a track 28 high
        // and a travel of 20, the thumb's centre goes from 14 to 34, counted from the right edge
        // when reading right to left.
        const double along = track.height() / 2 + theme.travel() * position();
        const QPointF centre(rtl ? track.right() - along : track.left() + along,
                             track.center().y());
        const QRectF thumb(centre - QPointF(thumbSize.width() / 2, thumbSize.height() / 2),
                           thumbSize);

        // A disabled track is a faint tint of the text colour in both positions: a faint
        // surface container vanishes into a dark surface, which is nearly its own colour.
        const toolkit::Color trackColor =
            on ? toolkit::Color::lerp(toolkit::Color(scheme.surfaceContainerHighest),
                                      toolkit::Color(scheme.primary), t)
               : toolkit::Color(scheme.onSurface).withAlpha(theme.disabledTrackAlpha);
        // The enabled thumb blends from the contrast-checked off colour to onPrimary, in step with
        // the track.
        const toolkit::Color base =
            on ? toolkit::Color::lerp(
                     toolkit::Color(offThumbColor(scheme, theme.offThumbMinContrast)),
                     toolkit::Color(scheme.onPrimary), t)
               : toolkit::Color::lerp(
                     toolkit::Color(scheme.onSurface).withAlpha(theme.disabledThumbAlpha),
                     toolkit::Color(scheme.surface), t);
        std::vector<toolkit::BoxShadow> shadows;
        // The shadow's strength grows with the press, so it does not pop in.
        if (press > 0) {
            toolkit::BoxShadow shadow;
            shadow.color = toolkit::Color(scheme.shadow).withAlpha(theme.pressShadowAlpha * press);
            shadow.offset = theme.pressShadowOffset;
            shadow.blurRadius = theme.pressShadowBlur;
            shadows.push_back(shadow);
        }

        toolkit::ComponentPtr thumbLook;
        // Glass is built only during a press. Its style fades in by the same share as the fill
        // fades out: at a press of 0.25 the fill keeps 75% of its opacity. At 0 the other branch
        // draws the plain base colour, so the change of branch does not show.
        if (press > 0 && LiquidGlassScope::isEnabledOf(context)) {
            LiquidGlassOptions glass;
            glass.style = clearGlassStyle(scheme).faded(press);
            glass.shadows = std::move(shadows);
            // The shadows are moved away in one branch or the other, so nothing after them may use
            // the list.
            thumbLook = std::make_shared<LiquidGlass>(
                std::move(glass), filledPill(base.withAlpha(base.opacity() * (1 - press))));
        } else {
            // Without glass the pressed thumb turns white instead.
            thumbLook = filledPill(toolkit::Color::lerp(base, toolkit::Color(0xFFFFFFFF), press),
                                   std::move(shadows));
        }

        // Later layers paint over earlier ones: the thumb over the track, and the focus ring over
        // both.
        std::vector<toolkit::ComponentPtr> layers{
            placed(track, filledPill(trackColor)),
            placed(thumb, std::move(thumbLook)),
        };
        if (m_focusHighlight)
            layers.push_back(placed(track, ring(focusBorderSide(scheme, RingStandsOff::Yes))));
        return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                toolkit::StackFit::Expand);
    }

    // Only asks for the change and moves nothing itself. The slide starts when the owner passes a
    // different value back, so an owner that ignores the call leaves the switch as it was.
    void flip()
    {
        // A copy: an owner that rebuilds at once replaces the options the callback lives in.
        const std::function<void(bool)> changed = component().options().onChanged;
        if (changed)
            changed(!component().options().value);
    }

    void pressIn()
    {
        // Drops the release left over from an earlier pulse, which would otherwise let go of the
        // thumb under a finger that is still down.
        m_release.cancel();
        m_pressController->forward();
    }

    // Shows a press without a finger: in, a short hold, out. Calling it again during the hold
    // starts the hold over, because pressIn cancels the old timer.
    void pressPulse()
    {
        pressIn();
        m_release = scheduler().timers().schedule(motionDurationOf(context(), kSwitchPressHold),
                                                  [this] { m_pressController->reverse(); });
    }

    void animateToValue()
    {
        if (component().options().value)
            m_toggle->forward();
        else
            m_toggle->reverse();
    }

    void handleRelease()
    {
        if (!m_dragging) {
            flip();
            // A tap may pulse twice, here and in didUpdateComponent when the value arrives; the
            // later one takes over the timer.
            pressPulse();
            return;
        }
        m_pressController->reverse();
        m_dragging = false;
        // The nearer side wins, and exactly 0.5 counts as on. If that is already the owner's
        // value, nothing is reported and the thumb slides back.
        const bool side = m_toggle->value() >= 0.5;
        if (side == component().options().value) {
            animateToValue();
            return;
        }
        flip();
        // Settle wherever the owner leaves the value, also when it refused the change.
        scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
            // The callback runs after the frame, when the state may already be disposed; the token
            // is checked before touching any member.
            if (alive.isAlive())
                animateToValue();
        });
    }

    void handleCancel()
    {
        m_pressController->reverse();
        // A cancelled drag has left the thumb somewhere along the way, so it returns to the
        // owner's value. A cancelled tap has not moved it and needs only the press undone.
        if (m_dragging) {
            m_dragging = false;
            animateToValue();
        }
    }

    // The travel, 0 for off and 1 for on; in between while sliding or dragged.
    std::unique_ptr<toolkit::AnimationController> m_toggle;
    std::unique_ptr<toolkit::AnimationController> m_pressController;
    std::unique_ptr<toolkit::CurvedAnimation> m_press;
    std::unique_ptr<toolkit::MergedListenable> m_motion;
    // The end of a pulse that is still being held.
    reactive::TimerHandle m_release;
    // Set from the start of a drag to its release or cancel; handleRelease uses it to tell a drag
    // from a tap.
    bool m_dragging = false;
    // While set the thumb follows the raw travel; cleared when the owner changes the value of a
    // thumb at rest.
    bool m_linear = false;
    bool m_focusHighlight = false;
};

} // namespace

std::unique_ptr<toolkit::State> Switch::createState() const
{
    return std::make_unique<SwitchState>();
}

} // namespace lumiq
