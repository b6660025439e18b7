/*
 * Turns a LiquidGlass component into a render box and animates its press. The state owns the press
 * controller: it starts at the value that fits the first options, is driven when the pressed
 * option flips, and goes as a raw pointer through LiquidGlassBox to RenderLiquidGlass. Creating
 * and updating the box share one configure step, so a rebuilt pane gets the same settings as a
 * fresh one.
 */
#include "lumiq_ui/glass/liquid_glass.h"

#include "lumiq_ui/glass/liquid_glass_group.h"
#include "lumiq_ui/glass/render_liquid_glass.h"
#include "lumiq_ui/motion/motion_duration.h"

#include "toolkit/animation/curves.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/ticker_mode.h"

namespace lumiq {

namespace {

using namespace std::chrono_literals;

constexpr auto kPressIn = 120ms;
constexpr auto kPressOut = 360ms;

class LiquidGlassBox final : public toolkit::RenderComponent {
public:
    LiquidGlassBox(RenderLiquidGlass::Look look, std::shared_ptr<const LiquidGlassClipper> clipper,
                   toolkit::Animation<double>* press, bool releasing, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_look(std::move(look)),
          m_clipper(std::move(clipper)), m_press(press), m_releasing(releasing)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        auto box = std::make_unique<RenderLiquidGlass>();
        configure(*box);
        return box;
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        configure(static_cast<RenderLiquidGlass&>(box));
    }

private:
    void configure(RenderLiquidGlass& box) const
    {
        box.setLook(m_look);
        box.setClipper(m_clipper);
        box.setPress(m_press, m_releasing);
    }

    RenderLiquidGlass::Look m_look;
    std::shared_ptr<const LiquidGlassClipper> m_clipper;
    // Borrowed from the state that built this component; null when an explicit glow replaces the
    // press.
    toolkit::Animation<double>* m_press;
    bool m_releasing;
};

class LiquidGlassState final : public toolkit::StateOf<LiquidGlass> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const LiquidGlassOptions& options = component().options();
        RenderLiquidGlass::Look look{options.style,        options.hold,
                                     options.steadyFrost,  LiquidGlassGroup::tagOf(context),
                                     options.borderRadius, options.shadows,
                                     options.glow};
        // The box gets no press animation here, but the controller keeps following the pressed
        // option, so the press light is at the right value once the glow is taken away.
        if (options.glow)
            return std::make_shared<LiquidGlassBox>(std::move(look), options.clipper, nullptr,
                                                    false, component().child());
        // A pane that is not pressed is passed as releasing, even before its first press.
        return std::make_shared<LiquidGlassBox>(std::move(look), options.clipper, m_press.get(),
                                                !options.pressed, component().child());
    }

protected:
    void initState() override
    {
        // The first build shows the press as it is, without animating towards it.
        toolkit::AnimationControllerOptions start;
        start.value = component().options().pressed ? 1.0 : 0.0;
        m_press = toolkit::TickerMode::createAnimationController(context(), start);
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool pressed = component().options().pressed;
        // Rebuilds for other reasons end here, so they do not restart an animation that is under
        // way.
        if (static_cast<const LiquidGlass&>(old).options().pressed == pressed)
            return;
        m_press->animateTo(pressed ? 1.0 : 0.0,
                           motionDurationOf(context(), pressed ? kPressIn : kPressOut),
                           &toolkit::curves::easeOut());
    }

    void dispose() override { m_press.reset(); }

private:
    std::unique_ptr<toolkit::AnimationController> m_press;
};

} // namespace

std::unique_ptr<toolkit::State> LiquidGlass::createState() const
{
    return std::make_unique<LiquidGlassState>();
}

ButtonBackgroundBuilder
LiquidGlass::backgroundBuilder(std::function<LiquidGlassStyle(const InteractionStateSet&)> style)
{
    // The returned builder owns the style function and calls it on each run, so the glass follows
    // the button's states. Options not set here keep their defaults, which makes the background a
    // pill or circle without shadows.
    return [style = std::move(style)](toolkit::BuildContext&, const InteractionStateSet& states,
                                      toolkit::ComponentPtr content) -> toolkit::ComponentPtr {
        LiquidGlassOptions options;
        options.style = style(states);
        options.pressed = states.contains(InteractionState::Pressed);
        return std::make_shared<LiquidGlass>(std::move(options), std::move(content));
    };
}

} // namespace lumiq
