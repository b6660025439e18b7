/*
 * Runs one controller from 0 to 1 for each change of opacity and blends a start and an end value
 * by its curved progress. The builder listens to the controller, so a tick rebuilds the Opacity
 * without a rebuild of this state.
 */
#include "toolkit/widgets/animated_opacity.h"

#include "toolkit/animation/curve.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/ticker_mode.h"

namespace toolkit {
namespace {

class AnimatedOpacityState final : public StateOf<AnimatedOpacity> {
public:
    ComponentPtr build(BuildContext&) override
    {
        return std::make_shared<ListenableBuilder>(*m_controller, [this](BuildContext&) {
            return std::make_shared<Opacity>(current(), component().child());
        });
    }

protected:
    void initState() override
    {
        m_from = m_to = component().opacity();
        AnimationControllerOptions options;
        options.duration = component().duration();
        options.value = 1.0;
        m_controller = TickerMode::createAnimationController(context(), options);
    }

    void didUpdateComponent(const Component&) override
    {
        m_controller->setDuration(component().duration());
        // Compared with the target, not with the opacity shown, so a rebuild in mid-fade with the
        // same opacity lets the run go on.
        if (component().opacity() == m_to)
            return;
        // From wherever the fade stands now, so that a change in mid-fade does not jump.
        m_from = current();
        // Set only after current() has blended towards the old target: a fade from 0 to 1 at
        // curved progress 0.25 restarts from 0.25.
        m_to = component().opacity();
        m_controller->forward(0.0);
    }

private:
    [[nodiscard]] double current() const
    {
        const double t = component().curve().transform(m_controller->value());
        return m_from + (m_to - m_from) * t;
    }

    std::shared_ptr<AnimationController> m_controller;
    double m_from = 1.0;
    double m_to = 1.0;
};

} // namespace

std::unique_ptr<State> AnimatedOpacity::createState() const
{
    return std::make_unique<AnimatedOpacityState>();
}

} // namespace toolkit
