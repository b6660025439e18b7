#pragma once

#include "app/views/dashboard/dashboard_density.h"

#include "toolkit/widgets/inherited_component.h"

#include <memory>

namespace views::dashboard {

// The memory card's spacings, by density.
struct MemoryInfoThemeData {
    // Between the card's header and the summary.
    double mobileHeaderGap = 12;
    double compactHeaderGap = 4;
    double standardHeaderGap = 6;
    // Between the figure and the bar on mobile; elsewhere the bar sits at the card's foot.
    double mobileFigureGap = 14;
    // Between the bar and its legend.
    double compactLegendGap = 8;
    double legendGap = 10;
    // How far the details chevron stands into the card's padding, so its glyph lines up with
    // the card's edge rather than its button's.
    double chevronOutset = 8;

    [[nodiscard]] double headerGapOf(DashboardDensity density) const;
    [[nodiscard]] double legendGapOf(DashboardDensity density) const;
};

// Publishes the memory card's spacings to a subtree. Dependants rebuild when it holds another
// data object, so owners keep their data rather than making equal copies.
class MemoryInfoTheme final : public toolkit::InheritedComponent {
public:
    MemoryInfoTheme(std::shared_ptr<const MemoryInfoThemeData> data, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(std::move(data))
    {}

    [[nodiscard]] const std::shared_ptr<const MemoryInfoThemeData>& data() const { return m_data; }
    // The nearest theme's data; without one, the defaults.
    [[nodiscard]] static const MemoryInfoThemeData& of(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent& old) const override
    {
        return static_cast<const MemoryInfoTheme&>(old).m_data != m_data;
    }

private:
    std::shared_ptr<const MemoryInfoThemeData> m_data;
};

} // namespace views::dashboard
