#pragma once

#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/page_route.h"

#include <chrono>
#include <memory>

namespace xbpanel {

enum class XbMotion { Full, Reduced };

// The panel's page route: the page fades in over the last 70 % of 280 ms while it rises from
// 1.8 % of its height below its place, and leaves in 200 ms. Under reduced motion it comes and
// goes at once. A route that replaces another takes the one below out once it is fully in, so
// the page under it shows until then.
class XbPageRoute final : public toolkit::ModalRoute {
public:
    static constexpr std::chrono::milliseconds kForward{280};
    static constexpr std::chrono::milliseconds kReverse{200};

    XbPageRoute(toolkit::PageBuilder builder, XbMotion motion);

    // The route this one takes the place of, once it has come in.
    void replaces(std::weak_ptr<toolkit::Route> route) { m_replaced = std::move(route); }

    [[nodiscard]] bool opaque() const override { return true; }
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override;
    [[nodiscard]] std::chrono::milliseconds reverseTransitionDuration() const override;
    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>& animation,
                                                         toolkit::Animation<double>& secondary,
                                                         toolkit::ComponentPtr child) override;

protected:
    void onAnimationStatus(toolkit::AnimationStatus status) override;

private:
    toolkit::PageBuilder m_builder;
    XbMotion m_motion;
    std::weak_ptr<toolkit::Route> m_replaced;
    // Kept until the route itself goes, as the transition boxes built on them may outlive its
    // dispose by a frame.
    std::unique_ptr<toolkit::CurvedAnimation> m_fade;
    std::unique_ptr<toolkit::CurvedAnimation> m_slide;
};

} // namespace xbpanel
