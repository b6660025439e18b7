/*
 * Draws a triangle and turns it by the value of an animation controller. The state owns that
 * controller, sets it to the matching end when created and runs it forward or back when the
 * component's flag changes. Ticks rebuild the transform through a ListenableBuilder, while the
 * easing sits in turnsAt, apart from the controller.
 */
#include "lumiq_ui/indicators/expand_icon.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kExpandTurn{200};

const toolkit::CubicBezier& expandTurnCurve()
{
    static const toolkit::CubicBezier curve{0.4, 0.0, 0.2, 1.0};
    return curve;
}

const GlyphPtr& chevronGlyph()
{
    // Built on the first call and shared by every icon afterwards, so a tick allocates no new
    // outline.
    static const GlyphPtr glyph =
        std::make_shared<const Glyph>(Glyph{{std::make_shared<GlyphPolyline>(
            GlyphRole::Body, std::vector<GlyphVertex>{{5.2, 8, 1}, {18.8, 8, 1}, {12, 16, 1}},
            GlyphClosure::Closed)}});
    return glyph;
}

class ExpandIconState final : public toolkit::StateOf<ExpandIcon> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // The lambda reads the controller through `this`, so the state and its controller must
        // last as long as this builder can run.
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_controller, [this](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                QTransform turn;
                turn.rotate(360.0 * ExpandIcon::turnsAt(m_controller->value()));
                return std::make_shared<toolkit::Transform>(
                    turn, std::make_shared<GlyphIcon>(chevronGlyph()));
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = kExpandTurn;
        options.value = component().expanded() ? 1.0 : 0.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // A parent may rebuild with the same flag; returning here leaves a turn in progress, or a
        // settled icon, untouched.
        if (static_cast<const ExpandIcon&>(old).expanded() == component().expanded())
            return;
        if (component().expanded())
            m_controller->forward();
        else
            m_controller->reverse();
    }
    void dispose() override { m_controller.reset(); }

private:
    std::unique_ptr<toolkit::AnimationController> m_controller;
};

} // namespace

double ExpandIcon::turnsAt(double value)
{
    // Clamping comes before the curve, so a value outside the range gives an end position: 1.2
    // counts as 1, and 0.5 turns become 180 degrees in build.
    return 0.5 * expandTurnCurve().transform(std::clamp(value, 0.0, 1.0));
}

std::unique_ptr<toolkit::State> ExpandIcon::createState() const
{
    return std::make_unique<ExpandIconState>();
}

} // namespace lumiq
