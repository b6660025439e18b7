#include "lumiq_ui/controls/unfold_entry_transition.h"

#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

std::pair<double, double> UnfoldEntryTransition::fadeInterval(int index, double count)
{
    const double half = count / 2;
    const double c = half > 0 ? std::min(std::abs(half - index - 0.5) / half, 1.0) : 0.0;
    return {0.5 * c, 0.5 + 0.5 * c};
}

toolkit::ComponentPtr UnfoldEntryTransition::build(toolkit::BuildContext&) const
{
    const auto [begin, end] = fadeInterval(m_index, m_count);
    toolkit::Animation<double>* animation = &m_animation;
    auto fade = std::make_shared<toolkit::ListenableBuilder>(
        m_animation, [animation, begin, end, child = m_child](toolkit::BuildContext&) {
            const double opacity =
                std::clamp((animation->value() - begin) / (end - begin), 0.0, 1.0);
            return std::make_shared<toolkit::Opacity>(opacity, child);
        });
    return std::make_shared<toolkit::SlideTransition>(m_animation, QPointF(0, -(m_index + 0.5)),
                                                      QPointF(0, 0), std::move(fade));
}

} // namespace lumiq
