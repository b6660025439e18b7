/*
 * Turns scroll notifications from the view inside into a stretch amount between 0 and 1 and draws
 * the child scaled by it. The handler writes the amount into an animation controller, and a
 * ListenableBuilder listening to that controller rebuilds the transform. Pulls add to the amount,
 * pulling back takes from it, and a fling or the end of a scroll animates it back to 0.
 */
#include "toolkit/widgets/stretching_overscroll_indicator.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

constexpr std::chrono::milliseconds kStretchRelease{400};
// A fling at this speed stretches as far as a pull can.
constexpr double kStretchFullSpeed = 10000.0;
// Reached when pulls add up to one viewport extent; scaleFor() turns it into a scale of 1.5.
constexpr double kStretchMax = 1.0;

class StretchingState final : public StateOf<StretchingOverscrollIndicator> {
public:
    // Needs the controller from initState(), which mount() runs before the first build. Changes of
    // the stretch rerun only the inner builder, not this method.
    ComponentPtr build(BuildContext&) override
    {
        const bool vertical = axisOf(component().axisDirection()) == Axis::Vertical;
        return std::make_shared<NotificationListener<ScrollNotification>>(
            [this](ScrollNotification& notification) { return handle(notification); },
            std::make_shared<ListenableBuilder>(
                *m_stretch, [this, vertical](BuildContext&) -> ComponentPtr {
                    const double scale =
                        StretchingOverscrollIndicator::scaleFor(m_stretch->value());
                    QTransform transform;
                    // Only the scroll axis is scaled; the cross axis keeps 1.0.
                    transform.scale(vertical ? 1.0 : scale, vertical ? scale : 1.0);
                    // The edge that was pulled stays put; the content stretches away from it.
                    const bool atStart = m_leading != isReversed(component().axisDirection());
                    // On a reversed axis the leading edge lies at the bottom or right, so a
                    // leading pull there anchors the content to that side.
                    const Alignment origin =
                        vertical ? (atStart ? Alignment::topCenter : Alignment::bottomCenter)
                                 : (atStart ? Alignment::centerLeft : Alignment::centerRight);
                    return std::make_shared<Transform>(transform, component().child(), origin);
                }));
    }

protected:
    void initState() override
    {
        AnimationControllerOptions options;
        options.duration = kStretchRelease;
        options.upperBound = kStretchMax;
        m_stretch = TickerMode::createAnimationController(context(), options);
    }
    // unmount() removes the children before it calls this, so the ListenableBuilder is gone when
    // the controller it refers to is freed.
    void dispose() override { m_stretch.reset(); }

private:
    // Returns false on every path, whether or not the notification changed the stretch.
    bool handle(ScrollNotification& notification)
    {
        if (!component().accepts(notification))
            return false;
        // At least 1, so an empty viewport cannot cause a division by zero.
        const double viewport = std::max(notification.metrics().viewportDimension, 1.0);
        if (auto* over = dynamic_cast<OverscrollNotification*>(&notification)) {
            // Negative overscroll lies before the start of the range. The side is remembered
            // because the release still needs the same anchor.
            m_leading = over->overscroll < 0.0;
            if (over->dragDetails) {
                // Adds to what is there: 30 pixels of overscroll in a viewport of 600 raise the
                // stretch by 0.05.
                m_stretch->setValue(std::clamp(
                    m_stretch->value() + std::abs(over->overscroll) / viewport, 0.0, kStretchMax));
            } else {
                // A fling ran into the edge: a short stretch that settles at once.
                m_stretch->setValue(std::clamp(std::abs(over->velocity) / kStretchFullSpeed,
                                               m_stretch->value(), kStretchMax));
                // Runs down from the value just set. A speed of 2500 gives 0.25, but a larger
                // stretch already present is kept, as it is the lower bound of the clamp.
                m_stretch->animateTo(0.0, kStretchRelease, &curves::easeOut());
            }
        } else if (auto* update = dynamic_cast<ScrollUpdateNotification*>(&notification)) {
            // Pulling back first takes back the stretch.
            if (update->dragDetails && m_stretch->value() > 0.0)
                m_stretch->setValue(
                    std::max(0.0, m_stretch->value() - std::abs(update->scrollDelta) / viewport));
        } else if (dynamic_cast<ScrollEndNotification*>(&notification)) {
            // Without a stretch there is nothing to release. During a release that is still
            // running, this starts a new one from the current value.
            if (m_stretch->value() > 0.0)
                m_stretch->animateTo(0.0, kStretchRelease, &curves::easeOut());
        }
        return false;
    }

    std::unique_ptr<AnimationController> m_stretch;
    // Kept between notifications; read by the builder on each frame of the stretch.
    bool m_leading = true;
};

} // namespace

bool StretchingOverscrollIndicator::accepts(const ScrollNotification& notification) const
{
    return m_predicate ? m_predicate(notification) : notification.depth() == 0;
}

double StretchingOverscrollIndicator::scaleFor(double amount)
{
    // An amount of 0.5 gives 1.25.
    return 1.0 + 0.5 * std::clamp(amount, 0.0, kStretchMax);
}

std::unique_ptr<State> StretchingOverscrollIndicator::createState() const
{
    return std::make_unique<StretchingState>();
}

} // namespace toolkit
