#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/inherited_component.h"

namespace views::dashboard {

// How roomy the dashboard's cards are: the narrow list, or the wide grid squeezed or at ease.
enum class DashboardDensity { Mobile, Compact, Standard };

// The density for a size in logical pixels already divided by the text scale. Between 860 and
// 1040 the grid has four columns whatever the height, so it is always compact there.
[[nodiscard]] DashboardDensity dashboardDensityFor(double width, double height);

[[nodiscard]] double cardRadiusOf(DashboardDensity density);
// Horizontal on both sides, vertical on both ends.
[[nodiscard]] toolkit::EdgeInsets cardPaddingOf(DashboardDensity density);
// Before the text scale.
[[nodiscard]] double headerRowHeightOf(DashboardDensity density);

// The connections table card's geometry, shared with the page and the cards that line up
// with it. The segment row sits concentric with the card's corner.
[[nodiscard]] double dashboardSegmentHeight(DashboardDensity density);
[[nodiscard]] double dashboardRowHeight(DashboardDensity density);
[[nodiscard]] double dashboardSegmentTop(DashboardDensity density);
// From the card's top edge to the table's header row.
[[nodiscard]] double connectionsTableTopHeight(DashboardDensity density, double scale);
// The card height that shows the header row and three rows.
[[nodiscard]] double connectionsTableMinHeight(DashboardDensity density, double scale);

// The page's density and text scale (never below 1), read by every card.
class DashboardDensityScope final : public toolkit::InheritedComponent {
public:
    DashboardDensityScope(DashboardDensity density, double scale, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_density(density), m_scale(scale)
    {}

    [[nodiscard]] DashboardDensity density() const { return m_density; }
    [[nodiscard]] double scale() const { return m_scale; }

    // Mobile without a scope: a card shown on its own is sized as in the narrow list.
    [[nodiscard]] static DashboardDensity of(toolkit::BuildContext& context);
    // 1 without a scope.
    [[nodiscard]] static double scaleOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& before = static_cast<const DashboardDensityScope&>(old);
        return before.m_density != m_density || before.m_scale != m_scale;
    }
    // Lifted cards and sheets opened from a card keep the page's sizes.
    [[nodiscard]] toolkit::ComponentPtr wrap(toolkit::ComponentPtr child) const override
    {
        return std::make_shared<DashboardDensityScope>(m_density, m_scale, std::move(child));
    }

private:
    DashboardDensity m_density;
    double m_scale;
};

} // namespace views::dashboard
