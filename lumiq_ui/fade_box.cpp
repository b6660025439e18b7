#include "lumiq_ui/fade_box.h"

#include "toolkit/animation/curves.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"

#include <algorithm>

namespace lumiq {

double FadeSlideEnterTransition::opacityAt(double value)
{
    return std::clamp(value / 0.25, 0.0, 1.0);
}

double FadeSlideEnterTransition::travelLeftAt(double value)
{
    return 1.0 - toolkit::curves::emphasizedDecelerate().transform(std::clamp(value, 0.0, 1.0));
}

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

} // namespace lumiq
