/*
 * Shows a glyph whose fill follows the selected flag, with a short swell when it becomes selected.
 * One controller drives the fill forwards and backwards, a second drives the swell, and a merged
 * listenable rebuilds the glyph when either reports a change. They are created on first use, and
 * didUpdateComponent starts them when the flag changes.
 */
#include "lumiq_ui/icons/animated_glyph.h"

#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/ticker_mode.h"

#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

constexpr std::chrono::milliseconds kDuration{350};
// How far the pop swells the glyph at its height.
constexpr double kPopSwell = 0.1;

class AnimatedGlyphState final : public toolkit::StateOf<AnimatedGlyph> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        ensureAnimations();
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_animation, [this](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // sin(π·value) is 0 at both ends and 1 halfway, so the scale rises from 1 to 1.1
                // and returns without a jump.
                const double bump = m_pop->isAnimating()
                                        ? kPopSwell * std::sin(std::numbers::pi * m_pop->value())
                                        : 0.0;
                return std::make_shared<toolkit::Transform>(
                    QTransform::fromScale(1 + bump, 1 + bump),
                    std::make_shared<GlyphIcon>(component().glyph(),
                                                GlyphIconOptions{.fill = m_fill->value()}));
            });
    }

protected:
    void didUpdateComponent(const toolkit::Component& oldComponent) override
    {
        const bool selected = component().selected();
        // Other changes, such as a new glyph, start no animation.
        if (selected == static_cast<const AnimatedGlyph&>(oldComponent).selected())
            return;
        ensureAnimations();
        if (!selected) {
            m_controller->reverse();
            return;
        }
        m_controller->forward();
        // A swell still running after a quick off and on is left to finish; otherwise it starts
        // again from 0.
        if (!m_pop->isAnimating())
            m_pop->forward(0.0);
    }

    void dispose() override
    {
        // Users go before what they use: the merged listenable was given pointers to the curve and
        // the pop, and the curve is built on the controller.
        m_animation.reset();
        m_fill.reset();
        m_controller.reset();
        m_pop.reset();
    }

private:
    void ensureAnimations()
    {
        if (m_controller)
            return;
        toolkit::AnimationControllerOptions fill;
        fill.duration = kDuration;
        // Starts at the end that matches the current flag, so a glyph first shown as selected
        // appears filled without animating.
        fill.value = component().selected() ? 1.0 : 0.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), fill);
        m_fill = std::make_unique<toolkit::CurvedAnimation>(*m_controller,
                                                            toolkit::curves::easeInOutCubic());
        toolkit::AnimationControllerOptions pop;
        pop.duration = kDuration;
        m_pop = toolkit::TickerMode::createAnimationController(context(), pop);
        m_animation = std::make_unique<toolkit::MergedListenable>(
            std::vector<toolkit::Listenable*>{m_fill.get(), m_pop.get()});
    }

    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::unique_ptr<toolkit::CurvedAnimation> m_fill;
    std::unique_ptr<toolkit::AnimationController> m_pop;
    std::unique_ptr<toolkit::MergedListenable> m_animation;
};

} // namespace

std::unique_ptr<toolkit::State> AnimatedGlyph::createState() const
{
    return std::make_unique<AnimatedGlyphState>();
}

} // namespace lumiq
