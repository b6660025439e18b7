/*
 * Wraps a scroll view in a vertical gradient mask whose stops are worked out from the height given
 * at layout. The scroll behaviour found in the surrounding context is wrapped in one that forwards
 * its settings, and the view is placed under that wrapper. The mask lies outside the scroll view,
 * so the faded edge stays put while the content moves.
 */
#include "app/views/dashboard/cards/dashboard_fade_out.h"

#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/scroll_behavior.h"

#include <algorithm>

namespace views::dashboard {
namespace {

// The behaviour around, but without its scroll bars: a bar would fade with the content.
class BarlessScrollBehavior final : public toolkit::ScrollBehavior {
public:
    // The base class's public settings are plain fields, not virtual calls, so they are copied
    // from the inner behaviour; the overrides below forward the rest.
    explicit BarlessScrollBehavior(std::shared_ptr<const toolkit::ScrollBehavior> inner)
        : m_inner(std::move(inner))
    {
        platform = m_inner->platform;
        dragDevices = m_inner->dragDevices;
        overscrollIndicatorBuilder = m_inner->overscrollIndicatorBuilder;
        notificationPredicate = m_inner->notificationPredicate;
    }

    [[nodiscard]] toolkit::TargetPlatform platformOf(toolkit::BuildContext& context) const override
    {
        return m_inner->platformOf(context);
    }
    [[nodiscard]] toolkit::ScrollPhysics::Ptr physics(toolkit::BuildContext& context) const override
    {
        return m_inner->physics(context);
    }
    // Each build makes a new wrapper, so the wrapped behaviours are compared instead of the
    // wrappers. The cast relies on the old behaviour being of this same class.
    [[nodiscard]] bool updateShouldNotify(const toolkit::ScrollBehavior& old) const override
    {
        return toolkit::ScrollConfiguration::behaviorChanged(
            static_cast<const BarlessScrollBehavior&>(old).m_inner, m_inner);
    }

private:
    std::shared_ptr<const toolkit::ScrollBehavior> m_inner;
};

} // namespace

// A height of 440 gives a middle stop of 396 / 440 = 0.9. A height of 22 gives a negative
// quotient, raised to 0, so the whole box fades. Zero or less is answered early, which avoids
// dividing by zero.
std::array<double, 3> dashboardFadeStops(double height)
{
    if (height <= 0)
        return {0, 1, 1};
    return {0, std::max(0.0, std::min(1.0, (height - DashboardFadeOut::kFade) / height)), 1};
}

toolkit::ComponentPtr DashboardFadeOut::build(toolkit::BuildContext& context) const
{
    auto behavior =
        std::make_shared<BarlessScrollBehavior>(toolkit::ScrollConfiguration::of(context));
    // The builder runs later, during layout, so it holds its own copies of the behaviour and the
    // view instead of reaching back into this component.
    return std::make_shared<toolkit::LayoutBuilder>(
        [behavior, view = m_scrollView](toolkit::BuildContext&,
                                        const toolkit::BoxConstraints& constraints) {
            const std::array<double, 3> stops = dashboardFadeStops(constraints.maxHeight);
            toolkit::LinearGradient fade;
            fade.begin = toolkit::Alignment::topCenter;
            fade.end = toolkit::Alignment::bottomCenter;
            // The first two colours are equal, so nothing changes up to the middle stop; alpha
            // falls only between the last two. The colours and stops must stay equal in number.
            fade.colors = {toolkit::Color(0xFF000000), toolkit::Color(0xFF000000),
                           toolkit::Color(0x00000000)};
            fade.stops = {stops.begin(), stops.end()};
            return std::make_shared<toolkit::GradientMask>(
                std::move(fade), std::make_shared<toolkit::ScrollConfiguration>(behavior, view));
        });
}

} // namespace views::dashboard
