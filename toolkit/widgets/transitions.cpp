#include "toolkit/widgets/transitions.h"

#include "toolkit/rendering/render_fractional_translation.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"

#include <algorithm>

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

ComponentPtr SizeTransition::build(BuildContext& context) const
{
    // Start and end follow the reading direction horizontally.
    const double start = DirectionScope::of(context) == TextDirection::RightToLeft ? 1.0 : -1.0;
    const Alignment alignment = m_axis == Axis::Vertical
                                    ? Alignment{start, m_axisAlignment}
                                    : Alignment{-start * m_axisAlignment, -1.0};
    Animation<double>* sizeFactor = &m_sizeFactor;
    return std::make_shared<ListenableBuilder>(
        m_sizeFactor, [sizeFactor, alignment, axis = m_axis, child = m_child](BuildContext&) {
            const double factor = std::max(0.0, sizeFactor->value());
            const bool vertical = axis == Axis::Vertical;
            return std::make_shared<ClipPath>(
                [](QSizeF size) {
                    QPainterPath path;
                    path.addRect(QRectF(QPointF(), size));
                    return path;
                },
                std::make_shared<Align>(child, alignment,
                                        vertical ? std::nullopt : std::optional<double>(factor),
                                        vertical ? std::optional<double>(factor) : std::nullopt),
                ClipBehavior::HardEdge);
        });
}

} // namespace toolkit
