/*
 * Animates a box's size from inside layout: the render box lays out its child, notices a new child
 * size, and starts the controller itself. Each tick then marks the box for another layout, which
 * picks a size between the old and the new one. The state makes the controller once and passes it
 * down through the render component, so state and render box share it.
 */
#include "toolkit/widgets/animated_size.h"

#include "toolkit/animation/curve.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/ticker_mode.h"

namespace toolkit {
namespace {

class RenderAnimatedSize final : public RenderShiftedBox {
public:
    RenderAnimatedSize(std::shared_ptr<AnimationController> controller, const Curve& curve,
                       Alignment alignment)
        : m_controller(std::move(controller)), m_curve(&curve), m_alignment(alignment)
    {
        m_listener = m_controller->addListener([this] {
            // Starting the controller in performLayout may notify at once; m_inLayout keeps that
            // from marking the box dirty while it is being laid out.
            if (m_animating && !m_inLayout)
                markNeedsLayout();
        });
    }
    ~RenderAnimatedSize() override { m_controller->removeListener(m_listener); }

    void set(const Curve& curve, Alignment alignment)
    {
        if (&curve == m_curve && alignment == m_alignment)
            return;
        m_curve = &curve;
        m_alignment = alignment;
        markNeedsLayout();
    }

protected:
    void performLayout() override
    {
        m_inLayout = true;
        QSizeF target(0, 0);
        if (child()) {
            child()->layout(constraints(), ParentUsesSize::Yes);
            target = child()->size();
        }
        // The first layout has no earlier size to start from, so it adopts the child's size
        // without a run.
        if (!m_target) {
            m_from = target;
            m_target = target;
        } else if (target != *m_target) {
            // From wherever the box stands now, so that a change in mid-motion does not jump.
            m_from = current();
            // Replaced only after current() has read the old target. With a width going from 100
            // to 200, half-way along the curve, a new target of 50 starts the next run at 150.
            m_target = target;
            m_animating = true;
            m_controller->forward(0.0);
        }
        // Checked after a possible forward(), so a run that is over as soon as it starts shows the
        // target in this same layout. It also ends a finished run on the exact target.
        if (m_animating && !m_controller->isRunning())
            m_animating = false;
        m_inLayout = false;
        // The size in motion still obeys the parent: under tight constraints the box does not
        // change size at all.
        setSize(constraints().constrain(m_animating ? current() : *m_target));
        if (child())
            setChildOffset(m_alignment.inscribe(size(), child()->size()));
    }

    QSizeF computeDryLayout(const BoxConstraints& constraints) override
    {
        return child() ? child()->dryLayout(constraints) : constraints.constrain(QSizeF(0, 0));
    }

private:
    [[nodiscard]] QSizeF current() const
    {
        // At rest the controller's value is not consulted; before the first layout there is no
        // target and the size is zero.
        if (!m_animating)
            return m_target.value_or(QSizeF(0, 0));
        const double t = m_curve->transform(m_controller->value());
        return m_from + (*m_target - m_from) * t;
    }

    std::shared_ptr<AnimationController> m_controller;
    const Curve* m_curve;
    Alignment m_alignment;
    ListenerId m_listener{};
    bool m_inLayout = false;
    QSizeF m_from;
    std::optional<QSizeF> m_target;
    bool m_animating = false;
};

class AnimatedSizeBox final : public RenderComponent {
public:
    AnimatedSizeBox(std::shared_ptr<AnimationController> controller, const Curve& curve,
                    Alignment alignment, ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_controller(std::move(controller)),
          m_curve(curve), m_alignment(alignment)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        return std::make_unique<RenderAnimatedSize>(m_controller, m_curve, m_alignment);
    }
    void updateRenderBox(BuildContext&, RenderBox& box) const override
    {
        // The controller is not passed on, because the state keeps the same one for its whole
        // life.
        static_cast<RenderAnimatedSize&>(box).set(m_curve, m_alignment);
    }

private:
    std::shared_ptr<AnimationController> m_controller;
    const Curve& m_curve;
    Alignment m_alignment;
};

class AnimatedSizeState final : public StateOf<AnimatedSize> {
public:
    ComponentPtr build(BuildContext&) override
    {
        // Set on every build, so a run started by the layout that follows uses the latest
        // duration.
        m_controller->setDuration(component().duration());
        return std::make_shared<AnimatedSizeBox>(m_controller, component().curve(),
                                                 component().alignment(), component().child());
    }

protected:
    void initState() override
    {
        // No starting value is needed: the render box reads the controller's value only after it
        // has called forward(0.0).
        AnimationControllerOptions options;
        options.duration = component().duration();
        m_controller = TickerMode::createAnimationController(context(), options);
    }

private:
    // Shared with the render box, which may go after this state.
    std::shared_ptr<AnimationController> m_controller;
};

} // namespace

std::unique_ptr<State> AnimatedSize::createState() const
{
    return std::make_unique<AnimatedSizeState>();
}

} // namespace toolkit
