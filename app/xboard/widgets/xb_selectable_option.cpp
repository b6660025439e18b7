/*
 * Draws a selectable card whose fill and border fade between a plain and a selected look, with an
 * optional badge over its top edge. The selected flag belongs to the component; the state holds
 * only an animation controller that follows it, from 0 for plain to 1 for selected. A changed flag
 * starts the controller in didUpdateComponent, and each tick rebuilds just the card's surface, not
 * the badge or the gesture layer.
 */
#include "app/xboard/widgets/xb_selectable_option.h"

#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tag.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <chrono>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr std::chrono::milliseconds kXbOptionFade{150};

class XbSelectableOptionState final : public toolkit::StateOf<XbSelectableOption> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        const toolkit::Color selectedFill = xbTint(primary, 0.07, tokens.card);
        // The builder runs again on each tick, after build has returned, so it captures the tokens
        // and colours by value.
        auto box = std::make_shared<toolkit::ListenableBuilder>(
            *m_controller, [this, tokens, primary, selectedFill](toolkit::BuildContext&) {
                const double t = m_controller->value();
                // The border is 1.6 wide at both ends of the fade, so selecting an option changes
                // colours only and does not shift its content.
                return xbSurface({.fill = toolkit::Color::lerp(tokens.card, selectedFill, t),
                                  .border = toolkit::Color::lerp(tokens.outline, primary, t),
                                  .borderWidth = 1.6,
                                  .radius = 17},
                                 toolkit::EdgeInsets::all(16), component().child());
            });
        // The room is kept with or without a badge, so that options side by side have their cards
        // at the same height.
        std::vector<ComponentPtr> layers{std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, XbSelectableOption::kBadgeRoom, 0, 0}, std::move(box))};
        if (component().badge()) {
            toolkit::Positioned::Edges edges;
            // The badge starts 2 below the top of the stack (11 - 9), which puts its top 9 above
            // the card's edge.
            edges.top = XbSelectableOption::kBadgeRoom - 9;
            edges.right = 8;
            layers.push_back(std::make_shared<toolkit::Positioned>(
                edges,
                std::make_shared<XbTag>(*component().badge(), std::nullopt, XbTagFill::Solid)));
        }
        // Opaque hit testing makes the whole area tappable, including the empty room above the
        // card.
        toolkit::GestureCallbacks callbacks;
        callbacks.onTap = component().onTap();
        return std::make_shared<toolkit::GestureDetector>(
            std::move(callbacks), std::make_shared<toolkit::Stack>(std::move(layers)),
            toolkit::HitTestBehavior::Opaque);
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = kXbOptionFade;
        // An option that is selected from the start begins at the end of the fade instead of
        // playing it.
        options.value = component().selected() ? 1.0 : 0.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        // A rebuild with the same flag must not start the fade again; a new child, badge or
        // handler is picked up by build.
        if (static_cast<const XbSelectableOption&>(old).selected() == component().selected())
            return;
        if (component().selected())
            m_controller->forward();
        else
            m_controller->reverse();
    }

private:
    std::shared_ptr<toolkit::AnimationController> m_controller;
};

} // namespace

std::unique_ptr<toolkit::State> XbSelectableOption::createState() const
{
    return std::make_unique<XbSelectableOptionState>();
}

} // namespace xbpanel
