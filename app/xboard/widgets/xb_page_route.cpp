/*
 * Animates a page in and out and, for a replacing page, removes the route it covers once the
 * entrance is complete. The animation passed in drives two curves kept by the route, one for the
 * opacity and one for the rise, while the status callback handles the removal.
 */
#include "app/xboard/widgets/xb_page_route.h"

#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/transitions.h"

namespace xbpanel {
namespace {

constexpr double kXbPageRise = 0.018;

const toolkit::Curve& fadeIn()
{
    // Opacity stays at 0 for the first 84 of the 280 ms and climbs during the other 196.
    static const toolkit::Interval curve(0.3, 1.0, toolkit::curves::easeOut());
    return curve;
}

const toolkit::Curve& fadeOut()
{
    static const toolkit::Interval curve(0.3, 1.0, toolkit::curves::easeIn());
    return curve;
}

} // namespace

XbPageRoute::XbPageRoute(toolkit::PageBuilder builder, XbMotion motion)
    : m_builder(std::move(builder)), m_motion(motion)
{}

std::chrono::milliseconds XbPageRoute::transitionDuration() const
{
    return m_motion == XbMotion::Reduced ? std::chrono::milliseconds(0) : kForward;
}

std::chrono::milliseconds XbPageRoute::reverseTransitionDuration() const
{
    return m_motion == XbMotion::Reduced ? std::chrono::milliseconds(0) : kReverse;
}

toolkit::ComponentPtr XbPageRoute::buildPage(toolkit::BuildContext& context)
{
    return m_builder(context);
}

toolkit::ComponentPtr XbPageRoute::buildTransitions(toolkit::BuildContext&,
                                                    toolkit::Animation<double>& animation,
                                                    toolkit::Animation<double>&,
                                                    toolkit::ComponentPtr child)
{
    if (m_motion == XbMotion::Reduced)
        return child;
    // Made on the first build and reused by later ones, whose transitions refer to these same two
    // objects.
    if (!m_fade) {
        m_fade = std::make_unique<toolkit::CurvedAnimation>(animation, fadeIn(), &fadeOut());
        m_slide =
            std::make_unique<toolkit::CurvedAnimation>(animation, toolkit::curves::easeOutCubic());
    }
    // On a page 1000 high the rise starts 18 below its place.
    return std::make_shared<toolkit::FadeTransition>(
        *m_fade, std::make_shared<toolkit::SlideTransition>(*m_slide, QPointF(0, kXbPageRise),
                                                            QPointF(), std::move(child)));
}

void XbPageRoute::onAnimationStatus(toolkit::AnimationStatus status)
{
    ModalRoute::onAnimationStatus(status);
    if (status != toolkit::AnimationStatus::Completed)
        return;
    const std::shared_ptr<toolkit::Route> replaced = m_replaced.lock();
    // Cleared so that a later Completed does not try again; the lock and isActive() skip a route
    // that has gone in the meantime.
    m_replaced.reset();
    if (replaced && replaced->isActive() && navigator())
        navigator()->removeRoute(*replaced);
}

} // namespace xbpanel
