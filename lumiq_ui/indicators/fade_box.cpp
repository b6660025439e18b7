/*
 * Animates content in and out of view with stateless components. The entrance transition turns a
 * caller's animation into an opacity and a shift, while the three boxes hand their child to a
 * switcher and supply two callbacks: one wraps a single child in its animation, the other stacks
 * the children that are present together. FadeBox and FadeThroughBox take their duration from
 * motionDurationOf, whereas FadeScaleBox passes its 300 ms on unchanged.
 */
#include "lumiq_ui/indicators/fade_box.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/navigation/fade_through.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/animation/curves.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>

namespace lumiq {

double FadeSlideEnterTransition::opacityAt(double value)
{
    // A value of 0.1 gives 0.4, and from 0.25 on the part is fully opaque while it still has some
    // way to travel.
    return std::clamp(value / 0.25, 0.0, 1.0);
}

double FadeSlideEnterTransition::travelLeftAt(double value)
{
    // Runs from 1 (the whole distance) to 0 (in place), so a distance of 20 starts as a shift of
    // 20 and ends as none. The clamp keeps values outside 0..1 from pushing the part beyond either
    // end.
    return 1.0 - toolkit::curves::emphasizedDecelerate().transform(std::clamp(value, 0.0, 1.0));
}

// The closure copies the distance, the axis and the child and keeps a pointer to the animation
// instead of capturing `this`, so it doesn't rely on this component staying alive between ticks.
toolkit::ComponentPtr FadeSlideEnterTransition::build(toolkit::BuildContext&) const
{
    // Horizontally the part comes in from the end side by the same distance; the kit only rises.
    return std::make_shared<toolkit::ListenableBuilder>(
        m_animation,
        [animation = &m_animation, distance = m_distance, axis = m_axis,
         child = m_child](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            const double value = animation->value();
            const double left = distance * travelLeftAt(value);
            const QTransform shift = axis == toolkit::Axis::Vertical
                                         ? QTransform::fromTranslate(0, left)
                                         : QTransform::fromTranslate(left, 0);
            return std::make_shared<toolkit::Opacity>(
                opacityAt(value), std::make_shared<toolkit::Transform>(shift, child));
        });
}

namespace {

constexpr std::chrono::milliseconds kFadeBoxDuration{300};
// The negative second number takes the curve below 0 at first, so a scale computed from it dips
// under kFadeScaleFrom before it grows.
const toolkit::CubicBezier kFadeScaleIn{0.6, -0.28, 0.735, 0.045};
constexpr double kFadeScaleFrom = 0.4;

[[nodiscard]] toolkit::AnimatedSwitcherOptions::LayoutBuilder stackedAt(toolkit::Alignment at)
{
    return [at](toolkit::ComponentPtr current, std::vector<toolkit::ComponentPtr> previous) {
        // The current child goes last in the list, which puts it on top of those leaving. It may
        // be null when there is nothing to show, and then the outgoing children stack alone.
        if (current)
            previous.push_back(std::move(current));
        // The alignment is needed twice: the Stack uses it to line up children of different sizes,
        // and the Align to place the whole stack in the space given.
        return std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Stack>(std::move(previous), at), at);
    };
}

} // namespace

toolkit::ComponentPtr FadeBox::build(toolkit::BuildContext& context) const
{
    toolkit::AnimatedSwitcherOptions options;
    options.duration = motionDurationOf(context, kFadeBoxDuration);
    options.switchInCurve = &toolkit::curves::easeOut();
    options.switchOutCurve = &toolkit::curves::easeIn();
    options.transitionBuilder = [](toolkit::ComponentPtr child,
                                   toolkit::Animation<double>& animation) {
        // The presence scope wraps the child's own fade, so a relay loader inside follows the
        // animation of the child it belongs to, not that of its replacement.
        return toolkit::ComponentPtr(std::make_shared<ActivityPresence>(
            animation, std::make_shared<toolkit::FadeTransition>(animation, std::move(child))));
    };
    options.layoutBuilder = stackedAt(m_alignment.value_or(toolkit::Alignment::center));
    return std::make_shared<toolkit::AnimatedSwitcher>(m_child, std::move(options));
}

toolkit::ComponentPtr FadeScaleBox::build(toolkit::BuildContext&) const
{
    toolkit::AnimatedSwitcherOptions options;
    options.duration = kFadeBoxDuration;
    options.switchInCurve = &kFadeScaleIn;
    options.switchOutCurve = &toolkit::curves::easeOutBack();
    options.transitionBuilder = [](toolkit::ComponentPtr child,
                                   toolkit::Animation<double>& animation) {
        auto scaled = std::make_shared<toolkit::ListenableBuilder>(
            animation, [&animation, child](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // A value of 0 gives 0.4, 0.5 gives 0.7 and 1 gives 1. The value isn't clamped
                // here, so a curve that passes 1 shows as an overshoot: 1.1 gives 1.06.
                const double scale = kFadeScaleFrom + (1.0 - kFadeScaleFrom) * animation.value();
                QTransform transform;
                transform.scale(scale, scale);
                return std::make_shared<toolkit::Transform>(transform, child);
            });
        return toolkit::ComponentPtr(
            std::make_shared<toolkit::FadeTransition>(animation, std::move(scaled)));
    };
    options.layoutBuilder = stackedAt(m_alignment);
    return std::make_shared<toolkit::AnimatedSwitcher>(m_child, std::move(options));
}

toolkit::ComponentPtr FadeThroughBox::build(toolkit::BuildContext& context) const
{
    const toolkit::Alignment at = m_alignment.value_or(toolkit::Alignment::centerLeft);
    return std::make_shared<PageTransitionSwitcher>(
        m_child, motionDurationOf(context, kFadeBoxDuration),
        [](toolkit::ComponentPtr child, toolkit::Animation<double>& primary,
           toolkit::Animation<double>& secondary) {
            return toolkit::ComponentPtr(
                std::make_shared<FadeThroughTransition>(primary, secondary, std::move(child)));
        },
        [at](std::vector<toolkit::ComponentPtr> entries) {
            // The entries already hold all the children in their order, so nothing is appended
            // here as stackedAt does.
            return toolkit::ComponentPtr(std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::Stack>(std::move(entries), at), at));
        });
}

} // namespace lumiq
