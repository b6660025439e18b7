#pragma once

#include "app/enum/app_setting_enums.h"
#include "app/views/dashboard/dashboard_density.h"

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace views::dashboard {

// The grid's row heights, by density and text scale.
struct DashboardGridRows {
    double status;  // the current outbound and speed row
    double bar;     // the outbound mode bar and the network tiles
    double info;    // intranet, profiles, service status, memory
    double summary; // connection stats and proxy groups at rest

    [[nodiscard]] static DashboardGridRows of(DashboardDensity density, double scale);
};

// The grid's padding before the columns are centred.
struct DashboardGridPadding {
    double start = 16;
    double top = 0;
    double end = 24;
    double bottom = 24;
};

// How the four-column grid ends: the table row when there is room for it, else the summary
// row stretched to the bottom, else the summary row at rest with the page scrolling.
enum class DashboardGridEnd { Table, Summary, ScrollingSummary };

struct DashboardGridPlan {
    int columns;
    // The width of one column and what each side gets to centre the columns.
    double columnWidth;
    double startPadding;
    double endPadding;
    DashboardGridRows rows;
    DashboardGridEnd end;
    // Fixed rows, their gaps and the vertical padding.
    double fixedHeight;
};

// The grid for the space offered to it (in logical pixels, not divided by the scale): columns
// are at most 440 × scale wide and the grid is centred.
[[nodiscard]] DashboardGridPlan planDashboardGrid(QSizeF space, int columns, double spacing,
                                                  DashboardDensity density, double scale,
                                                  DashboardGridPadding padding);

using CardKeyOf = std::function<toolkit::GlobalKey(models::DashboardWidget)>;

// The wide windows' fixed grid of cards.
class DesktopDashboard final : public toolkit::StatelessComponent {
public:
    DesktopDashboard(reactive::Container& container, models::SupportPlatform platform, int columns,
                     double spacing)
        : m_container(container), m_platform(platform), m_columns(columns), m_spacing(spacing)
    {}

    [[nodiscard]] int columns() const { return m_columns; }
    [[nodiscard]] double spacing() const { return m_spacing; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    models::SupportPlatform m_platform;
    int m_columns;
    double m_spacing;
};

// The narrow windows' column of the user's own cards, in the stored order, without the kinds
// this platform cannot show.
class MobileDashboard final : public toolkit::StatefulComponent {
public:
    MobileDashboard(reactive::Container& container, models::SupportPlatform platform,
                    double spacing, bool editing, CardKeyOf cardKeyOf,
                    std::function<void()> endEditing)
        : m_container(container), m_platform(platform), m_spacing(spacing), m_editing(editing),
          m_cardKeyOf(std::move(cardKeyOf)), m_endEditing(std::move(endEditing))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] models::SupportPlatform platform() const { return m_platform; }
    [[nodiscard]] double spacing() const { return m_spacing; }
    [[nodiscard]] bool editing() const { return m_editing; }
    [[nodiscard]] const CardKeyOf& cardKeyOf() const { return m_cardKeyOf; }
    [[nodiscard]] const std::function<void()>& endEditing() const { return m_endEditing; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::SupportPlatform m_platform;
    double m_spacing;
    bool m_editing;
    CardKeyOf m_cardKeyOf;
    std::function<void()> m_endEditing;
};

// The shown kinds of a stored list, in its order.
[[nodiscard]] std::vector<models::DashboardWidget>
shownDashboardWidgets(const std::vector<models::DashboardWidget>& stored,
                      models::SupportPlatform platform);

} // namespace views::dashboard
