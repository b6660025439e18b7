#pragma once

#include "toolkit/rendering/axis_direction.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QPointF>

namespace toolkit {

// Shifts its child by a fraction of its size, at paint time.
class FractionalTranslation final : public RenderComponent {
public:
    FractionalTranslation(QPointF translation, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_translation(translation)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    QPointF m_translation;
};

// Moves its child from `begin` (fractions of its size) at value 0 to `end` at value 1. Only
// the translation rebuilds as the animation runs; the child stays as built. The animation must
// outlive the component's element.
class SlideTransition final : public StatelessComponent {
public:
    SlideTransition(Animation<double>& animation, QPointF begin, QPointF end, ComponentPtr child,
                    Key key = {})
        : StatelessComponent(std::move(key)), m_animation(animation), m_begin(begin), m_end(end),
          m_child(std::move(child))
    {}

    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    Animation<double>& m_animation;
    QPointF m_begin;
    QPointF m_end;
    ComponentPtr m_child;
};

// Fades its child in with the animation's value.
class FadeTransition final : public StatelessComponent {
public:
    FadeTransition(Animation<double>& animation, ComponentPtr child, Key key = {})
        : StatelessComponent(std::move(key)), m_animation(animation), m_child(std::move(child))
    {}

    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    Animation<double>& m_animation;
    ComponentPtr m_child;
};

// Shows its child along one axis at the animation's value times its size (a negative value
// counts as 0), cut off at that extent; across the axis it takes the space it is given. The
// child keeps its full size, placed by `axisAlignment` from -1 (the start, in the reading
// direction horizontally, stays in view) to 1 (the end does). The animation must outlive the
// component's element.
class SizeTransition final : public StatelessComponent {
public:
    SizeTransition(Animation<double>& sizeFactor, ComponentPtr child, Axis axis = Axis::Vertical,
                   double axisAlignment = 0.0, Key key = {})
        : StatelessComponent(std::move(key)), m_sizeFactor(sizeFactor), m_child(std::move(child)),
          m_axis(axis), m_axisAlignment(axisAlignment)
    {}

    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    Animation<double>& m_sizeFactor;
    ComponentPtr m_child;
    Axis m_axis;
    double m_axisAlignment;
};

} // namespace toolkit
