#include "lumiq_ui/controls/dashboard_connected_button.h"

#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

namespace lumiq {
namespace {

const toolkit::CubicBezier& segmentSelectionCurve()
{
    static const toolkit::CubicBezier curve{0.215, 0.61, 0.355, 1.0};
    return curve;
}

class DashboardConnectedButtonState final : public toolkit::StateOf<DashboardConnectedButton> {
public:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = DashboardConnectedButton::kSelectionDuration;
        options.value = component().options().selected ? 1.0 : 0.0;
        m_selection = toolkit::TickerMode::createAnimationController(context(), options);
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool selected = component().options().selected;
        if (static_cast<const DashboardConnectedButton&>(old).options().selected == selected)
            return;
        m_selection->animateTo(
            selected ? 1.0 : 0.0,
            motionDurationOf(context(), DashboardConnectedButton::kSelectionDuration),
            &segmentSelectionCurve());
    }

    void dispose() override { m_selection.reset(); }

    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const DashboardConnectedButtonOptions& options = component().options();
        toolkit::SemanticsData semantics;
        semantics.isButton = true;
        semantics.isSelected = options.selected;
        semantics.isInMutuallyExclusiveGroup = true;
        semantics.label = options.label;
        semantics.excludesChildren = true;
        return std::make_shared<ElasticPress>(
            ElasticPressOptions{.enabled = true, .pullFromEdges = false, .travel = 16},
            std::make_shared<toolkit::Semantics>(
                std::move(semantics), std::make_shared<toolkit::ListenableBuilder>(
                                          *m_selection, [this](toolkit::BuildContext& context) {
                                              return segment(context);
                                          })));
    }

private:
    [[nodiscard]] toolkit::ComponentPtr segment(toolkit::BuildContext& context) const
    {
        const DashboardConnectedButtonOptions& options = component().options();
        const ColorScheme& scheme = colorSchemeOf(context);
        const double t = m_selection->value();
        const auto towardsOuter = [&options, t](bool outer) {
            const double rest = outer ? options.outerRadius : options.innerRadius;
            return rest + (options.outerRadius - rest) * t;
        };
        double left = towardsOuter(options.isFirst);
        double right = towardsOuter(options.isLast);
        if (toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft)
            std::swap(left, right);
        const toolkit::Color content =
            toolkit::Color(options.selected ? scheme.onPrimary : scheme.onSurfaceVariant);
        return std::make_shared<PressRegion>(
            PressRegionOptions{
                .onTap = options.onPressed,
                .shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                    toolkit::BorderRadius{left, right, right, left}),
                .color = toolkit::Color::lerp(options.restColor, toolkit::Color(scheme.primary), t),
                .overlayColor = StateOverlay{.hovered = true, .pressed = false}},
            options.contentBuilder ? options.contentBuilder(content) : nullptr);
    }

    std::unique_ptr<toolkit::AnimationController> m_selection;
};

} // namespace

std::unique_ptr<toolkit::State> DashboardConnectedButton::createState() const
{
    return std::make_unique<DashboardConnectedButtonState>();
}

} // namespace lumiq
