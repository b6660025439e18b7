#include "toolkit/widgets/transitions.h"

#include "toolkit/rendering/render_fractional_translation.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"

namespace toolkit {

std::unique_ptr<RenderBox> FractionalTranslation::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderFractionalTranslation>(m_translation);
}

void FractionalTranslation::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderFractionalTranslation&>(box).setTranslation(m_translation);
}

ComponentPtr SlideTransition::build(BuildContext&) const
{
    Animation<double>* animation = &m_animation;
    return std::make_shared<ListenableBuilder>(
        m_animation, [animation, begin = m_begin, end = m_end, child = m_child](BuildContext&) {
            const double t = animation->value();
            return std::make_shared<FractionalTranslation>(begin + (end - begin) * t, child);
        });
}

ComponentPtr FadeTransition::build(BuildContext&) const
{
    Animation<double>* animation = &m_animation;
    return std::make_shared<ListenableBuilder>(
        m_animation, [animation, child = m_child](BuildContext&) {
            return std::make_shared<Opacity>(animation->value(), child);
        });
}

} // namespace toolkit
