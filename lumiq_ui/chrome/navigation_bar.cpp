/*
 * Builds a bottom bar whose selected entry is marked by a capsule that widens and fades in behind
 * its icon. The bar keeps no selection of its own: it compares each index with the one it was
 * given and passes taps to the owner's callback. A new index arrives with a rebuild, upon which an
 * entry's state sees that its flag changed and runs its own controller between 0 and 1. The
 * capsule alone listens to that controller; icon and label colours switch at once with the
 * rebuild.
 */
#include "lumiq_ui/chrome/navigation_bar.h"

#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/animation/curve.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <array>

namespace lumiq {
namespace {

constexpr double kIndicatorWidth = 64.0;
constexpr double kIndicatorHeight = 32.0;
constexpr double kBarIconGap = 4.0;
constexpr std::chrono::milliseconds kIndicatorMotion{500};

// The emphasized easing: two cubic pieces through (0.05, 0), (0.133333, 0.06) to the joint at
// (0.166666, 0.4), and on through (0.208333, 0.82), (0.25, 1) to the end; each piece is the
// curve between its ends scaled to the unit square.
class EmphasizedEasing final : public toolkit::Curve {
protected:
    // Picks the piece by t, stretches its part of t to 0..1 and scales the result back. The first
    // piece's control points come out at about (0.3, 0) and (0.8, 0.15), the second's at (0.05,
    // 0.7) and (0.1, 1). At t = 0.083333 the first piece is asked at 0.5 and its answer is
    // multiplied by 0.4.
    [[nodiscard]] double transformInternal(double t) const override
    {
        constexpr double kJoinT = 0.166666;
        constexpr double kJoinValue = 0.4;
        static const toolkit::CubicBezier first(0.05 / kJoinT, 0.0, 0.133333 / kJoinT,
                                                0.06 / kJoinValue);
        static const toolkit::CubicBezier second((0.208333 - kJoinT) / (1 - kJoinT),
                                                 (0.82 - kJoinValue) / (1 - kJoinValue),
                                                 (0.25 - kJoinT) / (1 - kJoinT), 1.0);
        if (t < kJoinT)
            return first.transform(t / kJoinT) * kJoinValue;
        // At the joint this gives 0.4 + 0 * 0.6, the value the first piece ends on, so the curve
        // has no jump there.
        return kJoinValue + second.transform((t - kJoinT) / (1 - kJoinT)) * (1 - kJoinValue);
    }
};

const toolkit::Curve& emphasizedEasing()
{
    static const EmphasizedEasing curve;
    return curve;
}

SurfaceLevel barLevel(const ColorScheme& scheme)
{
    return scheme.brightness == Brightness::Dark ? SurfaceLevel::Block : SurfaceLevel::Card;
}

// The capsule has to stand out from the bar, so it takes the next level: Block on a light bar's
// Card, Inset on a dark bar's Block.
SurfaceLevel levelAbove(SurfaceLevel level)
{
    return level == SurfaceLevel::Card ? SurfaceLevel::Block : SurfaceLevel::Inset;
}

class Destination final : public toolkit::StatefulComponent {
public:
    Destination(NavigationDestination destination, bool selected, std::function<void()> onTap)
        : m_destination(std::move(destination)), m_selected(selected), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] const NavigationDestination& destination() const { return m_destination; }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] const std::function<void()>& onTap() const { return m_onTap; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    NavigationDestination m_destination;
    bool m_selected;
    std::function<void()> m_onTap;
};

class DestinationState final : public toolkit::StateOf<Destination> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const bool selected = component().selected();
        const toolkit::Color fill(colorIn(levelAbove(barLevel(scheme)), scheme));
        toolkit::AnimationController& indicator = *m_indicator;
        // Rebuilt as the controller moves, while the icon and label around it are left alone. The
        // builder holds a plain reference to the controller, which this state owns.
        auto capsule = std::make_shared<toolkit::ListenableBuilder>(
            indicator, [&indicator, fill](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // The easing is applied to the controller's value here, so deselecting retraces
                // the same curve from 1 down to 0. An eased 0.5 draws the 64-wide capsule 32 wide
                // at half opacity.
                const double a = emphasizedEasing().transform(indicator.value());
                toolkit::ShapeDecoration pill;
                pill.color = fill;
                pill.shape = superellipseShape(1000);
                return std::make_shared<toolkit::Opacity>(
                    std::clamp(a, 0.0, 1.0),
                    std::make_shared<toolkit::Transform>(
                        QTransform::fromScale(a, 1.0),
                        std::make_shared<toolkit::DecoratedBox>(std::move(pill))));
            });
        auto icon = std::make_shared<toolkit::IconThemeScope>(
            toolkit::IconThemeData{
                .color = toolkit::Color(selected ? scheme.primary : scheme.onSurfaceVariant),
                .size = 24},
            component().destination().icon);
        toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Caption1, context, true);
        style.color = toolkit::Color(selected ? scheme.onSurface : scheme.onSurfaceVariant);
        toolkit::TextOptions lines;
        lines.maxLines = 2;
        lines.overflow = toolkit::TextOverflow::Ellipsis;
        lines.align = toolkit::TextAlign::Center;
        toolkit::FlexOptions column;
        column.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
        column.mainAxisSize = toolkit::MainAxisSize::Max;
        // The capsule comes first in the stack so that the icon is painted over it.
        auto content = toolkit::Flex::column(
            {toolkit::ConstrainedBox::sized(
                 kIndicatorWidth, kIndicatorHeight,
                 std::make_shared<toolkit::Stack>(
                     std::vector<toolkit::ComponentPtr>{toolkit::Positioned::fill(capsule),
                                                        std::move(icon)},
                     toolkit::Alignment::center, toolkit::StackFit::Expand)),
             toolkit::ConstrainedBox::sized(std::nullopt, kBarIconGap),
             std::make_shared<toolkit::Text>(component().destination().label, style, lines)},
            column);
        PressRegionOptions press;
        press.onTap = component().onTap();
        toolkit::SemanticsData node;
        node.isContainer = true;
        node.isButton = true;
        node.isSelected = selected;
        return std::make_shared<toolkit::Semantics>(
            std::move(node), std::make_shared<PressRegion>(std::move(press), std::move(content)));
    }

protected:
    void initState() override
    {
        // Starts at the end value, so an entry already selected when it first appears shows its
        // full capsule without an animation.
        toolkit::AnimationControllerOptions options;
        options.value = component().selected() ? 1.0 : 0.0;
        m_indicator = toolkit::TickerMode::createAnimationController(context(), options);
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        // A rebuild that leaves the flag as it was must not start the motion again. When the
        // selection moves, the old entry's capsule shrinks while the new one's grows, each on its
        // own controller.
        if (static_cast<const Destination&>(old).selected() == component().selected())
            return;
        m_indicator->animateTo(component().selected() ? 1.0 : 0.0,
                               motionDurationOf(context(), kIndicatorMotion));
    }

    void dispose() override { m_indicator.reset(); }

private:
    std::unique_ptr<toolkit::AnimationController> m_indicator;
};

std::unique_ptr<toolkit::State> Destination::createState() const
{
    return std::make_unique<DestinationState>();
}

} // namespace

toolkit::ComponentPtr NavigationBar::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    std::vector<toolkit::ComponentPtr> destinations;
    // An index outside the list matches no entry, and the bar then shows none as selected.
    for (int i = 0; i < int(m_destinations.size()); ++i) {
        // Tight flex with factor 1 makes the widths equal. The callback is copied into the
        // closure, which therefore does not refer back to this component. With an empty callback a
        // tap selects nothing; a tap on the selected entry is reported like the others.
        destinations.push_back(std::make_shared<toolkit::Flexible>(
            std::make_shared<Destination>(m_destinations[i], i == m_selectedIndex,
                                          [onSelected = m_onSelected, i] {
                                              if (onSelected)
                                                  onSelected(i);
                                          }),
            1, toolkit::FlexFit::Tight));
    }
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // The surface lies outside the safe area, so its colour runs on under the insets and the
    // height of 80 does not include them.
    return std::make_shared<Surface>(
        SurfaceOptions{.color = toolkit::Color(colorIn(barLevel(scheme), scheme))},
        std::make_shared<toolkit::SafeArea>(toolkit::ConstrainedBox::sized(
            std::nullopt, kHeight, toolkit::Flex::row(std::move(destinations), row))));
}

} // namespace lumiq
