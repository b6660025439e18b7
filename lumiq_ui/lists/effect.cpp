/*
 * Rebuilds the wrapper around a lifted row whenever the drag animation changes. One eased value
 * drives both the scale and what `ProxyDecoratorProvider` hands down, so the growth and the row's
 * own restyling stay in step.
 */
#include "lumiq_ui/lists/effect.h"

#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/press/surface.h"

#include "toolkit/animation/curves.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"

namespace lumiq {

namespace {

constexpr double kLiftedRowGrowth = 0.02;

} // namespace

toolkit::ComponentPtr animatedEffect(toolkit::ComponentPtr child,
                                     toolkit::Animation<double>& animation)
{
    toolkit::Animation<double>* lift = &animation;
    return std::make_shared<toolkit::ListenableBuilder>(
        animation,
        [lift, child = std::move(child)](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            const double progress = toolkit::curves::easeInOut().transform(lift->value());
            // Growth follows the eased value, not the raw one: an eased progress of 0.5 gives a
            // scale of 1.01.
            const double scale = 1.0 + kLiftedRowGrowth * progress;
            return std::make_shared<ProxyDecoratorProvider>(
                progress, std::make_shared<Surface>(
                              SurfaceOptions{}, std::make_shared<toolkit::Transform>(
                                                    QTransform::fromScale(scale, scale), child)));
        });
}

} // namespace lumiq
